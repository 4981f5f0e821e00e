// SPDX-License-Identifier: MIT
#include "ui/commands/radio_commands.h"

#include "codec/radio_image.h"
#include "files/doc_file.h"
#include "files/transfer_settings.h"
#include "link/demo_radio.h"
#include "link/pty_radio.h"
#include "model/messages.h"
#include "support/qstring_print.h"
#include "ui/radio_commands_support.h"

#include <gtest/gtest.h>

namespace
{

using Button = QMessageBox::StandardButton;

class RadioCommands : public ::testing::Test
{
protected:
    // Each test starts from a document whose port name is "demo" and from transfer settings
    // written into the context's setup before any command runs.
    RadioCommands()
    {
        document().comPortName = "demo";
        // The list of changes and the read-back have tests of their own.
        TransferSettings { 100, false, false }.writeTo(rc.context.setup);
    }

    Document& document() { return rc.context.document; }
    QString text(int id) const { return QString::fromStdString(rc.text(id)); }
    // The text of a confirmation box as the tests compare it: the text for `id`, a CR-LF, then
    // text 10006. For example, prompt(10004) is the first box readFromRadio shows.
    QString prompt(int id) const { return text(id) + "\r\n" + text(10006); }

    // The document as a user would notice it changed.
    struct Snapshot {
        std::string path;
        bool untitled;
        bool modified;
        std::string radioId;
        int channelCount;
        // The defaulted comparison checks all five fields, so one EXPECT_EQ against an earlier
        // snapshot fails if the path, the untitled flag, the modified state, the radio id or the
        // channel count changed.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot()
    {
        // The modified state comes from isDocModified, so it counts as a change whatever that
        // check looks at, not only one stored flag.
        return { document().docPath, document().docUntitled, isDocModified(document()),
            document().radio.RadioId, document().channels.count() };
    }

    // A demo radio whose answers the test may spoil.
    SimulatedRadio& demo()
    {
        // The demo radio is made on the first call and reused afterwards. An answer filter or
        // region code set here is therefore seen by the next read or write, and calling demo()
        // before a command lets a test copy the memory the command will later reach.
        if (!rc.context.demoRadio)
            rc.context.demoRadio = std::make_shared<DemoRadio>();
        return rc.context.demoRadio->radio();
    }

    // gtest builds a new fixture for each test, so every test gets a fresh context, window and
    // document.
    RadioContext rc;
};

} // namespace

// A read replaces the whole document, so the earlier path, id and empty channel list must all give
// way to an untitled, unmodified "new.dat" that carries the demo radio's id, channel count and
// banks.
TEST_F(RadioCommands, ReadFromTheDemoRadioReplacesTheDocument)
{
    document().docPath = "/somewhere/mine.dat";
    document().docUntitled = false;
    document().radio.RadioId = "K-999";
    document().channels.clear();
    // The box answers are taken in order: Ok to the prompt, then Ok to the closing message. The
    // texts and titles of every box shown are recorded for the checks below.
    ModalAnswerer answerer(rc.window, { Button::Ok, Button::Ok });

    EXPECT_TRUE(readFromRadio(&rc.window, rc.context));
    EXPECT_EQ(answerer.texts, (QStringList { prompt(10004), text(2004) }));
    EXPECT_TRUE(answerer.windowTitles.contains(text(10001)));
    EXPECT_EQ(document().docPath, "new.dat");
    EXPECT_TRUE(document().docUntitled);
    EXPECT_FALSE(isDocModified(document()));
    EXPECT_EQ(document().radio.RadioId, "K-517");
    const Document demoDocument = DemoRadio::demoDocument();
    EXPECT_EQ(document().channels.count(), demoDocument.channels.count());
    EXPECT_EQ(document().head.banks, demoDocument.head.banks);
}

// After Cancel the radio object exists but has received zero frames. The prompt therefore comes
// after the port is taken and before any exchange.
TEST_F(RadioCommands, CancelAtThePromptChangesNothing)
{
    const Snapshot before = snapshot();
    ModalAnswerer answerer(rc.window, { Button::Cancel });
    EXPECT_FALSE(readFromRadio(&rc.window, rc.context));
    EXPECT_EQ(answerer.texts, QStringList { prompt(10004) });
    EXPECT_EQ(snapshot(), before);
    ASSERT_TRUE(rc.context.demoRadio);
    EXPECT_EQ(rc.context.demoRadio->radio().framesReceived(), 0);
}

TEST_F(RadioCommands, FailedReadLeavesTheDocumentAsItWas)
{
    document().docPath = "/somewhere/mine.dat";
    document().docUntitled = false;
    document().radio.RadioId = "K-999"; // a read may still take a K-517 radio
    document().channels.removeAt(0); // unsaved change
    const Snapshot before = snapshot();
    // RegionCodeRead is kept so the test can show that a failed read does not overwrite it.
    const int16_t regionRead = document().radio.RegionCodeRead;
    // The radio now reports region code 2, so a read that got far enough could carry that value
    // into the document.
    demo().identification().regionCode = 2;
    // Any request whose first two bytes are 0x52 and 0x02 gets an empty answer; every other answer
    // passes through unchanged. The read fails partway through.
    demo().setAnswerFilter([](const Bytes& request, Bytes answer) {
        return request[0] == 0x52 && request[1] == 0x02 ? Bytes {} : answer;
    });
    // Three answers in order: Ok to the prompt, Cancel to the box with text 2003, then Ok to the
    // box with text 2006.
    ModalAnswerer answerer(rc.window, { Button::Ok, Button::Cancel, Button::Ok });

    EXPECT_FALSE(readFromRadio(&rc.window, rc.context));
    EXPECT_EQ(answerer.texts, (QStringList { prompt(10004), text(2003), text(2006) }));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(document().radio.RegionCodeRead, regionRead);
    // RegionCode stays 0 although the radio reported 2, so nothing from the partial read reached
    // the document.
    EXPECT_EQ(document().radio.RegionCode, 0);
}

// The single message starts with text 2002 and is longer than it, so some detail about the failed
// open follows the fixed text.
TEST_F(RadioCommands, PortThatCannotBeOpenedSaysWhy)
{
    document().comPortName = "/dev/zr-no-such-port";
    ModalAnswerer answerer(rc.window, { Button::Ok });
    EXPECT_FALSE(readFromRadio(&rc.window, rc.context));
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_TRUE(answerer.texts[0].startsWith(text(2002)));
    EXPECT_GT(answerer.texts[0].size(), text(2002).size());
}

TEST_F(RadioCommands, NoPortChosenFailsWithThePortMessage)
{
    document().comPortName.clear();
    // Each pass has its own answerer, so the one-box check holds separately for read and for
    // write.
    for (const bool reading : { true, false }) {
        ModalAnswerer answerer(rc.window, { Button::Ok });
        if (reading)
            EXPECT_FALSE(readFromRadio(&rc.window, rc.context));
        else
            writeToRadio(&rc.window, rc.context);
        ASSERT_EQ(answerer.texts.size(), 1);
        EXPECT_TRUE(answerer.texts[0].startsWith(text(2002)));
    }
    EXPECT_FALSE(rc.context.demoRadio) << "the demo radio is never taken for a missing port";
}

TEST_F(RadioCommands, WriteSendsTheDocumentToTheDemoRadio)
{
    // Channel 150 is added so the written image holds data the demo radio did not already have.
    FreData extra;
    extra.ChNo = 150;
    extra.Used = 1;
    extra.FreRx = 145.3125;
    extra.DUP = static_cast<int16_t>(Dup::Simplex);
    extra.Name = "WRITTEN ";
    document().channels.append(extra);
    const Snapshot before = snapshot();
    ModalAnswerer answerer(rc.window, { Button::Ok, Button::Ok });

    writeToRadio(&rc.window, rc.context);
    EXPECT_EQ(answerer.texts, (QStringList { prompt(10005), text(2005) }));
    EXPECT_TRUE(answerer.windowTitles.contains(text(10002)));
    // Writing must not change the document, including its modified state.
    EXPECT_EQ(snapshot(), before);

    // The expected image is built from a copy, so building it cannot change the document under
    // test. Only addresses from kFirstTransferred up to kSize are compared.
    Document copy = document();
    RadioImage expected;
    CollectingMessageSink sink;
    ASSERT_TRUE(buildImage(copy, expected, sink));
    for (int i = RadioImage::kFirstTransferred; i < RadioImage::kSize; ++i)
        ASSERT_EQ(demo().memory().at(i), expected.at(i)) << "address " << i;
}

TEST_F(RadioCommands, WriteToARadioOfAnotherRegionIsRefusedBeforeAnyBlock)
{
    document().applyRegion(1);
    // This creates the demo radio now, so its memory can be copied before the write.
    demo();
    const RadioImage untouched = demo().memory();
    ModalAnswerer answerer(rc.window, { Button::Ok, Button::Ok, Button::Ok });

    writeToRadio(&rc.window, rc.context);
    EXPECT_EQ(answerer.texts, (QStringList { prompt(10005), text(10009), text(2007) }));
    EXPECT_EQ(demo().memory(), untouched);
    // Both the unchanged memory and a zero block count are checked. Either alone could miss a
    // write that put back the same bytes.
    EXPECT_EQ(demo().blocksWritten(), 0);
}

TEST_F(RadioCommands, EncoderFailureEndsTheWriteOnceWhileTheUserReadsTheMessage)
{
    FreData broken;
    broken.ChNo = 150;
    broken.Used = 1;
    broken.FreRx = 145.3125;
    broken.Power = 3000; // does not fit its byte
    document().channels.append(broken);
    demo();
    const RadioImage untouched = demo().memory();
    // Each box stays up longer than the radio's answer is waited for. The
    // value outside its list is an error the list before the write shows
    // first; the user accepts it. A question the exchange should not ask (a
    // retry) fails the test.
    ModalAnswerer answerer(rc.window, { Button::Ok, Button::Ok, Button::Ok, Button::Ok }, 400);

    writeToRadio(&rc.window, rc.context);
    // Titles are matched, not texts, because the first box is the list of errors; mid(1) then
    // skips it.
    ASSERT_TRUE(answerer.windowTitles.contains(text(10216))) << "the error is listed first";
    // The channel and the column in the grid's words, not the encoder's name.
    EXPECT_EQ(answerer.texts.mid(1),
        (QStringList { prompt(10005), text(10703).arg("150", "Power", "3000"), text(2007) }));
    EXPECT_EQ(demo().memory(), untouched);
    EXPECT_EQ(demo().blocksWritten(), 0);
}

TEST_F(RadioCommands, AWriteCutOffHalfWaySaysTheRadioHoldsAMixedMemory)
{
    // A pseudo-terminal stands in for a radio on a real port path, so the transfer runs over a
    // file descriptor and can be cut off partway.
    PtyRadio radio;
    ASSERT_TRUE(radio.ready());
    // The link hangs up after 200 blocks, which leaves the write half done.
    radio.hangUpAfterBlocks(200);
    document().comPortName = radio.slavePath().toStdString();
    ModalAnswerer answerer(rc.window, { Button::Ok, Button::Ok });
    writeToRadio(&rc.window, rc.context);
    // On failure, all box texts are printed joined with "|" to show what was actually seen.
    ASSERT_EQ(answerer.texts.size(), 2) << answerer.texts.join("|").toStdString();
    EXPECT_TRUE(answerer.texts[1].startsWith(text(2007))) << answerer.texts[1].toStdString();
    // The failure message must end with CR-LF followed by text 10704, appended to the
    // write-failure text 2007.
    EXPECT_TRUE(answerer.texts[1].endsWith("\r\n" + text(10704)))
        << answerer.texts[1].toStdString();
}
