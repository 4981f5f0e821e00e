// SPDX-License-Identifier: MIT
#include "ui/commands/radio_commands.h"

#include "files/backup_store.h"
#include "files/transfer_settings.h"
#include "link/demo_radio.h"
#include "main_window_fixture.h"
#include "support/next_window.h"
#include "support/qstring_print.h"
#include "support/scripted_prompts.h"
#include "ui/dialogs/changes_dialog.h"
#include "ui/radio_commands_support.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

namespace
{

enum class Flaw { None, Warning, Error };

// What the list before the write showed, and whether the write was sent.
struct SeenBeforeWrite {
    bool shown = false;
    QStringList problems; // channel and field of each
    bool writeEnabled = false;
    bool acceptBox = false;
    bool showNextTimeTicked = false;
};

class WriteProblems : public ::testing::Test
{
protected:
    WriteProblems()
    {
        QDir(QString::fromStdString(BackupStore::standardFolder())).removeRecursively();
        rc.context.document.comPortName = "demo";
        rc.context.demoRadio = std::make_shared<DemoRadio>();
        // No problem but the one a test adds: every offset switched off.
        for (FreData& record : rc.context.document.channels.inUse())
            record.OffsetSwitch = 1;
    }

    void settings(bool showChanges)
    {
        TransferSettings { 100, false, showChanges }.writeTo(rc.context.setup);
    }
    bool showChangesSetting() const
    {
        return TransferSettings::readFrom(rc.context.setup).showChangesBeforeWrite;
    }
    SimulatedRadio& demo() { return rc.context.demoRadio->radio(); }

    // Channel 40 with squelch type T-Tone: without an encode tone it is an
    // error; as a repeater sending a tone with the squelch Off, a warning.
    void addChannel(Flaw flaw)
    {
        FreData record;
        record.ChNo = 40;
        record.Used = 1;
        record.FreRx = 145.6;
        record.Shift = 0.6;
        record.OffsetSwitch = 0;
        record.DUP = static_cast<int16_t>(Dup::Minus);
        record.EnCTCSS = 9;
        if (flaw == Flaw::Error) {
            record.SQLType = static_cast<int16_t>(SquelchType::TTone);
            record.EnCTCSS = 0;
            record.DeCTCSS = 9;
        }
        rc.context.document.channels.append(record);
    }

    // Writes, answering the list before the write (when it comes) by
    // `answer` after noting what it showed, and every prompt with OK.
    SeenBeforeWrite write(const std::function<void(ChangesDialog&)>& answer)
    {
        SeenBeforeWrite seen;
        ScriptedPrompts boxes(rc.window);
        boxes.answer(QMessageBox::Ok); // connect the cable, then OK
        NextWindow list([&](QWidget* modal) {
            auto* dialog = qobject_cast<ChangesDialog*>(modal);
            if (dialog == nullptr)
                return;
            seen.shown = true;
            if (QTreeWidget* tree = dialog->problemsTree()) {
                for (int row = 0; row < tree->topLevelItemCount(); ++row)
                    seen.problems << tree->topLevelItem(row)->text(1) + "|"
                            + tree->topLevelItem(row)->text(2);
            }
            seen.writeEnabled = dialog->findChild<QPushButton*>("CommandWrite")->isEnabled();
            seen.acceptBox = dialog->acceptErrorsBox() != nullptr;
            seen.showNextTimeTicked = dialog->showNextTimeBox()->isChecked();
            answer(*dialog);
        });
        writeToRadio(&rc.window, rc.context);
        return seen;
    }

    static void pressWrite(ChangesDialog& dialog)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>("CommandWrite"), Qt::LeftButton);
    }
    static void acceptAndWrite(ChangesDialog& dialog)
    {
        if (QCheckBox* accept = dialog.acceptErrorsBox())
            QTest::keyClick(accept, Qt::Key_Space);
        pressWrite(dialog);
    }

    RadioContext rc;
};

TEST_F(WriteProblems, AnErrorOpensTheListAndCancelWritesNothingAndKeepsTheSetting)
{
    settings(false);
    addChannel(Flaw::Error);
    const SeenBeforeWrite seen = write([](ChangesDialog& dialog) {
        // Write stays unavailable until the errors are accepted.
        QTest::mouseClick(dialog.findChild<QPushButton*>("CommandWrite"), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        QTest::mouseClick(dialog.findChild<QPushButton*>("CommandCancel"), Qt::LeftButton);
    });
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.problems, QStringList { "40|" + QString::fromStdString(rc.text(1106)) });
    EXPECT_FALSE(seen.writeEnabled);
    EXPECT_TRUE(seen.acceptBox);
    EXPECT_FALSE(seen.showNextTimeTicked) << "the list is not asked for at every write";
    EXPECT_EQ(demo().framesReceived(), 0);
    EXPECT_FALSE(showChangesSetting());
}

struct WriteCase {
    const char* name;
    bool showChanges;
    Flaw flaw;
    bool listShown;
    bool acceptBox;
};

void PrintTo(const WriteCase& c, std::ostream* out)
{
    *out << c.name;
}

class WriteWithProblems : public WriteProblems, public ::testing::WithParamInterface<WriteCase>
{
};

// Only errors stop a write, and only until they are accepted; the setting
// that asks for the list at every write stays as the user left it.
TEST_P(WriteWithProblems, GoesOnceErrorsAreAccepted)
{
    const WriteCase& c = GetParam();
    settings(c.showChanges);
    addChannel(c.flaw);
    const SeenBeforeWrite seen = write(acceptAndWrite);
    EXPECT_EQ(seen.shown, c.listShown);
    EXPECT_EQ(seen.acceptBox, c.acceptBox);
    if (seen.shown) {
        EXPECT_EQ(seen.problems.size(), c.flaw == Flaw::None ? 0 : 1);
        EXPECT_EQ(seen.writeEnabled, !c.acceptBox);
        EXPECT_EQ(seen.showNextTimeTicked, c.showChanges);
    }
    EXPECT_GT(demo().framesReceived(), 0);
    EXPECT_EQ(showChangesSetting(), c.showChanges);
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteWithProblems,
    ::testing::Values(WriteCase { "ErrorWithoutTheList", false, Flaw::Error, true, true },
        WriteCase { "ErrorWithTheList", true, Flaw::Error, true, true },
        WriteCase { "WarningWithoutTheList", false, Flaw::Warning, false, false },
        WriteCase { "WarningWithTheList", true, Flaw::Warning, true, false },
        WriteCase { "NothingWithoutTheList", false, Flaw::None, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
