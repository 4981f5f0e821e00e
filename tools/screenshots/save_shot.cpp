// SPDX-License-Identifier: MIT
#include "shots.h"

#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QWidget>

#include <cstdio>

void saveShot(QWidget& window, const QString& folder, const char* name)
{
    window.show();
    // Lists size themselves to their items on first show; let the layout settle.
    QApplication::processEvents();
    if (window.layout())
        window.layout()->activate();
    QApplication::processEvents();
    const QString path
        = QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral("@2x.png"));
    if (!window.grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    window.hide();
}
