// SPDX-License-Identifier: MIT
#pragma once

#include "model/edit_notice.h"

#include <QMessageBox>

class LanguageTexts;

// Prompts of the program, titled with its name; whoever promptsFor(parent)
// names answers them.

QMessageBox::StandardButton askUser(QWidget* parent, const LanguageTexts& texts,
    const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons);
void tellUser(
    QWidget* parent, const LanguageTexts& texts, const QString& text, QMessageBox::Icon icon);
// What a channel edit has to tell, one box per notice in the order raised.
void showEditNotices(QWidget* parent, const LanguageTexts& texts, const EditNotices& notices);
