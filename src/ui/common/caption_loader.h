// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class LanguageTexts;
class QAction;
class QObject;
class QWidget;

// Widgets and actions carry the ids of their texts as dynamic properties;
// the caption loader dresses a window from them.
namespace caption
{
inline constexpr char kTextId[] = "textId"; // caption, label text, action text or window title
inline constexpr char kToolTipId[] = "toolTipId"; // tool tip

void setTextId(QObject* object, int id);
void setToolTipId(QObject* object, int id);
} // namespace caption

// A language text as a QString.
QString langText(const LanguageTexts& texts, int id);
// The same text without its keyboard mnemonic markers, for tool tips and titles.
QString plainLangText(const LanguageTexts& texts, int id);
// A text as the user reads it: without its mnemonic markers ("&&" is a
// real ampersand).
QString withoutMnemonics(QString text);

// Gives the form the font the language names (text ids 20 and 21). A form
// with many children sets it before making them: they take it as they are
// made instead of each being told again.
void applyFormFont(QWidget* form, const LanguageTexts& texts);

// Sets the window title, the font (text ids 20 and 21) and the text of every
// child widget and action that carries a text id. Objects without an id
// keep what they show; an id missing from the file gives the empty text.
void loadFormCaptions(QWidget* form, const LanguageTexts& texts);
