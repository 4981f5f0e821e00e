// SPDX-License-Identifier: MIT
#include "ui/commands/dialog_commands.h"

#include "files/program_context.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/bank_dialog.h"
#include "ui/dialogs/set_mode_dialog.h"

#include <QTimer>

void showSetModeDialog(QWidget* parent, ProgramContext& context, OptionField focus)
{
    SetModeDialog dialog(context.document, context.texts, parent);
    // The zero-delay timer fires inside exec()'s event loop, after the dialog is shown, so
    // focusOption runs after the showing has placed the focus.
    if (focus != nullptr) {
        // The focus is given once the dialog is shown: showing it gives its
        // first control the focus.
        QTimer::singleShot(0, &dialog, [&dialog, focus] { dialog.focusOption(focus); });
    }
    dialog.exec();
}

void showBankDialog(QWidget* parent, ProgramContext& context, int bank, int channel)
{
    BankDialog dialog(context.document, context.texts, parent);
    // Bank 0 means no bank is chosen on opening; any other bank and its member are shown through
    // the same zero-delay timer.
    if (bank != 0)
        QTimer::singleShot(
            0, &dialog, [&dialog, bank, channel] { dialog.showBankMember(bank, channel); });
    dialog.exec();
}

void showAboutBox(QWidget* parent, ProgramContext& context)
{
    AboutDialog dialog(context.texts, parent);
    dialog.exec();
}
