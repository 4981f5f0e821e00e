// SPDX-License-Identifier: MIT
#include "ui/radio_commands.h"

// Placeholders until the radio link lands.
bool readFromRadio(QWidget*, ProgramContext&) { return false; }

void writeToRadio(QWidget*, ProgramContext&) { }

void choosePort(QWidget*, ProgramContext&) { }
