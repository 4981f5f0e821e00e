// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Gives the controls of a window the names assistive tools read out: a
// control a label stands for takes the label's text (without its mnemonic
// marker), and a list, grid or text view left unnamed takes the window's
// title. Names set before are kept.
void nameControlsForAssistiveTools(QWidget* window);

// Names a control for assistive tools where no caption on screen tells it
// apart from its neighbours. A drop-down list is read by the label that
// stands for it (its own name is its value), so the name also goes into a
// label that is never shown.
void nameForReaders(QWidget* control, const QString& name);
