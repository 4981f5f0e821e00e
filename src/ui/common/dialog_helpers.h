// SPDX-License-Identifier: MIT
#pragma once

// Small helpers the dialogs share: drop-down lists, model texts, twips.

#include "model/fixed_text.h"

#include <QString>

#include <string>
#include <string_view>

class LanguageTexts;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QWidget;

// A drop-down list (no typing) holding the items.
QComboBox* makeDropDownList(const ItemList& items, QWidget* parent = nullptr);
// Shows the item at the position, or the first item when the position lies
// outside the list; the value it came from is left alone.
void showPosition(QComboBox* combo, int position);

// Model texts are Windows-1252 bytes (model/code_page.h). A character the
// code page lacks becomes "?", as the system's own conversion does.
QString fromModelText(std::string_view text);
std::string toModelText(const QString& text);

// Window geometry given in twips, in pixels of this screen.
int twipsToPixels(const QWidget* widget, int twips);

// The OK and Cancel row of a dialog (texts 101 and 102, objects "cmdOK" and
// "cmdCancel"), wired to accept and reject it.
QDialogButtonBox* makeOkCancelButtons(QDialog* dialog, const LanguageTexts& texts);
