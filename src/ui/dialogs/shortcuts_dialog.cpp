// SPDX-License-Identifier: MIT
#include "ui/dialogs/shortcuts_dialog.h"

#include "ui/common/caption_loader.h"
#include "ui/common/keyboard_access.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

constexpr int kTitleTextId = 10612;
constexpr int kCommandTextId = 10613;
constexpr int kShortcutTextId = 10614;

// A menu text as the user reads it: without its mnemonic marker ("&&" is a
// real ampersand).
QString readable(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

void collect(const QMenu& menu, const QString& path, QList<ShortcutRow>& rows)
{
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString where = path + QStringLiteral(" > ") + readable(action->text());
        if (const QMenu* submenu = action->menu()) {
            collect(*submenu, where, rows);
            continue;
        }
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString(QKeySequence::NativeText);
        if (!keys.isEmpty())
            rows.push_back({ where, keys.join(QStringLiteral(", ")) });
    }
}

} // namespace

QList<ShortcutRow> menuShortcuts(const QMenuBar& menuBar)
{
    QList<ShortcutRow> rows;
    for (const QAction* action : menuBar.actions()) {
        if (const QMenu* menu = action->menu())
            collect(*menu, readable(action->text()), rows);
    }
    return rows;
}

ShortcutsDialog::ShortcutsDialog(
    const LanguageTexts& texts, const QList<ShortcutRow>& rows, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("frmShortcuts");
    setWindowTitle(plainLangText(texts, kTitleTextId));
    auto* column = new QVBoxLayout(this);
    auto* table = new QTableWidget(static_cast<int>(rows.size()), 2, this);
    table->setObjectName("tblShortcuts");
    table->setAccessibleName(plainLangText(texts, kTitleTextId));
    table->setHorizontalHeaderLabels(
        { plainLangText(texts, kCommandTextId), plainLangText(texts, kShortcutTextId) });
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    for (int row = 0; row < rows.size(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(rows[row].command));
        table->setItem(row, 1, new QTableWidgetItem(rows[row].keys));
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    column->addWidget(table, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(520, 480);
    prepareForKeyboard(this);
}
