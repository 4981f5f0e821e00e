// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

StartOptions parseStartOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Memory programmer for the ZR-40 handheld radio."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption selfCheck(QStringLiteral("self-check"),
        QStringLiteral("Load the language texts, settings and factory defaults as a start does, "
                       "print where they were found and quit."));
    parser.addOption(selfCheck);
    parser.addPositionalArgument(QStringLiteral("file"),
        QStringLiteral("A data file (*.dat) to open."), QStringLiteral("[file]"));

    StartOptions options;
    if (!parser.parse(arguments) || parser.positionalArguments().size() > 1) {
        options.quit = true;
        options.exitCode = 2;
        options.output
            = (parser.errorText().isEmpty() ? QStringLiteral("Only one file can be opened.")
                                            : parser.errorText())
            + "\n\n" + parser.helpText();
        return options;
    }
    if (parser.isSet(help)) {
        options.quit = true;
        options.output = parser.helpText();
        return options;
    }
    if (parser.isSet(version)) {
        options.quit = true;
        options.output = QCoreApplication::applicationName() + " "
            + QCoreApplication::applicationVersion() + "\n";
        return options;
    }
    options.selfCheck = parser.isSet(selfCheck);
    if (!parser.positionalArguments().isEmpty())
        options.file = parser.positionalArguments().constFirst();
    return options;
}
