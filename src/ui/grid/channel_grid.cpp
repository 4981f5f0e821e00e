// SPDX-License-Identifier: MIT
#include "ui/grid/channel_grid.h"

#include "files/language_texts.h"
#include "model/channel_label.h"
#include "model/document.h"
#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/dialog_helpers.h"
#include "ui/common/twips.h"
#include "ui/grid/channel_grid_model.h"
#include "ui/grid/grid_cell_delegate.h"
#include "ui/grid/grid_colours.h"
#include "ui/grid/grid_column_fit.h"
#include "ui/grid/grid_header.h"
#include "ui/grid/picture_style.h"
#include "ui/window/main_window_layout.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <array>

namespace
{

constexpr int kRowCount = channel::kCount;
constexpr int kLabelColumnTwips = 1200;

const ChannelColumn& columnOfGridColumn(int gridColumn)
{
    return channelColumns()[static_cast<std::size_t>(gridColumn - kFirstFieldColumn)];
}

// The widest texts a field column shows besides its header.
QStringList widestCellTexts(const ChannelItemLists& lists, const ChannelColumn& column)
{
    switch (column.editor) {
    case ColumnEditor::ReceiveFrequency:
        return { QStringLiteral("000.00000") };
    case ColumnEditor::Offset:
        return { QStringLiteral("00.000") };
    case ColumnEditor::Name:
        return {};
    case ColumnEditor::Banks:
        return { QStringLiteral("1,2,3,4,5,6,7,8,9,10") };
    case ColumnEditor::List:
        break;
    }
    QStringList items;
    for (const std::string& item : lists.of(*column.list))
        items << QString::fromStdString(item);
    return items;
}

void setButtonTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

} // namespace

int columnHeaderTextId(int column)
{
    if (column >= kFirstFieldColumn && column <= kLastFieldColumn)
        return columnOfGridColumn(column).headerTextId;
    return TextId::Channel;
}

ChannelGrid::ChannelGrid(const Document& document, const LanguageTexts& texts, QWidget* parent)
    : QTableView(parent)
    , document_(document)
    , texts_(texts)
{
    // Both headers have their thickness before the view first lays them out;
    // their colours come with the content set-up, and again when the palette
    // changes.
    auto* columns = new FixedThicknessHeader(Qt::Horizontal, this);
    columns->setFixedHeight(twipsToPixels(layout::kHeaderRowHeight));
    setHorizontalHeader(columns);
    auto* rows = new FixedThicknessHeader(Qt::Vertical, this);
    // A click on a row's label selects the row, as with the view's own header.
    rows->setSectionsClickable(true);
    rows->setFixedWidth(twipsToPixels(kLabelColumnTwips));
    setVerticalHeader(rows);
    model_ = new ChannelGridModel(document_, this);
    setModel(model_);
    setItemDelegate(new GridCellDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Both headers and the scroll bars repaint with every switch of view.
    drawFromPictures({ verticalScrollBar(), horizontalScrollBar(), columns, rows }, *this);

    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setDefaultAlignment(Qt::AlignCenter);
    columns->setHighlightSections(false);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(twipsToPixels(layout::kDataRowHeight));
    rows->setDefaultAlignment(Qt::AlignCenter);
    // The labels of the rows that hold a selection stand out.
    rows->setHighlightSections(true);
    for (int column = kFirstFieldColumn; column <= kLastFieldColumn; ++column)
        setColumnWidth(column - 1, twipsToPixels(columnOfGridColumn(column).widthTwips));

    if (auto* corner = findChild<QAbstractButton*>())
        new CornerPainter(corner, columns);

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &ChannelGrid::cellLeft);
    connect(this, &QTableView::clicked, this, &ChannelGrid::cellLeft);
    connect(this, &QTableView::doubleClicked, this, &ChannelGrid::editRequested);
    // Scroll bar actions are the user's own scrolling; following the current
    // cell scrolls too, but must not close an editor that is being opened.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &ChannelGrid::userScrolled);
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, &ChannelGrid::userScrolled);
    for (std::size_t i = 0; i < widths_.size(); ++i)
        widths_[i] = twipsToPixels(channelColumns()[i].widthTwips);
    connect(columns, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section < kLastFieldColumn && size > 0)
            widths_[static_cast<std::size_t>(section)] = size;
        emit cellGeometryChanged();
    });
    connect(rows, &QHeaderView::sectionResized, this, &ChannelGrid::cellGeometryChanged);
}

const ChannelItemLists& ChannelGrid::itemLists() const
{
    return model_->itemLists();
}

void ChannelGrid::applyLook()
{
    // The header's own palette carries its text colour: one palette for
    // every paint, since the style keys its pixmap cache on the palette.
    setButtonTextColor(horizontalHeader(), gridColour(GridColour::HeaderText, palette()));
    setButtonTextColor(verticalHeader(), gridColour(GridColour::LabelText, palette()));
    model_->setShadingBrushes(QBrush(gridColour(GridColour::InactiveBackground, palette())),
        QBrush(gridColour(GridColour::InactiveText, palette())));
    if (auto* corner = findChild<QAbstractButton*>()) {
        if (auto* painter = corner->findChild<CornerPainter*>())
            painter->text = langText(texts_, TextId::Channel);
    }
    std::array<QString, kLastFieldColumn> headers;
    for (int column = kFirstFieldColumn; column <= kLastFieldColumn; ++column)
        headers[static_cast<std::size_t>(column - 1)]
            = langText(texts_, columnOfGridColumn(column).headerTextId);
    model_->setHeaderTexts(headers);
    model_->setItemLists(ChannelItemLists::fromTexts(texts_));
    widenColumnsToTexts();
    std::array<QString, kRowCount> labels;
    for (int row = channel::kFirst; row <= channel::kLast; ++row)
        labels[static_cast<std::size_t>(row - 1)] = QString::fromStdString(channelLabel(row));
    model_->setLabels(labels);
}

void ChannelGrid::widenColumnsToTexts()
{
    ColumnFit fit(*this);
    for (int column = kFirstFieldColumn; column <= kLastFieldColumn; ++column) {
        const std::size_t i = static_cast<std::size_t>(column - 1);
        const int needed = fit.widthFor(
            model_->headerData(column - 1, Qt::Horizontal, Qt::DisplayRole).toString(),
            widestCellTexts(itemLists(), columnOfGridColumn(column)));
        if (widths_[i] >= needed)
            continue;
        widths_[i] = needed;
        // A hidden column comes back with the width it was given while hidden.
        setColumnWidth(column - 1, needed);
    }
}

void ChannelGrid::showCurrentView()
{
    const ChannelView view = document_.editing.channelView;
    const bool memoryView = view == ChannelView::Normal || view == ChannelView::Pms;
    // Nothing is painted before control returns to the event loop, so the new
    // view shows in one picture. Suspending updates is not needed for that,
    // and resuming them would repaint the whole grid, headers and frame too.
    for (int column = kFirstFieldColumn; column <= kLastFieldColumn; ++column) {
        const bool hide = !isColumnChosen(column)
            || (columnOfGridColumn(column).hiddenInOtherViews && !memoryView);
        if (isColumnHidden(column - 1) != hide)
            setColumnHidden(column - 1, hide);
    }
    // The current cell never stays in a column that is no longer shown.
    if (currentIndex().isValid() && isColumnHidden(currentIndex().column()))
        setCurrentIndex(model_->index(currentIndex().row(), gridColumnOf(ChannelField::FreRx) - 1));
    // The row labels show other rows and repaint whole anyway; with their
    // updates held, hiding a row does not work out what of them to repaint.
    verticalHeader()->setUpdatesEnabled(false);
    for (int row = channel::kFirst; row <= channel::kLast; ++row) {
        const bool hide = !viewShowsChannel(view, row);
        if (isRowHidden(row - 1) != hide)
            setRowHidden(row - 1, hide);
    }
    verticalHeader()->setUpdatesEnabled(true);
    emit cellGeometryChanged();
}

QString ChannelGrid::cellText(int row, int column) const
{
    return model_->text(row, column);
}

bool ChannelGrid::isRowShaded(int row) const
{
    return row >= channel::kFirst && row <= channel::kLast && model_->shaded(row);
}

void ChannelGrid::setCurrentGridCell(int row, int column)
{
    // Moving the current cell from code starts a new selection, whatever
    // keys are held down.
    const QModelIndex index = model_->index(row - 1, column - 1);
    setCurrentIndex(index);
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
}

std::vector<int> ChannelGrid::selectedChannelRows() const
{
    std::vector<bool> chosen(kRowCount + 1, false);
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        chosen[static_cast<std::size_t>(index.row() + 1)] = true;
    std::vector<int> rows;
    for (int row = channel::kFirst; row <= channel::kLast; ++row) {
        if (chosen[static_cast<std::size_t>(row)] && !isGridRowHidden(row))
            rows.push_back(row);
    }
    if (rows.empty() && currentIndex().isValid() && !isGridRowHidden(currentChannelRow()))
        rows.push_back(currentChannelRow());
    return rows;
}

void ChannelGrid::selectViewRows()
{
    const ChannelRange range = channelsOfView(document_.editing.channelView);
    const QItemSelection rows(
        model_->index(range.first - 1, 0), model_->index(range.last - 1, kLastFieldColumn - 1));
    selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
}

std::vector<int> ChannelGrid::fieldColumnWidths() const
{
    return { widths_.begin(), widths_.end() };
}

void ChannelGrid::setFieldColumnWidths(const std::vector<int>& widths)
{
    for (std::size_t i = 0; i < widths.size() && i < widths_.size(); ++i) {
        if (widths[i] > 0)
            setColumnWidth(static_cast<int>(i), widths[i]);
    }
}

void ChannelGrid::setColumnChosen(int column, bool shown)
{
    const std::optional<ChannelField> field = fieldOfGridColumn(column);
    if (!field || *field == ChannelField::FreRx)
        return;
    unchosen_[static_cast<std::size_t>(column - 1)] = !shown;
    showCurrentView();
}

bool ChannelGrid::isColumnChosen(int column) const
{
    return column < kFirstFieldColumn || column > kLastFieldColumn
        || !unchosen_[static_cast<std::size_t>(column - 1)];
}

QRect ChannelGrid::gridCellRect(int row, int column) const
{
    const QRect inViewport = visualRect(model_->index(row - 1, column - 1));
    return inViewport.translated(viewport()->pos());
}

int ChannelGrid::visibleRowCapacity() const
{
    return layout::visibleRowCapacity(pixelsToTwips(height()));
}

void ChannelGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    emit cellGeometryChanged();
}

void ChannelGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    emit cellGeometryChanged();
}

void ChannelGrid::updateGeometries()
{
    QTableView::updateGeometries();
    emit cellGeometryChanged();
}
