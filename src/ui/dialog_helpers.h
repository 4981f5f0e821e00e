// SPDX-License-Identifier: MIT
#pragma once

// Small helpers the dialogs share: drop-down lists, model texts, twips.

#include "model/fixed_text.h"

#include <QString>

class QComboBox;
class QWidget;

// A drop-down list (no typing) holding the items.
QComboBox* makeDropDownList(const ItemList& items, QWidget* parent = nullptr);
// Shows the item at the position, or the first item when the position lies
// outside the list; the value it came from is left alone.
void showPosition(QComboBox* combo, int position);

// Model texts are single-byte Latin-1.
inline QString fromModelText(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string toModelText(const QString& text)
{
    return text.toLatin1().toStdString();
}

// Window geometry given in twips, in pixels of this screen.
int twipsToPixels(const QWidget* widget, int twips);
