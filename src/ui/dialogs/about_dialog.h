// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class LanguageTexts;

// The program's title, version, description and rights notice, with a
// button that shows what the program knows about the system it runs on.
class AboutDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(const LanguageTexts& texts, QWidget* parent = nullptr);

private:
    const LanguageTexts& texts_;
};
