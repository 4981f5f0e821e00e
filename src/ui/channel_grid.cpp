// SPDX-License-Identifier: MIT
#include "ui/channel_grid.h"

#include "files/language_texts.h"
#include "model/channel_edit.h"
#include "model/channel_label.h"
#include "model/document.h"
#include "model/fixed_text.h"
#include "ui/caption_loader.h"
#include "ui/dialog_helpers.h"
#include "ui/grid_shading.h"
#include "ui/main_window_layout.h"
#include "ui/named_cell_item.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include <algorithm>
#include <array>

namespace {

// Each channel number has one Qt row. The grid row of a channel is its number, and its Qt row is
// that number minus one, as cell() does.
constexpr int kRowCount = channel::kCount;
// The width of the vertical header, which holds the channel labels. It is in twips like the other
// widths here, and the constructor turns it into pixels for verticalHeader()->setFixedWidth.
constexpr int kLabelColumnTwips = 1200;
// Widths of the field columns 1-15 in twips.
constexpr std::array<int, kLastFieldColumn> kFieldColumnTwips
    = { 1500, 1200, 1000, 1200, 1500, 1500, 1200, 1200, 1900, 1400, 1400, 1200, 1300, 1300, 2200 };
// The caption of the table's corner. CornerPainter paints it there because the corner button has
// no header item to carry text.
constexpr int kLabelHeaderTextId = 3006;
// Header text ids of the field columns 1-15.
constexpr std::array<int, kLastFieldColumn> kHeaderTextIds
    = { 1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1118, 1109, 1110, 1111, 1112, 1113, 1114 };
// Columns without meaning for VFO, Home and P channels; hidden in their views.
constexpr std::array<ChannelField, 3> kMemoryOnlyFields
    = { ChannelField::Name, ChannelField::Scan, ChannelField::Banks };
// Columns a broadcast channel cannot use, greyed in its row.
constexpr std::array<ChannelField, 11> kShadedFields
    = { ChannelField::Shift, ChannelField::OffsetSwitch, ChannelField::DUP, ChannelField::DeCTCSS,
          ChannelField::EnCTCSS, ChannelField::DeCDCSS, ChannelField::EnCDCSS, ChannelField::Power,
          ChannelField::WN, ChannelField::Step, ChannelField::SQLType };

// A ChannelField value is its grid column number, counted from 1. Qt calls such as setColumnHidden
// need col(field) - 1.
int col(ChannelField field)
{
    return static_cast<int>(field);
}

struct ViewRange {
    int first;
    int last;
};

// Each view covers an inclusive range of channel numbers. The return after the switch serves a
// value outside the enumerators and falls back to the Normal range.
ViewRange rangeOf(ChannelView view)
{
    switch (view) {
    case ChannelView::Normal:
        return { channel::kFirst, channel::kLastNormal };
    case ChannelView::Pms:
        return { channel::kFirstPms, channel::kLastPms };
    case ChannelView::VfoA:
        return { channel::kVfoAVhf, channel::kVfoAUhf };
    case ChannelView::VfoB:
        return { channel::kVfoBFm, channel::kVfoBUhf };
    case ChannelView::Home:
        return { channel::kHomeFm, channel::kHomeUhf };
    case ChannelView::PKeys:
        return { channel::kFirstPKey, channel::kLast };
    }
    return { channel::kFirst, channel::kLastNormal };
}

// Turns the view stored in the document into a ChannelView. Any value below 0 or from
// kChannelViewCount up gives Normal, so 9 shows the Normal rows.
ChannelView viewOf(int value)
{
    return value >= 0 && value < kChannelViewCount ? static_cast<ChannelView>(value)
                                                   : ChannelView::Normal;
}

// The corner of a table has no text of its own; this paints the label
// column's header there.
class CornerPainter final : public QObject
{
public:
    // Parenting to the corner button deletes the painter with the button. loadShowList finds it
    // again with findChild to set its text.
    CornerPainter(QAbstractButton* corner, QHeaderView* header)
        : QObject(corner)
        , corner_(corner)
        , header_(header)
    {
        corner->installEventFilter(this);
    }
    QString text;

protected:
    // Only paint events of the corner are taken. Returning true stops the button from drawing
    // itself, and every other event passes on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != corner_ || event->type() != QEvent::Paint)
            return false;
        QPainter painter(corner_);
        QStyleOptionHeader option;
        // The options come from the header, so the corner follows the header's style state and
        // font. It is drawn as a lone section, in the same text colour that initShowListContent
        // gives the header items.
        option.initFrom(header_);
        option.rect = corner_->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = text;
        option.textAlignment = Qt::AlignCenter;
        option.palette.setColor(
            QPalette::ButtonText, gridColour(GridColour::HeaderText, header_->palette()));
        header_->style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
        return true;
    }

private:
    QAbstractButton* corner_;
    QHeaderView* header_;
};

} // namespace

// Both ends of the range count, so the last P key channel belongs to PKeys.
bool viewShowsChannel(ChannelView view, int channelNumber)
{
    const ViewRange range = rangeOf(view);
    return channelNumber >= range.first && channelNumber <= range.last;
}

// Grid column 0 is the vertical header, so grid columns 1-16 become Qt columns 0-15, and Qt gets
// kColumnCount - 1 of them.
ChannelGrid::ChannelGrid(const Document& document, const LanguageTexts& texts, QWidget* parent)
    : QTableWidget(kRowCount, kColumnCount - 1, parent)
    , document_(document)
    , texts_(texts)
{
    // Cells never edit in place. Double click and Enter only emit editRequested, and an editor
    // elsewhere acts on it.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    horizontalHeader()->setFixedHeight(twipsToPixels(layout::kHeaderRowHeight));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The filler column may shrink to nothing.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A minimum of 1 lets the rows take the exact pixel height that kDataRowHeight converts to,
    // even a small one.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(twipsToPixels(layout::kDataRowHeight));
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setFixedWidth(twipsToPixels(kLabelColumnTwips));
    verticalHeader()->setHighlightSections(false);
    // Only field columns 1-15 get fixed widths. The filler column's width comes from
    // fitLastColumn.
    for (int column = kFirstFieldColumn; column <= kLastFieldColumn; ++column)
        setColumnWidth(
            column - 1, twipsToPixels(kFieldColumnTwips[static_cast<std::size_t>(column - 1)]));

    // Every header and cell item is made here once. cell(), horizontalHeaderItem and
    // verticalHeaderItem are then used everywhere without null checks.
    for (int column = 0; column < kColumnCount - 1; ++column)
        setHorizontalHeaderItem(column, new QTableWidgetItem);
    for (int row = 0; row < kRowCount; ++row) {
        setVerticalHeaderItem(row, new QTableWidgetItem);
        for (int column = 0; column < kColumnCount - 1; ++column) {
            auto* cellItem = new NamedCellItem;
            cellItem->setTextAlignment(Qt::AlignCenter);
            // Enabled and selectable, but without Qt::ItemIsEditable, in keeping with the edit
            // triggers set above.
            cellItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row, column, cellItem);
        }
    }
    // The table's first QAbstractButton child is taken as the corner button. If there is none, the
    // corner keeps its plain look and loadShowList skips its text.
    if (auto* corner = findChild<QAbstractButton*>())
        new CornerPainter(corner, horizontalHeader());

    // Both signals lead to cellLeft, so a click on the cell that is already current still reports.
    connect(this, &QTableWidget::currentCellChanged, this, &ChannelGrid::cellLeft);
    connect(this, &QTableWidget::cellClicked, this, &ChannelGrid::cellLeft);
    // cellDoubleClicked's row and column are dropped: the receiver reads the current cell instead.
    connect(this, &QTableWidget::cellDoubleClicked, this, &ChannelGrid::editRequested);
    // Scroll bar actions are the user's own scrolling; following the current
    // cell scrolls too, but must not close an editor that is being opened.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &ChannelGrid::userScrolled);
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, &ChannelGrid::userScrolled);
}

// Order matters. The texts and lists come first, then the view hides rows and columns and sizes
// the filler, and last the rows are drawn with the new lists.
void ChannelGrid::showListByData()
{
    initShowListContent();
    showEditChType();
    reShowListByData();
}

void ChannelGrid::initShowListContent()
{
    // Updates are off while hundreds of items change, so the grid does not repaint once per item.
    // They are turned back on at the end.
    setUpdatesEnabled(false);
    for (int column = 0; column < kColumnCount - 1; ++column)
        horizontalHeaderItem(column)->setForeground(gridColour(GridColour::HeaderText, palette()));
    // Rows from the first VFO channel to the last P channel get greyed Name and Banks cells. Those
    // columns are also hidden in the views that show these rows.
    for (int row = channel::kVfoAVhf; row <= channel::kLast; ++row) {
        cell(row, col(ChannelField::Name))->setBackground(shading::inactiveBackground(palette()));
        cell(row, col(ChannelField::Banks))->setBackground(shading::inactiveBackground(palette()));
    }
    loadShowList();
    for (int row = channel::kFirst; row <= channel::kLast; ++row) {
        // The label items sit at Qt row row - 1, like the cells.
        QTableWidgetItem* label = verticalHeaderItem(row - 1);
        label->setForeground(gridColour(GridColour::LabelText, palette()));
        label->setTextAlignment(Qt::AlignCenter);
        label->setText(QString::fromStdString(channelLabel(row)));
    }
    setUpdatesEnabled(true);
}

// The corner text takes effect at the corner's next paint. lists_ is rebuilt so that later
// channelRowTexts calls word list fields in the loaded language, and rows show the new wording
// only after reShowListByData.
void ChannelGrid::loadShowList()
{
    if (auto* corner = findChild<QAbstractButton*>()) {
        if (auto* painter = corner->findChild<CornerPainter*>())
            painter->text = langText(texts_, kLabelHeaderTextId);
    }
    for (int column = kFirstFieldColumn; column <= kLastFieldColumn; ++column)
        horizontalHeaderItem(column - 1)
            ->setText(langText(texts_, kHeaderTextIds[static_cast<std::size_t>(column - 1)]));
    lists_ = ChannelItemLists::fromTexts(texts_);
}

void ChannelGrid::showEditChType()
{
    // Only Normal and Pms show the memory-only columns. A stored view out of range counts as
    // Normal.
    const ChannelView view = viewOf(document_.editing.channelView);
    const bool memoryView = view == ChannelView::Normal || view == ChannelView::Pms;
    setUpdatesEnabled(false);
    for (const ChannelField field : kMemoryOnlyFields)
        setColumnHidden(col(field) - 1, !memoryView);
    for (int row = channel::kFirst; row <= channel::kLast; ++row)
        setRowHidden(row - 1, !viewShowsChannel(view, row));
    setUpdatesEnabled(true);
    // Hidden rows and columns change both the width left over and whether a vertical scroll bar is
    // needed, so the filler is fitted afterwards.
    fitLastColumn();
}

void ChannelGrid::reShowListByData()
{
    setUpdatesEnabled(false);
    // Indexed directly by channel number, so index 0 stays unused. For example, channel 232 needs
    // the size kRowCount + 1.
    std::array<bool, kRowCount + 1> drawn {};
    for (const FreData& record : document_.channels.inUse()) {
        const int row = record.ChNo;
        // The first in-use record for a channel number is drawn. Later records with the same
        // number, and numbers outside the grid, are skipped.
        if (row < channel::kFirst || row > channel::kLast || drawn[static_cast<std::size_t>(row)])
            continue;
        drawn[static_cast<std::size_t>(row)] = true;
        drawRow(row, channelRowTexts(document_, row, lists_));
        // Shading is decided from the receive frequency text that drawRow has just written into
        // the row.
        setRowColor(row, rowShowsBroadcast(row));
    }
    // A row with no in-use record has its texts cleared only if its receive frequency cell is not
    // blank after cleanText. Rows that are already empty are left alone, but they always lose
    // their shading.
    for (int row = channel::kFirst; row <= channel::kLast; ++row) {
        if (drawn[static_cast<std::size_t>(row)])
            continue;
        if (!cleanText(cellText(row, col(ChannelField::FreRx)).toStdString()).empty())
            clearRowTexts(row);
        setRowColor(row, false);
    }
    setUpdatesEnabled(true);
}

void ChannelGrid::reShowGrid(int row)
{
    // Numbers outside the grid are ignored. The shading is not touched, so a change that moves a
    // row into or out of the broadcast band also needs setRowColor.
    if (row < channel::kFirst || row > channel::kLast)
        return;
    drawRow(row, channelRowTexts(document_, row, lists_));
}

// Only the kShadedFields cells change. Clearing sets both roles to an invalid QVariant, so the
// cells fall back to the view's default colours. isRowShaded relies on exactly this.
void ChannelGrid::setRowColor(int row, bool grey)
{
    if (row < channel::kFirst || row > channel::kLast)
        return;
    for (const ChannelField field : kShadedFields) {
        QTableWidgetItem* shaded = cell(row, col(field));
        if (grey) {
            shaded->setBackground(shading::inactiveBackground(palette()));
            shaded->setForeground(shading::greyText(palette()));
        } else {
            shaded->setData(Qt::BackgroundRole, QVariant());
            shaded->setData(Qt::ForegroundRole, QVariant());
        }
    }
}

void ChannelGrid::fitLastColumn()
{
    // The filler is first worked out in twips by layout::fillerColumnWidth. It uses the grid
    // width, the label column plus the shown field columns, and the shown row count against the
    // row capacity.
    int shownRows = 0;
    for (int row = 0; row < kRowCount; ++row)
        shownRows += isRowHidden(row) ? 0 : 1;
    double fixedWidth = pixelsToTwips(verticalHeader()->width());
    for (int column = kFirstFieldColumn; column <= kLastFieldColumn; ++column)
        fixedWidth += isColumnHidden(column - 1) ? 0 : pixelsToTwips(columnWidth(column - 1));
    const double filler = layout::fillerColumnWidth(
        pixelsToTwips(width()), fixedWidth, shownRows, visibleRowCapacity());
    // The allowance above is the classic scroll bar's; where the style's is
    // wider, the filler gives way rather than make the grid scroll sideways.
    int fieldColumns = 0;
    // Then the filler is capped in pixels by the viewport room that the shown field columns leave,
    // less the scroll bar width when the shown rows exceed the capacity. Example: a 1000 px
    // viewport, 900 px of fields, 40 rows shown with room for 30 and a 17 px bar leave 83, so a
    // filler of 120 px becomes 83.
    for (int column = kFirstFieldColumn; column <= kLastFieldColumn; ++column)
        fieldColumns += isColumnHidden(column - 1) ? 0 : columnWidth(column - 1);
    // std::max stops a too narrow grid from giving a negative width. The filler then becomes 0,
    // which the header's minimum section size of 0 allows.
    const int room = std::max(0,
        maximumViewportSize().width() - fieldColumns
            - (shownRows > visibleRowCapacity() ? verticalScrollBar()->sizeHint().width() : 0));
    setColumnWidth(kFillerColumn - 1, std::min(twipsToPixels(filler), room));
}

// Accepts grid columns 1-16, filler included. A row or column outside these gives an empty string.
QString ChannelGrid::cellText(int row, int column) const
{
    if (row < channel::kFirst || row > channel::kLast || column < 1 || column >= kColumnCount)
        return {};
    return cell(row, column)->text();
}

// One cell stands for the whole row, because setRowColor sets or clears all shaded fields together
// and Shift is one of them. There is no range check, so row must be a channel number.
bool ChannelGrid::isRowShaded(int row) const
{
    return cell(row, col(ChannelField::Shift))->data(Qt::BackgroundRole).isValid();
}

// visualRect is in viewport coordinates. Moving it by the viewport's position, which sits below
// and right of the headers, gives grid coordinates.
QRect ChannelGrid::gridCellRect(int row, int column) const
{
    const QRect inViewport = visualRect(model()->index(row - 1, column - 1));
    return inViewport.translated(viewport()->pos());
}

int ChannelGrid::visibleRowCapacity() const
{
    return layout::visibleRowCapacity(pixelsToTwips(height()));
}

// The keypad flag is dropped so that the keypad Enter counts like Return. Ctrl+C, Ctrl+X and
// Ctrl+V become row commands and never reach the base class. All other keys go on to the table's
// own navigation.
void ChannelGrid::keyPressEvent(QKeyEvent* event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && modifiers == Qt::NoModifier) {
        emit editRequested();
        return;
    }
    if (modifiers == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_C:
            emit rowCommandRequested(RowCommand::Copy);
            return;
        case Qt::Key_X:
            emit rowCommandRequested(RowCommand::Cut);
            return;
        case Qt::Key_V:
            emit rowCommandRequested(RowCommand::Paste);
            return;
        default:
            break;
        }
    }
    QTableWidget::keyPressEvent(event);
}

void ChannelGrid::wheelEvent(QWheelEvent* event)
{
    // One notch moves the current row as an arrow key would, then the grid scrolls.
    constexpr int kNotch = 120;
    const int delta = event->angleDelta().y();
    // Acts only on exactly one notch of 120 (15 degrees in eighths), with the focus in the grid
    // and no modifiers or buttons. Fast or touchpad scrolling with other deltas only scrolls.
    if (hasFocus() && (delta == kNotch || delta == -kNotch) && event->modifiers() == Qt::NoModifier
        && event->buttons() == Qt::NoButton) {
        QKeyEvent arrow(QEvent::KeyPress, delta > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        // Sent to the base handler directly, so the arrow moves the current cell without passing
        // this class's Enter and Ctrl handling.
        QTableWidget::keyPressEvent(&arrow);
    }
    QTableWidget::wheelEvent(event);
}

void ChannelGrid::resizeEvent(QResizeEvent* event)
{
    // The base resize runs first, so width() and the viewport size are already the new ones when
    // the filler is fitted.
    QTableWidget::resizeEvent(event);
    fitLastColumn();
}

void ChannelGrid::drawRow(int row, const RowTexts& texts)
{
    // RowTexts holds the field columns from index 0, so column c reads entry c - 1. The filler
    // column is never written.
    for (int column = kFirstFieldColumn; column <= kLastFieldColumn; ++column) {
        const auto& text = texts[static_cast<std::size_t>(column - 1)];
        cell(row, column)->setText(fromModelText(text));
    }
}

void ChannelGrid::clearRowTexts(int row)
{
    for (int column = kFirstFieldColumn; column <= kLastFieldColumn; ++column)
        cell(row, column)->setText(QString());
}

bool ChannelGrid::rowShowsBroadcast(int row) const
{
    // Reads the displayed receive frequency, not the record. It gives the right answer only after
    // drawRow has filled the row.
    return isFmBandFre(document_.radio.band, cellText(row, col(ChannelField::FreRx)).toStdString());
}
