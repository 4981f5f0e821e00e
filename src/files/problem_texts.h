// SPDX-License-Identifier: MIT
#pragma once

#include "model/problems.h"

#include <QJsonObject>

#include <span>
#include <string>

class LanguageTexts;

// A problem worded for the user: where it is and what is wrong, in the
// language file's words.
struct ProblemText {
    std::string label; // the channel label, "Bank 3", "P1 key" or "Set Mode"
    std::string column; // the grid column or the set-mode control
    std::string message;
    std::string fix; // what the fix does; empty when there is none
};

ProblemText problemText(const Problem& problem, const LanguageTexts& texts);

// "error", "warning" or "note": the keywords of the tool's report.
std::string_view severityKeyword(ProblemSeverity severity);

// One line: "error: 12: Squelch: Squelch type T-Tone ...", with every
// control character escaped, so one problem stays on one line.
std::string problemLine(const Problem& problem, const LanguageTexts& texts);

// For scripts: {"problems": [{"rule", "severity", "subject", "label",
// "channel", "bank", "slot", "key", "field", "column", "message", "fix"}],
// "errors", "warnings", "notes"}; the place numbers appear where they apply
// and "fix" is null without one.
QJsonObject problemsJson(std::span<const Problem> problems, const LanguageTexts& texts);
