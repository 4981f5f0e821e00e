// SPDX-License-Identifier: MIT
#include "shots.h"

#include "files/channel_csv.h"
#include "files/program_context.h"
#include "support/rich_document.h"
#include "ui/common/caption_loader.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/bank_dialog.h"
#include "ui/dialogs/csv_placement_dialog.h"
#include "ui/dialogs/dtmf_dialog.h"
#include "ui/dialogs/port_dialog.h"
#include "ui/dialogs/report_dialog.h"
#include "ui/dialogs/set_mode_dialog.h"
#include "ui/dialogs/system_info_dialog.h"

#include <QListWidget>

namespace
{
// Text id of the title given to the import report dialog.
constexpr int kImportTitleTextId = 10107;
} // namespace

void renderDialogShots(ProgramContext& context, const QString& folder)
{
    Document document = makeRichDocument();

    SetModeDialog setMode(document, context.texts);
    saveShot(setMode, folder, "set-mode");

    // The DTMF dialog edits a copy of the option data, so the document keeps its own options.
    OptionData optionEdit = document.head.Option;
    DtmfDialog dtmf(optionEdit, context.texts);
    saveShot(dtmf, folder, "dtmf");

    BankDialog banks(document, context.texts);
    // Selecting the first row of both lists makes the picture show a selection in each.
    banks.bankList()->setCurrentRow(0);
    banks.othersList()->setCurrentRow(0);
    saveShot(banks, folder, "banks");

    AboutDialog about(context.texts);
    saveShot(about, folder, "about");

    SystemInfoDialog systemInfo(context.texts);
    saveShot(systemInfo, folder, "system-info");

    // A USB cable as the system names it, and the demo radio.
    const std::vector<PortEntry> ports { { "ttyUSB0", "USB-Serial Controller", "A1B2C3" } };
    // The document's port is set to the name of the one listed port.
    context.document.comPortName = "ttyUSB0";
    // The lambda gives the dialog its port list, built by choosablePorts from the single fixed
    // entry instead of the system's ports.
    PortDialog port(context, [&ports] { return choosablePorts(ports); });
    saveShot(port, folder, "serial-port");

    CsvPlacementDialog placement(context.texts, 12, true);
    saveShot(placement, folder, "import-placement");

    // A club's list with a row the radio cannot hold and one off its grid.
    const std::string list
        = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode\r\n"
          "0,GB3WH,145.725000,-,0.600000,Tone,118.8,88.5,FM\r\n"
          "1,Caf\xC3\xA9 2m,145.500000,,0.000000,,88.5,88.5,NFM\r\n"
          "2,TOWER,118.100000,,0.000000,,88.5,88.5,AM\r\n"
          "3,GB3OX,430.888000,+,7.600000,Tone,94.8,88.5,FM\r\n";
    // The CSV rows are read against the showcase document, and the text of the resulting report
    // fills the report dialog.
    const CsvImport imported = readChannelCsv(list, document);
    ReportDialog report(context.texts, langText(context.texts, kImportTitleTextId),
        QString::fromStdString(imported.report.text()));
    // A fixed size, because the report dialog is not sized by saveRoomyShot.
    report.resize(600, 320);
    saveShot(report, folder, "import-report");
}
