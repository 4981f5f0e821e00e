// SPDX-License-Identifier: MIT
#pragma once

#include "model/option_data.h"

class QWidget;
struct ProgramContext;

// The modal dialogs the main window opens. Each returns when its dialog has
// closed; the document holds whatever the user confirmed.

// `focus`: the option whose control has the focus when the dialog opens.
void showSetModeDialog(QWidget* parent, ProgramContext& context, OptionField focus = nullptr);
// `bank`, `channel`: the bank shown when the dialog opens, and its member chosen.
void showBankDialog(QWidget* parent, ProgramContext& context, int bank = 0, int channel = 0);
void showAboutBox(QWidget* parent, ProgramContext& context);
