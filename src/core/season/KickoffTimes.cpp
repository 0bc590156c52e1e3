// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/KickoffTimes.h"

#include <optional>

#include "core/data/ChangeName.h"
#include "core/data/Texts.h"
#include "core/data/PairingRef.h"

namespace rzk {

// Reads and writes the kick-offs of planned pairings, either one pairing or a whole day. Both
// setters parse the typed text before they touch the season, and confirm the change only after
// storing it. An out-of-range day gives an empty list here, whereas SetKickoffTimes refuses it.
std::vector<std::string> StoredKickoffs(const LeagueTable& table, int day) {
    std::vector<std::string> texts;
    if (day < 1 || day > kMaxDays) return texts;
    for (const MatchEntry& m : table.day(day)) texts.push_back(KickoffInput(m.kickoff));
    return texts;
}

Outcome SetKickoff(Document& doc, const PairingKickoff& input, const Date& today) {
    if (!doc.isOpen()) return Outcome::Refused(kErrorCaption, kNoSeasonText);
    MatchEntry* match = PairingOf(*doc.season, input.pairing);
    if (!match) return Outcome::Refused(kErrorCaption, kNoSuchPairingText);
    const std::optional<Kickoff> kickoff = ReadKickoff(input.kickoff);
    if (!kickoff) return Outcome::Refused(kHintCaption, kCheckKickoffText);
    match->kickoff = *kickoff;
    doc.confirmChange(today, {},
                      PairingChangeName(kKickoffChange, *doc.season, input.pairing.day, input.pairing.index));
    return Outcome::Done();
}

Outcome SetKickoffTimes(Document& doc, const KickoffTimesInput& input, const Date& today) {
    if (!doc.isOpen()) return Outcome::Refused(kErrorCaption, kNoSeasonText);
    // The range tests come first so that day() is reached only with a number from 1 to kMaxDays.
    if (input.day < 1 || input.day > kMaxDays || doc.season->day(input.day).empty())
        return Outcome::Refused(kErrorCaption, kDayNotPlannedText);
    MatchDayList& day = doc.season->day(input.day);
    // Equal sizes let the loops below use one index for pairings, typed texts and parsed values.
    if (input.kickoffs.size() != day.size()) return Outcome::Refused(kErrorCaption, kNoSuchPairingText);
    // Parsed values wait here until every row has been read; a bad third row therefore leaves the
    // first two pairings unchanged too.
    std::vector<Kickoff> read;
    for (std::size_t i = 0; i < day.size(); ++i) {
        const std::optional<Kickoff> kickoff = ReadKickoff(input.kickoffs[i]);
        if (!kickoff)
            return Outcome::Refused(kHintCaption, kCheckKickoffText).pointAt({0, static_cast<int>(i), 0});
        read.push_back(*kickoff);
    }
    for (std::size_t i = 0; i < day.size(); ++i) day[i].kickoff = read[i];
    doc.confirmChange(today, {}, DayChangeName(kKickoffChange, input.day));
    return Outcome::Done();
}

}  // namespace rzk
