// SPDX-License-Identifier: MIT
#pragma once

#include <cctype>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>

// Names of parameterised test cases made from the values a case holds.
// A test name may hold only letters, digits and underscores: every run of
// other characters becomes one underscore, and a minus sign before a number
// is spelled out, so "-1.5" reads "minus1_5" and "VFO-A-V" reads "VFO_A_V".
inline std::string caseName(std::string_view text)
{
    const auto isAlnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isAlnum(c)) {
            name += c;
        } else if (c == '-' && i + 1 < text.size()
            && std::isdigit(static_cast<unsigned char>(text[i + 1]))
            && (i == 0 || !isAlnum(text[i - 1]))) {
            name += "minus";
        } else if (name.empty() || name.back() != '_') {
            name += '_';
        }
    }
    return name.empty() ? std::string("empty") : name;
}

// A number as the shortest text that tells it apart ("174.0001", "1e+300",
// "nan"), always with "." whatever the locale.
inline std::string numberText(double value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(12) << value;
    return out.str();
}
