// SPDX-License-Identifier: MIT
#pragma once

class QWidget;
struct ProgramContext;

// The modal dialogs the main window opens. Each returns when its dialog has
// closed; the document holds whatever the user confirmed.

void showSetModeDialog(QWidget* parent, ProgramContext& context);
void showBankDialog(QWidget* parent, ProgramContext& context);
void showAboutBox(QWidget* parent, ProgramContext& context);
