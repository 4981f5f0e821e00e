// SPDX-License-Identifier: MIT
#include "ui/dialogs/shortcuts_dialog.h"

#include "ui/common/caption_loader.h"
#include "ui/common/keyboard_access.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

constexpr int kTitleTextId = 10612;
constexpr int kCommandTextId = 10613;
constexpr int kShortcutTextId = 10614;

} // namespace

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
