// SPDX-License-Identifier: MIT
#include "files/user_guide.h"

#include <gtest/gtest.h>

namespace
{

TEST(UserGuide, KeepsTheUsersSectionsOfTheReadme)
{
    const std::string readme = "# ZR-40 Memory Programmer\r\n"
                               "\r\n"
                               "```sh\n"
                               "bash scripts/run.sh\n"
                               "```\n"
                               "## What it is\n"
                               "A programmer.\n"
                               "## Layout\n"
                               "| `src/ui` | windows |\n"
                               "## Settings\n"
                               "```\n"
                               "## Fuzzing\n"
                               "```\n"
                               "### Details\n"
                               "More.\n"
                               "## Benchmarks\n"
                               "Figures.\n"
                               "## Fuzzing\n"
                               "## Trying it without a radio\n"
                               "Demo.";
    EXPECT_EQ(userGuideMarkdown(readme),
        "# ZR-40 Memory Programmer User Guide\n\n"
        "## What it is\n"
        "A programmer.\n"
        "## Settings\n"
        "```\n"
        "## Fuzzing\n"
        "```\n"
        "### Details\n"
        "More.\n"
        "## Trying it without a radio\n"
        "Demo.\n");
}

TEST(UserGuide, EmptyReadmeGivesAnEmptyGuide)
{
    EXPECT_EQ(userGuideMarkdown(""), "");
}

} // namespace
