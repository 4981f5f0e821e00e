// SPDX-License-Identifier: MIT
#pragma once

class Document;
class QWidget;
struct ProgramContext;

// The radio commands the main window runs. Each shows its own prompts,
// progress window and result messages.

// Reads the radio into the document. The caller has already dealt with
// unsaved changes. True when the document was replaced (the caller
// then starts its history afresh).
bool readFromRadio(QWidget* parent, ProgramContext& context);
// Writes the document to the radio: the changes against the newest backup
// of this radio first (unless turned off), then the transfer, then (unless
// turned off) a read-back that checks it. The document is not changed.
void writeToRadio(QWidget* parent, ProgramContext& context);
// The same for another document (a backup), with the context's port.
void writeDocumentToRadio(QWidget* parent, ProgramContext& context, Document& document);
// The serial port dialog.
void choosePort(QWidget* parent, ProgramContext& context);
