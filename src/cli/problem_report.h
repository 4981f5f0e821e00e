// SPDX-License-Identifier: MIT
#pragma once

#include "model/problems.h"

#include <ostream>
#include <string>
#include <vector>

class Document;
class LanguageTexts;

// The problems one per line, errors first, then warnings, then notes; each
// severity keeps the order of the check.
void printProblemLines(
    std::ostream& stream, std::vector<Problem> problems, const LanguageTexts& texts);

// A document with errors is not written unless the user insists: the errors
// are named on `err` either way. True when the write may go on.
bool writeAllowed(const std::string& path, const Document& document, bool force,
    const LanguageTexts& texts, std::ostream& err);
