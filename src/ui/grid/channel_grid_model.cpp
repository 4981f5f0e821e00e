// SPDX-License-Identifier: MIT
#include "ui/grid/channel_grid_model.h"

#include "model/document.h"
#include "model/document_change.h"
#include "model/frequency_rules.h"
#include "ui/common/dialog_helpers.h"
#include "ui/grid/named_cell_item.h"

namespace
{

// Cells a channel in the broadcast band cannot use.
bool isShadedField(int column)
{
    // A column with no field, such as one outside 1-15, yields an empty optional and so is never
    // shaded.
    const std::optional<ChannelField> field = fieldOfGridColumn(column);
    return field && channelColumn(*field).greyForBroadcast;
}

// Cells of what only memory channels and PMS limits have (name, banks), on
// the rows of the VFO, Home and P channels.
bool isInactiveCell(int row, int column)
{
    // Only rows numbered past the last PMS limit qualify, so memory channels and PMS limits always
    // keep these cells active.
    const std::optional<ChannelField> field = fieldOfGridColumn(column);
    return row > channel::kLastPms && field && channelColumn(*field).memoryAndPmsOnly;
}

} // namespace

ChannelGridModel::ChannelGridModel(const Document& document, QObject* parent)
    : QAbstractTableModel(parent)
    , document_(document)
{
}

int ChannelGridModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: any valid parent has no children, which is what Qt expects of a table
    // model.
    return parent.isValid() ? 0 : kRows;
}

int ChannelGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant ChannelGridModel::data(const QModelIndex& index, int role) const
{
    // Model indexes count from zero and the grid counts from one, so model cell (0, 0) is channel
    // 1, field column 1.
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return text(row, column);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
        // Inactive cells are filled on every row, but a field that broadcast channels cannot use
        // is filled only on rows whose channel is shaded.
        if (isInactiveCell(row, column) || (isShadedField(column) && shaded(row)))
            return inactiveBackground_;
        return {};
    case Qt::ForegroundRole:
        if (isShadedField(column) && shaded(row))
            return greyText_;
        return {};
    case Qt::AccessibleTextRole:
        // The accessible name joins the column header, the row label and the cell text, so a
        // screen reader announces which cell it is in.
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
    // Only display text is given per section; a negative section, or any other role, returns an
    // empty variant.
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Horizontal)
        return section < kLastFieldColumn ? headers_[static_cast<std::size_t>(section)] : QString();
    return section < kRows ? labels_[static_cast<std::size_t>(section)] : QString();
}

Qt::ItemFlags ChannelGridModel::flags(const QModelIndex& index) const
{
    // Cells are enabled and selectable but never flagged editable, so the view's own editing never
    // starts from the model.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QString ChannelGridModel::text(int row, int column) const
{
    const std::optional<ChannelField> field = fieldOfGridColumn(column);
    // An out-of-range row or a column without a field returns an empty string without touching the
    // row cache.
    if (row < 1 || row > kRows || !field)
        return {};
    return this->row(row).texts[rowTextIndex(*field)];
}

bool ChannelGridModel::shaded(int row) const
{
    return row >= 1 && row <= kRows && this->row(row).shaded;
}

const ChannelGridModel::Row& ChannelGridModel::row(int number) const
{
    // `rows_` is mutable, so this const reader fills the cache lazily; callers must pass 1 to
    // kRows, which text() and shaded() check first.
    Row& row = rows_[static_cast<std::size_t>(number - 1)];
    if (row.current)
        return row;
    // The whole row's texts are rebuilt from the document, then compared cell by cell against what
    // they were last made from.
    const RowTexts made = channelRowTexts(document_, number, lists_);
    for (std::size_t i = 0; i < made.size(); ++i) {
        // A cell's text is converted only when it changed, so reading a row
        // again after a change elsewhere builds nothing.
        if (row.madeFrom[i] == made[i])
            continue;
        row.madeFrom[i] = made[i];
        row.texts[i] = fromModelText(made[i]);
    }
    // Shading is decided from the row's receive-frequency text against the radio's band, and is
    // recomputed on every rebuild.
    row.shaded
        = isBroadcastFrequency(document_.radio.band, made[rowTextIndex(ChannelField::FreRx)]);
    row.current = true;
    return row;
}

void ChannelGridModel::showChange(const DocumentChange& change)
{
    // A change to everything or to the band plan can alter any row, so every row is marked stale
    // with one signal for the whole table.
    if (change.everything || change.bandPlan) {
        forgetAllRows();
        return;
    }
    // Rows are announced in runs, so a change of many neighbours is one signal.
    int first = 0;
    // The loop runs one past kRows so that a run ending on the last channel is still closed:
    // touched 230-232 emits model rows 229-231 at number 233.
    for (int number = 1; number <= kRows + 1; ++number) {
        const bool touched = number <= kRows && change.touchesChannel(number);
        if (touched) {
            rows_[static_cast<std::size_t>(number - 1)].current = false;
            if (first == 0)
                first = number;
        } else if (first != 0) {
            emit dataChanged(index(first - 1, 0), index(number - 2, kColumns - 1));
            first = 0;
        }
    }
}

void ChannelGridModel::setItemLists(const ChannelItemLists& lists)
{
    lists_ = lists;
    // New list wording alters the text of list cells on every row, so no cached row can be reused.
    forgetAllRows();
}

void ChannelGridModel::forgetAllRows()
{
    for (Row& row : rows_)
        row.current = false;
    emit dataChanged(index(0, 0), index(kRows - 1, kColumns - 1));
}

void ChannelGridModel::setShadingBrushes(const QBrush& inactiveBackground, const QBrush& greyText)
{
    // When both brushes are unchanged, nothing is emitted, so reapplying the same look does not
    // repaint the grid.
    if (inactiveBackground == inactiveBackground_ && greyText == greyText_)
        return;
    inactiveBackground_ = inactiveBackground;
    greyText_ = greyText;
    emit dataChanged(
        index(0, 0), index(kRows - 1, kColumns - 1), { Qt::BackgroundRole, Qt::ForegroundRole });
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
