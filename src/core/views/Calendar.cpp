// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/views/Calendar.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace rzk {

namespace {

// Lines end in CRLF; a longer line goes on after CRLF and a space, never
// inside a UTF-8 character.
void Line(std::string& out, const std::string& text) {
    constexpr std::size_t kOctets = 75;
    std::size_t start = 0;
    // The first piece may hold 75 octets, each later one only 74, because the space that opens a
    // continuation line counts too. An ASCII text of 160 octets comes out as 75, 74 and 11.
    std::size_t room = kOctets;
    while (text.size() - start > room) {
        // text[end] is the octet the next piece would start with. While it is a continuation byte
        // (10xxxxxx) the cut moves left to the character's lead byte. The loop condition keeps end
        // below text.size(), so the index is valid.
        std::size_t end = start + room;
        while (end > start && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        out.append(text, start, end - start);
        out += "\r\n ";
        start = end;
        room = kOctets - 1;
    }
    out.append(text, start, std::string::npos);
    out += "\r\n";
}

// For free text only; CalendarText writes UIDs and dates without it. "a;b" becomes "a\;b", and a
// CRLF becomes one \n escape because the carriage return is dropped.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out;
}

// The width is a minimum: 7 at width 2 gives "07", while a longer number is not cut.
std::string Digits(int value, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

std::string DateValue(const Date& d) { return Digits(d.year, 4) + Digits(d.month, 2) + Digits(d.day, 2); }

Date Shifted(const Date& d, int days) {
    using namespace std::chrono;
    // Counting through sys_days carries over month ends, leap days and year ends: 31 December 2024
    // plus 1 gives 1 January 2025.
    const year_month_day shifted{
        sys_days{year{d.year} / month{static_cast<unsigned>(d.month)} / day{static_cast<unsigned>(d.day)}} +
        std::chrono::days{days}};
    // Date is filled in the order day, month, year.
    return {static_cast<int>(static_cast<unsigned>(shifted.day())),
            static_cast<int>(static_cast<unsigned>(shifted.month())), static_cast<int>(shifted.year())};
}

// Berlin's rules since 1996: summer time from the last Sunday of March, 2:00,
// to the last Sunday of October, 3:00.
constexpr const char* kBerlin[] = {
    "BEGIN:VTIMEZONE",
    "TZID:Europe/Berlin",
    "BEGIN:DAYLIGHT",
    "TZOFFSETFROM:+0100",
    "TZOFFSETTO:+0200",
    "TZNAME:CEST",
    "DTSTART:19700329T020000",
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU",
    "END:DAYLIGHT",
    "BEGIN:STANDARD",
    "TZOFFSETFROM:+0200",
    "TZOFFSETTO:+0100",
    "TZNAME:CET",
    "DTSTART:19701025T030000",
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU",
    "END:STANDARD",
    "END:VTIMEZONE",
};

constexpr int kMatchMinutes = 120;  // what a calendar blocks for a match

}  // namespace

std::string PairingUid(const std::string& table, int day, const std::string& home, const std::string& guest) {
    // FNV-1a over the four parts, each ended by a byte no name holds.
    std::uint64_t hash = 14695981039346656037ull;
    // The end byte keeps "ab" + "c" apart from "a" + "bc". Kick-off and result are not hashed, so
    // an event that moves to another hour keeps its UID, while a renamed team gets a new one.
    for (const std::string& part : {table, std::to_string(day), home, guest}) {
        for (unsigned char c : part + '\x1f') {
            hash ^= c;
            hash *= 1099511628211ull;
        }
    }
    // Sixteen hex digits, padded with zeros, and the terminator.
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(hash));
    return "spieltag" + std::to_string(day) + "-" + buffer + "@rasenchronist";
}

std::string CalendarText(const std::string& name, const std::vector<CalendarEvent>& events,
                         const Date& stamp) {
    std::string out;
    Line(out, "BEGIN:VCALENDAR");
    Line(out, "VERSION:2.0");
    Line(out, "PRODID:-//Rasenchronist//Rasenchronist 1.0//DE");
    Line(out, "CALSCALE:GREGORIAN");
    Line(out, "X-WR-CALNAME:" + Escaped(name));
    // The zone block is needed only when some DTSTART refers to it by TZID; whole-day events carry
    // no zone.
    const bool anyTimed =
        std::any_of(events.begin(), events.end(), [](const CalendarEvent& e) { return e.minutes >= 0; });
    if (anyTimed)
        for (const char* line : kBerlin) Line(out, line);
    for (const CalendarEvent& e : events) {
        Line(out, "BEGIN:VEVENT");
        Line(out, "UID:" + e.uid);
        Line(out, "DTSTAMP:" + DateValue(stamp) + "T000000Z");
        if (e.minutes >= 0) {
            // The end may fall on the next day: kick-off at 22:30 is 1350, the end 1470, which is
            // 1 day and 30 minutes, so 00:30 on the following date.
            const int end = e.minutes + kMatchMinutes;
            const auto time = [](int minutes) {
                return "T" + Digits(minutes / 60, 2) + Digits(minutes % 60, 2) + "00";
            };
            Line(out, "DTSTART;TZID=Europe/Berlin:" + DateValue(e.date) + time(e.minutes));
            Line(out, "DTEND;TZID=Europe/Berlin:" + DateValue(Shifted(e.date, end / (24 * 60))) +
                          time(end % (24 * 60)));
        } else {
            Line(out, "DTSTART;VALUE=DATE:" + DateValue(e.date));
            // DTEND is exclusive, so an event of one whole day ends on the date after it.
            Line(out, "DTEND;VALUE=DATE:" + DateValue(Shifted(e.date, 1)));
        }
        Line(out, "SUMMARY:" + Escaped(e.summary));
        if (!e.description.empty()) Line(out, "DESCRIPTION:" + Escaped(e.description));
        Line(out, "END:VEVENT");
    }
    Line(out, "END:VCALENDAR");
    return out;
}

}  // namespace rzk
