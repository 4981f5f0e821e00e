// SPDX-License-Identifier: MIT
#pragma once

#include "files/document_changes.h"

#include <QDialog>

#include <vector>

class Document;
class LanguageTexts;
class QCheckBox;
class QLabel;
class QTreeWidget;
struct ProgramContext;

// A list of changes between two documents: channels (with the fields that
// differ), bank members and options, old and new value as the grid and the
// set-mode dialog show them. Before a write it also offers Write, Cancel
// and whether to verify.
class ChangesDialog final : public QDialog
{
    Q_OBJECT
public:
    enum class Purpose { BeforeWrite, Show };

    struct WriteChoice {
        bool write = false;
        bool verify = true;
        bool showNextTime = true;
    };

    ChangesDialog(const LanguageTexts& texts, const QString& intro, const DocumentChanges& changes,
        Purpose purpose, QWidget* parent = nullptr);

    // Before a write: the document against the newest backup of a radio of
    // its model and region.
    static WriteChoice askBeforeWrite(
        QWidget* parent, ProgramContext& context, const Document& document, bool verify);
    // A list to read, with Close; `blocks` are addresses that differ.
    static void showReport(QWidget* parent, const LanguageTexts& texts, const QString& intro,
        const DocumentChanges& changes, const std::vector<int>& blocks = {});

    QTreeWidget* tree() const { return tree_; }
    QCheckBox* verifyBox() const { return verify_; }
    QCheckBox* showNextTimeBox() const { return showNextTime_; }

private:
    void wrapLines();
    void fill(const LanguageTexts& texts, const DocumentChanges& changes);

    QLabel* intro_;
    QTreeWidget* tree_;
    QCheckBox* verify_ = nullptr;
    QCheckBox* showNextTime_ = nullptr;
};
