#pragma once
// The open season with what belongs to it while the program runs: modified
// flag, table path and menu state. The main window owns one; the command-line
// mode makes its own. No toolkit here.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/data/DateStamp.h"
#include "core/data/MenuState.h"
#include "core/data/Records.h"

namespace rzk {

inline constexpr const char* kUntitledCaption = "Ohne Namen";

struct Document {
    std::optional<LeagueTable> season;  // none = no season open
    bool modified = false;
    std::string tablePath;   // the file save writes and load read
    bool untitled = true;    // the standings window shows "Ohne Namen"
    MenuState menu;
    // The print dialog's ticked entries (their names), offered again next
    // time while the program runs; empty: none chosen yet.
    std::vector<std::string> printChoice;

    bool isOpen() const { return season.has_value(); }

    // Whether a menu command is available now: the stored menu state decides,
    // except for the commands that only need an open season.
    bool commandEnabled(int command) const {
        return IsSeasonOpenCommand(command) ? isOpen() : menu.isEnabled(command);
    }

    // Every confirmed change ends here: last-change date, modified flag and
    // the follow-up commands of the confirming dialog.
    void confirmChange(const Date& today, std::span<const int> followUps);

    // Release the whole season (header, teams, days, squads).
    void DiscardSeason();
};

}  // namespace rzk
