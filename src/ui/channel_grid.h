// SPDX-License-Identifier: MIT
#pragma once

#include "ui/grid_row_text.h"

#include <QTableWidget>

class Document;
class LanguageTexts;

// The six channel groups the grid shows one at a time.
enum class ChannelView : int { Normal = 0, Pms = 1, VfoA = 2, VfoB = 3, Home = 4, PKeys = 5 };
inline constexpr int kChannelViewCount = 6;

// Row operations of the channel clipboard, asked for by Ctrl+C, Ctrl+X, Ctrl+V.
enum class RowCommand { Copy, Cut, Paste };

// The channel grid: one row per channel number 1-232 under a header row, the
// channel labels in a fixed column on the left, field columns 1-15 and an
// empty filler column 16. Rows and columns are addressed as the user counts
// them (row = channel number, column 1 = receive frequency); the Qt header
// row and header column stand for grid row 0 and grid column 0.
class ChannelGrid final : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int kFillerColumn = 16;
    static constexpr int kColumnCount = 17;

    ChannelGrid(const Document& document, const LanguageTexts& texts, QWidget* parent = nullptr);

    const ChannelItemLists& itemLists() const { return lists_; }

    // Complete rebuild: content set-up, the current view and the full refresh.
    void showListByData();
    // Colours of the header and labels, header texts, list wording and row labels.
    void initShowListContent();
    // Header texts and the list items worded by the language file.
    void loadShowList();
    // Shows the rows and columns of the document's current channel view.
    void showEditChType();
    // Redraws every row from the channel table and renews the shading.
    void reShowListByData();
    // Redraws the field columns of one row; colours stay as they are.
    void reShowGrid(int row);
    // Greys or clears the cells a broadcast channel cannot use.
    void setRowColor(int row, bool grey);
    // Gives the filler column whatever width the other columns leave.
    void fitLastColumn();

    QString cellText(int row, int column) const;
    bool isRowShaded(int row) const;
    bool isGridRowHidden(int row) const { return isRowHidden(row - 1); }
    int currentChannelRow() const { return currentRow() + 1; }
    int currentGridColumn() const { return currentColumn() + 1; }
    void setCurrentGridCell(int row, int column) { setCurrentCell(row - 1, column - 1); }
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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTableWidgetItem* cell(int row, int column) const { return item(row - 1, column - 1); }
    void drawRow(int row, const RowTexts& texts);
    void clearRowTexts(int row);
    bool rowShowsBroadcast(int row) const;

    const Document& document_;
    const LanguageTexts& texts_;
    ChannelItemLists lists_;
};

// Whether a grid row belongs to a channel view.
bool viewShowsChannel(ChannelView view, int channelNumber);
