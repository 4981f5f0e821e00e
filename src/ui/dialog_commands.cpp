// SPDX-License-Identifier: MIT
#include "ui/dialog_commands.h"

// Placeholders until the dialogs land.
void showSetModeDialog(QWidget*, ProgramContext&) { }

void showBankDialog(QWidget*, ProgramContext&) { }

void showAboutBox(QWidget*, ProgramContext&) { }
