// SPDX-License-Identifier: MIT
#include "ui/grid/channel_grid_model.h"

#include "ui/common/dialog_helpers.h"
#include "ui/grid/named_cell_item.h"

#include <algorithm>

namespace
{

bool isShadedField(int column)
{
    switch (static_cast<ChannelField>(column)) {
    case ChannelField::FreRx:
    case ChannelField::Name:
    case ChannelField::Scan:
    case ChannelField::Banks:
        return false;
    default:
        return column >= kFirstFieldColumn && column <= kLastFieldColumn;
    }
}

// Name and banks mean nothing for the VFO, Home and P channels.
bool isInactiveCell(int row, int column)
{
    return row >= channel::kVfoAVhf
        && (column == static_cast<int>(ChannelField::Name)
            || column == static_cast<int>(ChannelField::Banks));
}

} // namespace

ChannelGridModel::ChannelGridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int ChannelGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kRows;
}

int ChannelGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant ChannelGridModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return text(row, column);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
        if (isInactiveCell(row, column) || (shaded(row) && isShadedField(column)))
            return inactiveBackground_;
        return {};
    case Qt::ForegroundRole:
        if (shaded(row) && isShadedField(column))
            return greyText_;
        return {};
    case Qt::AccessibleTextRole:
        if (column < kFirstFieldColumn || column > kLastFieldColumn)
            return {};
        return cellAccessibleName(headers_[static_cast<std::size_t>(column - 1)],
            labels_[static_cast<std::size_t>(row - 1)], text(row, column));
    default:
        return {};
    }
}

QVariant ChannelGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Header colours come from the header's palette: a colour per section
    // would give the style a new palette, and a new pixmap-cache key, at
    // every paint.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Horizontal)
        return section < kLastFieldColumn ? headers_[static_cast<std::size_t>(section)] : QString();
    return section < kRows ? labels_[static_cast<std::size_t>(section)] : QString();
}

Qt::ItemFlags ChannelGridModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QString ChannelGridModel::text(int row, int column) const
{
    if (row < 1 || row > kRows || column < kFirstFieldColumn || column > kLastFieldColumn)
        return {};
    return texts_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

void ChannelGridModel::setRowTexts(int row, const RowTexts& texts)
{
    if (row < 1 || row > kRows)
        return;
    auto& cells = texts_[static_cast<std::size_t>(row - 1)];
    RowTexts& made = madeFrom_[static_cast<std::size_t>(row - 1)];
    bool changed = false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A cell's text is converted only when it changes, so a refresh of
        // unchanged rows builds nothing.
        if (made[i] == texts[i])
            continue;
        made[i] = texts[i];
        const QString text = fromModelText(texts[i]);
        if (cells[i] != text) {
            cells[i] = text;
            changed = true;
        }
    }
    if (changed)
        rowChanged(row);
}

void ChannelGridModel::setShadingBrushes(const QBrush& inactiveBackground, const QBrush& greyText)
{
    if (inactiveBackground == inactiveBackground_ && greyText == greyText_)
        return;
    inactiveBackground_ = inactiveBackground;
    greyText_ = greyText;
    emit dataChanged(
        index(0, 0), index(kRows - 1, kColumns - 1), { Qt::BackgroundRole, Qt::ForegroundRole });
}

void ChannelGridModel::clearRowTexts(int row)
{
    setRowTexts(row, RowTexts {});
}

void ChannelGridModel::setShaded(int row, bool grey)
{
    if (row < 1 || row > kRows || shaded(row) == grey)
        return;
    shaded_.set(static_cast<std::size_t>(row), grey);
    rowChanged(row);
}

void ChannelGridModel::setHeaderTexts(const std::array<QString, kLastFieldColumn>& texts)
{
    headers_ = texts;
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
}

void ChannelGridModel::setLabels(const std::array<QString, kRows>& labels)
{
    labels_ = labels;
    emit headerDataChanged(Qt::Vertical, 0, kRows - 1);
}

void ChannelGridModel::beginBulkChange()
{
    ++bulkDepth_;
}

void ChannelGridModel::endBulkChange()
{
    if (bulkDepth_ == 0 || --bulkDepth_ > 0)
        return;
    if (firstChanged_ <= lastChanged_)
        emit dataChanged(index(firstChanged_ - 1, 0), index(lastChanged_ - 1, kColumns - 1));
    firstChanged_ = kRows + 1;
    lastChanged_ = 0;
}

void ChannelGridModel::rowChanged(int row)
{
    if (bulkDepth_ > 0) {
        firstChanged_ = std::min(firstChanged_, row);
        lastChanged_ = std::max(lastChanged_, row);
        return;
    }
    emit dataChanged(index(row - 1, 0), index(row - 1, kColumns - 1));
}
