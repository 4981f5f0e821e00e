// SPDX-License-Identifier: MIT
#include "ui/window/recent_files.h"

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

namespace
{

std::string keyOf(int index)
{
    return "RecentFile" + std::to_string(index + 1);
}

// Stored as file addresses, which are plain ASCII whatever the path holds,
// so the settings file's code page and quoting never touch them.
std::string storedText(const QString& path)
{
    return QUrl::fromLocalFile(path).toEncoded().toStdString();
}

QString pathOf(const std::string& text)
{
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(text), QUrl::StrictMode);
    return url.isLocalFile() ? url.toLocalFile() : QString();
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
    if (!QFileInfo(path).isFile()) {
        remove(path);
        tellUser(window_, texts_,
            langText(texts_, TextId::RecentFileGone) + "\n" + QDir::toNativeSeparators(path),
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
        QString name = QFileInfo(path).fileName();
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* action = menu_->addAction(QStringLiteral("&%1 %2").arg(index + 1).arg(name));
        action->setObjectName(QStringLiteral("mnuFileRecent%1").arg(index + 1));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { choose(path); });
    }
    menu_->menuAction()->setEnabled(!paths_.isEmpty());
}
