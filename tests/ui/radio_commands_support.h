// SPDX-License-Identifier: MIT
#pragma once

#include "files/doc_file.h"
#include "files/program_context.h"

#include "support/next_window.h"
#include "support/scripted_prompts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

// Answers the prompts a command raises over `window` and the lists of
// changes it shows, in order, and remembers their texts and the titles of
// the other modal windows it saw.
class ModalAnswerer
{
public:
    // `holdMilliseconds` is how long a prompt stays up before it is answered,
    // as a user takes a moment to read it.
    ModalAnswerer(QWidget& window, std::initializer_list<QMessageBox::StandardButton> answers,
        int holdMilliseconds = 0)
        : prompts_(window)
        , windows_(
              [this](QWidget* modal) { answerWindow(modal); }, nullptr, NextWindow::EveryWindow)
    {
        prompts_.answer(answers);
        prompts_.holdEachFor(holdMilliseconds);
        prompts_.onEach([this](const Prompt& prompt) { texts << prompt.text; });
    }

    // The texts of the prompts and of the lists' introductions, in order.
    QStringList texts;
    QStringList windowTitles;
    // The rows of the lists of changes, their cells joined by "|".
    QStringList changes;

private:
    // The list of changes (before a write, or a verify's findings) takes the
    // next answer too: Ok writes (or closes), anything else cancels.
    void answerWindow(QWidget* modal)
    {
        if (windowTitles.isEmpty() || windowTitles.back() != modal->windowTitle())
            windowTitles << modal->windowTitle();
        auto* write = modal->findChild<QAbstractButton*>(QStringLiteral("CommandWrite"));
        auto* close = modal->findChild<QAbstractButton*>(QStringLiteral("CommandClose"));
        auto* cancel = modal->findChild<QAbstractButton*>(QStringLiteral("CommandCancel"));
        if (write == nullptr && close == nullptr)
            return;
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
        const QMessageBox::StandardButton answer = prompts_.takeAnswer();
        // Writing with errors listed first means accepting them.
        auto* accept = modal->findChild<QAbstractButton*>(QStringLiteral("CheckAcceptErrors"));
        if (answer == QMessageBox::Ok && accept != nullptr)
            accept->click();
        QAbstractButton* button = close != nullptr ? close
            : answer == QMessageBox::Ok            ? write
                                                   : cancel;
        button->click();
    }

    ScriptedPrompts prompts_;
    NextWindow windows_;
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
    // The window the commands are run over; the tests answer its prompts.
    QWidget window;
};
