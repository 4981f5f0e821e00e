// SPDX-License-Identifier: MIT
#include "cli/tool_command.h"
#include "files/language_texts.h"

#include <QCoreApplication>

#include <iostream>

// Command-line tool for scripting and backups: see `zrtool --help`.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The program's name, so the tool shares the program's per-user folders
    // (the backups of every read among them).
    LanguageTexts texts;
    texts.load(LanguageTexts::pathIn(QCoreApplication::applicationDirPath().toStdString()));
    if (const std::string title = texts.text(LanguageTexts::kProgramTitle); !title.empty())
        QCoreApplication::setApplicationName(QString::fromStdString(title));
    ToolContext tool { std::cout, std::cerr, QCoreApplication::applicationDirPath().toStdString() };
    const ToolArguments args(argv + 1, argv + argc);
    return runTool(args, tool);
}
