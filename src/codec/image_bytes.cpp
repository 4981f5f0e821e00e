// SPDX-License-Identifier: MIT
#include "codec/image_bytes.h"

#include <cmath>

namespace
{

constexpr int kBitsPerByte = 8;
constexpr int64_t kUnitsPerMhz = 100000; // frequencies travel in 10 Hz units
constexpr int64_t kFrequencyLimit = 100000000; // 8 decimal digits: below 1000 MHz
constexpr unsigned kNibbleBits = 4;
constexpr unsigned kNibbleMask = 0x0F;
constexpr long long kByteMax = 255;
constexpr long long kU16Max = 65535;

} // namespace

uint8_t byteAt(ImageBytes bytes, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= bytes.size())
        return 0;
    return bytes[static_cast<std::size_t>(index)];
}

uint16_t u16leAt(ImageBytes bytes, int index)
{
    return static_cast<uint16_t>(byteAt(bytes, index) | (byteAt(bytes, index + 1) << kBitsPerByte));
}

std::optional<int64_t> bcdAt(ImageBytes bytes, int index, int length)
{
    int64_t value = 0;
    for (int i = 0; i < length; ++i) {
        const unsigned byte = byteAt(bytes, index + i);
        const unsigned high = byte >> kNibbleBits;
        const unsigned low = byte & kNibbleMask;
        if (high > 9 || low > 9)
            return std::nullopt;
        value = value * 100 + high * 10 + low;
    }
    return value;
}

bool bitAt(ImageBytes bytes, int map, int number)
{
    const int k = number - 1;
    if (k < 0)
        return false;
    return (byteAt(bytes, map + k / kBitsPerByte) >> (k % kBitsPerByte)) & 1U;
}

std::string textAt(ImageBytes bytes, int index, int maxLength, bool (*accept)(uint8_t))
{
    std::string text;
    for (int i = 0; i < maxLength; ++i) {
        const uint8_t byte = byteAt(bytes, index + i);
        if (!accept(byte))
            break;
        text += static_cast<char>(byte);
    }
    return text;
}

bool isSingleByteCharacter(char character)
{
    const auto code = static_cast<unsigned char>(character);
    return code < 0x80 || code > 0x9F;
}

bool ImageWriter::inImage(int index, int length) const
{
    return index >= 0 && length >= 0 && index + length <= RadioImage::kSize;
}

void ImageWriter::byte(int index, long long value)
{
    if (!ok_)
        return;
    if (value < 0 || value > kByteMax || !inImage(index, 1)) {
        ok_ = false;
        return;
    }
    image_.set(index, static_cast<uint8_t>(value));
}

void ImageWriter::u16le(int index, long long value)
{
    if (!ok_)
        return;
    if (value < 0 || value > kU16Max) {
        ok_ = false;
        return;
    }
    byte(index, value & kByteMax);
    byte(index + 1, value >> kBitsPerByte);
}

void ImageWriter::bcdFrequency(int index, double mhz)
{
    if (!ok_)
        return;
    // Checked before rounding so that no out-of-range double is converted.
    if (!(mhz >= 0.0) || !(mhz < 1000.0) || !inImage(index, 4)) {
        ok_ = false;
        return;
    }
    // Halves round away from zero here, as the radio's own software does.
    const int64_t units = std::llround(mhz * static_cast<double>(kUnitsPerMhz));
    if (units >= kFrequencyLimit) {
        ok_ = false;
        return;
    }
    int64_t rest = units;
    for (int i = 3; i >= 0; --i) {
        const auto pair = static_cast<unsigned>(rest % 100);
        rest /= 100;
        byte(index + i, ((pair / 10) << kNibbleBits) | (pair % 10));
    }
}

void ImageWriter::flagBit(int map, int number, long long flag)
{
    if (!ok_)
        return;
    const int k = number - 1;
    if ((flag != 0 && flag != 1) || k < 0 || !inImage(map + k / kBitsPerByte, 1)) {
        ok_ = false;
        return;
    }
    if (flag == 1) {
        const int index = map + k / kBitsPerByte;
        image_.set(index, static_cast<uint8_t>(image_.at(index) | (1U << (k % kBitsPerByte))));
    }
}

void ImageWriter::text(int index, std::string_view text, int length, char filler)
{
    for (int i = 0; i < length && ok_; ++i) {
        const char character = static_cast<std::size_t>(i) < text.size() ? text[i] : filler;
        if (!isSingleByteCharacter(character)) {
            ok_ = false;
            return;
        }
        byte(index + i, static_cast<unsigned char>(character));
    }
}
