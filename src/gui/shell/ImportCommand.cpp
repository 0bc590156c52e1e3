// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/ImportCommand.h"

#include <QFile>
#include <QFileInfo>

#include "core/data/Texts.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {

// Turns a file the user picks into a season in one pass: choose, check the size, read, parse, ask
// about names that cannot be stored, convert, show the notes. Only the last step returns a season;
// all other ways out give nullopt, and refusals go through one lambda that first shows the reason.
// The open document is not passed in, so the caller decides what becomes of it.
constexpr qint64 kLargestSource = qint64{64} * 1024 * 1024;  // as the command line takes

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

}  // namespace

std::optional<ImportedSeason> ChooseImport(Services& services, QWidget* parent) {
    const auto path = services.files.choose(parent, kImportTitle, FileMode::Open);
    if (!path) return std::nullopt;
    const auto refuse = [&](const std::string& why) {
        services.messages.inform(
            parent, Notice{kErrorCaption, "Die Datei „" + *path + "“ ergibt keine Tabelle: " + why,
                           Icon::Exclamation});
        return std::nullopt;
    };
    QFile file(qs(*path));
    if (!file.open(QIODevice::ReadOnly)) return refuse("sie kann nicht gelesen werden.");
    // Checked before readAll, so an oversized file is not pulled into memory; exactly 67,108,864
    // bytes still pass.
    if (file.size() > kLargestSource) return refuse("sie ist größer als 64 MB.");
    const QByteArray bytes = file.readAll();

    ImportSettings settings;
    settings.fallbackName = ss(QFileInfo(file).completeBaseName());
    try {
        const FixtureList list = ReadFixtures({bytes.constData(), static_cast<std::size_t>(bytes.size())},
                                              SourceOfFileName(*path));
        const std::vector<std::string> unstorable = UnstorableNames(list, settings);
        if (!unstorable.empty()) {
            const Notice question{kHintCaption, UnstorableNamesText(unstorable) + kTransliterateQuestion,
                                  Icon::Question};
            if (!services.messages.askYesNo(parent, question)) return std::nullopt;
            // Must be set before SeasonFromFixtures, which takes these settings.
            settings.transliterate = true;
        }
        ImportedSeason season = SeasonFromFixtures(list, settings, services.today());
        if (!season.notes.empty())
            services.messages.inform(parent, Notice{kHintCaption, Joined(season.notes), Icon::Information});
        return season;
    } catch (const ImportError& e) {
        // An ImportError from any call in the try block becomes a refusal; other exceptions go on
        // to the caller.
        return refuse(e.what());
    }
}

}  // namespace rzk
