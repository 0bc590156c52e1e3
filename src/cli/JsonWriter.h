// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JSON written as it goes, in the layout FormatJson gives a tree: nested lists
// and objects one entry a line, a list or object of plain values ("flat") on
// one line. The caller says at each opening whether it is flat.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rzk::cli {

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out);
    ~JsonWriter() { flush(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void beginObject(bool flat = false) { open('{', true, flat); }
    void beginArray(bool flat = false) { open('[', false, flat); }
    void end();
    // The key of the next value in an object.
    void key(std::string_view name);
    void value(std::int64_t number);
    void boolValue(bool b);  // a name of its own: value(bool) would make value(int) ambiguous
    // Escaped as the JSON library writes a text (dump without ensure_ascii,
    // invalid UTF-8 replaced), byte for byte.
    void value(std::string_view text);
    void null();
    template <class T>
    void field(std::string_view name, const T& v) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            key(name);
            value(std::string_view(v));
        } else {
            numberField(name, static_cast<std::int64_t>(v));
        }
    }
    // The closing newline; everything reaches the stream.
    void finish();

private:
    struct Level {
        bool object;
        bool flat;
        bool first = true;
    };
    void open(char bracket, bool object, bool flat);
    // Most of a season is numbers under a key: one step for both.
    void numberField(std::string_view name, std::int64_t number);
    // Room for `n` more bytes at the end of the buffer, flushing it first if
    // needed; the writer fills it and hands the new end to done().
    char* room(std::size_t n) {
        if (buffer_.size() - used_ < n) makeRoom(n);
        return buffer_.data() + used_;
    }
    void makeRoom(std::size_t n);
    void done(char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }
    // The most a separator with its line break and indent takes.
    std::size_t separatorRoom() const { return 3 + 2 * levels_.size(); }
    char* beforeValue(char* p);
    char* separate(char* p, Level& level);
    char* putKey(char* p, std::string_view name);
    void flush();

    std::ostream& out_;
    std::string buffer_;  // its whole size is usable; used_ bytes are filled
    std::size_t used_ = 0;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

}  // namespace rzk::cli
