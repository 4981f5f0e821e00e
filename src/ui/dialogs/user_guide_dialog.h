// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class LanguageTexts;
class QLineEdit;
class QTextBrowser;

// The user guide (Help, User Guide): the user's part of the README that
// is installed with the program, in a window that scrolls and searches.
// It stays open beside the main window.
class UserGuideDialog final : public QDialog
{
    Q_OBJECT
public:
    // `readmePath` is the installed README; its pictures lie beside it.
    UserGuideDialog(
        const LanguageTexts& texts, const QString& readmePath, QWidget* parent = nullptr);

    QTextBrowser& browser() const { return *browser_; }
    // Selects the next place that holds the text, going round to the top;
    // false when the guide does not hold it.
    bool findText(const QString& text);

private:
    QTextBrowser* browser_ = nullptr;
    QLineEdit* find_ = nullptr;
};
