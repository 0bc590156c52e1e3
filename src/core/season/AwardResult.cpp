// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/AwardResult.h"

#include <algorithm>
#include <optional>

#include "core/data/ChangeName.h"
#include "core/data/Cp1252.h"
#include "core/data/CountedResult.h"
#include "core/data/NumberText.h"
#include "core/data/Texts.h"
#include "core/season/EnterResults.h"

namespace rzk {

namespace {

// The limit is checked on the value as read, before it is narrowed to int.
std::optional<int> ReadGoals(const std::string& text) {
    const auto value = ReadUnsigned(text);
    if (!value || *value > kMaxAwardGoals) return std::nullopt;
    return static_cast<int>(*value);
}

std::string Ratio(int home, int guest) { return std::to_string(home) + ":" + std::to_string(guest); }

}  // namespace

AwardInput StoredAward(const LeagueTable& table, const PairingRef& pairing) {
    AwardInput input{pairing, {}, {}, {}};
    const MatchEntry* m = PairingOf(table, pairing);
    // A pairing that does not exist is treated like one without an award: the texts stay empty and
    // the caller gets no error.
    if (const AwardedResult* a = m ? AwardOf(table.competition, pairing.day, *m) : nullptr) {
        input.homeGoals = std::to_string(a->homeGoals);
        input.guestGoals = std::to_string(a->guestGoals);
        input.reason = a->reason;
    }
    return input;
}

// Changes the competition in place, then has the standings recounted. Input is checked before the
// first change, and a failed recount puts the old competition back, so a refusal leaves the awards
// as they were.
Outcome AwardResult(Document& doc, const AwardInput& input, const Date& today) {
    if (!doc.isOpen()) return Outcome::Refused(kErrorCaption, kNoSeasonText);
    LeagueTable& table = *doc.season;
    const MatchEntry* m = PairingOf(table, input.pairing);
    if (!m) return Outcome::Refused(kErrorCaption, kNoSuchPairingText);
    const int day = input.pairing.day;
    std::vector<AwardedResult>& awarded = table.competition.awarded;
    // An award belongs to a day and both team ids in their home and guest roles, not to the
    // pairing's index on that day.
    const auto same = [&](const AwardedResult& a) {
        return a.day == day && a.homeTeam == m->homeTeam && a.guestTeam == m->guestTeam;
    };
    // Copied before any change, because it serves twice: Recount gets it as the earlier state, and
    // it is what a failed recount restores.
    const Competition before = table.competition;

    // Only two empty fields take an award back; if just one is filled, the input goes through the
    // number check below.
    if (input.homeGoals.empty() && input.guestGoals.empty()) {
        if (std::none_of(awarded.begin(), awarded.end(), same))
            return Outcome::Refused(kHintCaption, kNoAwardText);
        std::erase_if(awarded, same);
    } else {
        const auto home = ReadGoals(input.homeGoals);
        const auto guest = ReadGoals(input.guestGoals);
        if (!home || !guest) return Outcome::Refused(kHintCaption, kCheckAwardGoalsText);
        // The limit is meant in characters, so an umlaut must not count double as it would in
        // bytes.
        const int chars = Utf8Length(input.reason);
        if (IsBlankText(input.reason) || chars > kAwardReasonChars || !IsPrintableText(input.reason))
            return Outcome::Refused(kHintCaption, kAwardReasonText);
        const AwardedResult award{day, m->homeTeam, m->guestTeam, *home, *guest, input.reason};
        // Replacing an existing entry instead of appending keeps one award per pairing; a second
        // one would make it unclear which counts.
        const auto at = std::find_if(awarded.begin(), awarded.end(), same);
        if (at != awarded.end())
            *at = award;
        else
            awarded.push_back(award);
    }
    if (!Recount(table, before)) {
        table.competition = before;
        return Outcome::Refused(kErrorCaption, kResultsOverflowText);
    }
    // Reached only after a successful recount, so a refused award is not confirmed as a change.
    doc.confirmChange(today, {}, PairingChangeName(kAwardChange, table, day, input.pairing.index));
    return Outcome::Done();
}

// An annulled match shows its played score, while an awarded one shows the counted score first and
// adds the played one only if there is a result.
std::string CountedResultNote(const LeagueTable& table, int day, const MatchEntry& m) {
    switch (CountingOf(table.competition, day, m)) {
    case Counting::Played: return "";
    case Counting::Annulled: return Ratio(m.homeGoals, m.guestGoals) + " annulliert";
    case Counting::Awarded: break;
    }
    const Score s = CountedScore(table.competition, day, m);
    std::string note = Ratio(s.home, s.guest) + " gew.";
    if (m.hasResult()) note += " (gespielt " + Ratio(m.homeGoals, m.guestGoals) + ")";
    return note;
}

}  // namespace rzk
