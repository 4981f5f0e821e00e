// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class LanguageTexts;

// What an undo step undoes, as the Edit menu names it ("Undo paste of 3 channels").
enum class UndoStep {
    CellEdit, // the channel number
    BankTick, // the channel number
    Paste, // the number of rows
    Cut, // the number of rows
    Delete, // the number of rows
    TablePaste, // the number of rows taken
    SetMode,
    BankDialog,
    CsvImport, // the number of rows imported
};

// `number` is the channel number or the count the step names.
QString undoStepText(const LanguageTexts& texts, UndoStep step, int number = 0);
