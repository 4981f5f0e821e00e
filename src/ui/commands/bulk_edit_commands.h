// SPDX-License-Identifier: MIT
#pragma once

#include "model/bulk_edit.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class ActionSet;
class CellEditors;
class ChannelGrid;
class DocumentHistory;
class QWidget;
struct ProgramContext;

// One value for many channels: a cell editor opened on one of several
// chosen rows, "Set <column> for N channels..." and Fill Down (Ctrl+D).
// Each is one undo step named after the column; the rows the column's rule
// refuses are listed afterwards with the reason.
class BulkEditCommands final : public QObject
{
    Q_OBJECT
public:
    BulkEditCommands(QWidget& window, ProgramContext& context, ChannelGrid& grid,
        CellEditors& editors, DocumentHistory& history, const ActionSet& actions);

    void apply(const std::vector<int>& rows, const ColumnValue& value);
    // The current row's value in the current column, to the chosen rows
    // below it; when none lies below it, the first chosen row's value to
    // the others.
    void fillDown();
    // Asks for the value of the current column, then gives it to the chosen rows.
    void setForChosenRows();
    // Names the current column and the number of chosen rows on "Set ...
    // for N channels...", and enables it where a value can be asked for.
    void updateActions();

    // Shows the list of refused rows: title, text (a test may answer it).
    std::function<void(QWidget*, const QString&, const QString&)> showReport;

private:
    // Runs the change as one undo step named after the column and the
    // channels it changed, then tells its notices and refused rows.
    void run(ChannelField field, const std::function<BulkEditResult()>& change);
    QString stepText(ChannelField field, const BulkEditResult& result) const;
    QString refusedReport(const std::vector<RefusedChannel>& refused) const;

    QWidget& window_;
    ProgramContext& context_;
    ChannelGrid& grid_;
    CellEditors& editors_;
    DocumentHistory& history_;
    const ActionSet& actions_;
};
