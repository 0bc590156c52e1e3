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
    explicit JsonWriter(std::ostream& out) : out_(out) {}
    ~JsonWriter() { flush(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void beginObject(bool flat = false) { open('{', true, flat); }
    void beginArray(bool flat = false) { open('[', false, flat); }
    void end();
    // The key of the next value in an object.
    void key(std::string_view name);
    void value(std::int64_t number);
    void value(std::string_view text);
    template <class T>
    void field(std::string_view name, const T& v) {
        key(name);
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            value(std::string_view(v));
        else
            value(static_cast<std::int64_t>(v));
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
    void beforeValue();
    void separate(Level& level);
    void newLine(std::size_t width);
    void flush();

    std::ostream& out_;
    std::string buffer_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

}  // namespace rzk::cli
