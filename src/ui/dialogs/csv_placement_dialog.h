// SPDX-License-Identifier: MIT
#pragma once

#include "files/channel_csv.h"

#include <QDialog>

class LanguageTexts;
class QCheckBox;
class QRadioButton;
class QSpinBox;

// Asks where the rows of a channel list go: at their Location (showing how
// the file counts its Locations, and whether the special channels come
// too), or in file order from a chosen memory channel; and whether the list
// goes into those channel numbers only or replaces the whole memory channel
// list.
class CsvPlacementDialog final : public QDialog
{
    Q_OBJECT
public:
    CsvPlacementDialog(const LanguageTexts& texts, int suggestedFirst, bool countsFromZero = false,
        QWidget* parent = nullptr);

    CsvImportOptions options() const;

private:
    QRadioButton* byLocation_;
    QCheckBox* allChannels_;
    QRadioButton* fromFirst_;
    QSpinBox* first_;
    QRadioButton* wholeList_;
};
