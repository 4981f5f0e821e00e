// SPDX-License-Identifier: MIT
#pragma once

#include "ui/common/user_prompts.h"

#include <QEventLoop>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

// Answers the prompts raised over a window, without showing a box:
//
//     ScriptedPrompts boxes(window());    // every prompt over the window
//     boxes.answer(QMessageBox::No);      // the first question gets No
//     trigger("mnuFileNew");
//     EXPECT_EQ(boxes.texts(), QStringList { ... });
//     EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Warning);
//
// Answers go to the prompts in order. A notice with only OK is answered OK
// when no answer is left; a question with none scripted, or an answer that
// is not one of the prompt's buttons, fails the test.
class ScriptedPrompts final : public UserPrompts
{
public:
    explicit ScriptedPrompts(QWidget& window)
        : holder_(usePrompts(window, *this))
    {
    }
    ~ScriptedPrompts() override { delete holder_.data(); }
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    void answer(QMessageBox::StandardButton button) { answers_.push_back(button); }
    void answer(std::initializer_list<QMessageBox::StandardButton> buttons)
    {
        answers_.insert(answers_.end(), buttons);
    }
    // Keeps each prompt up this long (the event loop runs meanwhile), as a
    // user takes a moment to read it.
    void holdEachFor(int milliseconds) { holdMilliseconds_ = milliseconds; }
    // Told of each prompt as it comes, before it is answered.
    void onEach(std::function<void(const Prompt&)> heard) { heard_ = std::move(heard); }

    const std::vector<Prompt>& seen() const { return seen_; }
    QStringList texts() const
    {
        QStringList list;
        for (const Prompt& prompt : seen_)
            list << prompt.text;
        return list;
    }

    // The next scripted answer, for a window that is not a prompt but
    // shares the script (OK when none is left).
    QMessageBox::StandardButton takeAnswer()
    {
        if (answers_.empty())
            return QMessageBox::Ok;
        const QMessageBox::StandardButton next = answers_.front();
        answers_.pop_front();
        return next;
    }

    QMessageBox::StandardButton ask(QWidget*, const Prompt& prompt) override
    {
        seen_.push_back(prompt);
        if (heard_)
            heard_(prompt);
        if (holdMilliseconds_ > 0) {
            QEventLoop reading;
            QTimer::singleShot(holdMilliseconds_, &reading, &QEventLoop::quit);
            reading.exec();
        }
        const QString shown = prompt.text;
        if (answers_.empty() && prompt.buttons != QMessageBox::Ok) {
            ADD_FAILURE() << "Unexpected question: " << shown.toStdString();
            return escape(prompt.buttons);
        }
        const QMessageBox::StandardButton chosen = takeAnswer();
        if (!prompt.buttons.testFlag(chosen)) {
            ADD_FAILURE() << "The answer " << chosen
                          << " is not a button of: " << shown.toStdString();
            return escape(prompt.buttons);
        }
        return chosen;
    }

private:
    static QMessageBox::StandardButton escape(QMessageBox::StandardButtons buttons)
    {
        for (const QMessageBox::StandardButton button :
            { QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok })
            if (buttons.testFlag(button))
                return button;
        return QMessageBox::NoButton;
    }

    QPointer<QObject> holder_;
    std::deque<QMessageBox::StandardButton> answers_;
    std::vector<Prompt> seen_;
    int holdMilliseconds_ = 0;
    std::function<void(const Prompt&)> heard_;
};
