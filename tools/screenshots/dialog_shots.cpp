// SPDX-License-Identifier: MIT
#include "shots.h"

#include "files/program_context.h"
#include "support/rich_document.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/bank_dialog.h"
#include "ui/dialogs/dtmf_dialog.h"
#include "ui/dialogs/set_mode_dialog.h"
#include "ui/dialogs/system_info_dialog.h"

#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QListWidget>

#include <cstdio>

namespace
{

void save(QWidget& dialog, const QString& folder, const char* fileName)
{
    dialog.show();
    // Lists size themselves to their items on first show; let the layout settle.
    QApplication::processEvents();
    dialog.layout()->activate();
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(QString::fromLatin1(fileName));
    if (!dialog.grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    dialog.hide();
}

} // namespace

void renderDialogShots(ProgramContext& context, const QString& folder)
{
    Document document = makeRichDocument();

    SetModeDialog setMode(document, context.texts);
    save(setMode, folder, "set-mode.png");

    OptionData optionEdit = document.head.Option;
    DtmfDialog dtmf(optionEdit, context.texts);
    save(dtmf, folder, "dtmf.png");

    BankDialog banks(document, context.texts);
    banks.bankList()->setCurrentRow(0);
    banks.othersList()->setCurrentRow(0);
    save(banks, folder, "banks.png");

    AboutDialog about(context.texts);
    save(about, folder, "about.png");

    SystemInfoDialog systemInfo(context.texts);
    save(systemInfo, folder, "system-info.png");
}
