// SPDX-License-Identifier: MIT
#include "ui/commands/dialog_commands.h"

#include "files/program_context.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/bank_dialog.h"
#include "ui/dialogs/set_mode_dialog.h"

void showSetModeDialog(QWidget* parent, ProgramContext& context)
{
    SetModeDialog dialog(context.document, context.texts, parent);
    dialog.exec();
}

void showBankDialog(QWidget* parent, ProgramContext& context)
{
    BankDialog dialog(context.document, context.texts, parent);
    dialog.exec();
}

void showAboutBox(QWidget* parent, ProgramContext& context)
{
    AboutDialog dialog(context.texts, parent);
    dialog.exec();
}
