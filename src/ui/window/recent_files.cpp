// SPDX-License-Identifier: MIT
#include "ui/window/recent_files.h"

#include "files/file_name.h"
#include "files/setup_file.h"
#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/prompt_box.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace
{

std::string keyOf(int index)
{
    return "RecentFile" + std::to_string(index + 1);
}

// Stored as file addresses, which are plain ASCII whatever the path holds,
// so the settings file's code page and quoting never touch them. The bytes
// of the name are what is encoded, so a name that is not UTF-8 comes back.
std::string storedText(const QString& path)
{
    const QByteArray bytes = fileNameBytes(QDir::cleanPath(QDir::fromNativeSeparators(path)));
    return "file://" + bytes.toPercentEncoding("/").toStdString();
}

QString pathOf(const std::string& text)
{
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(text), QUrl::StrictMode);
    if (!url.isLocalFile())
        return {};
    const QByteArray bytes
        = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return fileNameText(bytes.toStdString());
}

bool isFile(const QString& path)
{
    struct stat status {
    };
    return ::stat(fileNameBytes(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

QString shown(const QString& path)
{
    return QString::fromStdString(shownFileName(QDir::toNativeSeparators(path)));
}

} // namespace

RecentFiles::RecentFiles(
    SetupFile& setup, const LanguageTexts& texts, QMenu* menu, QWidget* window, Opener open)
    : QObject(menu)
    , setup_(setup)
    , texts_(texts)
    , menu_(menu)
    , window_(window)
    , open_(std::move(open))
{
    for (int index = 0; index < kMaxCount; ++index) {
        const QString path = pathOf(setup_.value(keyOf(index)));
        if (!path.isEmpty() && !paths_.contains(path))
            paths_ << path;
    }
    rebuildMenu();
}

void RecentFiles::add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    paths_.removeAll(absolute);
    paths_.prepend(absolute);
    while (paths_.size() > kMaxCount)
        paths_.removeLast();
    store();
    rebuildMenu();
}

void RecentFiles::choose(const QString& path)
{
    if (!isFile(path)) {
        remove(path);
        tellUser(window_, texts_, langText(texts_, TextId::RecentFileGone) + "\n" + shown(path),
            QMessageBox::Warning);
        return;
    }
    open_(path);
}

void RecentFiles::remove(const QString& path)
{
    paths_.removeAll(path);
    store();
    rebuildMenu();
}

void RecentFiles::store()
{
    std::vector<std::pair<std::string, std::string>> values;
    for (int index = 0; index < kMaxCount; ++index) {
        if (index < paths_.size())
            values.emplace_back(keyOf(index), storedText(paths_[index]));
        else if (!setup_.value(keyOf(index)).empty())
            values.emplace_back(keyOf(index), "");
    }
    setup_.write(values);
}

void RecentFiles::rebuildMenu()
{
    // The list changes from inside an item's own signal: its actions go later.
    for (QAction* action : menu_->actions()) {
        menu_->removeAction(action);
        action->deleteLater();
    }
    for (int index = 0; index < paths_.size(); ++index) {
        const QString path = paths_[index];
        QString name = shown(QFileInfo(path).fileName());
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* action = menu_->addAction(QStringLiteral("&%1 %2").arg(index + 1).arg(name));
        action->setObjectName(QStringLiteral("mnuFileRecent%1").arg(index + 1));
        action->setToolTip(shown(path));
        action->setStatusTip(shown(path));
        connect(action, &QAction::triggered, this, [this, path] { choose(path); });
    }
    menu_->menuAction()->setEnabled(!paths_.isEmpty());
}
