// SPDX-License-Identifier: MIT
#include "ui/common/dialog_folder.h"

#include "files/setup_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{

constexpr char kLastFolderKey[] = "LastFolder";

} // namespace

QString startFolder(const SetupFile& setup)
{
    const QString last = QString::fromStdString(setup.value(kLastFolderKey));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    for (const QString& folder : { last, documents }) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

void rememberFolderOf(SetupFile& setup, const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (folder.toStdString() != setup.value(kLastFolderKey))
        setup.write(kLastFolderKey, folder.toStdString());
}
