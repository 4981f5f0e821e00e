// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// What the program's command line asks for: `zrprog [--self-check] [FILE.dat]`,
// with --help and --version.
struct StartOptions {
    QString file; // a data file to open at start; empty for a new document
    bool selfCheck = false; // prepare as a start does, report where everything was found, quit
    bool quit = false; // --help, --version or a wrong command line: print and end
    int exitCode = 0;
    QString output; // what to print before quitting (to stderr when exitCode is not 0)
};

// `arguments` includes the program name first, as QCoreApplication::arguments() gives it.
StartOptions parseStartOptions(const QStringList& arguments);

// The arguments less the toolkit's own options (-platform NAME, -style NAME,
// -reverse, ...), which a widget application takes out of its arguments
// itself.
QStringList withoutToolkitOptions(const QStringList& arguments);

// Whether the command line is answered without a window: help, version, the
// self-check, or a mistake. Needs no application object, so a wrong command
// line is told before any display is opened.
bool answersWithoutWindow(const QStringList& arguments);
