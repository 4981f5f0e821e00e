// SPDX-License-Identifier: MIT
#pragma once

#include "model/channel_field.h"
#include "model/channel_search.h"
#include "model/channel_view.h"

#include <QObject>

#include <functional>

class CellEditors;
class ChannelGrid;
class FindBar;
class QWidget;
struct ProgramContext;

// Find (the bar above the grid, F3 and Shift+F3) and Go to Channel: both
// end with a channel made current, in its own view.
class FindCommands final : public QObject
{
    Q_OBJECT
public:
    // `showView` switches the grid to a channel view, closing an open editor.
    FindCommands(QWidget& window, ProgramContext& context, ChannelGrid& grid, CellEditors& editors,
        FindBar& bar, std::function<void(ChannelView view)> showView);

    // Opens the find bar with its query ready to be typed over.
    void openFindBar();
    // The next or previous match of the find bar's query; with no query yet
    // the bar opens instead.
    void find(SearchDirection direction);
    // Asks for a channel label and goes there.
    void goToChannel();
    // Makes the channel current in its view, on the given field's column
    // (the receive frequency where that column is not shown).
    void showChannel(int number, ChannelField field);

private:
    QWidget& window_;
    ProgramContext& context_;
    ChannelGrid& grid_;
    CellEditors& editors_;
    FindBar& bar_;
    std::function<void(ChannelView view)> showView_;
};
