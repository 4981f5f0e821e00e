// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class LanguageTexts;

// The program's title, version, description and rights notice, with a
// button that shows what the program knows about the system it runs on.
class FrmAbout final : public QDialog
{
    Q_OBJECT
public:
    explicit FrmAbout(const LanguageTexts& texts, QWidget* parent = nullptr);

private:
    const LanguageTexts& texts_;
};
