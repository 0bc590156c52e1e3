// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixtures as an iCalendar file (RFC 5545) that calendar programs subscribe
// to: one event per pairing, in Berlin local time or as a whole day.

#include <string>
#include <vector>

#include "core/data/DateStamp.h"

namespace rzk {

struct CalendarEvent {
    std::string uid;          // the same pairing keeps it from one export to the next
    std::string summary;      // "Heim – Gast"
    std::string description;  // may hold line breaks
    Date date;
    int minutes = -1;  // kick-off after midnight; -1: a whole day
};

// A UID made of what names a pairing for good: table, day, home, guest.
std::string PairingUid(const std::string& table, int day, const std::string& home, const std::string& guest);

// The whole calendar: CRLF line ends, lines folded at 75 octets, texts
// escaped; `stamp` (UTC midnight of that day) is every event's DTSTAMP, so
// the same season gives the same bytes.
std::string CalendarText(const std::string& name, const std::vector<CalendarEvent>& events,
                         const Date& stamp);

}  // namespace rzk
