// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Gives the controls of a window the names assistive tools read out: a
// control a label stands for takes the label's text (without its mnemonic
// marker), and a list, grid or text view left unnamed takes the window's
// title. Names set before are kept.
void nameControlsForAssistiveTools(QWidget* window);
