// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class LanguageTexts;

// What an undo step undoes, as the Edit menu names it ("Undo paste of 3 channels").
enum class UndoStep {
    CellEdit, // the channel number
    BankTick, // the channel number
    Paste, // the rows
    Cut, // the rows
    Delete, // the rows
    TablePaste, // the number of rows taken
    SetMode,
    BankDialog,
    CsvImport,
};

// A step on one channel, or one that names no channel: `channel` is the
// channel number the text names, if it names one.
QString undoStepText(const LanguageTexts& texts, UndoStep step, int channel = 0);
// A step on `count` rows starting at channel `first`: one row is named by
// its channel number, several by their count.
QString undoRowsStepText(const LanguageTexts& texts, UndoStep step, int count, int first);
