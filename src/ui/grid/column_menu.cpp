// SPDX-License-Identifier: MIT
#include "ui/grid/column_menu.h"

#include "model/channel_columns.h"
#include "ui/grid/channel_grid.h"

#include <QHeaderView>
#include <QMenu>

// The menu is built anew at each request, so its check marks always show isColumnChosen at that
// moment; toggling an item calls setColumnChosen, which reshows the view.
void installColumnMenu(ChannelGrid& grid)
{
    QHeaderView* header = grid.horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        header, &QWidget::customContextMenuRequested, &grid, [&grid, header](const QPoint& at) {
            QMenu menu(&grid);
            menu.setObjectName("mnuGridColumns");
            for (int column = kFirstFieldColumn; column <= kLastFieldColumn; ++column) {
                // The receive frequency is what a row is; it is always shown.
                if (fieldOfGridColumn(column) == ChannelField::FreRx)
                    continue;
                const QString title
                    = grid.model()->headerData(column - 1, Qt::Horizontal).toString().simplified();
                QAction* item = menu.addAction(title);
                item->setObjectName(QStringLiteral("mnuGridColumn%1").arg(column));
                item->setCheckable(true);
                item->setChecked(grid.isColumnChosen(column));
                QObject::connect(item, &QAction::toggled, &grid,
                    [&grid, column](bool shown) { grid.setColumnChosen(column, shown); });
            }
            // exec() takes global coordinates and blocks until the menu closes, so the stack-held
            // menu outlives its actions' use.
            menu.exec(header->mapToGlobal(at));
        });
}
