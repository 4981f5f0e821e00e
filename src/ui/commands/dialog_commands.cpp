// SPDX-License-Identifier: MIT
#include "ui/commands/dialog_commands.h"

#include "files/program_context.h"
#include "ui/dialogs/frm_about.h"
#include "ui/dialogs/frm_bank.h"
#include "ui/dialogs/frm_option.h"

void showSetModeDialog(QWidget* parent, ProgramContext& context)
{
    FrmOption dialog(context.document, context.texts, parent);
    dialog.exec();
}

void showBankDialog(QWidget* parent, ProgramContext& context)
{
    FrmBank dialog(context.document, context.texts, parent);
    dialog.exec();
}

void showAboutBox(QWidget* parent, ProgramContext& context)
{
    FrmAbout dialog(context.texts, parent);
    dialog.exec();
}
