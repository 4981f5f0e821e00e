// SPDX-License-Identifier: MIT
#include "cli/problem_report.h"

#include "files/problem_texts.h"
#include "files/whole_file.h"
#include "model/document.h"

#include <algorithm>

void printProblemLines(
    std::ostream& stream, std::vector<Problem> problems, const LanguageTexts& texts)
{
    // The vector is taken by value, so sorting leaves the caller's list alone. The stable sort
    // keeps the check's order within each severity, and the order of severities follows
    // ProblemSeverity.
    std::stable_sort(problems.begin(), problems.end(),
        [](const Problem& a, const Problem& b) { return a.severity < b.severity; });
    for (const Problem& problem : problems)
        stream << problemLine(problem, texts) << '\n';
}

bool writeAllowed(const std::string& path, const Document& document, bool force,
    const LanguageTexts& texts, std::ostream& err)
{
    std::vector<Problem> errors = checkDocument(document);
    // Only errors can stop a write; warnings and notes are dropped here and not shown.
    std::erase_if(
        errors, [](const Problem& problem) { return problem.severity != ProblemSeverity::Error; });
    if (errors.empty())
        return true;
    const std::string file = quotedPath(QString::fromStdString(path));
    // One error reads "has 1 error"; three read "has 3 errors".
    err << "zrtool: " << file << " has " << errors.size()
        << (errors.size() == 1 ? " error" : " errors")
        << " that would keep the radio from working as meant:\n";
    printProblemLines(err, std::move(errors), texts);
    // With --force the errors have still been listed before writing goes on.
    if (force) {
        err << "zrtool: writing it anyway (--force).\n";
        return true;
    }
    err << "zrtool: nothing was written. Mend the errors (zrtool check lists every problem), or "
           "write anyway with --force.\n";
    return false;
}
