// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class LanguageTexts;

// One command that has keys: where it is in the menus and its keys.
struct ShortcutRow {
    QString command; // "Edit > Find..."
    QString keys; // "Ctrl+F", or several separated by commas
};

// Help, Keyboard Shortcuts: the list above as a table.
class ShortcutsDialog final : public QDialog
{
    Q_OBJECT
public:
    ShortcutsDialog(
        const LanguageTexts& texts, const QList<ShortcutRow>& rows, QWidget* parent = nullptr);
};
