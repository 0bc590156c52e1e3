// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace rzk::cli {

namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kNumberRoom = 20;  // "-9223372036854775808"
constexpr std::size_t kEscapedRoom = 6;  // the most one input byte becomes: \u001f

char* NewLine(char* p, std::size_t width) {
    *p++ = '\n';
    std::memset(p, ' ', width);
    return p + width;
}

char* Put(char* p, std::string_view bytes) {
    std::memcpy(p, bytes.data(), bytes.size());
    return p + bytes.size();
}

// How many bytes the UTF-8 sequence led by `lead` has, and the range its
// second byte must lie in (which rules out overlong forms, surrogates and
// code points beyond U+10FFFF); 0 for a byte that cannot lead one.
struct Sequence {
    int length;
    unsigned char low, high;
};

Sequence SequenceOf(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The text between the quotes. Texts from a table file are valid UTF-8 (they
// are converted from Windows-1252); anything else is mended as the JSON
// library's replace mode does: each broken sequence becomes one U+FFFD, and
// the byte that broke it is read again as the start of the next.
char* Escape(std::string_view text, char* p) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c >= 0x80) {
            const Sequence seq = SequenceOf(c);
            std::size_t k = 1;
            const std::size_t length = static_cast<std::size_t>(seq.length);
            if (length > 0 && i + 1 < n && s[i + 1] >= seq.low && s[i + 1] <= seq.high) {
                k = 2;
                while (k < length && i + k < n && s[i + k] >= 0x80 && s[i + k] <= 0xBF) ++k;
            }
            if (length > 0 && k == length) {
                p = Put(p, text.substr(i, k));
            } else {
                p = Put(p, kReplacement);
                if (i + k >= n && length > 0) break;  // cut off at the end: one replacement
            }
            i += k;
            continue;
        }
        switch (c) {
        case '"': p = Put(p, "\\\""); break;
        case '\\': p = Put(p, "\\\\"); break;
        case '\b': p = Put(p, "\\b"); break;
        case '\f': p = Put(p, "\\f"); break;
        case '\n': p = Put(p, "\\n"); break;
        case '\r': p = Put(p, "\\r"); break;
        case '\t': p = Put(p, "\\t"); break;
        default:
            if (c < 0x20) {
                p = Put(p, "\\u00");
                *p++ = kHex[c >> 4];
                *p++ = kHex[c & 0xF];
            } else {
                *p++ = static_cast<char>(c);
            }
        }
        ++i;
    }
    return p;
}

}  // namespace

JsonWriter::JsonWriter(std::ostream& out) : out_(out), buffer_(kChunk, '\0') { levels_.reserve(8); }

void JsonWriter::makeRoom(std::size_t n) {
    flush();
    if (buffer_.size() < n) buffer_.resize(n);
}

char* JsonWriter::separate(char* p, Level& level) {
    if (!level.first) *p++ = ',';
    if (!level.flat)
        p = NewLine(p, 2 * levels_.size());
    else if (level.object || !level.first)
        *p++ = ' ';
    level.first = false;
    return p;
}

char* JsonWriter::beforeValue(char* p) {
    if (afterKey_) {
        afterKey_ = false;
    } else if (!levels_.empty()) {
        p = separate(p, levels_.back());
    }
    return p;
}

void JsonWriter::open(char bracket, bool object, bool flat) {
    char* p = beforeValue(room(separatorRoom() + 1));
    *p++ = bracket;
    done(p);
    levels_.push_back({object, flat});
}

void JsonWriter::end() {
    const Level level = levels_.back();
    levels_.pop_back();
    char* p = room(separatorRoom() + 2);
    if (!level.first && !level.flat)
        p = NewLine(p, 2 * levels_.size());
    else if (!level.first && level.object)
        *p++ = ' ';
    *p++ = level.object ? '}' : ']';
    done(p);
}

char* JsonWriter::putKey(char* p, std::string_view name) {
    p = separate(p, levels_.back());
    *p++ = '"';
    p = Put(p, name);  // our own keys: nothing to escape
    return Put(p, "\": ");
}

void JsonWriter::key(std::string_view name) {
    done(putKey(room(separatorRoom() + name.size() + 4), name));
    afterKey_ = true;
}

void JsonWriter::numberField(std::string_view name, std::int64_t number) {
    char* p = putKey(room(separatorRoom() + name.size() + 4 + kNumberRoom), name);
    done(std::to_chars(p, p + kNumberRoom, number).ptr);
}

void JsonWriter::value(std::int64_t number) {
    char* p = beforeValue(room(separatorRoom() + kNumberRoom));
    done(std::to_chars(p, p + kNumberRoom, number).ptr);
}

void JsonWriter::boolValue(bool b) {
    const std::string_view word = b ? "true" : "false";
    char* p = beforeValue(room(separatorRoom() + word.size()));
    done(std::copy(word.begin(), word.end(), p));
}

void JsonWriter::null() {
    char* p = beforeValue(room(separatorRoom() + 4));
    std::memcpy(p, "null", 4);
    done(p + 4);
}

void JsonWriter::value(std::string_view text) {
    char* p = beforeValue(room(separatorRoom() + 2 + kEscapedRoom * text.size()));
    *p++ = '"';
    p = Escape(text, p);
    *p++ = '"';
    done(p);
}

void JsonWriter::finish() {
    char* p = room(1);
    *p++ = '\n';
    done(p);
    flush();
}

void JsonWriter::flush() {
    if (used_ == 0) return;
    out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
}

}  // namespace rzk::cli
