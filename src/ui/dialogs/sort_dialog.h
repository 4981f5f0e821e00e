// SPDX-License-Identifier: MIT
#pragma once

#include "model/channel_sort.h"

#include <QDialog>

class LanguageTexts;
class QCheckBox;
class QRadioButton;

// Asks how to sort the memory channels: by which key, in which direction,
// whether to close the gaps, and whether only the selected rows take part.
class SortDialog final : public QDialog
{
    Q_OBJECT
public:
    // `selectedCount` rows are selected; with fewer than two the choice of
    // the selection is offered but not made.
    SortDialog(const LanguageTexts& texts, int selectedCount, QWidget* parent = nullptr);

    SortRule rule() const;
    bool selectedOnly() const;

private:
    QRadioButton* byFrequency_;
    QRadioButton* byName_;
    QRadioButton* byLabel_;
    QRadioButton* ascending_;
    QRadioButton* descending_;
    QRadioButton* selected_;
    QRadioButton* all_;
    QCheckBox* closeGaps_;
};
