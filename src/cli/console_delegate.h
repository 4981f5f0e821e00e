// SPDX-License-Identifier: MIT
#pragma once

#include "link/transfer_driver.h"

#include <string>

class LanguageTexts;

// The tool's side of a transfer, on stderr. A terminal sees a progress line
// drawn over itself; anything else (a log, a pipe) gets one line when the
// transfer starts and one when it ends. A stuck radio is tried again a
// few times without asking.
class ConsoleDelegate final : public TransferDelegate
{
public:
    static constexpr int kAutomaticRetries = 3;

    ConsoleDelegate(const LanguageTexts& texts, std::string label);
    ConsoleDelegate(const LanguageTexts& texts, std::string label, bool terminal);
    ~ConsoleDelegate() override;

    void started();
    void ended(bool success);

    bool askRetry(const std::optional<StallCause>& cause) override;
    void showMessage(const TransferMessage& message) override;
    void showProgress(int percent) override;

private:
    void endProgressLine();

    const LanguageTexts& texts_;
    std::string label_;
    bool terminal_ = false;
    int retriesLeft_ = kAutomaticRetries;
    bool progressShown_ = false;
};
