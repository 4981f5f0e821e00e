// SPDX-License-Identifier: MIT
#pragma once

#include "model/bulk_edit.h"
#include "model/fixed_text.h"

#include <QDialog>

class LanguageTexts;
class QComboBox;
class QLineEdit;

// Asks for one value of a column to give every chosen channel: a choice of
// the column's list, or a text typed under the same key rules as in the
// column's cells. It opens on the current cell's value.
class SetColumnDialog final : public QDialog
{
    Q_OBJECT
public:
    // `items`: the list of a list column, nullptr for a text column. The
    // title names the column and `count` channels, or `label` for one.
    SetColumnDialog(const LanguageTexts& texts, ChannelField field, const ItemList* items,
        const QString& current, int count, const QString& label, QWidget* parent = nullptr);

    ColumnValue value() const;

private:
    ChannelField field_;
    QComboBox* list_ = nullptr;
    QLineEdit* text_ = nullptr;
};
