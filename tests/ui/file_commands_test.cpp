// SPDX-License-Identifier: MIT
#include "link/demo_radio.h"
#include "main_window_fixture.h"
#include "support/next_window.h"
#include "ui/commands/file_commands.h"
#include "ui/common/caption_loader.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

namespace
{

// Drives the main window's file menu commands through their menu actions. The open and save
// dialogs are replaced by lambdas that record the start folder and filter they get and return
// openPath_ or savePath_; an empty path acts as a cancelled dialog. ScriptedPrompts answers
// message boxes in order, and the tests then check the questions asked, with their texts, icons
// and buttons, and the state left in the document, its path and its modified flag. NewCommand runs
// New's unsaved-changes flow over a table of scripted answers. The other tests cover round trips,
// start folders, unreadable files, failed saves and reading from the radio.
class FileCommandsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        openWindow();
        commands().chooseOpenPath = [this](QWidget*, const QString& start, const QString& filter) {
            dialogFolder_ = start;
            dialogFilter_ = filter;
            return openPath_;
        };
        commands().chooseSavePath = [this](QWidget*, const QString& start, const QString& filter) {
            dialogFolder_ = start;
            dialogFilter_ = filter;
            return savePath_;
        };
    }

    FileCommands& commands() { return window().fileCommands(); }
    void trigger(const char* item) { window().findChild<QAction*>(item)->trigger(); }
    // Channel 88 at 145.25 is the change that has88 later looks for to tell whether a command
    // cleared the document or kept it.
    void modify() { addChannel(88, 145.25); }
    bool has88() { return document().channels.find(88).has_value(); }
    QString text(int id) { return QString::fromStdString(context().texts.text(id)); }
    // The unsaved-changes question comes from msgText, while the other prompts checked here come
    // from text.
    QString unsavedQuestion() { return QString::fromStdString(context().texts.msgText(9001)); }

    // Paths to save or open in live here, so the files go when the fixture ends.
    QTemporaryDir folder_;
    QString openPath_;
    QString savePath_;
    QString dialogFolder_;
    QString dialogFilter_;
};

// answers are fed to the boxes in order; questions is how many boxes must appear, and reset says
// whether New must have cleared the document.
struct NewCase {
    const char* name;
    std::vector<QMessageBox::StandardButton> answers;
    int questions;
    bool reset;
};

void PrintTo(const NewCase& c, std::ostream* out)
{
    *out << c.name;
}

class NewCommand : public FileCommandsTest, public ::testing::WithParamInterface<NewCase>
{
};

TEST_P(NewCommand, AsksAboutChangesThenConfirms)
{
    const NewCase& c = GetParam();
    modify();
    ScriptedPrompts boxes(window());
    for (const auto answer : c.answers)
        boxes.answer(answer);
    trigger("mnuFileNew");
    // Answers left unused are not an error; only the number of boxes actually shown is compared.
    ASSERT_EQ(static_cast<int>(boxes.seen().size()), c.questions);
    EXPECT_EQ(boxes.seen()[0].text, unsavedQuestion());
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Warning);
    // The second box, when there is one, is New's own confirmation with OK and Cancel buttons.
    if (c.questions > 1) {
        EXPECT_EQ(boxes.seen()[1].text, text(10012));
        EXPECT_EQ(boxes.seen()[1].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    }
    // A reset both removes channel 88 and clears the modified flag; a kept document keeps both.
    EXPECT_EQ(has88(), !c.reset);
    EXPECT_EQ(isDocModified(document()), !c.reset);
}

// For example no_then_ok: No declines saving, OK confirms the second box, and the document is
// cleared; no_then_cancel stops at that second box and keeps it.
INSTANTIATE_TEST_SUITE_P(FileCommands, NewCommand,
    ::testing::Values(NewCase { "cancel", { QMessageBox::Cancel }, 1, false },
        NewCase { "no_then_cancel", { QMessageBox::No, QMessageBox::Cancel }, 2, false },
        NewCase { "no_then_ok", { QMessageBox::No, QMessageBox::Ok }, 2, true },
        // Untitled: Yes opens the save dialog, which the user cancels.
        NewCase { "yes_but_save_cancelled", { QMessageBox::Yes }, 1, false }),
    [](const auto& info) { return std::string(info.param.name); });

// MnuSetInit asks only the unsaved-changes question, and No goes straight on to the reset without
// New's second box.
TEST_F(FileCommandsTest, FactoryResetSkipsTheConfirmation)
{
    modify();
    ScriptedPrompts boxes(window());
    boxes.answer(QMessageBox::No);
    trigger("MnuSetInit");
    EXPECT_EQ(boxes.texts(), QStringList({ unsavedQuestion() }));
    EXPECT_FALSE(has88());
}

TEST_F(FileCommandsTest, SavedFileOpensAgainAsItWasSaved)
{
    modify();
    // A bank entry for channel 88 is added so the round trip covers banks as well as frequencies.
    document().head.banks.add(88, 6);
    // The name has no extension; Save As adds ".dat", so the file is club.dat.
    savePath_ = folder_.filePath("club");
    trigger("mnuFileSaveAs");
    const QString saved = folder_.filePath("club.dat");
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(dialogFilter_, text(10016) + " (*.dat)");
    EXPECT_TRUE(QFileInfo(dialogFolder_).isDir()) << dialogFolder_.toStdString();
    EXPECT_FALSE(isDocModified(document()));
    // "[*]" is the placeholder where Qt shows the window-modified mark.
    EXPECT_TRUE(window().windowTitle().endsWith("[File:" + saved + "][*]"));
    // The table is copied after the save so it can be compared with the one read back.
    const ChannelTable written = document().channels;

    ScriptedPrompts boxes(window());
    // The document was just saved, so New asks only its confirmation, as the last check shows.
    boxes.answer(QMessageBox::Ok);
    trigger("mnuFileNew");
    ASSERT_FALSE(has88());
    openPath_ = saved;
    trigger("mnuFileOpen");
    EXPECT_EQ(document().channels, written);
    EXPECT_EQ(cell(88, ChannelField::FreRx), "145.25000");
    EXPECT_EQ(cell(88, ChannelField::Banks), "6");
    EXPECT_FALSE(document().docUntitled);
    EXPECT_EQ(boxes.texts(), QStringList({ text(10012) }));
}

TEST_F(FileCommandsTest, DialogsStartInAFolderThatExistsAndThenInTheLastOneUsed)
{
    // HOME points to an empty temporary folder so that the Documents location resolves inside it
    // and does not exist yet; the real value is restored at the end.
    QTemporaryDir home;
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(documents.startsWith(home.path()));

    // No documents folder yet: the home folder, never a folder name taken for a file name.
    trigger("mnuFileOpen");
    // The start folder is checked after each trigger; the cancelled dialog leaves no other effect.
    EXPECT_EQ(dialogFolder_, QDir::homePath());
    ASSERT_TRUE(QDir().mkpath(documents));
    trigger("mnuFileOpen");
    EXPECT_EQ(dialogFolder_, documents);

    QTemporaryDir other;
    // A save in another folder makes that folder the last one used, and the next open dialog
    // starts there.
    savePath_ = other.filePath("club.dat");
    trigger("mnuFileSaveAs");
    // An empty path cancels the open dialog, so only its start folder is observed.
    openPath_.clear();
    trigger("mnuFileOpen");
    EXPECT_EQ(dialogFolder_, other.path());
    // Kept in the settings file for the next run.
    EXPECT_EQ(QString::fromStdString(context().setup.value("LastFolder")), other.path());

    // Once the remembered folder is gone, the dialogs fall back to Documents, which now exists.
    ASSERT_TRUE(other.remove());
    savePath_.clear();
    trigger("mnuFileSaveAs");
    EXPECT_EQ(dialogFolder_, documents);
    qputenv("HOME", realHome);
}

TEST_F(FileCommandsTest, SaveOfANamedDocumentAsksWithItsFileName)
{
    // Save As gives the document a name first, so a later Save asks with that name in quotes
    // followed by the text with id 10014.
    savePath_ = folder_.filePath("repeaters.dat");
    trigger("mnuFileSaveAs");
    modify();
    ScriptedPrompts boxes(window());
    boxes.answer(QMessageBox::Cancel);
    trigger("mnuFileSave");
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_EQ(boxes.seen()[0].text, "\"repeaters.dat\"" + text(10014));
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Question);
    // Cancel writes nothing and leaves the document modified; the second Save with OK clears the
    // flag.
    EXPECT_TRUE(isDocModified(document()));

    boxes.answer(QMessageBox::Ok);
    trigger("mnuFileSave");
    EXPECT_FALSE(isDocModified(document()));
}

TEST_F(FileCommandsTest, OpenAsksWithItsOwnQuestionAndCancelKeepsEverything)
{
    modify();
    ScriptedPrompts boxes(window());
    boxes.answer(QMessageBox::No);
    trigger("mnuFileOpen"); // the dialog is cancelled (no path)
    boxes.answer(QMessageBox::Cancel);
    trigger("mnuFileOpen");
    // Both opens ask the text with id 10015, not the unsaved-changes question that New uses.
    EXPECT_EQ(boxes.texts(), QStringList({ text(10015), text(10015) }));
    EXPECT_TRUE(has88());
}

TEST_F(FileCommandsTest, UnreadableFilesAreReportedAndChangeNothing)
{
    // Three bad inputs: other.dat has a header followed by 4800 zero bytes, broken.dat has only a
    // short header, and missing.dat is never created.
    QFile other(folder_.filePath("other.dat"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(QByteArray("X-999   ") + QByteArray(4800, '\0'));
    other.close();
    QFile broken(folder_.filePath("broken.dat"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("K-517");
    broken.close();

    modify();
    // In each round, No declines saving the change, so the second box is the error; it must start
    // with the text with id 10007 or 10013.
    for (const char* name : { "other.dat", "broken.dat", "missing.dat" }) {
        ScriptedPrompts boxes(window());
        boxes.answer(QMessageBox::No);
        openPath_ = folder_.filePath(name);
        trigger("mnuFileOpen");
        ASSERT_EQ(boxes.seen().size(), 2U) << name;
        const QString shown = boxes.seen()[1].text;
        EXPECT_TRUE(shown.startsWith(text(10007)) || shown.startsWith(text(10013)))
            << shown.toStdString();
        EXPECT_TRUE(has88()) << name;
        // "new.dat" is the untitled document's path, so a failed open changes neither the path nor
        // the channels.
        EXPECT_EQ(document().docPath, "new.dat");
        EXPECT_TRUE(window().isVisible());
    }
}

TEST_F(FileCommandsTest, FailedSaveKeepsThePathAndTheChanges)
{
    modify();
    // The folders in this path do not exist, so the write fails and the document keeps its
    // untitled path and its changes.
    savePath_ = folder_.filePath("no/such/folder/x.dat");
    ScriptedPrompts boxes(window());
    trigger("mnuFileSaveAs");
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_TRUE(boxes.seen()[0].text.startsWith(text(10013)));
    EXPECT_EQ(document().docPath, "new.dat");
    EXPECT_TRUE(document().docUntitled);
    EXPECT_TRUE(isDocModified(document()));
}

TEST_F(FileCommandsTest, SaveAsAsksBeforeReplacingTheFileTheAddedExtensionNames)
{
    const QString existing = folder_.filePath("mine.dat");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    modify();
    // The program's own save dialog, where the user types the name without ".dat".
    FileCommands withDialog(&window(), context(), [] {});
    // The file dialog asks itself about replacing the file it names; the
    // program asks nothing more.
    ScriptedPrompts boxes(window());
    // typed shows that the file dialog actually appeared; questions collects each replace question
    // it raised.
    bool typed = false;
    QStringList questions;
    QPointer<QFileDialog> files;
    // With EveryWindow the handler runs for each modal window: first the file dialog, then its
    // question about replacing the file.
    NextWindow driver(
        [&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                questions << box->text();
                // No refuses to replace the file; the reject is queued so that it reaches the file
                // dialog after the question box has closed.
                box->button(QMessageBox::No)->click();
                // The dialog stays for another name; the user gives up.
                QMetaObject::invokeMethod(files, &QDialog::reject, Qt::QueuedConnection);
                return;
            }
            files = qobject_cast<QFileDialog*>(modal);
            ASSERT_FALSE(files.isNull());
            typed = true;
            auto* name = files->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            // The name is typed without ".dat", so the question can only come from the dialog
            // noticing that mine.dat already exists.
            name->setText(folder_.filePath("mine"));
            QTest::keyClick(name, Qt::Key_Return);
        },
        nullptr, NextWindow::EveryWindow);
    // The user gave up, so saveAs reports failure and the existing file keeps its content.
    EXPECT_FALSE(withDialog.saveAs());
    EXPECT_TRUE(typed);
    EXPECT_EQ(questions.size(), 1) << questions.join(" | ").toStdString();
    // The program's own boxes stay empty: the only replace question came from the file dialog.
    EXPECT_TRUE(boxes.seen().empty());
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("kept"));
    EXPECT_TRUE(document().docUntitled);
    EXPECT_TRUE(isDocModified(document()));
}

TEST_F(FileCommandsTest, ReadFromRadioAsksAboutChangesFirst)
{
    modify();
    // The demo radio's port name makes the read go to DemoRadio.
    document().comPortName = std::string(DemoRadio::kPortName);
    ScriptedPrompts boxes(window());
    boxes.answer(QMessageBox::Cancel);
    trigger("mnuProRead");
    EXPECT_EQ(boxes.texts(), QStringList({ unsavedQuestion() }));

    // No goes on to the read itself, whose prompt is cancelled here.
    boxes.answer(QMessageBox::No);
    // The second answer cancels the read's own prompt, the one starting with the text with id
    // 10004.
    boxes.answer(QMessageBox::Cancel);
    trigger("mnuProRead");
    // Three boxes: the Cancel from the first trigger, then this trigger's unsaved-changes question
    // and the read's prompt.
    ASSERT_EQ(boxes.seen().size(), 3U);
    EXPECT_EQ(boxes.texts().at(1), unsavedQuestion());
    EXPECT_TRUE(boxes.texts().at(2).startsWith(langText(context().texts, 10004)));
    EXPECT_TRUE(isDocModified(document()));
}

} // namespace
