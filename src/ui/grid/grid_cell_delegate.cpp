// SPDX-License-Identifier: MIT
#include "ui/grid/grid_cell_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace
{

// Distinct texts kept at most; a grid shows a few hundred.
constexpr qsizetype kMostTexts = 4096;

QPalette::ColorGroup colourGroup(QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return (state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

} // namespace

void GridCellDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The style's own text margin, as it draws an item view's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
    const bool plainText = cell.features == QStyleOptionViewItem::HasDisplay
        || cell.features == QStyleOptionViewItem::None;
    const LaidOut* text = plainText ? &laidOut(cell.text, cell.font) : nullptr;
    if (!text || (cell.state & QStyle::State_HasFocus) || text->width > textRect.width()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    if (cell.text.isEmpty())
        return;
    const QPalette::ColorRole role
        = (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    const QColor colour = cell.palette.color(colourGroup(cell.state), role);
    if (pen_.color() != colour || pen_.style() != Qt::SolidLine)
        pen_ = QPen(colour);
    painter->setPen(pen_);
    painter->setFont(cell.font);
    // Placed as the style places its text layout: the line spans the text
    // rectangle, and the text sits in it by the cell's alignment.
    const QRect line = QStyle::alignedRect(cell.direction, cell.displayAlignment,
        QSize(textRect.width(), static_cast<int>(text->text.size().height())), textRect);
    const qreal spare = line.width() - text->width;
    const qreal offset = (cell.displayAlignment & Qt::AlignHCenter) ? spare / 2
        : (cell.displayAlignment & Qt::AlignRight)                  ? spare
                                                                    : 0;
    painter->drawStaticText(QPointF(line.left() + offset, line.top()), text->text);
}

const GridCellDelegate::LaidOut& GridCellDelegate::laidOut(
    const QString& text, const QFont& font) const
{
    if (font != font_ || texts_.size() >= kMostTexts) {
        texts_.clear();
        font_ = font;
    }
    auto found = texts_.find(text);
    if (found == texts_.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font);
        found = texts_.insert(text, { laid, QFontMetricsF(font).horizontalAdvance(text) });
    }
    return *found;
}
