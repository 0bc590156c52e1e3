// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving the season between memory and the table file, and the questions
// before unsaved changes would be lost. Works on the Document only; the main
// window creates and destroys the standings window around these steps.

#include <cstdint>
#include <span>
#include <string>

#include "core/data/Document.h"
#include "core/data/TableFile.h"
#include "gui/widgets/Services.h"

namespace rzk {

inline constexpr const char* kSaveQuestion = "Tabellendaten wurden geändert. Speichern?";
inline constexpr const char* kLoadTitle = "Tabelle laden";
inline constexpr const char* kSaveTitle = "Tabelle speichern";

enum class SaveResult { Saved, Cancelled, Failed };

class FileCommands {
public:
    FileCommands(Document& doc, Services& services, QWidget* parent)
        : doc_(doc), services_(services), parent_(parent) {}

    // Save to the table path; an untitled season goes through the file chooser.
    SaveResult save();
    // Choose a new path and save there. Path and untitled flag change only
    // when the file was written.
    SaveResult saveAs();

    // Asked before the open season is closed. True: the season is gone and
    // the standings window may go. False: season, flag and window stay (also
    // when the user wanted to save but the save did not happen).
    bool seasonCloseCheck();

    // Asked before the program ends. True: the program may end.
    bool mainCloseCheck();

    // Reads the table file into the document (titled, flag clear, menu from
    // the file). On failure: the damaged-file message and no season. A
    // damaged extension block is told, and the first save asks before it
    // drops the block.
    bool readTable(const std::string& path);

    // The same for a table file's bytes that no file holds (the demo season):
    // the season opens untitled and unmodified.
    bool readUntitled(std::span<const std::uint8_t> bytes);

private:
    // The save question; false when the user cancels or nothing was saved.
    bool offerSave(Icon icon);
    SaveResult write(const std::string& path);
    void warnDamagedBlock();

    Document& doc_;
    Services& services_;
    QWidget* parent_;
};

}  // namespace rzk
