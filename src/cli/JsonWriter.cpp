#include "cli/JsonWriter.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace rzk::cli {

namespace {
constexpr std::size_t kChunk = 64 * 1024;
}

void JsonWriter::newLine(std::size_t width) {
    buffer_ += '\n';
    buffer_.append(width, ' ');
}

void JsonWriter::separate(Level& level) {
    if (!level.first) buffer_ += ',';
    if (!level.flat)
        newLine(2 * levels_.size());
    else if (level.object || !level.first)
        buffer_ += ' ';
    level.first = false;
}

void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
    } else if (!levels_.empty()) {
        separate(levels_.back());
    }
}

void JsonWriter::open(char bracket, bool object, bool flat) {
    beforeValue();
    buffer_ += bracket;
    levels_.push_back({object, flat});
}

void JsonWriter::end() {
    const Level level = levels_.back();
    levels_.pop_back();
    const char close = level.object ? '}' : ']';
    if (!level.first && !level.flat)
        newLine(2 * levels_.size());
    else if (!level.first && level.object)
        buffer_ += ' ';
    buffer_ += close;
    if (buffer_.size() >= kChunk) flush();
}

void JsonWriter::key(std::string_view name) {
    separate(levels_.back());
    buffer_ += '"';
    buffer_ += name;  // our own keys: nothing to escape
    buffer_ += "\": ";
    afterKey_ = true;
}

void JsonWriter::value(std::int64_t number) {
    beforeValue();
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    buffer_.append(digits, result.ptr);
}

void JsonWriter::value(std::string_view text) {
    beforeValue();
    // Escaped exactly as the JSON library writes a text.
    buffer_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonWriter::finish() {
    buffer_ += '\n';
    flush();
}

void JsonWriter::flush() {
    if (buffer_.empty()) return;
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
}

}  // namespace rzk::cli
