// SPDX-License-Identifier: MIT
#pragma once

#include "link/clone_frames.h"
#include "link/transfer_types.h"

#include <QMessageBox>
#include <QString>

#include <optional>

class Document;
class LanguageTexts;
class RadioImage;
class QWidget;
struct ProgramContext;

// How a transfer behind the progress window ended.
struct TransferResult {
    bool confirmed = false; // the port opened and the user said OK to the prompt
    bool declined = false; // the port opened and the user said Cancel to the prompt
    bool success = false;
    bool cancelled = false;
    std::optional<RadioIdentification> radio;
    QString portFailure;
    bool radioMemoryTouched = false; // a block of a write went out
};

// Opens the chosen port, shows the prompt (`promptId`, then the hint) and
// runs one exchange for `document` behind the progress window; its Cancel
// stops a read at once and a write after a confirmation.
TransferResult runTransfer(QWidget* parent, ProgramContext& context, TransferMode mode,
    Document& document, RadioImage& image, int promptId);

// A message box with the program's title; the button pressed.
int showBox(QWidget* parent, const LanguageTexts& texts, const QString& text,
    QMessageBox::Icon icon, QMessageBox::StandardButtons buttons);
void showMessage(QWidget* parent, const LanguageTexts& texts, const TransferMessage& message);
