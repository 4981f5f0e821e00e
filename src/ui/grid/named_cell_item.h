// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTableWidgetItem>

// What assistive tools read for one grid cell: its column caption and row
// label, then its text when it has one ("Name 12: HOME").
QString cellAccessibleName(
    const QString& columnCaption, const QString& rowLabel, const QString& value);

// A grid cell that gives assistive tools its column and row along with its
// text, so an empty cell is announced by where it is.
class NamedCellItem final : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;

    QVariant data(int role) const override;
};
