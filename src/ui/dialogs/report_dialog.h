// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class LanguageTexts;
class QPlainTextEdit;

// A report the user reads and may copy: a read-only text with Copy and OK.
class ReportDialog final : public QDialog
{
    Q_OBJECT
public:
    ReportDialog(const LanguageTexts& texts, const QString& title, const QString& report,
        QWidget* parent = nullptr);

    QString reportText() const;

private:
    QPlainTextEdit* text_;
};
