// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class LanguageTexts;
class QWidget;
class UserGuideDialog;

// The page of the user guide that tells about a window of the program
// ("set-mode.md#set-mode" for the set-mode dialog), found by the window's
// object name or else its parent's; the contents for the main window.
QString guidePageFor(const QWidget* window);

// Help, User Guide and F1. There is one guide window; F1 opens it at the
// page for the window in front, also over a modal dialog: the guide then
// belongs to that dialog for as long as the dialog is open, since the
// dialog keeps the user from every window outside it, and goes back to the
// main window when the dialog closes.
class GuideHelp final : public QObject
{
    Q_OBJECT
public:
    // `folder` holds the guide's pages.
    GuideHelp(const LanguageTexts& texts, QString folder, QWidget* mainWindow);
    ~GuideHelp() override;

    // Shows the guide at the page for `inFront`.
    void showFor(QWidget* inFront);
    UserGuideDialog* guide() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const LanguageTexts& texts_;
    QString folder_;
    QWidget* mainWindow_;
    QPointer<UserGuideDialog> guide_;
};
