// SPDX-License-Identifier: MIT
#include "cli/console_delegate.h"

#include "files/language_texts.h"
#include "model/printable_text.h"

#include <iostream>

#include <unistd.h>

// A terminal is detected by whether stderr is one. isatty gives 1 there, so a redirect to a log
// file or a pipe selects the plain start and end lines.
ConsoleDelegate::ConsoleDelegate(const LanguageTexts& texts, std::string label)
    : ConsoleDelegate(texts, std::move(label), ::isatty(STDERR_FILENO) == 1)
{
}

ConsoleDelegate::ConsoleDelegate(const LanguageTexts& texts, std::string label, bool terminal)
    : texts_(texts)
    , label_(std::move(label))
    , terminal_(terminal)
{
}

ConsoleDelegate::~ConsoleDelegate()
{
    // Closes an unfinished progress line, so whatever is printed after the delegate is gone starts
    // on a fresh line.
    endProgressLine();
}

void ConsoleDelegate::started()
{
    if (!terminal_)
        std::cerr << label_ << ": started\n";
}

void ConsoleDelegate::ended(bool success)
{
    // The exchange reports at most 99% while blocks still come; a terminal
    // shows that every one of them arrived.
    if (success && terminal_)
        showProgress(100);
    endProgressLine();
    if (!terminal_)
        std::cerr << label_ << (success ? ": done\n" : ": ended without success\n");
}

bool ConsoleDelegate::askRetry(const std::optional<StallCause>& cause)
{
    endProgressLine();
    std::cerr << "The radio does not answer. Check the cable and that the radio is in clone "
                 "mode.\n";
    if (cause)
        std::cerr << filledText(texts_.text(cause->textId), cause->arguments) << '\n';
    // With kAutomaticRetries at 3, the first three stalls return true and print 1 of 3, 2 of 3 and
    // 3 of 3. The fourth returns false and the transfer gives up.
    if (retriesLeft_ == 0)
        return false;
    --retriesLeft_;
    std::cerr << "Trying again (" << kAutomaticRetries - retriesLeft_ << " of " << kAutomaticRetries
              << ").\n";
    return true;
}

void ConsoleDelegate::showMessage(const TransferMessage& message)
{
    endProgressLine();
    std::cerr << texts_.text(message.textId) << '\n';
    for (const std::string& line : message.extraLines)
        std::cerr << printableText(line) << '\n';
}

void ConsoleDelegate::showProgress(int percent)
{
    if (!terminal_)
        return;
    // The carriage return puts the cursor back at the line start, so each percent overwrites the
    // last. No newline is written until endProgressLine.
    std::cerr << '\r' << label_ << ' ' << percent << '%' << std::flush;
    progressShown_ = true;
}

void ConsoleDelegate::endProgressLine()
{
    // Whatever is printed next starts on a line of its own.
    if (progressShown_)
        std::cerr << '\n';
    progressShown_ = false;
}
