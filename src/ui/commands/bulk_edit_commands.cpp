// SPDX-License-Identifier: MIT
#include "ui/commands/bulk_edit_commands.h"

#include "files/program_context.h"
#include "model/channel_columns.h"
#include "model/channel_label.h"
#include "model/text_ids.h"
#include "ui/commands/action_set.h"
#include "ui/commands/document_history.h"
#include "ui/commands/undo_texts.h"
#include "ui/common/caption_loader.h"
#include "ui/common/prompt_box.h"
#include "ui/dialogs/report_dialog.h"
#include "ui/dialogs/set_column_dialog.h"
#include "ui/grid/cell_editors.h"
#include "ui/grid/channel_grid.h"

#include <QAction>
#include <QItemSelectionModel>

#include <algorithm>

namespace
{

// Maps each refusal reason to the text that explains it; MustRetainOneChannel, and any value the
// switch does not list, leaves the switch and gets the last-channel text.
int refusalTextId(BulkRefusal reason)
{
    switch (reason) {
    case BulkRefusal::EmptyRow:
        return TextId::BulkRefusedEmptyRow;
    case BulkRefusal::BroadcastFixed:
        return TextId::BulkRefusedBroadcast;
    case BulkRefusal::NotOnThisChannel:
        return TextId::BulkRefusedNotOnChannel;
    case BulkRefusal::MustRetainChannelOne:
        return TextId::BulkRefusedChannelOne;
    case BulkRefusal::MustRetainOneChannel:
        break;
    }
    return TextId::BulkRefusedLastChannel;
}

// Gives a channel number its label as a QString, for the Set dialog, the action texts and the
// refusal lines.
QString labelOf(int channel)
{
    return QString::fromStdString(channelLabel(channel));
}

} // namespace

// Routes the editors' bulk commits, Fill Down and Set-for-channels to this object, and refreshes
// the actions whenever the grid's selection or current cell moves; the closing updateActions()
// sets them once before any such signal arrives.
BulkEditCommands::BulkEditCommands(QWidget& window, ProgramContext& context, ChannelGrid& grid,
    CellEditors& editors, DocumentHistory& history, const ActionSet& actions)
    : QObject(&window)
    , window_(window)
    , context_(context)
    , grid_(grid)
    , editors_(editors)
    , history_(history)
    , actions_(actions)
{
    // By default the refused rows appear in a modal ReportDialog; a test can replace showReport to
    // receive the title and text instead.
    showReport = [this](QWidget* parent, const QString& title, const QString& report) {
        ReportDialog(context_.texts, title, report, parent).exec();
    };
    // A cell editor committed over several chosen rows arrives here as the rows and one value, the
    // same path the Set dialog's value takes.
    connect(&editors_, &CellEditors::bulkCommitted, this, &BulkEditCommands::apply);
    connect(actions_.get(ActionId::FillDown), &QAction::triggered, this, [this] {
        // Committing the open editor first makes a half-typed value its own step, so Fill Down
        // reads and spreads the committed value.
        editors_.commitOpenEditor();
        fillDown();
    });
    connect(actions_.get(ActionId::SetForChannels), &QAction::triggered, this, [this] {
        editors_.commitOpenEditor();
        setForChosenRows();
    });
    QItemSelectionModel* selection = grid_.selectionModel();
    connect(
        selection, &QItemSelectionModel::selectionChanged, this, &BulkEditCommands::updateActions);
    connect(
        selection, &QItemSelectionModel::currentChanged, this, &BulkEditCommands::updateActions);
    updateActions();
}

void BulkEditCommands::apply(const std::vector<int>& rows, const ColumnValue& value)
{
    // The step is named after the value's own field, which may differ from the grid's current
    // column.
    run(value.field, [&] { return applyToChannels(context_.document, rows, value); });
}

void BulkEditCommands::fillDown()
{
    // Nothing happens when the current grid column maps to no channel field or no rows are chosen.
    const std::optional<ChannelField> field = fieldOfGridColumn(grid_.currentGridColumn());
    const std::vector<int> rows = grid_.selectedChannelRows();
    if (!field || rows.empty())
        return;
    // The source is the current row unless no chosen row lies below it. With rows 5, 6, 7 and
    // current row 5, row 5 fills 6 and 7; with current row 7 none lies below, so the first chosen
    // row, 5, becomes the source.
    int source = grid_.currentChannelRow();
    if (std::none_of(rows.begin(), rows.end(), [source](int row) { return row > source; }))
        source = rows.front();
    // The qualified name calls the model's free fillDown, not this method.
    run(*field, [&] { return ::fillDown(context_.document, source, rows, *field); });
}

void BulkEditCommands::setForChosenRows()
{
    const std::optional<ChannelField> field = fieldOfGridColumn(grid_.currentGridColumn());
    const std::vector<int> rows = grid_.selectedChannelRows();
    // The Banks column is never set through the dialog, matching the disabled action in
    // updateActions().
    if (!field || *field == ChannelField::Banks || rows.empty())
        return;
    // The current row's cell text becomes the dialog's starting value.
    const QString current = grid_.cellText(grid_.currentChannelRow(), gridColumnOf(*field));
    // The dialog gets the field's item list, the number of chosen rows and the first row's label
    // to word its prompt.
    SetColumnDialog dialog(context_.texts, *field, grid_.itemLists().forField(*field), current,
        static_cast<int>(rows.size()), labelOf(rows.front()), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    apply(rows, dialog.value());
}

void BulkEditCommands::updateActions()
{
    QAction* set = actions_.get(ActionId::SetForChannels);
    const std::optional<ChannelField> field = fieldOfGridColumn(grid_.currentGridColumn());
    const std::vector<int> rows = grid_.selectedChannelRows();
    // When the current column has no field the action is disabled below, and FreRx's header text
    // names the column.
    const QString column = plainLangText(
        context_.texts, channelColumn(field.value_or(ChannelField::FreRx)).headerTextId);
    // rows.front() is read only when exactly one row is chosen; any other count, zero included,
    // takes the plural text with the count.
    set->setText(rows.size() == 1
            ? langText(context_.texts, TextId::SetForChannel).arg(column, labelOf(rows.front()))
            : langText(context_.texts, TextId::SetForChannels)
                  .arg(column)
                  .arg(static_cast<int>(rows.size())));
    set->setEnabled(field && *field != ChannelField::Banks && !rows.empty());
    // Fill Down needs at least two chosen rows: a source and one row to fill.
    actions_.get(ActionId::FillDown)->setEnabled(field && rows.size() > 1);
}

// A single applied channel names the step as a single cell edit of that channel; any other count
// names the column and the count, so 12 changed channels read as the bulk text with the header and
// 12.
QString BulkEditCommands::stepText(ChannelField field, const BulkEditResult& result) const
{
    const int count = static_cast<int>(result.applied.size());
    if (count == 1)
        return undoStepText(context_.texts, UndoStep::CellEdit, result.applied.front());
    return plainLangText(context_.texts, TextId::BulkStep)
        .arg(plainLangText(context_.texts, channelColumn(field).headerTextId))
        .arg(count);
}

void BulkEditCommands::run(ChannelField field, const std::function<BulkEditResult()>& change)
{
    // The step is named after the number of channels it changed.
    const BulkEditResult result = history_.recordNamed(
        change, [&](const BulkEditResult& made) { return stepText(field, made); });
    // The title is built from the same result as the step name, so the refusal report carries the
    // undo step's name.
    const QString title = stepText(field, result);
    // Notices come before the list of refused rows.
    showEditNotices(&window_, context_.texts, result.notices);
    if (!result.refused.empty())
        showReport(&window_, title, refusedReport(result.refused));
}

QString BulkEditCommands::refusedReport(const std::vector<RefusedChannel>& refused) const
{
    // The report is an intro line, then one line per refused channel with its reason text and
    // label, joined by newlines.
    QStringList lines { plainLangText(context_.texts, TextId::BulkRefusedIntro) };
    for (const RefusedChannel& row : refused)
        lines << plainLangText(context_.texts, refusalTextId(row.reason)).arg(labelOf(row.channel));
    return lines.join(QLatin1Char('\n'));
}
