// SPDX-License-Identifier: MIT
#include "ui/commands/radio_commands.h"

#include "codec/radio_image.h"
#include "files/backup_store.h"
#include "files/doc_file.h"
#include "files/transfer_settings.h"
#include "link/demo_radio.h"
#include "support/qstring_print.h"
#include "ui/dialogs/progress_dialog.h"
#include "ui/radio_commands_support.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace
{

using Button = QMessageBox::StandardButton;

// Fixture for radio reads and writes. It uses a RadioContext whose DemoRadio is created on first
// use, keeps backups in the standard folder on disk, and offers helpers to set the transfer
// options, build expected message texts and press Cancel from the event loop.
class SafeTransfer : public ::testing::Test
{
protected:
    SafeTransfer()
    {
        // Backups are files in a folder that all tests share. Emptying it first lets each test
        // count only the backups it made itself.
        QDir(QString::fromStdString(BackupStore::standardFolder())).removeRecursively();
        document().comPortName = "demo";
        // By default each test runs with the change list shown and the write verified; tests that
        // need otherwise call settings again.
        settings(true, true);
    }

    void settings(bool showChanges, bool verify)
    {
        // The aggregate takes verify before showChanges, the reverse of this helper's parameter
        // order. The first value, 100, is passed through unchanged.
        TransferSettings { 100, verify, showChanges }.writeTo(rc.context.setup);
    }
    Document& document() { return rc.context.document; }
    QString text(int id) const { return QString::fromStdString(rc.text(id)); }
    // A prompt is shown as its own text, then CRLF, then text 10006.
    QString prompt(int id) const { return text(id) + "\r\n" + text(10006); }
    // Creates the DemoRadio on the first call and returns the same radio afterwards. An answer
    // filter set before a transfer therefore acts on the radio that transfer talks to.
    SimulatedRadio& demo()
    {
        if (!rc.context.demoRadio)
            rc.context.demoRadio = std::make_shared<DemoRadio>();
        return rc.context.demoRadio->radio();
    }
    static std::vector<BackupEntry> backups()
    {
        // Lists the folder again on each call, so counts taken after a transfer include what it
        // stored.
        return BackupStore(BackupStore::standardFolder()).list();
    }
    // Presses Cancel of the progress window from the event loop, as a user would.
    static void pressCancelSoon()
    {
        // The click is queued with a zero delay instead of made inside the answer filter. It runs
        // once the event loop turns, and only if a ProgressDialog is then the active modal window;
        // otherwise it does nothing.
        QTimer::singleShot(0, [] {
            if (auto* window = qobject_cast<ProgressDialog*>(QApplication::activeModalWidget()))
                window->cancelButton()->click();
        });
    }

    RadioContext rc;
};

} // namespace

TEST_F(SafeTransfer, ReadKeepsTheImageAndTheDocumentAsABackup)
{
    document().docPath = "/somewhere/club.dat";
    document().docUntitled = false;
    // The two Ok answers are for the start prompt (10004) and the closing message (2004).
    ModalAnswerer answerer(rc.window, { Button::Ok, Button::Ok });
    ASSERT_TRUE(readFromRadio(&rc.window, rc.context));
    EXPECT_EQ(answerer.texts, (QStringList { prompt(10004), text(2004) }));
    const std::vector<BackupEntry> kept = backups();
    ASSERT_EQ(kept.size(), 1u);
    // The backup records the document's path and channel count as they stood after the read.
    EXPECT_EQ(kept[0].info.openFile, "/somewhere/club.dat");
    EXPECT_EQ(kept[0].info.channelCount, document().channels.count());
    QFile image(QString::fromStdString(kept[0].imagePath));
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    const QByteArray bytes = image.readAll();
    const auto memory = demo().memory().bytes();
    // The image file is compared with the radio's memory from kFirstTransferred on; bytes before
    // that offset are not compared.
    EXPECT_EQ(bytes.mid(RadioImage::kFirstTransferred),
        QByteArray(reinterpret_cast<const char*>(memory.data()), RadioImage::kSize)
            .mid(RadioImage::kFirstTransferred));
    Document saved;
    saved.resetToBuiltInDefaults();
    // The backed-up document is opened into a fresh document reset to defaults, and its channels
    // must match the ones read.
    ASSERT_TRUE(openDocFile(saved, kept[0].dataPath, saved.radio.RadioId).ok);
    EXPECT_EQ(saved.channels, document().channels);
}

TEST_F(SafeTransfer, ReadWhoseBackupCannotBeWrittenStillSucceedsAndSaysWhy)
{
    const QString folder = QString::fromStdString(BackupStore::standardFolder());
    QDir().mkpath(QFileInfo(folder).path());
    // A plain file at the folder's path makes the backup folder impossible to create.
    QFile blocker(folder); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ModalAnswerer answerer(rc.window, { Button::Ok, Button::Ok, Button::Ok });
    EXPECT_TRUE(readFromRadio(&rc.window, rc.context));
    // Three messages appear: the start prompt, a backup error starting with text 10239, and the
    // usual closing text. The read still returns true and sets the radio id.
    ASSERT_EQ(answerer.texts.size(), 3);
    EXPECT_TRUE(answerer.texts[1].startsWith(text(10239))) << answerer.texts[1].toStdString();
    EXPECT_EQ(answerer.texts[2], text(2004));
    EXPECT_EQ(document().radio.RadioId, "K-517");
    // Deletes the blocking file so that later tests can create the backup folder.
    QFile::remove(folder);
}

TEST_F(SafeTransfer, CancelledReadLeavesTheDocumentAndItsState)
{
    document().docPath = "/somewhere/mine.dat";
    document().docUntitled = false;
    document().channels.removeAt(0); // an unsaved change
    const ChannelTable channels = document().channels;
    // The filter passes every answer through unchanged. It only queues a Cancel when a request
    // with the matching first three bytes arrives, so the Cancel lands while the read is running.
    demo().setAnswerFilter([](const Bytes& request, Bytes answer) {
        if (request[0] == 0x52 && request[1] == 0x08 && request[2] == 0x00)
            pressCancelSoon();
        return answer;
    });
    ModalAnswerer answerer(rc.window, { Button::Ok, Button::Ok });
    // A cancelled read returns false and reports text 10232.
    EXPECT_FALSE(readFromRadio(&rc.window, rc.context));
    EXPECT_EQ(answerer.texts, (QStringList { prompt(10004), text(10232) }));
    EXPECT_EQ(document().docPath, "/somewhere/mine.dat");
    EXPECT_TRUE(isDocModified(document()));
    EXPECT_EQ(document().channels, channels);
    // The document's path, unsaved state and channels are all left as they were, and no backup is
    // made.
    EXPECT_TRUE(backups().empty());
}

TEST_F(SafeTransfer, CancelledWriteIsConfirmedAndStopsBetweenFrames)
{
    // Neither the change list nor the verify step is shown, so the three answers are for the start
    // prompt, the cancel confirmation and the result.
    settings(false, false);
    // From the Cancel on, the radio takes its time over the block on its
    // way, so the write cannot end before the user has confirmed.
    auto stalled = std::make_shared<bool>(false);
    demo().setAnswerFilter([stalled](const Bytes& request, Bytes answer) {
        if (request[0] == 0x57 && request[1] == 0x08 && request[2] == 0x00 && !*stalled) {
            *stalled = true;
            pressCancelSoon();
        }
        return *stalled ? Bytes {} : answer;
    });
    // Yes confirms the cancel (text 10233), and the write then reports text 10234.
    ModalAnswerer answerer(rc.window, { Button::Ok, Button::Yes, Button::Ok });
    writeToRadio(&rc.window, rc.context);
    ASSERT_EQ(answerer.texts.size(), 3);
    EXPECT_EQ(answerer.texts[1], text(10233));
    EXPECT_EQ(answerer.texts[2], text(10234));
    EXPECT_GT(demo().blocksWritten(), 0);
    // Some blocks were written and the count is below 200, so the write stopped partway through.
    EXPECT_LT(demo().blocksWritten(), 200);
}

TEST_F(SafeTransfer, WriteShowsTheChangesAgainstTheLastReadThenVerifies)
{
    {
        ModalAnswerer reading(rc.window, { Button::Ok, Button::Ok });
        // The read gives the write something to compare against. The ModalAnswerer is scoped so
        // that the write's messages are collected apart.
        ASSERT_TRUE(readFromRadio(&rc.window, rc.context));
    }
    FreData& call = document().channels.at(*document().channels.find(1));
    call.Name = "NEWNAME ";
    const Document before = document();
    ModalAnswerer answerer(rc.window, { Button::Ok, Button::Ok, Button::Ok, Button::Ok });
    writeToRadio(&rc.window, rc.context);
    ASSERT_EQ(answerer.texts.size(), 4) << answerer.texts.join(" / ").toStdString();
    // The first message starts with text 10217 and comes with a change list in which the trailing
    // space of "NEWNAME " does not appear.
    EXPECT_TRUE(answerer.texts[0].startsWith(text(10217))) << answerer.texts[0].toStdString();
    EXPECT_TRUE(answerer.changes.contains("|" + text(1118) + "|2M CALL|NEWNAME"))
        << answerer.changes.join("\n").toStdString();
    EXPECT_EQ(answerer.texts[1], prompt(10005));
    // With verify on, the write prompt (10005) is followed by the verify prompt (10235) and its
    // result (10236).
    EXPECT_EQ(answerer.texts[2], prompt(10235));
    EXPECT_EQ(answerer.texts[3], text(10236));
    EXPECT_EQ(backups().size(), 2u) << "the read-back is kept like any read";
    EXPECT_EQ(document().channels, before.channels) << "the document is not changed";
}

TEST_F(SafeTransfer, VerifyNamesTheChannelTheRadioStoredWrongly)
{
    settings(false, true);
    SimulatedRadio& radio = demo();
    // After each matching write request, memory byte 0x10 is overwritten with request[4] XOR 0x03.
    // This flips the two lowest bits, so the stored byte always differs from the sent one.
    radio.setAnswerFilter([&radio](const Bytes& request, Bytes answer) {
        if (request[0] == 0x57 && request[1] == 0x00 && request[2] == 0x10)
            radio.memory().set(0x10, static_cast<uint8_t>(request[4] ^ 0x03));
        return answer;
    });
    ModalAnswerer answerer(rc.window, { Button::Ok, Button::Ok, Button::Ok });
    writeToRadio(&rc.window, rc.context);
    ASSERT_EQ(answerer.texts.size(), 3) << answerer.texts.join(" / ").toStdString();
    EXPECT_EQ(answerer.texts[2], text(10237));
    ASSERT_FALSE(answerer.changes.isEmpty());
    // The verify report lists the difference under channel 1: text 10222, then " 1|".
    EXPECT_TRUE(answerer.changes.front().startsWith(text(10222) + " 1|"))
        << answerer.changes.front().toStdString();
    // The verify read-back is kept as a backup; there was no earlier read.
    EXPECT_EQ(backups().size(), 1u);
}

TEST_F(SafeTransfer, WithoutAnEarlierReadTheDialogSaysSoAndCancelWritesNothing)
{
    // Creates the radio before taking the snapshot, so the comparison below checks the same
    // memory.
    demo();
    const RadioImage untouched = demo().memory();
    ModalAnswerer answerer(rc.window, { Button::Cancel });
    writeToRadio(&rc.window, rc.context);
    // With no earlier read, the first message is text 10218, and Cancel there stops before any
    // frame reaches the radio.
    EXPECT_EQ(answerer.texts, QStringList { text(10218) });
    EXPECT_EQ(demo().memory(), untouched);
    EXPECT_EQ(demo().framesReceived(), 0);
}

struct VerifyCancelCase {
    const char* name;
    // True cancels at the verify prompt. False presses Cancel in the progress window once the
    // verify read sends a matching request.
    bool atThePrompt; // else in the progress window
};

// Makes gtest print a case by its name.
void PrintTo(const VerifyCancelCase& c, std::ostream* out)
{
    *out << c.name;
}

class VerifyCancel : public SafeTransfer, public ::testing::WithParamInterface<VerifyCancelCase>
{
};

TEST_P(VerifyCancel, IsSaidToBeCancelledNotFailed)
{
    settings(false, true);
    if (!GetParam().atThePrompt) {
        demo().setAnswerFilter([](const Bytes& request, Bytes answer) {
            if (request[0] == 0x52 && request[1] == 0x08 && request[2] == 0x00)
                pressCancelSoon();
            return answer;
        });
    }
    ModalAnswerer answerer(rc.window,
        { Button::Ok, GetParam().atThePrompt ? Button::Cancel : Button::Ok, Button::Ok });
    writeToRadio(&rc.window, rc.context);
    ASSERT_EQ(answerer.texts.size(), 3) << answerer.texts.join(" / ").toStdString();
    // The prompt says once what to do.
    EXPECT_EQ(answerer.texts[1], prompt(10235));
    EXPECT_EQ(answerer.texts[1].count("click OK"), 1) << answerer.texts[1].toStdString();
    // Both ways end with text 10444.
    EXPECT_EQ(answerer.texts[2], text(10444));
}

INSTANTIATE_TEST_SUITE_P(SafeTransfer, VerifyCancel,
    ::testing::Values(
        VerifyCancelCase { "at_the_prompt", true }, VerifyCancelCase { "while_reading", false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SafeTransfer, ChangesBeforeAWriteAreThoseSinceTheLastWriteOrRead)
{
    {
        ModalAnswerer reading(rc.window, { Button::Ok, Button::Ok });
        ASSERT_TRUE(readFromRadio(&rc.window, rc.context));
    }
    FreData& call = document().channels.at(*document().channels.find(1));
    call.Name = "NEWNAME ";
    {
        // Write, then cancel the check of it: no read-back is kept.
        ModalAnswerer writing(rc.window, { Button::Ok, Button::Ok, Button::Cancel, Button::Ok });
        writeToRadio(&rc.window, rc.context);
        ASSERT_EQ(writing.texts.size(), 4) << writing.texts.join(" / ").toStdString();
        ASSERT_EQ(backups().size(), 1u);
    }
    {
        ModalAnswerer again(rc.window, { Button::Cancel });
        writeToRadio(&rc.window, rc.context);
        ASSERT_FALSE(again.texts.isEmpty());
        // The next write compares against the last write, so there is no change: the message
        // starts with 10445, ends with 10219, and the change list is empty.
        EXPECT_TRUE(again.texts[0].startsWith(text(10445))) << again.texts[0].toStdString();
        EXPECT_TRUE(again.texts[0].endsWith(text(10219))) << again.texts[0].toStdString();
        EXPECT_TRUE(again.changes.isEmpty()) << again.changes.join("\n").toStdString();
    }
    // A later read is newer than the write.
    {
        ModalAnswerer reading(rc.window, { Button::Ok, Button::Ok });
        ASSERT_TRUE(readFromRadio(&rc.window, rc.context));
    }
    document().channels.at(*document().channels.find(1)).Name = "OTHER   ";
    ModalAnswerer afterRead(rc.window, { Button::Cancel });
    writeToRadio(&rc.window, rc.context);
    ASSERT_FALSE(afterRead.texts.isEmpty());
    // The later read becomes the baseline again, so the list shows NEWNAME changed to OTHER.
    EXPECT_TRUE(afterRead.texts[0].startsWith(text(10217))) << afterRead.texts[0].toStdString();
    EXPECT_TRUE(afterRead.changes.contains("|" + text(1118) + "|NEWNAME|OTHER"))
        << afterRead.changes.join("\n").toStdString();
}
