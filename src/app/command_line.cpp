// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace
{

// The toolkit's options that take the next argument as their value, and
// those that stand alone; each may also be written with two dashes.
constexpr std::array kToolkitValueOptions { "platform", "platformpluginpath", "platformtheme",
    "plugin", "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon",
    "session", "display", "name", "style", "stylesheet", "visual" };
constexpr std::array kToolkitFlags { "reverse", "testability", "widgetcount", "nograb", "dograb",
    "sync", "cmap" };
// Forms with the value attached: -style=fusion.
constexpr std::array kToolkitAttachedValues { "style=", "stylesheet=", "qmljsdebugger=" };

// The option's name without its dashes, or empty for an argument that is no
// single-word option.
QString optionWord(const QString& argument)
{
    if (argument.startsWith(QLatin1String("--")))
        return argument.mid(2);
    if (argument.startsWith(QLatin1Char('-')))
        return argument.mid(1);
    return {};
}

template <std::size_t N> bool isOneOf(const QString& word, const std::array<const char*, N>& names)
{
    return std::any_of(
        names.begin(), names.end(), [&word](const char* name) { return word == name; });
}

struct StartParser {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption selfCheck { QStringLiteral("self-check"),
        QStringLiteral("Load the language texts, settings and factory defaults as a start does, "
                       "print where they were found and quit.") };

    StartParser()
        : help(parser.addHelpOption())
        , version(parser.addVersionOption())
    {
        parser.setApplicationDescription(
            QStringLiteral("Memory programmer for the ZR-40 handheld radio."));
        parser.addOption(selfCheck);
        parser.addPositionalArgument(QStringLiteral("file"),
            QStringLiteral("A data file (*.dat) to open."), QStringLiteral("[file]"));
    }

    // False for a command line the program cannot take.
    bool parse(const QStringList& arguments)
    {
        return parser.parse(arguments) && parser.positionalArguments().size() <= 1;
    }
    bool asksForHelp() const
    {
        // --help-all would add the toolkit's options, which the usage need not explain.
        return parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
    }
};

} // namespace

StartOptions parseStartOptions(const QStringList& arguments)
{
    StartParser start;
    QCommandLineParser& parser = start.parser;
    StartOptions options;
    if (!start.parse(arguments)) {
        options.quit = true;
        options.exitCode = 2;
        options.output
            = (parser.errorText().isEmpty() ? QStringLiteral("Only one file can be opened.")
                                            : parser.errorText())
            + "\n\n" + parser.helpText();
        return options;
    }
    if (start.asksForHelp()) {
        options.quit = true;
        options.output = parser.helpText();
        return options;
    }
    if (parser.isSet(start.version)) {
        options.quit = true;
        options.output = QCoreApplication::applicationName() + " "
            + QCoreApplication::applicationVersion() + "\n";
        return options;
    }
    options.selfCheck = parser.isSet(start.selfCheck);
    if (!parser.positionalArguments().isEmpty())
        options.file = parser.positionalArguments().constFirst();
    return options;
}

QStringList withoutToolkitOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const QString word = i == 0 ? QString() : optionWord(argument);
        if (isOneOf(word, kToolkitValueOptions) && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        const bool attached
            = std::any_of(kToolkitAttachedValues.begin(), kToolkitAttachedValues.end(),
                [&word](const char* prefix) { return word.startsWith(QLatin1String(prefix)); });
        if (!attached && !isOneOf(word, kToolkitFlags))
            kept << argument;
    }
    return kept;
}

bool answersWithoutWindow(const QStringList& arguments)
{
    StartParser start;
    if (!start.parse(withoutToolkitOptions(arguments)))
        return true;
    return start.asksForHelp() || start.parser.isSet(start.version)
        || start.parser.isSet(start.selfCheck);
}
