// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QString>

class QObject;
class QWidget;

// One question or notice put to the user.
struct Prompt {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

// Whoever answers the program's prompts. The program shows them as modal
// message boxes; a test puts its own answerer on a window with usePrompts
// and answers them directly.
class UserPrompts
{
public:
    virtual ~UserPrompts() = default;
    // The button the user chose; `parent` is the widget the prompt is raised over.
    virtual QMessageBox::StandardButton ask(QWidget* parent, const Prompt& prompt) = 0;
};

// Shows each prompt as a modal message box and waits for the answer.
class BoxPrompts final : public UserPrompts
{
public:
    QMessageBox::StandardButton ask(QWidget* parent, const Prompt& prompt) override;
};

// Puts `prompts` in charge of every prompt raised over `window` or a widget
// inside it, until the returned holder (a child of `window`) is deleted. The
// latest installed wins.
QObject* usePrompts(QWidget& window, UserPrompts& prompts);
// Who answers a prompt raised over `widget`: the nearest answerer installed
// on it or on a widget it lies in, else message boxes.
UserPrompts& promptsFor(const QWidget* widget);
