// SPDX-License-Identifier: MIT
#include "files/user_guide.h"

#include <algorithm>
#include <array>

namespace
{

constexpr std::array<std::string_view, 4> kDeveloperSections
    = { "Layout", "Benchmarks", "Speed of the radio link", "Fuzzing" };

bool startsWith(std::string_view line, std::string_view prefix)
{
    return line.substr(0, prefix.size()) == prefix;
}

std::string_view withoutLineEnd(std::string_view line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    return line;
}

} // namespace

std::string userGuideMarkdown(std::string_view readme)
{
    std::string guide;
    bool keep = false;
    bool inCode = false;
    while (!readme.empty()) {
        const std::size_t end = readme.find('\n');
        const std::string_view raw
            = end == std::string_view::npos ? readme : readme.substr(0, end + 1);
        readme.remove_prefix(raw.size());
        const std::string_view line = withoutLineEnd(raw);
        if (startsWith(line, "```"))
            inCode = !inCode;
        if (!inCode && startsWith(line, "# ") && guide.empty()) {
            guide.append(line).append(" User Guide\n\n");
            continue;
        }
        if (!inCode && startsWith(line, "## ")) {
            const std::string_view title = line.substr(3);
            keep = std::find(kDeveloperSections.begin(), kDeveloperSections.end(), title)
                == kDeveloperSections.end();
        }
        if (keep)
            guide.append(line).append("\n");
    }
    return guide;
}
