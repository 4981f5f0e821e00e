// SPDX-License-Identifier: MIT
#pragma once

#include "files/channel_csv.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;
struct ProgramContext;

// The channel-list commands of the File menu: import and export of CSV
// channel lists, printing and PDF export of the current view.
class ChannelExchangeCommands final
{
public:
    // The dialog's title says what it is for ("Import Channel List").
    using PathChooser = std::function<QString(
        QWidget* parent, const QString& title, const QString& folder, const QString& filter)>;
    using PlacementChooser = std::function<std::optional<CsvImportOptions>(
        QWidget* parent, int suggestedFirst, bool countsFromZero)>;
    using ReportViewer
        = std::function<void(QWidget* parent, const QString& title, const QString& report)>;

    ChannelExchangeCommands(QWidget* window, ProgramContext& context);

    // Seams for the dialogs; they default to the real ones.
    PathChooser chooseOpenPath;
    PathChooser chooseSavePath;
    PlacementChooser choosePlacement;
    ReportViewer showReport;
    // The channel of the grid's current row, which "in file order, from
    // channel" offers first.
    std::function<int()> currentChannel;
    // Runs the import's change to the document; the window makes it one undo step.
    std::function<void(const std::function<void()>& change)> asOneStep
        = [](const std::function<void()>& change) { change(); };

    void importCsv();
    void exportCsv();
    void exportPdf();
    void print();

private:
    // True (said) when `path` is the data file the document was opened from:
    // a channel list or a PDF written there would replace it.
    bool refuseDataFileAsOutput(const QString& path);
    // Says that the file at `path` is no channel list, and why.
    void refuseAsChannelList(const QString& path, const std::string& why);
    // The one place an import changes the document.
    void applyImport(CsvImport& imported, CsvOtherChannels others);
    // What the import will do to the channels that hold data, and whether to go on.
    QString effectQuestion(const CsvImportEffect& effect) const;
    std::vector<int> viewChannels() const;
    void reportFailure(const QString& detail);

    QWidget* window_;
    ProgramContext& context_;
};
