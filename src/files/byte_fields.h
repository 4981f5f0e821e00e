// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// Little-endian fields of a byte buffer, whatever the host's byte order. Every
// access is checked against the buffer's end: a layout mistake throws instead
// of touching memory outside the buffer.
class ByteReader
{
public:
    explicit ByteReader(std::span<const uint8_t> bytes)
        : bytes_(bytes)
    {
    }

    std::size_t size() const { return bytes_.size(); }

    uint64_t unsignedLe(std::size_t offset, std::size_t length) const
    {
        const auto field = slice(offset, length);
        uint64_t value = 0;
        for (std::size_t i = length; i-- > 0;)
            value = (value << 8) | field[i];
        return value;
    }
    int16_t i16(std::size_t offset) const { return static_cast<int16_t>(unsignedLe(offset, 2)); }
    double f64(std::size_t offset) const { return std::bit_cast<double>(unsignedLe(offset, 8)); }
    // One character per byte, as stored (single-byte code page, no decoding).
    std::string text(std::size_t offset, std::size_t length) const
    {
        const auto field = slice(offset, length);
        return std::string(field.begin(), field.end());
    }

private:
    std::span<const uint8_t> slice(std::size_t offset, std::size_t length) const
    {
        if (offset > bytes_.size() || length > bytes_.size() - offset)
            throw std::out_of_range("byte field outside the buffer");
        return bytes_.subspan(offset, length);
    }

    std::span<const uint8_t> bytes_;
};

class ByteWriter
{
public:
    explicit ByteWriter(std::span<uint8_t> bytes)
        : bytes_(bytes)
    {
    }

    void unsignedLe(std::size_t offset, std::size_t length, uint64_t value)
    {
        const auto field = slice(offset, length);
        for (std::size_t i = 0; i < length; ++i, value >>= 8)
            field[i] = static_cast<uint8_t>(value & 0xFFu);
    }
    void i16(std::size_t offset, int16_t value)
    {
        unsignedLe(offset, 2, static_cast<uint16_t>(value));
    }
    void f64(std::size_t offset, double value)
    {
        unsignedLe(offset, 8, std::bit_cast<uint64_t>(value));
    }
    // Cut or blank-padded to exactly `length` bytes.
    void text(std::size_t offset, std::size_t length, std::string_view value)
    {
        const auto field = slice(offset, length);
        for (std::size_t i = 0; i < length; ++i)
            field[i] = i < value.size() ? static_cast<uint8_t>(value[i]) : uint8_t { ' ' };
    }

private:
    std::span<uint8_t> slice(std::size_t offset, std::size_t length) const
    {
        if (offset > bytes_.size() || length > bytes_.size() - offset)
            throw std::out_of_range("byte field outside the buffer");
        return bytes_.subspan(offset, length);
    }

    std::span<uint8_t> bytes_;
};
