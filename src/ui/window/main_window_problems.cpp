// SPDX-License-Identifier: MIT
// The problems of the document in the main window: the panel below the
// grid, the count in the status bar, going to a problem and fixing it.
#include "ui/window/main_window.h"

#include "files/problem_texts.h"
#include "files/program_context.h"
#include "model/problems.h"
#include "model/text_ids.h"
#include "ui/commands/action_set.h"
#include "ui/commands/document_history.h"
#include "ui/commands/find_commands.h"
#include "ui/common/caption_loader.h"
#include "ui/grid/cell_editors.h"
#include "ui/grid/channel_grid.h"
#include "ui/window/problems_panel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSplitter>
#include <QStatusBar>

#include <functional>

#include <array>

namespace
{

// The grid keeps most of the height when the panel opens.
constexpr int kGridShare = 3;

// The count in the status bar, which opens the panel when clicked. A label
// as tall as the status bar's others, so the bar keeps its height.
class ProblemCountLabel final : public QLabel
{
public:
    ProblemCountLabel(QWidget* parent, std::function<void()> clicked)
        : QLabel(parent)
        , clicked_(std::move(clicked))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            clicked_();
        QLabel::mouseReleaseEvent(event);
    }

private:
    std::function<void()> clicked_;
};

QString countText(const LanguageTexts& texts, const std::vector<Problem>& problems)
{
    if (problems.empty())
        return plainLangText(texts, TextId::NoProblems);
    std::array<int, 3> counts {};
    for (const Problem& problem : problems)
        ++counts[static_cast<std::size_t>(problem.severity)];
    return plainLangText(texts, TextId::ProblemCounts)
        .arg(counts[static_cast<std::size_t>(ProblemSeverity::Error)])
        .arg(counts[static_cast<std::size_t>(ProblemSeverity::Warning)])
        .arg(counts[static_cast<std::size_t>(ProblemSeverity::Note)]);
}

} // namespace

void MainWindow::buildProblemsPanel(QSplitter& split)
{
    problemsPanel_ = new ProblemsPanel(context_.texts, &split);
    split.addWidget(problemsPanel_);
    split.setStretchFactor(0, kGridShare);
    split.setStretchFactor(1, 1);
}

void MainWindow::buildProblemCount()
{
    // The menu item is the keyboard's way to the panel.
    problemCount_ = new ProblemCountLabel(statusBar(), [this] {
        actions_->get(ActionId::ShowProblems)->setChecked(true);
        problemsPanel_->focusList();
    });
    problemCount_->setObjectName("ProblemCount");
    problemCount_->setToolTip(plainLangText(context_.texts, TextId::ProblemCountTip));
    statusBar()->addPermanentWidget(problemCount_);
}

void MainWindow::connectProblemActions()
{
    QAction* shown = actions_->get(ActionId::ShowProblems);
    connect(shown, &QAction::toggled, this, &MainWindow::showProblemsPanel);
    connect(problemsPanel_, &ProblemsPanel::closeRequested, shown,
        [shown] { shown->setChecked(false); });
    connect(problemsPanel_, &ProblemsPanel::goRequested, this, &MainWindow::goToProblem);
    connect(problemsPanel_, &ProblemsPanel::fixRequested, this, &MainWindow::fixProblem);
}

void MainWindow::checkDocumentProblems()
{
    std::vector<Problem> problems = checkDocument(context_.document);
    problemCount_->setText(countText(context_.texts, problems));
    problemsPanel_->showProblems(std::move(problems));
}

void MainWindow::showProblemsPanel(bool shown)
{
    const bool hadFocus = problemsPanel_->isAncestorOf(QApplication::focusWidget());
    problemsPanel_->setVisible(shown);
    if (shown)
        problemsPanel_->focusList();
    else if (hadFocus)
        grid_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::goToProblem(const Problem& problem)
{
    const ProblemPlace place = problem.place;
    switch (place.subject) {
    case ProblemSubject::Channel:
        findCommands_->showChannel(place.channel, place.column);
        grid_->setFocus(Qt::OtherFocusReason);
        break;
    case ProblemSubject::Bank:
        openBanks(place.bank, place.channel);
        break;
    case ProblemSubject::Option:
    case ProblemSubject::PKey:
        openSetMode(place.option);
        break;
    }
}

void MainWindow::fixProblem(const Problem& problem)
{
    // The list the problem came from is renewed by the change itself.
    const Problem chosen = problem;
    if (!chosen.fix)
        return;
    editors_->commitOpenEditor();
    const ProblemText text = problemText(chosen, context_.texts);
    const QString step
        = plainLangText(context_.texts, TextId::FixStep)
              .arg(QString::fromStdString(text.fix), QString::fromStdString(text.label));
    const EditNotices notices = history_->record(
        step, [this, &chosen] { return applyProblemFix(context_.document, *chosen.fix); });
    showNotices(notices);
}
