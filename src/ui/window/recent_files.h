// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class LanguageTexts;
class QMenu;
class QWidget;
class SetupFile;

// The File menu's list of the last data files opened or saved, newest
// first, kept in the settings file so it lasts from one run to the next.
class RecentFiles final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxCount = 8;
    using Opener = std::function<bool(const QString& path)>;

    RecentFiles(
        SetupFile& setup, const LanguageTexts& texts, QMenu* menu, QWidget* window, Opener open);

    QStringList paths() const { return paths_; }
    // Puts the file first in the list.
    void add(const QString& path);
    // Opens a listed file; a file that is gone leaves the list, with a message.
    void choose(const QString& path);

private:
    void remove(const QString& path);
    void store();
    void rebuildMenu();

    SetupFile& setup_;
    const LanguageTexts& texts_;
    QMenu* menu_;
    QWidget* window_;
    Opener open_;
    QStringList paths_;
};
