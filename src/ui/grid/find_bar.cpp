// SPDX-License-Identifier: MIT
#include "ui/grid/find_bar.h"

#include "model/text_ids.h"
#include "ui/common/caption_loader.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

FindBar::FindBar(const LanguageTexts& texts, QWidget* parent)
    : QWidget(parent)
    , texts_(texts)
{
    setObjectName("FindBar");
    hide();
}

// The bar's widgets are made when it first opens: the query box's clear
// button alone loads a set of icons, which the window's first picture
// does not need.
void FindBar::buildContents()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel(langText(texts_, TextId::FindBarLabel), this);
    query_ = new QLineEdit(this);
    query_->setObjectName("txtFind");
    query_->setAccessibleName(plainLangText(texts_, TextId::FindBarLabel));
    query_->setClearButtonEnabled(true);
    label->setBuddy(query_);
    auto* previous = new QPushButton(langText(texts_, TextId::FindPrevious), this);
    previous->setObjectName("cmdFindPrevious");
    auto* next = new QPushButton(langText(texts_, TextId::FindNext), this);
    next->setObjectName("cmdFindNext");
    status_ = new QLabel(this);
    status_->setObjectName("lblFindStatus");
    auto* close = new QToolButton(this);
    close->setObjectName("cmdFindClose");
    close->setText(QStringLiteral("\u00D7"));
    close->setToolTip(plainLangText(texts_, TextId::CloseFindBar));
    close->setAccessibleName(plainLangText(texts_, TextId::CloseFindBar));
    close->setAutoRaise(true);
    for (QWidget* button : { static_cast<QWidget*>(previous), static_cast<QWidget*>(next) })
        button->setFocusPolicy(Qt::NoFocus);

    row->addWidget(label);
    row->addWidget(query_, 1);
    row->addWidget(previous);
    row->addWidget(next);
    row->addWidget(status_, 1);
    row->addWidget(close);

    connect(previous, &QPushButton::clicked, this,
        [this] { emit findRequested(SearchDirection::Backward); });
    connect(next, &QPushButton::clicked, this,
        [this] { emit findRequested(SearchDirection::Forward); });
    connect(close, &QToolButton::clicked, this, [this] {
        hide();
        emit closed();
    });
    connect(query_, &QLineEdit::textChanged, this, [this] { showNoMatch(false); });
}

void FindBar::open()
{
    if (!query_)
        buildContents();
    show();
    query_->setFocus(Qt::ShortcutFocusReason);
    query_->selectAll();
}

QString FindBar::query() const
{
    return query_ ? query_->text() : QString();
}

void FindBar::showNoMatch(bool noMatch)
{
    if (!status_)
        return;
    status_->setText(noMatch ? langText(texts_, TextId::NoMatch).arg(query_->text()) : QString());
}

void FindBar::keyPressEvent(QKeyEvent* event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit findRequested(
            modifiers == Qt::ShiftModifier ? SearchDirection::Backward : SearchDirection::Forward);
        return;
    case Qt::Key_Escape:
        hide();
        emit closed();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
