// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// Gathers the bytes of one answer. The port's receive event fires once the
// threshold is reached and hands over everything waiting, so surplus bytes
// that came in the same delivery stay part of the answer: an answer with
// bytes too many no longer has the right length and is ignored like any
// other garbled one (the wait then runs out and the frame is sent again).
// Bytes that arrive after a delivery start gathering anew. Sending the next
// frame discards whatever is waiting.
class ReceiveBuffer
{
public:
    void expect(std::size_t threshold)
    {
        threshold_ = threshold;
        bytes_.clear();
    }
    // Adds bytes; true when the threshold is reached and take() has the answer.
    bool add(std::span<const uint8_t> bytes)
    {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
        return threshold_ > 0 && bytes_.size() >= threshold_;
    }
    std::vector<uint8_t> take() { return std::exchange(bytes_, {}); }
    void discard() { bytes_.clear(); }

private:
    std::size_t threshold_ = 0;
    std::vector<uint8_t> bytes_;
};
