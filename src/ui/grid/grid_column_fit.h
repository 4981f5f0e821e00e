// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStyleOptionViewItem>

class QTableView;

// The widths in pixels the columns of `view` need so that neither a header
// text (in the header's font, bold where a highlighted section draws it) nor
// any of a column's cell texts (in the view's font) is clipped. A cell text
// met again, as in two columns with one list, is measured once.
class ColumnFit
{
public:
    explicit ColumnFit(const QTableView& view);

    int widthFor(const QString& header, const QStringList& texts);

private:
    int cellWidth(const QString& text);

    const QTableView& view_;
    QStyleOptionViewItem cellOption_;
    QHash<QString, int> cellWidths_;
};
