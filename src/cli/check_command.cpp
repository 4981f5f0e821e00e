// SPDX-License-Identifier: MIT
#include "cli/commands.h"
#include "cli/problem_report.h"
#include "cli/tool_support.h"
#include "files/language_texts.h"
#include "files/problem_texts.h"
#include "model/document.h"

#include <QJsonDocument>

#include <algorithm>

namespace
{

// check's own exit statuses: a problem found is not a failure of the tool.
constexpr int kExitClean = 0;
constexpr int kExitProblems = 1;
constexpr int kExitTrouble = 2;

} // namespace

int checkCommand(const ToolArguments& args, ToolContext& tool)
{
    ToolArguments rest = args;
    const bool asJson = takeFlag(rest, "--json");
    const auto parsed = parseArguments(rest, 1, false, "check", tool);
    if (!parsed)
        return kExitTrouble;
    Document document;
    if (!openDataFile(document, parsed->positional[0], tool))
        return kExitTrouble;
    LanguageTexts texts;
    texts.load(LanguageTexts::pathIn(tool.programFolder));
    const std::vector<Problem> problems = checkDocument(document);
    if (asJson)
        tool.out << QJsonDocument(problemsJson(problems, texts))
                        .toJson(QJsonDocument::Indented)
                        .toStdString();
    else
        printProblemLines(tool.out, problems, texts);
    const bool worthFixing = std::any_of(problems.begin(), problems.end(),
        [](const Problem& problem) { return problem.severity != ProblemSeverity::Note; });
    return worthFixing ? kExitProblems : kExitClean;
}
