// SPDX-License-Identifier: MIT
// Shows the main window and then, one at a time, every dialog of the
// dialog table, for a reader of the accessibility bus (accessibility_test.py)
// to look at. It reads one command a line on stdin and answers on stdout:
//   next    closes the dialog shown, shows the next one, answers its title
//           (or "done" after the last)
//   editor  opens the grid's cell editor on channel 4's receive frequency
//   quit    ends
#include "ui/dialog_cases.h"

#include "files/doc_file.h"
#include "files/program_context.h"
#include "ui/grid/cell_editors.h"
#include "ui/grid/channel_grid.h"
#include "ui/window/main_window.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{

void answer(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    for (const char* variable : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        qputenv(variable, (home.path() + '/' + variable).toLocal8Bit());
    QApplication application(argc, argv);
    ProgramContext context(QCoreApplication::applicationDirPath().toStdString(),
        (home.path() + "/settings").toStdString());
    context.texts.load(LanguageTexts::pathIn(context.programFolder));
    newDocument(context.document, context.programFolder);
    takeSavedDoc(context.document);

    MainWindow window(context);
    window.show();

    const ::testing::internal::ParamGenerator<DialogCase> cases = allDialogs();
    std::vector<DialogCase> dialogs(cases.begin(), cases.end());
    std::size_t next = 0;
    std::unique_ptr<QDialog> shown;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string command;
        if (!std::getline(std::cin, command) || command == "quit") {
            shown.reset();
            window.editors().dropOpenEditor();
            takeSavedDoc(context.document);
            window.close();
            QApplication::quit();
            return;
        }
        if (command == "editor") {
            window.activateWindow();
            window.grid().setFocus();
            window.grid().setCurrentGridCell(4, 1);
            window.editors().openEditor();
            QWidget* editor = window.editors().openEditorWidget();
            answer(editor && editor->isVisible() ? QStringLiteral("editor")
                                                 : QStringLiteral("no editor"));
        } else if (command == "next") {
            shown.reset();
            if (next == dialogs.size()) {
                answer(QStringLiteral("done"));
                return;
            }
            shown = dialogs[next++].make(context);
            shown->show();
            shown->activateWindow();
            answer(shown->windowTitle());
        }
    });
    answer(QStringLiteral("ready"));
    return QApplication::exec();
}
