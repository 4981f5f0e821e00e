// SPDX-License-Identifier: MIT
#pragma once

#include "files/channel_csv.h"

#include <QDialog>

class LanguageTexts;
class QRadioButton;
class QSpinBox;

// Asks where the rows of a channel list go: at their Location, or in file
// order from a chosen memory channel.
class CsvPlacementDialog final : public QDialog
{
    Q_OBJECT
public:
    CsvPlacementDialog(const LanguageTexts& texts, int suggestedFirst, QWidget* parent = nullptr);

    CsvImportOptions options() const;

private:
    QRadioButton* byLocation_;
    QRadioButton* fromFirst_;
    QSpinBox* first_;
};
