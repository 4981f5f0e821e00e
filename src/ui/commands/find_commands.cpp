// SPDX-License-Identifier: MIT
#include "ui/commands/find_commands.h"

#include "files/program_context.h"
#include "model/channel_label.h"
#include "model/channel_view.h"
#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/prompt_box.h"
#include "ui/grid/cell_editors.h"
#include "ui/grid/channel_grid.h"
#include "ui/grid/find_bar.h"

#include <QInputDialog>

FindCommands::FindCommands(QWidget& window, ProgramContext& context, ChannelGrid& grid,
    CellEditors& editors, FindBar& bar, std::function<void(ChannelView view)> showView)
    : QObject(&window)
    , window_(window)
    , context_(context)
    , grid_(grid)
    , editors_(editors)
    , bar_(bar)
    , showView_(std::move(showView))
{
    // The bar's requests run find with the direction the bar passes along.
    connect(&bar_, &FindBar::findRequested, this, &FindCommands::find);
    // Closing the bar hands keyboard focus back to the grid.
    connect(&bar_, &FindBar::closed, this, [this] { grid_.setFocus(Qt::OtherFocusReason); });
}

void FindCommands::openFindBar()
{
    // Any open cell editor is committed first, so the edit is not left open behind the bar.
    editors_.commitOpenEditor();
    bar_.open();
}

void FindCommands::find(SearchDirection direction)
{
    // Surrounding spaces are dropped, so a query of spaces alone opens the bar, just as an empty
    // one does.
    const std::string query = bar_.query().trimmed().toStdString();
    if (query.empty()) {
        openFindBar();
        return;
    }
    // The editor is committed before the search, so the search sees the value just typed.
    editors_.commitOpenEditor();
    // The search starts from the current channel row. The bar shows its no-match state when
    // nothing is found and clears it when a match is found.
    const std::optional<ChannelMatch> match
        = findChannel(context_.document.channels, query, grid_.currentChannelRow(), direction);
    bar_.showNoMatch(!match);
    if (match)
        showChannel(match->channel, match->field);
}

void FindCommands::goToChannel()
{
    editors_.commitOpenEditor();
    QString typed;
    // The dialog comes back, still holding the last text typed, until a label names a channel or
    // the user cancels.
    for (;;) {
        bool accepted = false;
        typed = QInputDialog::getText(&window_,
            plainLangText(context_.texts, TextId::GoToChannelTitle),
            langText(context_.texts, TextId::GoToChannelPrompt), QLineEdit::Normal, typed,
            &accepted);
        if (!accepted)
            return;
        if (const std::optional<int> number = channelOfLabel(typed.toStdString())) {
            showChannel(*number, ChannelField::FreRx);
            // In the middle, with its neighbours above and below it in sight.
            grid_.scrollTo(grid_.currentIndex(), QAbstractItemView::PositionAtCenter);
            grid_.setFocus(Qt::OtherFocusReason);
            return;
        }
        tellUser(&window_, context_.texts,
            langText(context_.texts, TextId::NoSuchChannel).arg(typed.trimmed()),
            QMessageBox::Information);
    }
}

void FindCommands::showChannel(int number, ChannelField field)
{
    const ChannelView view = viewOfChannel(number);
    // The view is switched only when the channel lies outside the one shown.
    if (view != context_.document.editing.channelView)
        showView_(view);
    int column = gridColumnOf(field);
    // The column from gridColumnOf is passed to isColumnHidden less one. When that column is
    // hidden, the receive frequency column is used instead.
    if (grid_.isColumnHidden(column - 1))
        column = gridColumnOf(ChannelField::FreRx);
    grid_.setCurrentGridCell(number, column);
    grid_.scrollTo(grid_.currentIndex());
}
