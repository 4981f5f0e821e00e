// SPDX-License-Identifier: MIT
#include "ui/grid/named_cell_item.h"

#include <QTableWidget>

namespace
{

QString plain(QString text)
{
    text.remove(QLatin1Char('&'));
    return text.simplified();
}

} // namespace

QString cellAccessibleName(
    const QString& columnCaption, const QString& rowLabel, const QString& value)
{
    QString name = plain(columnCaption);
    const QString row = plain(rowLabel);
    if (!row.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(" ")) + row;
    const QString shown = value.trimmed();
    if (!shown.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(": ")) + shown;
    return name;
}

QVariant NamedCellItem::data(int role) const
{
    const QTableWidget* table = tableWidget();
    if (role != Qt::AccessibleTextRole || table == nullptr)
        return QTableWidgetItem::data(role);
    const QTableWidgetItem* column = table->horizontalHeaderItem(this->column());
    const QTableWidgetItem* row = table->verticalHeaderItem(this->row());
    return cellAccessibleName(column ? column->text() : QString::number(this->column() + 1),
        row ? row->text() : QString::number(this->row() + 1), text());
}
