// SPDX-License-Identifier: MIT
#pragma once

#include "model/channel_field.h"
#include "model/edit_notice.h"
#include "model/option_data.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Document;

// What can go wrong in a document before it reaches the radio. The check
// reads the document only; each problem says where it is, which language
// text describes it and, where there is one, the edit that mends it.

enum class ProblemSeverity {
    Error, // the radio cannot take it, or will not work as the user meant
    Warning, // probably a mistake
    Note, // worth knowing
};

enum class ProblemSubject { Channel, Option, Bank, PKey };

struct ProblemPlace {
    ProblemSubject subject = ProblemSubject::Channel;
    // Channel: the channel; Bank: the channel in the slot; PKey: the channel it recalls.
    int channel = 0;
    ChannelField column = ChannelField::FreRx; // Channel: the grid column; Bank: Banks
    int bank = 0; // Bank: 1-10
    int slot = 0; // Bank: 1-220
    int key = 0; // PKey: 1-4
    OptionField option = nullptr; // Option and PKey: the set-mode field

    bool operator==(const ProblemPlace&) const = default;
};

ProblemPlace channelPlace(int channel, ChannelField column);
ProblemPlace optionPlace(OptionField option);
ProblemPlace bankPlace(int bank, int slot, int channel);
ProblemPlace keyPlace(int key, int channel, OptionField option);

// The edits a fix makes, each through the rule the user's own edit of that
// field follows.
struct SetChannelChoice {
    int channel;
    ChannelField column;
    int index; // the list position, as the grid's list editor commits it
    bool operator==(const SetChannelChoice&) const = default;
};
struct SetChannelText {
    int channel;
    ChannelField column;
    std::string text; // as typed into the grid's text editor
    bool operator==(const SetChannelText&) const = default;
};
struct SetOptionValue {
    OptionField option;
    int16_t value;
    bool operator==(const SetOptionValue&) const = default;
};
struct ClearBankSlot {
    int bank;
    int slot;
    bool operator==(const ClearBankSlot&) const = default;
};
using ProblemEdit = std::variant<SetChannelChoice, SetChannelText, SetOptionValue, ClearBankSlot>;

struct ProblemFix {
    int textId; // what the fix button says
    std::vector<std::string> arguments; // its %1, %2, ...
    ProblemEdit edit;
    bool operator==(const ProblemFix&) const = default;
};

struct Problem {
    std::string_view rule; // the id of the rule that found it
    ProblemSeverity severity = ProblemSeverity::Warning;
    int textId = 0; // the message
    std::vector<std::string> arguments; // the message's %1, %2, ... (labels, tones, numbers)
    ProblemPlace place;
    std::optional<ProblemFix> fix;
};

class ProblemList;
class CheckedDocument;
using ProblemCheck = void (*)(const CheckedDocument& document, ProblemList& problems);

struct ProblemRule {
    std::string_view id;
    ProblemSeverity severity;
    int textId;
    ProblemCheck check;
};

// Every rule, in the order its problems are listed.
std::span<const ProblemRule> problemRules();

// The problems of the document, rule by rule, each rule's in channel order.
std::vector<Problem> checkDocument(const Document& document);

// Whether any of the problems is an error.
bool hasErrors(std::span<const Problem> problems);

// The stable name of the field a problem is in ("SQLType", "PasswordOn").
std::string_view problemFieldName(const ProblemPlace& place);

// Makes the fix's edit; the notices are those of the edit rule it went
// through (none for options and bank slots).
EditNotices applyProblemFix(Document& document, const ProblemFix& fix);
