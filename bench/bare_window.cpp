// SPDX-License-Identifier: MIT
// The yardstick for the program's start-up (scripts/bench-startup.sh): a
// bare Qt Widgets window holding a table of texts as large as the channel
// grid, as large on screen as the program on its first run, timed to its
// first paint the same way.
#include "app/after_first_paint.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTableWidget>

int main(int argc, char** argv)
{
    constexpr int kRows = 232;
    constexpr int kColumns = 16;
    QApplication application(argc, argv);
    QMainWindow window;
    auto* table = new QTableWidget(kRows, kColumns, &window);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            table->setItem(row, column,
                new QTableWidgetItem(QStringLiteral("%1.%2").arg(430 + row).arg(column * 125)));
        }
    }
    window.setCentralWidget(table);
    // The program's first run fills the screen's free area; so does this.
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    watchFirstPaint(window);
    window.show();
    return QApplication::exec();
}
