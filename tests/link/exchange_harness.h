// SPDX-License-Identifier: MIT
#pragma once

#include "link/clone_exchange.h"
#include "link/simulated_radio.h"

#include <deque>
#include <functional>
#include <optional>

// Runs a clone exchange against a simulated radio on a fake clock: whatever
// the radio sends arrives at once, and the wait fires only when the line
// has gone quiet. Questions are answered from `answers` (Cancel when empty).
struct ExchangeRun {
    explicit ExchangeRun(ExchangeSetup setup)
        : exchange(std::move(setup), image)
    {
    }

    SimulatedRadio radio;
    RadioImage image;
    CloneExchange exchange;
    std::size_t chunkSize = 0; // 0: the radio's bytes arrive in one piece

    std::vector<Bytes> sent;
    std::vector<int> progress;
    std::vector<TransferMessage> shown;
    std::deque<bool> answers;
    int questions = 0;
    int waitsExpired = 0;
    int portCloses = 0;
    int portOpens = 0;
    bool portOpen = true;
    std::optional<bool> result;
    // When this first holds between two events, the user cancels.
    std::function<bool(const ExchangeRun&)> cancelWhen;
    std::optional<std::size_t> sentBeforeCancel;
    bool endedAtCancel = false; // the cancel itself finished the transfer

    bool run()
    {
        apply(exchange.start());
        for (int step = 0; step < 1'000'000 && !result; ++step) {
            if (cancelWhen && !sentBeforeCancel && cancelWhen(*this)) {
                sentBeforeCancel = sent.size();
                apply(exchange.cancel());
                endedAtCancel = result.has_value();
            } else if (!line.empty()) {
                deliver();
            } else if (askPending) {
                askPending = false;
                ++questions;
                const bool retry = !answers.empty() && answers.front();
                if (!answers.empty())
                    answers.pop_front();
                apply(exchange.userAnswered(retry));
            } else if (waitArmed) {
                waitArmed = false;
                ++waitsExpired;
                apply(exchange.waitExpired());
            } else {
                break; // nothing left to happen: the exchange is stuck
            }
        }
        return result.value_or(false);
    }

    // Frames sent that start with these bytes.
    int countSent(const Bytes& prefix) const
    {
        int count = 0;
        for (const Bytes& frame : sent)
            count += frame.size() >= prefix.size()
                && std::equal(prefix.begin(), prefix.end(), frame.begin());
        return count;
    }

    void apply(const ExchangeActions& actions)
    {
        for (const ExchangeAction& step : actions) {
            if (const auto* send = std::get_if<action::Send>(&step)) {
                sent.push_back(send->bytes);
                line.clear();
                if (portOpen)
                    line = radio.receive(send->bytes);
            } else if (std::holds_alternative<action::ArmWait>(step)) {
                waitArmed = true;
            } else if (std::holds_alternative<action::StopWait>(step)) {
                waitArmed = false;
            } else if (std::holds_alternative<action::ClosePort>(step)) {
                portOpen = false;
                ++portCloses;
            } else if (std::holds_alternative<action::OpenPort>(step)) {
                portOpen = true;
                ++portOpens;
            } else if (std::holds_alternative<action::AskRetry>(step)) {
                askPending = true;
            } else if (const auto* show = std::get_if<action::Show>(&step)) {
                shown.push_back(show->message);
            } else if (const auto* report = std::get_if<action::Progress>(&step)) {
                progress.push_back(report->percent);
            } else if (const auto* finish = std::get_if<action::Finish>(&step)) {
                result = finish->success;
            }
        }
    }

    Bytes line;
    bool waitArmed = false;
    bool askPending = false;

private:
    void deliver()
    {
        Bytes bytes = std::exchange(line, {});
        const std::size_t chunk = chunkSize == 0 ? bytes.size() : chunkSize;
        for (std::size_t at = 0; at < bytes.size(); at += chunk) {
            const std::size_t count = std::min(chunk, bytes.size() - at);
            apply(exchange.bytesReceived(std::span(bytes).subspan(at, count)));
            if (!line.empty() || result)
                break; // a send cleared the input: the rest is discarded
        }
    }
};

inline ExchangeSetup readSetup(std::string documentId = "K-517")
{
    return { TransferMode::Read, std::move(documentId), 0, {} };
}

// A write whose image is a recognisable pattern of the address.
inline ExchangeSetup writeSetup(std::string documentId = "K-517", int16_t region = 0)
{
    return { TransferMode::Write, std::move(documentId), region,
        [](const RadioIdentification&, RadioImage& image) {
            for (int i = RadioImage::kFirstTransferred; i < RadioImage::kSize; ++i)
                image.set(i, static_cast<uint8_t>((i * 7 + i / 256) & 0xFF));
            return true;
        } };
}

inline void fillPattern(RadioImage& image)
{
    for (int i = 0; i < RadioImage::kSize; ++i)
        image.set(i, static_cast<uint8_t>((i * 13 + 5) & 0xFF));
}
