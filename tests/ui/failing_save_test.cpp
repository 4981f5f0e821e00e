// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "support/failing_disk.h"

#include "ui/commands/channel_exchange_commands.h"
#include "ui/commands/file_commands.h"

#include <QFile>

namespace
{

// Checks that every window save or export fails cleanly when the disk fails, for each pairing of a
// disk failure with one of four menu commands. A failed write must show a warning that carries the
// system's reason, leave the earlier target file unchanged and add no folder entries; for Save and
// Save As the document must also stay modified. The fixture points the save-path choosers of both
// command objects at target_ and silences the exchange report. A test then only sets target_ and
// triggers an action, with FailingFolder armed just around that action.
enum class WindowSave { Save, SaveAs, ExportCsv, ExportPdf };

// Gives each save kind the text used both by PrintTo and in the generated test names; the empty
// string is reached only for a value outside the four enumerators.
const char* windowSaveName(WindowSave save)
{
    switch (save) {
    case WindowSave::Save:
        return "Save";
    case WindowSave::SaveAs:
        return "SaveAs";
    case WindowSave::ExportCsv:
        return "ExportCsv";
    case WindowSave::ExportPdf:
        return "ExportPdf";
    }
    return "";
}

// gtest finds this overload by argument-dependent lookup, so a failing case prints its parameter
// as a name such as "SaveAs" instead of raw bytes.
void PrintTo(WindowSave save, std::ostream* out)
{
    *out << windowSaveName(save);
}

// Returns an empty array for a missing file as well as an unreadable one, which is why the test
// asserts the earlier content is non-empty before comparing against it.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FailingWindowSave : public MainWindowTest,
                          public ::testing::WithParamInterface<std::tuple<DiskFailure, WindowSave>>
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        openWindow();
        // The lambdas capture this and read target_ only when called, so target_ can still be set
        // in the test body after SetUp.
        window().fileCommands().chooseSavePath
            = [this](QWidget*, const QString&, const QString&) { return target_; };
        window().exchangeCommands().chooseSavePath
            = [this](QWidget*, const QString&, const QString&, const QString&) { return target_; };
        // The report is replaced by a no-op so an export shows nothing beyond the prompts
        // ScriptedPrompts records.
        window().exchangeCommands().showReport = [](QWidget*, const QString&, const QString&) {};
    }
    // Actions are found by their object name among the window's children.
    void trigger(const char* item) { window().findChild<QAction*>(item)->trigger(); }

    QString target_;
};

TEST_P(FailingWindowSave, ShowsTheSystemsReasonAndKeepsTheOlderFile)
{
    const auto [failure, save] = GetParam();
    FailingFolder disk(failure);
    // Failures this system cannot simulate skip the case, and the skip message gives the reason.
    if (!disk.unavailable().empty())
        GTEST_SKIP() << disk.unavailable();
    target_ = disk.path(QStringLiteral("target.dat")); // Save As adds no extension then
    addChannel(5, 145.5);
    // Plain Save needs a document that already has a path, so Save As names it at target_ while
    // the disk is still unarmed, and a second channel then makes a change to save.
    if (save == WindowSave::Save) {
        trigger("mnuFileSaveAs"); // the document gets its name while the disk has room
        addChannel(6, 145.6);
    } else {
        // The other kinds find a file already at the target, which must survive the failed write.
        QFile older(target_);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("the user's older file");
    }
    const QByteArray before = contentOf(target_);
    ASSERT_FALSE(before.isEmpty());
    // This listing is compared after the failure to catch a temporary file left in the folder.
    const QStringList entries = disk.entries();

    ScriptedPrompts boxes(window());
    if (save == WindowSave::Save)
        boxes.answer(QMessageBox::Ok); // Save asks first; OK goes ahead
    // Arming only here lets the setup writes above succeed.
    disk.arm();
    switch (save) {
    case WindowSave::Save:
        trigger("mnuFileSave");
        break;
    case WindowSave::SaveAs:
        trigger("mnuFileSaveAs");
        break;
    case WindowSave::ExportCsv:
        trigger("mnuFileExportCsv");
        break;
    case WindowSave::ExportPdf:
        trigger("mnuFileExportPdf");
        break;
    }
    disk.disarm();

    ASSERT_FALSE(boxes.seen().empty()) << "a failed save was silent";
    // The last prompt is the one checked because Save first records its confirmation question.
    const QString shown = boxes.seen().back().text;
    EXPECT_TRUE(shown.contains(QString::fromLatin1(disk.reason()))) << shown.toStdString();
    EXPECT_EQ(boxes.seen().back().icon, QMessageBox::Warning);
    EXPECT_EQ(contentOf(target_), before);
    EXPECT_EQ(disk.entries(), entries) << "a temporary file was left behind";
    // Only the two document saves are checked for the modified flag.
    if (save == WindowSave::Save || save == WindowSave::SaveAs) {
        EXPECT_TRUE(isDocModified(document())) << "a failed save marked the document saved";
    }
}

// Two failures times four save kinds gives eight cases, each named from diskFailureName and
// windowSaveName joined by an underscore.
INSTANTIATE_TEST_SUITE_P(EverySave, FailingWindowSave,
    ::testing::Combine(::testing::Values(DiskFailure::FullDisk, DiskFailure::FileSizeLimit),
        ::testing::Values(
            WindowSave::Save, WindowSave::SaveAs, WindowSave::ExportCsv, WindowSave::ExportPdf)),
    [](const auto& info) {
        return std::string(diskFailureName(std::get<0>(info.param))) + "_"
            + windowSaveName(std::get<1>(info.param));
    });

} // namespace
