// SPDX-License-Identifier: MIT
#pragma once

#include <QHeaderView>
#include <QString>

class QAbstractButton;

// A header whose thickness (the height of a column header, the width of a
// row header) is fixed: its size hint is that thickness, without measuring
// every section's text as Qt's own hint does after each change of sections.
class FixedThicknessHeader : public QHeaderView
{
    Q_OBJECT
public:
    using QHeaderView::QHeaderView;

    QSize sizeHint() const override;
};

// The corner of a table has no text of its own; this paints the label
// column's header there.
class CornerPainter final : public QObject
{
public:
    CornerPainter(QAbstractButton* corner, QHeaderView* header);
    QString text;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* corner_;
    QHeaderView* header_;
};
