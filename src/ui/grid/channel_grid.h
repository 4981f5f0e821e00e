// SPDX-License-Identifier: MIT
#pragma once

#include "files/channel_row_text.h"
#include "model/channel_view.h"

#include <QTableView>

#include <vector>

class ChannelGridModel;
class Document;
class LanguageTexts;

// Row operations on the selected rows: the channel clipboard (Ctrl+C, Ctrl+X,
// Ctrl+V), removal (Delete), the paste of tab- or comma-separated text and
// the rearranging of memory channels (move, insert, delete with shift, sort).
enum class RowCommand {
    Copy,
    Cut,
    Paste,
    Delete,
    PasteTable,
    MoveUp,
    MoveDown,
    InsertChannel,
    DeleteShift,
    Sort,
};

// The channel grid: one row per channel number 1-232 under a header row, the
// channel labels in a fixed column on the left and field columns 1-15; the
// room right of the last column is left blank, not made a column a screen
// reader would list. Rows and columns are addressed as the user counts
// them (row = channel number, column 1 = receive frequency); the Qt header
// row and header column stand for grid row 0 and grid column 0. The grid is
// a view of ChannelGridModel, which reads the document.
class ChannelGrid final : public QTableView
{
    Q_OBJECT
public:
    ChannelGrid(const Document& document, const LanguageTexts& texts, QWidget* parent = nullptr);

    const ChannelItemLists& itemLists() const;
    ChannelGridModel& gridModel() const { return *model_; }

    // Header texts, list wording and row labels from the language file, and
    // the colours of the desktop's palette; columns widen to texts that
    // would be clipped. What the cells show follows the document by itself.
    void applyLook();
    // Shows the rows and columns of the document's current channel view.
    void showCurrentView();

    QString cellText(int row, int column) const;
    bool isRowShaded(int row) const;
    bool isGridRowHidden(int row) const { return isRowHidden(row - 1); }
    int currentChannelRow() const { return currentIndex().row() + 1; }
    int currentGridColumn() const { return currentIndex().column() + 1; }
    void setCurrentGridCell(int row, int column);
    // The channel numbers of the selected rows the view shows, ascending;
    // the current row when nothing is selected.
    std::vector<int> selectedChannelRows() const;
    // Selects every row of the current view.
    void selectViewRows();
    // Widths of the field columns 1-15 in pixels (a hidden column reports
    // the width it comes back with), and the same given back.
    std::vector<int> fieldColumnWidths() const;
    void setFieldColumnWidths(const std::vector<int>& widths);
    // Field columns the user has chosen to hide stay hidden in every view;
    // the receive frequency column is always shown.
    void setColumnChosen(int column, bool shown);
    bool isColumnChosen(int column) const;
    // A cell's rectangle in the grid widget's own coordinates.
    QRect gridCellRect(int row, int column) const;
    // How many data rows fit below the header row at the present height.
    int visibleRowCapacity() const;

signals:
    // Double click or Enter on a cell: open its editor.
    void editRequested();
    // The current cell changed or a cell was clicked.
    void cellLeft();
    // The user scrolled the grid (scroll bars or wheel).
    void userScrolled();
    void rowCommandRequested(RowCommand command);
    // A printable character was typed on the current cell.
    void textTyped(const QString& text);
    // The cells moved on screen: scrolled, resized, hidden or shown.
    void cellGeometryChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

public:
    // Typing on the grid opens an editor; it never searches the rows.
    void keyboardSearch(const QString& search) override;

private:
    // Widens the field columns whose header or widest text would be clipped.
    void widenColumnsToTexts();

    ChannelGridModel* model_ = nullptr;
    std::array<int, kLastFieldColumn> widths_ {}; // the last width each field column had
    std::array<bool, kLastFieldColumn> unchosen_ {}; // field columns the user hid

    const Document& document_;
    const LanguageTexts& texts_;
};

// The text id of a column's header (0 the label column, 1-15 the fields).
int columnHeaderTextId(int column);
