// SPDX-License-Identifier: MIT
#pragma once

#include <QHeaderView>

// The grid's column header. The filler section (the room right of the last
// column) is drawn as the empty header area beyond the columns, not as a
// column without a title.
class GridHeader final : public QHeaderView
{
    Q_OBJECT
public:
    GridHeader(int fillerSection, QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    int fillerSection_;
};
