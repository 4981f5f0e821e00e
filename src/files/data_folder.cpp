// SPDX-License-Identifier: MIT
#include "files/data_folder.h"

#include "files/language_texts.h"

#include <QDir>
#include <QFileInfo>

#ifndef ZR_INSTALLED_DATA_FROM_BIN
#define ZR_INSTALLED_DATA_FROM_BIN "../share/zrprog"
#endif

std::string findDataFolder(const std::string& programFolder)
{
    if (QFileInfo::exists(QString::fromStdString(LanguageTexts::pathIn(programFolder))))
        return programFolder;
    const QString installed = QDir(QString::fromStdString(programFolder))
                                  .absoluteFilePath(QStringLiteral(ZR_INSTALLED_DATA_FROM_BIN));
    if (QFileInfo::exists(QString::fromStdString(LanguageTexts::pathIn(installed.toStdString()))))
        return QDir::cleanPath(installed).toStdString();
    return programFolder;
}
