// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/FileCommands.h"

#include "core/data/ExtensionBlock.h"
#include "core/data/TableFile.h"
#include "core/data/Texts.h"

namespace rzk {

// Saving, loading and the questions before closing all work on the one Document and keep its flags
// in step with the file. save and saveAs both copy the menu state into the season header and end
// in write, the place where the modified flag is cleared after a successful save. The close checks
// reach it through offerSave and discard the season only when that returns true. readTable and
// readUntitled run the other way: decode, replace the season, restore the menu from its header,
// then warn about a damaged block.
SaveResult FileCommands::save() {
    if (!doc_.isOpen()) return SaveResult::Cancelled;
    StoreMenuState(doc_.menu, doc_.season->header);
    if (doc_.untitled) return saveAs();
    return write(doc_.tablePath);
}

SaveResult FileCommands::saveAs() {
    if (!doc_.isOpen()) return SaveResult::Cancelled;
    const auto path = services_.files.choose(parent_, kSaveTitle, FileMode::Save);
    if (!path) return SaveResult::Cancelled;
    StoreMenuState(doc_.menu, doc_.season->header);
    const SaveResult result = write(*path);
    if (result == SaveResult::Saved) {
        // After a failed write the next save() still goes to the old path, or asks for one again
        // if the season is untitled.
        doc_.tablePath = *path;
        doc_.untitled = false;
    }
    return result;
}

SaveResult FileCommands::write(const std::string& path) {
    // A damaged block cannot be written back: saving drops it, so ask first.
    const bool damaged = doc_.season->extension.damaged;
    // Declining counts as Cancelled, so a close that led here is called off too and the season
    // stays open.
    if (damaged &&
        !services_.messages.askYesNo(parent_, Notice{kHintCaption, kBlockLostQuestion, Icon::Question}, true))
        return SaveResult::Cancelled;
    std::string reason;
    if (!SaveTableFile(path, *doc_.season, &reason)) {
        // The old file is untouched and the changes are still only in memory.
        std::string text = "Die Tabelle konnte nicht gespeichert werden:\n" + path;
        if (!reason.empty()) text += "\n" + reason;
        text += "\nEine schon vorhandene Datei bleibt unverändert.";
        services_.messages.inform(parent_, Notice{kErrorCaption, text, Icon::Stop});
        return SaveResult::Failed;
    }
    // Without this, every later save would ask about the lost block again.
    doc_.season->extension.damaged = false;  // the file now holds what memory does
    doc_.modified = false;
    return SaveResult::Saved;
}

bool FileCommands::offerSave(Icon icon) {
    switch (services_.messages.askYesNoCancel(parent_, Notice{kHintCaption, kSaveQuestion, icon})) {
    case Messages::Answer::Yes:
        // Unsaved data is never dropped silently: no file, no close.
        return save() == SaveResult::Saved;
    case Messages::Answer::No: return true;
    case Messages::Answer::Cancel: break;
    }
    return false;
}

bool FileCommands::seasonCloseCheck() {
    // An unmodified season is discarded without a question, while mainCloseCheck leaves an
    // unmodified one in place.
    if (doc_.modified && !offerSave(Icon::Question)) return false;
    doc_.DiscardSeason();
    doc_.modified = false;
    return true;
}

bool FileCommands::mainCloseCheck() {
    if (!doc_.modified) return true;
    if (!offerSave(Icon::Exclamation)) return false;
    doc_.DiscardSeason();
    doc_.modified = false;
    return true;
}

bool FileCommands::readTable(const std::string& path) {
    doc_.tablePath = path;
    auto table = LoadTableFile(path);
    if (!table) {
        doc_.DiscardSeason();
        doc_.modified = false;
        services_.messages.inform(parent_, Notice{kErrorCaption, kDamagedFileText, Icon::Stop});
        return false;
    }
    doc_.season = std::move(*table);
    doc_.modified = false;
    doc_.untitled = false;
    // The header read here is the new season's, so the season must already be in the document.
    RestoreMenuState(doc_.menu, doc_.season->header);
    warnDamagedBlock();
    return true;
}

bool FileCommands::readUntitled(std::span<const std::uint8_t> bytes) {
    auto table = DecodeTable(bytes);
    doc_.modified = false;
    if (!table) {
        doc_.DiscardSeason();
        services_.messages.inform(parent_, Notice{kErrorCaption, kDamagedFileText, Icon::Stop});
        return false;
    }
    doc_.season = std::move(*table);
    // tablePath keeps its previous value here; this flag is what sends save() to the chooser
    // instead of that path.
    doc_.untitled = true;
    RestoreMenuState(doc_.menu, doc_.season->header);
    warnDamagedBlock();
    return true;
}

// The counted records are loaded; only the extension block's data is not.
void FileCommands::warnDamagedBlock() {
    if (doc_.season->extension.damaged)
        services_.messages.inform(parent_, Notice{kHintCaption, kBlockDamagedText, Icon::Exclamation});
}

}  // namespace rzk
