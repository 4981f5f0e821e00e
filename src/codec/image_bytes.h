// SPDX-License-Identifier: MIT
#pragma once

#include "codec/radio_image.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Small bounds-checked accessors for the image's byte conventions. Readers
// never fail: an index outside the image reads as 0. Writers go through
// ImageWriter, which stops at the first value that does not fit.

using ImageBytes = std::span<const uint8_t>;

uint8_t byteAt(ImageBytes bytes, int index);
uint16_t u16leAt(ImageBytes bytes, int index);
// The decimal number held by `length` bytes of BCD digits, high nibble first;
// none when any nibble is not a decimal digit (an erased FF byte, say).
std::optional<int64_t> bcdAt(ImageBytes bytes, int index, int length);
// Bit of channel/member `number` (1-based) in the bit map starting at `map`.
bool bitAt(ImageBytes bytes, int map, int number);
// Up to `maxLength` bytes from `index`, taken while `accept` holds for each.
std::string textAt(ImageBytes bytes, int index, int maxLength, bool (*accept)(uint8_t));

// Writes values into the image until one does not fit; from then on every
// write is ignored, so the bytes written before the failure stay.
class ImageWriter
{
public:
    explicit ImageWriter(RadioImage& image)
        : image_(image)
    {
    }

    bool ok() const { return ok_; }
    void fail() { ok_ = false; }

    // A value 0-255.
    void byte(int index, long long value);
    // A value 0-65535, low byte first.
    void u16le(int index, long long value);
    // A frequency in MHz as 8 BCD digits of 10 Hz units (0 to below 1000 MHz).
    void bcdFrequency(int index, double mhz);
    // Sets the bit of `number` (1-based) in the bit map at `map`; `flag` must be 0 or 1.
    void flagBit(int map, int number, long long flag);
    // Exactly `length` characters of `text`, cut or filled with `filler`.
    // Texts are code page bytes (see model/code_page.h): each is written as it stands.
    void text(int index, std::string_view text, int length, char filler);

private:
    bool inImage(int index, int length) const;

    RadioImage& image_;
    bool ok_ = true;
};
