// SPDX-License-Identifier: MIT
#include "codec/image_bytes.h"

#include <cmath>

namespace
{

constexpr int kBitsPerByte = 8;
constexpr int64_t kUnitsPerMhz = 100000; // frequencies travel in 10 Hz units
constexpr int kFrequencyBytes = 4;
constexpr double kFrequencyLimitMhz = 1000.0; // 8 decimal digits of 10 Hz units
constexpr int64_t kFrequencyLimit = 100000000;
constexpr unsigned kDigitPair = 100;
constexpr unsigned kDecimal = 10;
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
    // The byte at `index` is the low half and the one after it the high half, so bytes 0x34 0x12
    // give 0x1234; either index outside the image reads as 0.
    return static_cast<uint16_t>(byteAt(bytes, index) | (byteAt(bytes, index + 1) << kBitsPerByte));
}

std::optional<int64_t> bcdAt(ImageBytes bytes, int index, int length)
{
    int64_t value = 0;
    for (int i = 0; i < length; ++i) {
        const unsigned byte = byteAt(bytes, index + i);
        const unsigned high = byte >> kNibbleBits;
        const unsigned low = byte & kNibbleMask;
        if (high >= kDecimal || low >= kDecimal)
            return std::nullopt;
        // Each byte adds two decimal digits: bytes 0x14 0x65 give 14, then 14 x 100 + 65 = 1465. A
        // length of 0 gives 0.
        value = value * kDigitPair + high * kDecimal + low;
    }
    return value;
}

bool bitAt(ImageBytes bytes, int map, int number)
{
    // Number 1 is bit 0 of the byte at `map`, and number 9 is bit 0 of the byte after it; a number
    // of 0 or below reads as false.
    const int k = number - 1;
    if (k < 0)
        return false;
    return (byteAt(bytes, map + k / kBitsPerByte) >> (k % kBitsPerByte)) & 1U;
}

std::string textAt(ImageBytes bytes, int index, int maxLength, bool (*accept)(uint8_t))
{
    std::string text;
    // Reading stops at the first rejected byte or after `maxLength` bytes, and nothing is padded.
    // A position outside the image reads as 0, so `accept` also decides whether that ends the
    // text.
    for (int i = 0; i < maxLength; ++i) {
        const uint8_t byte = byteAt(bytes, index + i);
        if (!accept(byte))
            break;
        text += static_cast<char>(byte);
    }
    return text;
}

bool ImageWriter::inImage(int index, int length) const
{
    // A run that ends exactly at kSize still fits, since the end is exclusive.
    return index >= 0 && length >= 0 && index + length <= RadioImage::kSize;
}

void ImageWriter::byte(int index, long long value)
{
    if (!ok_)
        return;
    // Once ok_ is false it never returns to true, so each later call on this writer returns
    // without writing.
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
    // The whole value is range-checked before either byte goes out. Only a bounds failure on the
    // second byte can leave the first byte written.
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
    if (!(mhz >= 0.0) || !(mhz < kFrequencyLimitMhz) || !inImage(index, kFrequencyBytes)) {
        ok_ = false;
        return;
    }
    // Halves round away from zero here, whereas toUnits10Hz ties to even; the
    // two differ only on an exact half of 10 Hz.
    const int64_t units = std::llround(mhz * static_cast<double>(kUnitsPerMhz));
    // Rounding can still reach the limit: 999.999995 MHz gives 99999999.5, which rounds to
    // 100000000 and needs a ninth digit.
    if (units >= kFrequencyLimit) {
        ok_ = false;
        return;
    }
    int64_t rest = units;
    // Digit pairs are taken from the least significant end and written from the last byte
    // backwards. 14552500 gives pairs 00, 25, 55, 14, so the bytes become 0x14 0x55 0x25 0x00 from
    // `index` on.
    for (int i = kFrequencyBytes - 1; i >= 0; --i) {
        const auto pair = static_cast<unsigned>(rest % kDigitPair);
        rest /= kDigitPair;
        byte(index + i, ((pair / kDecimal) << kNibbleBits) | (pair % kDecimal));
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
    // A flag of 0 leaves the byte untouched and does not clear the bit, so a clear bit depends on
    // the image already being zero there.
    if (flag == 1) {
        const int index = map + k / kBitsPerByte;
        image_.set(index, static_cast<uint8_t>(image_.at(index) | (1U << (k % kBitsPerByte))));
    }
}

void ImageWriter::text(int index, std::string_view text, int length, char filler)
{
    for (int i = 0; i < length && ok_; ++i) {
        // Positions past the end of the text get the filler, and a longer text is cut. For
        // example, "AB" with length 4 and filler '-' writes "AB--".
        const char character = static_cast<std::size_t>(i) < text.size() ? text[i] : filler;
        byte(index + i, static_cast<unsigned char>(character));
    }
}
