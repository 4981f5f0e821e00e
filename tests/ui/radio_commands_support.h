// SPDX-License-Identifier: MIT
#pragma once

#include "files/doc_file.h"
#include "files/program_context.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <deque>

// Answers the message boxes a command shows, in order, and remembers their
// texts and the titles of the other modal windows it saw.
class ModalAnswerer
{
public:
    // `holdMilliseconds` is how long a box stays up before it is answered,
    // as a user takes a moment to read it.
    explicit ModalAnswerer(
        std::deque<QMessageBox::StandardButton> answers, int holdMilliseconds = 0)
        : answers_(std::move(answers))
        , holdMilliseconds_(holdMilliseconds)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }

    QStringList texts;
    QStringList windowTitles;

private:
    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            if (windowTitles.isEmpty() || windowTitles.back() != modal->windowTitle())
                windowTitles << modal->windowTitle();
            answerChanges(modal);
            return;
        }
        if (box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        texts << box->text();
        const QMessageBox::StandardButton answer
            = answers_.empty() ? QMessageBox::Ok : answers_.front();
        if (!answers_.empty())
            answers_.pop_front();
        QAbstractButton* button = box->button(answer);
        if (button == nullptr)
            button = box->buttons().value(0);
        QTimer::singleShot(holdMilliseconds_, button, &QAbstractButton::click);
    }

    // The list of changes (before a write, or a verify's findings) takes the
    // next answer too: Ok writes (or closes), anything else cancels. What it
    // listed is kept in `changes`, its introduction in `texts`.
    void answerChanges(QWidget* modal)
    {
        auto* write = modal->findChild<QAbstractButton*>(QStringLiteral("CommandWrite"));
        auto* close = modal->findChild<QAbstractButton*>(QStringLiteral("CommandClose"));
        auto* cancel = modal->findChild<QAbstractButton*>(QStringLiteral("CommandCancel"));
        if ((write == nullptr && close == nullptr) || modal->property("answered").toBool())
            return;
        modal->setProperty("answered", true);
        if (auto* intro = modal->findChild<QLabel*>())
            texts << intro->text();
        if (auto* tree = modal->findChild<QTreeWidget*>()) {
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                QStringList cells;
                for (int column = 0; column < tree->columnCount(); ++column)
                    cells << (*it)->text(column);
                changes << cells.join(QLatin1Char('|'));
            }
        }
        const QMessageBox::StandardButton answer
            = answers_.empty() ? QMessageBox::Ok : answers_.front();
        if (!answers_.empty())
            answers_.pop_front();
        // Writing with errors listed first means accepting them.
        auto* accept = modal->findChild<QAbstractButton*>(QStringLiteral("CheckAcceptErrors"));
        if (answer == QMessageBox::Ok && accept != nullptr)
            accept->click();
        QAbstractButton* button = close != nullptr ? close
            : answer == QMessageBox::Ok            ? write
                                                   : cancel;
        QTimer::singleShot(holdMilliseconds_, button, &QAbstractButton::click);
    }

public:
    QStringList changes;

private:
    std::deque<QMessageBox::StandardButton> answers_;
    int holdMilliseconds_ = 0;
    QTimer timer_;
};

// A program context with the real language texts, its settings file in a
// folder of its own and a fresh document.
class RadioContext
{
public:
    RadioContext()
        : context(dir.path().toStdString(), (dir.path() + "/user").toStdString())
    {
        context.texts.load(
            LanguageTexts::pathIn(QCoreApplication::applicationDirPath().toStdString()));
        context.document.resetToBuiltInDefaults();
        takeSavedDoc(context.document);
    }

    std::string text(int id) const { return context.texts.text(id); }

    QTemporaryDir dir;
    ProgramContext context;
};
