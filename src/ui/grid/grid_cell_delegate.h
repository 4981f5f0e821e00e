// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPen>
#include <QStaticText>
#include <QStyledItemDelegate>

// Paints the grid's cells as the style paints an item view's text cell, but
// from texts laid out once and kept, not laid out again at every paint: a
// full repaint of the grid then allocates next to nothing. The current cell
// (with its focus frame) and a text too wide for its cell (which the style
// shortens) are left to the style.
class GridCellDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

private:
    struct LaidOut {
        QStaticText text;
        qreal width; // the advance of the line, as the style's layout measures it
    };
    const LaidOut& laidOut(const QString& text, const QFont& font) const;

    mutable QHash<QString, LaidOut> texts_;
    mutable QFont font_;
    mutable QPen pen_;
};
