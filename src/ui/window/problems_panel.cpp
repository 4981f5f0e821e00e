// SPDX-License-Identifier: MIT
#include "ui/window/problems_panel.h"

#include "files/problem_texts.h"
#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/problem_rows.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace
{

// Where a problem stands, whatever its message's arguments say.
bool samePlace(const Problem& a, const Problem& b)
{
    return a.rule == b.rule && a.place == b.place;
}

} // namespace

ProblemsPanel::ProblemsPanel(const LanguageTexts& texts, QWidget* parent)
    : QWidget(parent)
    , texts_(texts)
{
    setObjectName("ProblemsPanel");
    // Made with the window, so that Tab reaches the panel between the grid
    // and the view buttons; the list is filled only while it shows.
    buildContents();
    hide();
}

void ProblemsPanel::buildContents()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    auto* row = new QHBoxLayout;
    auto* title = new QLabel(langText(texts_, TextId::ProblemsTitle), this);
    title->setObjectName("lblProblems");
    fix_ = new QPushButton(langText(texts_, TextId::FixButton), this);
    fix_->setObjectName("cmdProblemFix");
    auto* close = new QToolButton(this);
    close->setObjectName("cmdProblemsClose");
    close->setText(QStringLiteral("\u00D7"));
    close->setToolTip(plainLangText(texts_, TextId::CloseProblems));
    close->setAccessibleName(plainLangText(texts_, TextId::CloseProblems));
    close->setAutoRaise(true);
    row->addWidget(title);
    row->addStretch(1);
    row->addWidget(fix_);
    row->addWidget(close);
    column->addLayout(row);

    list_ = new QTreeWidget(this);
    list_->setObjectName("ProblemsList");
    list_->setAccessibleName(plainLangText(texts_, TextId::ProblemsTitle));
    prepareProblemList(*list_, texts_);
    list_->installEventFilter(this);
    title->setBuddy(list_);
    column->addWidget(list_, 1);
    setFocusProxy(list_);
    // Tab reads the panel as it is used: the list, then what acts on it.
    setTabOrder(list_, fix_);
    setTabOrder(fix_, close);

    connect(list_, &QTreeWidget::currentItemChanged, this, &ProblemsPanel::showFix);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &ProblemsPanel::goToChosen);
    connect(fix_, &QPushButton::clicked, this, [this] {
        if (const Problem* problem = chosen(); problem && problem->fix)
            emit fixRequested(*problem);
    });
    connect(close, &QToolButton::clicked, this, &ProblemsPanel::closeRequested);
}

void ProblemsPanel::showProblems(std::vector<Problem> problems)
{
    if (const Problem* problem = chosen()) {
        keep_ = *problem;
        keepRow_ = list_->currentIndex().row();
    }
    problems_ = std::move(problems);
    listed_ = false;
    if (isVisible())
        fillList();
}

void ProblemsPanel::focusList()
{
    list_->setFocus(Qt::OtherFocusReason);
}

void ProblemsPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!listed_)
        fillList();
}

void ProblemsPanel::fillList()
{
    const std::optional<Problem> before = std::exchange(keep_, std::nullopt);
    const int beforeRow = std::exchange(keepRow_, -1);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(problems_.size()));
    int chosenRow = -1;
    for (std::size_t index = 0; index < problems_.size(); ++index) {
        items.push_back(makeProblemItem(problems_[index], texts_));
        if (before && chosenRow < 0 && samePlace(*before, problems_[index]))
            chosenRow = static_cast<int>(index);
    }
    const bool hadFocus = list_->hasFocus();
    list_->clear();
    list_->addTopLevelItems(items);
    listed_ = true;
    // A problem that went (it was fixed) leaves the one after it chosen, so
    // the next can be fixed at once.
    if (chosenRow < 0 && beforeRow >= 0 && !problems_.empty())
        chosenRow = std::min(beforeRow, static_cast<int>(problems_.size()) - 1);
    if (chosenRow < 0 && !problems_.empty())
        chosenRow = 0;
    if (chosenRow >= 0)
        list_->setCurrentItem(list_->topLevelItem(chosenRow));
    if (hadFocus)
        list_->setFocus(Qt::OtherFocusReason);
    showFix();
}

const Problem* ProblemsPanel::chosen() const
{
    if (!listed_)
        return nullptr;
    const int row = list_->currentIndex().row();
    if (row < 0 || row >= static_cast<int>(problems_.size()))
        return nullptr;
    return &problems_[static_cast<std::size_t>(row)];
}

void ProblemsPanel::showFix()
{
    const Problem* problem = chosen();
    if (problem && problem->fix) {
        const QString fix = QString::fromStdString(problemText(*problem, texts_).fix);
        fix_->setText(langText(texts_, TextId::FixButtonWith).arg(fix));
        fix_->setEnabled(true);
    } else {
        fix_->setText(langText(texts_, TextId::FixButton));
        fix_->setEnabled(false);
    }
}

void ProblemsPanel::goToChosen()
{
    if (const Problem* problem = chosen())
        emit goRequested(*problem);
}

void ProblemsPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ProblemsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && key->modifiers() == Qt::NoModifier) {
            goToChosen();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
