// SPDX-License-Identifier: MIT
#include "app/startup.h"
#include "files/program_context.h"
#include "ui/caption_loader.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    // No argument is read: the program always starts the same way.
    QApplication application(argc, argv);

    const QString userConfigFolder
        = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    ProgramContext context(
        QCoreApplication::applicationDirPath().toStdString(), userConfigFolder.toStdString());
    prepareProgram(context, systemPorts());

    const QString title = plainLangText(context.texts, LanguageTexts::kProgramTitle);
    QApplication::setApplicationName(title);

    FrmMain window(context);
    window.show();
    return QApplication::exec();
}
