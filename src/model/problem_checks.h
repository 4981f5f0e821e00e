// SPDX-License-Identifier: MIT
#pragma once

// The parts the rules of problem_rules.cpp are made of; not for other callers.

#include "model/document.h"
#include "model/problems.h"

#include <array>
#include <bitset>

// The document as the rules read it: each channel's record found once.
class CheckedDocument
{
public:
    explicit CheckedDocument(const Document& document);

    const Document& document() const { return document_; }
    const OptionData& options() const { return document_.head.Option; }
    const BankTable& banks() const { return document_.head.banks; }
    const BandPlan& band() const { return document_.radio.band; }

    // The record of a channel number, or nullptr for an empty channel.
    const FreData* record(int channel) const;
    // The records in channel-number order.
    const std::vector<const FreData*>& records() const { return ordered_; }
    // A channel in the broadcast band, whose transmit fields the grid greys.
    bool receiveOnly(const FreData& record) const;

private:
    const Document& document_;
    std::array<const FreData*, channel::kCount + 1> byNumber_ {};
    std::vector<const FreData*> ordered_;
    std::bitset<channel::kCount + 1> receiveOnly_;
};

// Collects the problems of the rule that is running.
class ProblemList
{
public:
    explicit ProblemList(std::vector<Problem>& out)
        : out_(out)
    {
    }

    void startRule(const ProblemRule& rule) { rule_ = &rule; }
    void add(ProblemPlace place, std::vector<std::string> arguments = {},
        std::optional<ProblemFix> fix = {});

private:
    std::vector<Problem>& out_;
    const ProblemRule* rule_ = nullptr;
};

// Direction Plus or Minus: the radio transmits on another frequency.
inline bool hasRepeaterShift(const FreData& record)
{
    return record.DUP == static_cast<int16_t>(Dup::Plus)
        || record.DUP == static_cast<int16_t>(Dup::Minus);
}

// Squelch types and tones (problem_squelch_checks.cpp).
void checkTToneWithoutEncode(const CheckedDocument& document, ProblemList& problems);
void checkTsqlWithoutTones(const CheckedDocument& document, ProblemList& problems);
void checkReverseToneWithoutDecode(const CheckedDocument& document, ProblemList& problems);
void checkDcsWithoutCodes(const CheckedDocument& document, ProblemList& problems);
void checkPagerCodesUnset(const CheckedDocument& document, ProblemList& problems);
void checkCtcssNotSent(const CheckedDocument& document, ProblemList& problems);
void checkDcsNotSent(const CheckedDocument& document, ProblemList& problems);

// Offsets and channels (problem_channel_checks.cpp).
void checkOffsetOnSimplex(const CheckedDocument& document, ProblemList& problems);
void checkZeroOffset(const CheckedDocument& document, ProblemList& problems);
void checkIdenticalChannels(const CheckedDocument& document, ProblemList& problems);

// P keys, scan limits, banks, password and stored values (problem_setting_checks.cpp).
void checkPKeyChannels(const CheckedDocument& document, ProblemList& problems);
void checkPmsHalfPairs(const CheckedDocument& document, ProblemList& problems);
void checkPmsBands(const CheckedDocument& document, ProblemList& problems);
void checkScanRangePair(const CheckedDocument& document, ProblemList& problems);
void checkBankEmptyChannels(const CheckedDocument& document, ProblemList& problems);
void checkBankRepeats(const CheckedDocument& document, ProblemList& problems);
void checkPassword(const CheckedDocument& document, ProblemList& problems);
void checkListValues(const CheckedDocument& document, ProblemList& problems);
