// SPDX-License-Identifier: MIT
#pragma once

#include "files/document_changes.h"
#include "model/problems.h"

#include <QDialog>

#include <span>
#include <vector>

class Document;
class LanguageTexts;
class QCheckBox;
class QLabel;
class QPushButton;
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

    // Before a write: the document's problems, then the document against
    // the newest backup of a radio of its model and region. `showNextTime`
    // is how the box that asks for the list at every write starts.
    static WriteChoice askBeforeWrite(QWidget* parent, ProgramContext& context,
        const Document& document, bool verify, std::span<const Problem> problems = {},
        bool showNextTime = true);
    // A list to read, with Close; `blocks` are addresses that differ.
    static void showReport(QWidget* parent, const LanguageTexts& texts, const QString& intro,
        const DocumentChanges& changes, const std::vector<int>& blocks = {});

    QTreeWidget* tree() const { return tree_; }
    QCheckBox* verifyBox() const { return verify_; }
    QCheckBox* showNextTimeBox() const { return showNextTime_; }
    // Lists the problems above the changes. Before a write with an error
    // among them, Write waits until the box that accepts them is ticked.
    void showProblems(const LanguageTexts& texts, std::span<const Problem> problems);
    QTreeWidget* problemsTree() const { return problems_; }
    QCheckBox* acceptErrorsBox() const { return acceptErrors_; }

private:
    void wrapLines();
    void fill(const LanguageTexts& texts, const DocumentChanges& changes);

    QLabel* intro_;
    QTreeWidget* tree_;
    QCheckBox* verify_ = nullptr;
    QCheckBox* showNextTime_ = nullptr;
    QPushButton* write_ = nullptr;
    QTreeWidget* problems_ = nullptr;
    QCheckBox* acceptErrors_ = nullptr;
};
