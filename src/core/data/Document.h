// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open season with what belongs to it while the program runs: modified
// flag, table path and menu state. The main window owns one; the command-line
// mode makes its own. No toolkit here.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/DateStamp.h"
#include "core/data/MenuState.h"
#include "core/data/Records.h"

namespace rzk {

inline constexpr const char* kUntitledCaption = "Ohne Namen";

// Told of every confirmed change once it is written (the window's undo
// history listens here). `what` names the change for the menu, "" when the
// operation gave no name.
class ChangeListener {
public:
    virtual ~ChangeListener() = default;
    virtual void changeConfirmed(std::string_view what) = 0;
};

// The listener belongs to the document it was given to: a working copy made
// by an operation tells nobody, and assigning a copy back keeps the listener.
class ListenerSlot {
public:
    ListenerSlot() = default;
    ListenerSlot(const ListenerSlot&) {}
    ListenerSlot& operator=(const ListenerSlot&) { return *this; }
    void set(ChangeListener* listener) { listener_ = listener; }
    ChangeListener* get() const { return listener_; }

private:
    ChangeListener* listener_ = nullptr;
};

struct Document {
    std::optional<LeagueTable> season;  // none = no season open
    bool modified = false;
    std::string tablePath;  // the file save writes and load read
    bool untitled = true;   // the standings window shows "Ohne Namen"
    MenuState menu;
    ListenerSlot listener;
    // The print dialog's ticked entries (their names) and chosen arguments
    // ("day:5"), offered again next time while the program runs; empty: none
    // chosen yet.
    std::vector<std::string> printChoice;

    bool isOpen() const { return season.has_value(); }

    // Whether a menu command is available now: the stored menu state decides,
    // except for the commands that only need an open season.
    bool commandEnabled(int command) const {
        if (NeedsPlannedDay(command)) return hasPlannedDay();
        return IsSeasonOpenCommand(command) ? isOpen() : menu.isEnabled(command);
    }
    bool hasPlannedDay() const;

    // The pairing the last pairing selection opened, offered again by the
    // next one while the program runs (day 0: none yet).
    struct LastPairing {
        int day = 0;
        int index = 0;
    } lastPairing;

    // Every confirmed change ends here, after its records are written:
    // last-change date, modified flag, the follow-up commands of the
    // confirming dialog, and the listener, told what changed.
    void confirmChange(const Date& today, std::span<const int> followUps, std::string_view what = {});

    // Release the whole season (header, teams, days, squads).
    void DiscardSeason();
};

}  // namespace rzk
