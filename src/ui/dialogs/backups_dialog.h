// SPDX-License-Identifier: MIT
#pragma once

#include "files/backup_store.h"

#include <QDialog>

#include <functional>
#include <vector>

class QPushButton;
class QTableWidget;
struct ProgramContext;

// The backups of every read, newest first, with what can be done with one:
// open it as a new document, save it elsewhere, write it to the radio,
// compare it with the document open now, or delete it. Nothing here
// changes a backup, nor the open document except through Open.
class BackupsDialog final : public QDialog
{
    Q_OBJECT
public:
    // What the main window does around an Open: settle unsaved changes
    // first (false stops it), and start afresh after the document was replaced.
    struct Host {
        std::function<bool()> settleUnsavedChanges;
        std::function<void()> documentReplaced;
    };

    BackupsDialog(ProgramContext& context, BackupStore store, Host host, QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }
    const std::vector<BackupEntry>& entries() const { return entries_; }
    void reload();

    // The actions on the selected backup.
    void openSelected();
    void saveSelectedAs();
    void writeSelected();
    void showChangesOfSelected();
    void deleteSelected();

private:
    const BackupEntry* selected() const;
    // The backup as a new, untitled document; false (said) when unreadable.
    bool loadSelected(Document& out);
    void updateButtons();

    ProgramContext& context_;
    BackupStore store_;
    Host host_;
    QTableWidget* table_;
    std::vector<BackupEntry> entries_;
    std::vector<QPushButton*> actionButtons_;
};

// The Radio menu's Backups window.
void showBackups(QWidget* parent, ProgramContext& context, BackupsDialog::Host host);
