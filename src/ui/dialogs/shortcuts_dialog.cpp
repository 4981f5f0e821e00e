// SPDX-License-Identifier: MIT
#include "ui/dialogs/shortcuts_dialog.h"

#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/keyboard_access.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

ShortcutsDialog::ShortcutsDialog(
    const LanguageTexts& texts, const QList<ShortcutRow>& rows, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("frmShortcuts");
    setWindowTitle(plainLangText(texts, TextId::ShortcutsTitle));
    auto* column = new QVBoxLayout(this);
    auto* table = new QTableWidget(static_cast<int>(rows.size()), 2, this);
    table->setObjectName("tblShortcuts");
    table->setAccessibleName(plainLangText(texts, TextId::ShortcutsTitle));
    table->setHorizontalHeaderLabels({ plainLangText(texts, TextId::ShortcutsCommandHeader),
        plainLangText(texts, TextId::ShortcutsKeysHeader) });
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
