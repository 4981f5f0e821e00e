// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>

class Document;
class MessageSink;

// The radio's memory as the clone exchange carries it: 8528 bytes, of which
// addresses 16-8527 travel in 16-byte blocks. Only the codec gives the bytes
// a meaning.
class RadioImage
{
public:
    static constexpr int kSize = 8528;
    static constexpr int kFirstTransferred = 16;
    static constexpr int kBlockLength = 16;

    void clear() { bytes_.fill(0); }
    uint8_t at(int index) const { return bytes_.at(static_cast<std::size_t>(index)); }
    void set(int index, uint8_t value) { bytes_.at(static_cast<std::size_t>(index)) = value; }
    std::span<const uint8_t> bytes() const { return bytes_; }
    std::span<uint8_t> bytes() { return bytes_; }

    bool operator==(const RadioImage&) const = default;

private:
    std::array<uint8_t, kSize> bytes_ {};
};

// Encodes the document into a cleared image before a write: channels, then
// (when they succeeded) options with DTMF memories, CW ID and password, then
// banks. Returns the build success flag; a failing encoder reports its fixed
// error text through `messages`. The bank step drops bank members above 220
// from the document.
bool buildImage(Document& document, RadioImage& image, MessageSink& messages);

// Replaces the options, the channel table and the banks of the document with
// what the image holds, in that order. Never fails.
void decodeImage(Document& document, const RadioImage& image);
