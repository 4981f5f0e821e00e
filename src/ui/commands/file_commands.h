// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class QWidget;
struct FileResult;
struct ProgramContext;

// The document commands of the File menu, the factory reset and the
// unsaved-changes question, with their prompts and file dialogs.
class FileCommands final
{
public:
    // Asks for a path; an empty result means the user cancelled.
    using PathChooser
        = std::function<QString(QWidget* parent, const QString& folder, const QString& filter)>;

    // `showTitle` renews the window's title after the document's file changed.
    FileCommands(QWidget* window, ProgramContext& context, std::function<void()> showTitle);

    // Seams for the open and save dialogs; they default to the system's file dialogs.
    PathChooser chooseOpenPath;
    PathChooser chooseSavePath;
    // Told the path of every file opened or saved, for the recent files.
    std::function<void(const QString& path)> fileUsed;

    // New; `fromReset` (the factory reset) skips the confirmation.
    void newFile(bool fromReset = false);
    void open();
    // Opens this file, with the same question and messages as Open; false
    // when it was not opened (the document then stays as it was).
    bool openPath(const QString& path);
    // False when nothing was saved (cancelled or failed).
    bool save();
    bool saveAs();
    // Asks whether to save unsaved changes first; false when the command must
    // stop (Cancel, or a save that was cancelled or failed).
    bool settleUnsavedChanges();

    // Called when New or Open has replaced the document.
    void setDocumentReplaced(std::function<void()> replaced) { replaced_ = std::move(replaced); }

    // "Memory data files (*.dat)"
    QString fileFilter() const;

private:
    bool settleUnsavedChanges(const QString& question);
    bool openChosen(const QString& path);
    void reportFailure(const FileResult& result);
    // After a save: the failure said, or the title renewed and the file
    // remembered among the recent ones.
    bool saved(const FileResult& result);
    // A file that opened but had something to tell (see FileResult::noticeId).
    void reportNotice(const FileResult& result);
    // Values of the opened file that the grid cannot show as they are.
    void reportOutOfRangeValues();

    QWidget* window_;
    ProgramContext& context_;
    std::function<void()> showTitle_;
    std::function<void()> replaced_;
};
