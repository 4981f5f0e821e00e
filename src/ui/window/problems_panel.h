// SPDX-License-Identifier: MIT
#pragma once

#include "model/problems.h"

#include <QWidget>

#include <optional>
#include <vector>

class LanguageTexts;
class QPushButton;
class QTreeWidget;

// The panel below the grid that lists the document's problems. Enter or a
// double-click on one asks to go to it; the fix button asks to make the
// chosen problem's fix; Escape asks to close the panel. It only asks: the
// window decides what going and fixing mean.
class ProblemsPanel final : public QWidget
{
    Q_OBJECT
public:
    explicit ProblemsPanel(const LanguageTexts& texts, QWidget* parent = nullptr);

    // Lists these problems, keeping the chosen one chosen where it is still
    // there, else the one that took its place. A hidden panel lists them
    // when it is next shown.
    void showProblems(std::vector<Problem> problems);
    const std::vector<Problem>& problems() const { return problems_; }
    // The list takes the focus.
    void focusList();

    QTreeWidget* list() const { return list_; }
    QPushButton* fixButton() const { return fix_; }

signals:
    void goRequested(const Problem& problem);
    void fixRequested(const Problem& problem);
    void closeRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildContents();
    void fillList();
    // The chosen problem, or nullptr.
    const Problem* chosen() const;
    void showFix();
    void goToChosen();

    const LanguageTexts& texts_;
    std::vector<Problem> problems_;
    bool listed_ = false; // the list shows problems_
    // The problem chosen when the list was last changed, and its row.
    std::optional<Problem> keep_;
    int keepRow_ = -1;
    QTreeWidget* list_ = nullptr;
    QPushButton* fix_ = nullptr;
};
