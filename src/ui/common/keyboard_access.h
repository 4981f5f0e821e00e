// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Makes a window workable from the keyboard alone, as its last step of
// building: Tab leaves every table and list (the arrow keys move within
// them), and every button, check box and labelled field without a
// mnemonic gets one of its own letters, none used twice in the window.
void prepareForKeyboard(QWidget* window);
