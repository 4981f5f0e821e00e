// SPDX-License-Identifier: MIT
#include "ui/dialogs/backups_dialog.h"

#include "files/data_file_format.h"
#include "files/document_changes.h"
#include "files/kept_read.h"
#include "files/program_context.h"
#include "files/whole_file.h"
#include "model/fixed_text.h"
#include "model/text_ids.h"
#include "ui/commands/radio_commands.h"
#include "ui/commands/transfer_run.h"
#include "ui/common/caption_loader.h"
#include "ui/common/keyboard_access.h"
#include "ui/dialogs/changes_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

// Header text ids in the same order as the six cells that reload builds for each row. The array's
// size sets the table's column count, so a cell added in reload needs an id here too.
constexpr std::array<int, 6> kColumnTexts = { 10202, 10203, 10204, 10205, 10206, 10207 };
constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 320;

// QString::fromStdString reads the std::string as UTF-8.
QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

BackupsDialog::BackupsDialog(ProgramContext& context, BackupStore store, Host host, QWidget* parent)
    : QDialog(parent)
    , context_(context)
    , store_(std::move(store))
    , host_(std::move(host))
    , table_(new QTableWidget(this))
{
    setObjectName(QStringLiteral("FrmBackups"));
    const LanguageTexts& texts = context_.texts;
    setWindowTitle(langText(texts, TextId::BackupsTitle));
    table_->setObjectName(QStringLiteral("BackupsTable"));
    table_->setColumnCount(static_cast<int>(kColumnTexts.size()));
    QStringList headers;
    for (const int id : kColumnTexts)
        headers << langText(texts, id);
    table_->setHorizontalHeaderLabels(headers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setAccessibleName(langText(texts, TextId::BackupsTitle));

    auto* side = new QVBoxLayout;
    // Each action pairs a caption id with the slot it runs. A button's object name ends in that
    // id's number. The buttons are kept in actionButtons_ so updateButtons can enable or disable
    // them together. Close is left out of that list, so it stays usable when nothing is selected.
    const std::pair<int, void (BackupsDialog::*)()> actions[]
        = { { TextId::OpenButton, &BackupsDialog::openSelected },
              { TextId::SaveAsButton, &BackupsDialog::saveSelectedAs },
              { TextId::WriteToRadioButton, &BackupsDialog::writeSelected },
              { TextId::ShowChangesButton, &BackupsDialog::showChangesOfSelected },
              { TextId::DeleteButton, &BackupsDialog::deleteSelected } };
    for (const auto& [textId, slot] : actions) {
        auto* button = new QPushButton(langText(texts, textId), this);
        button->setObjectName(QStringLiteral("Command%1").arg(textId));
        // A button that is not auto-default never becomes the dialog's default when it takes
        // focus, so Enter does not start an action by itself.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, slot);
        side->addWidget(button);
        actionButtons_.push_back(button);
    }
    side->addStretch();
    auto* close = new QPushButton(langText(texts, TextId::Close), this);
    close->setObjectName(QStringLiteral("CommandClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    side->addWidget(close);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addLayout(side);
    // Any selection change re-checks the buttons. A double-click on any cell opens that row's
    // backup; the slot takes no arguments, so the row and column are dropped.
    connect(table_, &QTableWidget::itemSelectionChanged, this, &BackupsDialog::updateButtons);
    connect(table_, &QTableWidget::cellDoubleClicked, this, &BackupsDialog::openSelected);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // reload fills the table, selects the first row and sets the buttons, so the dialog opens
    // ready to use.
    reload();
    prepareForKeyboard(this);
}

void BackupsDialog::reload()
{
    // Table rows index entries_ directly, and the table is never sorted. Row n always stands for
    // entries_[n], and selected() depends on that.
    entries_ = store_.list();
    table_->setRowCount(static_cast<int>(entries_.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const BackupEntry& entry = entries_[static_cast<std::size_t>(row)];
        const BackupInfo& info = entry.info;
        const QStringList cells { qs(madeAtLocalText(entry)), qs(info.radioId),
            QString::number(info.regionCode), qs(info.firmwareVersion),
            QString::number(info.channelCount), qs(fileNameOfPath(info.openFile)) };
        for (int column = 0; column < cells.size(); ++column)
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    table_->resizeColumnsToContents();
    // Selecting row 0 makes the actions usable at once. With no backups nothing is selected, and
    // updateButtons disables every action.
    if (!entries_.empty())
        table_->selectRow(0);
    updateButtons();
}

const BackupEntry* BackupsDialog::selected() const
{
    const int row = table_->currentRow();
    // The current row can stay set while no item is selected, so an empty selection also counts as
    // none. The range check guards a row that entries_ does not hold.
    if (row < 0 || row >= static_cast<int>(entries_.size()) || table_->selectedItems().isEmpty())
        return nullptr;
    return &entries_[static_cast<std::size_t>(row)];
}

void BackupsDialog::updateButtons()
{
    for (QPushButton* button : actionButtons_)
        button->setEnabled(selected() != nullptr);
}

bool BackupsDialog::loadSelected(Document& out)
{
    const BackupEntry* entry = selected();
    if (entry == nullptr)
        return false;
    // On failure the message names the backup's image path and false is returned. The caller then
    // does nothing further.
    if (!loadBackupDocument(*entry, context_.document, out)) {
        showMessage(this, context_.texts,
            { TextId::BackupUnreadable, { entry->imagePath }, MessageIcon::Critical });
        return false;
    }
    return true;
}

void BackupsDialog::openSelected()
{
    Document opened;
    if (!loadSelected(opened))
        return;
    // The backup is loaded before unsaved changes are settled, so an unreadable backup is reported
    // without asking first. A missing hook lets Open go ahead; a hook that returns false leaves
    // the document and this dialog as they were.
    if (host_.settleUnsavedChanges && !host_.settleUnsavedChanges())
        return;
    // As if just read: untitled, nothing unsaved, the backup's radio identity.
    context_.document = std::move(opened);
    // Runs after the assignment, so the main window starts afresh from the document just opened.
    // accept then closes this dialog.
    if (host_.documentReplaced)
        host_.documentReplaced();
    accept();
}

void BackupsDialog::saveSelectedAs()
{
    const BackupEntry* entry = selected();
    if (entry == nullptr)
        return;
    // The suggested name is the backup's data file name. An empty result means the user cancelled.
    const QString target
        = QFileDialog::getSaveFileName(this, QString(), qs(fileNameOfPath(entry->dataPath)),
            langText(context_.texts, TextId::DataFileFilter) + QStringLiteral(" (*.dat)"));
    if (target.isEmpty())
        return;
    // At most datafile::kMaxFileSize bytes are read. A failed read passes its own result on as
    // `copied`, so one message covers both a read failure and a write failure.
    const FileBytes source = readFileStart(qs(entry->dataPath), datafile::kMaxFileSize);
    const FileResult copied
        = source.result.ok ? writeWholeFile(target, source.span()) : source.result;
    if (!copied.ok)
        showMessage(this, context_.texts,
            { TextId::FileFailure, { copied.detail }, MessageIcon::Critical });
}

void BackupsDialog::writeSelected()
{
    Document backup;
    if (!loadSelected(backup))
        return;
    writeDocumentToRadio(this, context_, backup);
    reload(); // a verify keeps its read-back as a new backup
}

void BackupsDialog::showChangesOfSelected()
{
    Document backup;
    if (!loadSelected(backup))
        return;
    // The backup is passed first and the open document second, the same before-then-after order
    // that askBeforeWrite uses.
    const DocumentChanges changes
        = compareDocuments(backup, context_.document, ChangeTexts::fromTexts(context_.texts));
    QString intro = langText(context_.texts, TextId::ChangesFromBackupTitle);
    // showReport uses the intro's first line as the window title, so the "same as document" note
    // goes on a second line.
    if (changes.empty())
        intro += QLatin1Char('\n') + langText(context_.texts, TextId::BackupSameAsDocument);
    ChangesDialog::showReport(this, context_.texts, intro, changes);
}

void BackupsDialog::deleteSelected()
{
    const BackupEntry* entry = selected();
    if (entry == nullptr)
        return;
    // Only Yes deletes; No or closing the box keeps the backup.
    if (showBox(this, context_.texts, langText(context_.texts, TextId::DeleteBackupQuestion),
            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    store_.remove(*entry);
    // The reload selects the first row again, not the deleted row's neighbour.
    reload();
}

void showBackups(QWidget* parent, ProgramContext& context, BackupsDialog::Host host)
{
    // A store over the standard folder, shown modally. The dialog lives only until exec returns.
    BackupsDialog window(
        context, BackupStore(BackupStore::standardFolder()), std::move(host), parent);
    window.exec();
}
