// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing and reading the payload of an extension chunk: little-endian
// numbers and length-prefixed UTF-8 texts. The reader never reads past its
// bytes; a short payload turns `ok()` false and every later read yields 0.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rzk {

class ChunkWriter {
public:
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void u16(std::uint16_t v) {
        u8(static_cast<std::uint8_t>(v));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void i16(std::int16_t v) { u16(static_cast<std::uint16_t>(v)); }
    void u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    void text(std::string_view utf8) {
        u16(static_cast<std::uint16_t>(utf8.size()));
        bytes_.insert(bytes_.end(), utf8.begin(), utf8.begin() + static_cast<std::ptrdiff_t>(utf8.size()));
    }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

class ChunkReader {
public:
    explicit ChunkReader(std::span<const std::uint8_t> bytes)
        : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    // One bounds check a number, not one a byte: the match chunk holds a
    // few hundred thousand of them.
    std::uint8_t u8() {
        if (!has(1)) return 0;
        return *at_++;
    }
    std::uint16_t u16() {
        if (!has(2)) return 0;
        const auto v = static_cast<std::uint16_t>(at_[0] | (at_[1] << 8));
        at_ += 2;
        return v;
    }
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    std::uint32_t u32() {
        if (!has(4)) return 0;
        const std::uint32_t v = at_[0] | (static_cast<std::uint32_t>(at_[1]) << 8) |
                                (static_cast<std::uint32_t>(at_[2]) << 16) |
                                (static_cast<std::uint32_t>(at_[3]) << 24);
        at_ += 4;
        return v;
    }
    std::string text() {
        const std::size_t n = u16();
        if (!has(n)) return {};
        std::string s(reinterpret_cast<const char*>(at_), n);
        at_ += n;
        return s;
    }
    // The next n bytes as a payload of their own (empty and not ok when short).
    std::span<const std::uint8_t> take(std::size_t n) {
        if (!has(n)) return {};
        const std::span<const std::uint8_t> part(at_, n);
        at_ += n;
        return part;
    }
    std::size_t left() const { return static_cast<std::size_t>(end_ - at_); }
    bool ok() const { return ok_; }
    // Read whole and well: nothing missing, nothing left over.
    bool done() const { return ok_ && at_ == end_; }

private:
    // A short read fails this and every later one.
    bool has(std::size_t n) {
        if (ok_ && left() >= n) return true;
        ok_ = false;
        return false;
    }

    const std::uint8_t* at_;
    const std::uint8_t* end_;
    bool ok_ = true;
};
}  // namespace rzk
