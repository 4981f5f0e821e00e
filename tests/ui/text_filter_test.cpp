// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "ui/common/filtered_line_edit.h"
#include "ui/common/text_filter.h"
#include "ui/dialogs/dtmf_dialog.h"
#include "ui/dialogs/set_mode_dialog.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>

namespace
{

// Every box whose text a rule limits: the grid's three text editors and the
// option dialogs' boxes. Those take no drops, so drops are tried on a plain
// line edit under the DTMF rule.
enum class Box { Receive, Offset, Name, CwId, Password, Dtmf, PlainDtmf };
// Every way text can arrive in a line edit.
enum class Route { Keys, KeyText, InputMethod, Paste, Insert, Drop, MiddleClick };

struct EntryCase {
    const char* name;
    Box box;
    Route route;
    const char* start; // the box's text before; it is all selected when not empty
    const char* arriving; // UTF-8
    const char* expected;
};

void PrintTo(const EntryCase& c, std::ostream* out)
{
    *out << c.name;
}

// Fixture for the parameterised entry cases: openBox builds the widget a Box names and keeps it in
// one of the members below so it lives for the whole test, and deliver then pushes the arriving
// text into it along one Route.
class TextEntry : public MainWindowTest, public ::testing::WithParamInterface<EntryCase>
{
protected:
    // For the three grid boxes it adds channel 1 and opens the cell's editor; for the option boxes
    // it shows a dialog and finds the box inside it. It returns nullptr only for a value outside
    // the enum, which the test catches with ASSERT_NE.
    QLineEdit* openBox(Box box)
    {
        switch (box) {
        case Box::Receive:
        case Box::Offset:
        case Box::Name: {
            const auto field = box == Box::Receive ? ChannelField::FreRx
                : box == Box::Offset               ? ChannelField::Shift
                                                   : ChannelField::Name;
            // The grid needs a row holding channel 1 (145.5 with offset 0.6) before any of its
            // cells can be edited.
            addChannel(1, 145.5, 0.6);
            openWindow();
            enterOnCell(1, gridColumnOf(field));
            // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
            // returning void and this one returns a pointer.
            EXPECT_EQ(openEditor(), textEditor(field));
            return textEditor(field);
        }
        case Box::CwId:
        case Box::Password:
            // The dialog is owned by options_, so the child box returned below stays valid after
            // openBox returns; a wrong object name yields nullptr, which the test then catches.
            options_ = std::make_unique<SetModeDialog>(document(), context().texts);
            options_->show();
            return options_->findChild<QLineEdit*>(box == Box::CwId ? "Text4" : "Text2");
        case Box::Dtmf:
            // Built over the fixture's own optionEdit_, which is declared before dtmf_ and so is
            // destroyed after it.
            dtmf_ = std::make_unique<DtmfDialog>(optionEdit_, context().texts);
            dtmf_->show();
            // Opens the editor on row 0 so that cellEditor returns a line edit that is open.
            dtmf_->openEditor(0);
            return dtmf_->cellEditor();
        case Box::PlainDtmf:
            plain_ = std::make_unique<QLineEdit>();
            // The same dtmfChar rule with a limit of 16 that the DTMF cases expect, put on a plain
            // line edit because that widget takes drops.
            attachTextFilter(plain_.get(), { dtmfChar, 16 });
            plain_->show();
            return plain_.get();
        }
        return nullptr;
    }

    // One press and release with no key code, carrying the whole string as the event's text, so a
    // string of several characters reaches the filter in a single event.
    static void sendKeyText(QLineEdit* box, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(box, &release);
    }

    static void deliver(QLineEdit* box, Route route, const QString& text)
    {
        switch (route) {
        case Route::Keys:
            for (const QChar typed : text) {
                // ASCII goes through QTest::keyClick, which sends a real key code with its text;
                // any other character can only arrive as event text.
                if (typed.unicode() < 128)
                    QTest::keyClick(box, typed.toLatin1());
                else
                    sendKeyText(box, QString(typed));
            }
            break;
        case Route::KeyText:
            sendKeyText(box, text);
            break;
        case Route::InputMethod: {
            // A commit string with no preedit, as an input method sends when it finishes
            // composing.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(box, &commit);
            break;
        }
        case Route::Paste:
            // Paste reads the global clipboard, so the text is placed there first.
            QGuiApplication::clipboard()->setText(text);
            box->paste();
            break;
        case Route::Insert:
            box->insert(text);
            break;
        case Route::Drop: {
            QMimeData data;
            data.setText(text);
            // Near the right edge and halfway down, so the drop position falls after any text in
            // the box.
            const QPoint at(box->width() - 2, box->height() / 2);
            // A drop goes to the widget that accepted the drag's entry.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
            // The same QMimeData serves both events and outlives them, since it stays on the stack
            // until the case ends.
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &drop);
            break;
        }
        case Route::MiddleClick:
            // The selection clipboard is what a middle click inserts; the test skips this route
            // where the platform has none.
            QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
            QTest::mouseClick(
                box, Qt::MiddleButton, {}, QPoint(box->width() - 2, box->height() / 2));
            break;
        }
    }

    OptionData optionEdit_;
    std::unique_ptr<SetModeDialog> options_;
    std::unique_ptr<DtmfDialog> dtmf_;
    std::unique_ptr<QLineEdit> plain_;
};

// The start text is selected so the arriving text replaces it. For example, in
// receive_paste_cut_to_nine_after_filtering, "f: 145.500 000 00 MHz" keeps only its digits and
// dot, giving "145.50000000", and the first nine characters, "145.50000", remain.
TEST_P(TextEntry, OnlyWhatTheRuleAdmitsArrives)
{
    const EntryCase& c = GetParam();
    if (c.route == Route::MiddleClick && !QGuiApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "no selection clipboard on this platform (run under X11)";
    QLineEdit* box = openBox(c.box);
    ASSERT_NE(box, nullptr);
    box->setText(QString::fromUtf8(c.start));
    if (box->text().isEmpty())
        box->end(false);
    else
        box->selectAll();
    deliver(box, c.route, QString::fromUtf8(c.arriving));
    // Keys are filtered one at a time: in receive_keys, "14-5e.5.2x" loses "-", "e", "x" and the
    // second ".", leaving "145.52".
    EXPECT_EQ(box->text().toStdString(), c.expected);
}

// Each case is named after its name field, so the name shows in the test id and in failure output.
INSTANTIATE_TEST_SUITE_P(TextFilter, TextEntry,
    ::testing::Values(
        EntryCase { "receive_keys", Box::Receive, Route::Keys, "", "14-5e.5.2x", "145.52" },
        EntryCase { "receive_refused_key_keeps_text", Box::Receive, Route::Keys, "145.50000", "e",
            "145.50000" },
        EntryCase { "receive_key_text", Box::Receive, Route::KeyText, "145.50000", "14a5", "145" },
        EntryCase {
            "receive_input_method", Box::Receive, Route::InputMethod, "", "4é3.2.1", "43.21" },
        EntryCase { "receive_paste_of_a_word_changes_nothing", Box::Receive, Route::Paste,
            "145.50000", "word", "145.50000" },
        EntryCase { "receive_paste_cut_to_nine_after_filtering", Box::Receive, Route::Paste, "",
            "f: 145.500 000 00 MHz", "145.50000" },
        EntryCase { "receive_insert", Box::Receive, Route::Insert, "", "1 2 3", "123" },
        EntryCase { "receive_middle_click_of_a_word_changes_nothing", Box::Receive,
            Route::MiddleClick, "145.50000", "word", "145.50000" },
        EntryCase {
            "offset_middle_click", Box::Offset, Route::MiddleClick, "", "-0,6.00", "0.600" },
        EntryCase { "offset_key_text", Box::Offset, Route::KeyText, "", "0.6 MHz", "0.6" },
        EntryCase { "name_keys", Box::Name, Route::Keys, "", "Zü#r_ich", "Zurich" },
        EntryCase { "name_input_method", Box::Name, Route::InputMethod, "", "Zü#r_ich", "Zurich" },
        EntryCase { "name_emoji_key_changes_nothing", Box::Name, Route::KeyText, "CQ", "😀", "CQ" },
        EntryCase {
            "name_paste_cut_to_eight", Box::Name, Route::Paste, "", "Zü#rich-Nord", "Zurich-N" },
        EntryCase { "name_middle_click", Box::Name, Route::MiddleClick, "", "q/é #1", "q/e 1" },
        EntryCase { "cw_id_input_method", Box::CwId, Route::InputMethod, "", "q/é", "Q" },
        EntryCase { "cw_id_key_text_capitalised", Box::CwId, Route::KeyText, "", "ab-1", "AB1" },
        EntryCase { "cw_id_paste", Box::CwId, Route::Paste, "", "dl1abc!x", "DL1ABC" },
        EntryCase { "cw_id_middle_click", Box::CwId, Route::MiddleClick, "", "é5q", "5Q" },
        EntryCase { "password_keys", Box::Password, Route::Keys, "", "12a4", "124" },
        EntryCase { "password_key_text", Box::Password, Route::KeyText, "", "8a8b88", "8888" },
        EntryCase { "password_paste_of_letters_changes_nothing", Box::Password, Route::Paste,
            "1234", "abcd", "1234" },
        EntryCase {
            "password_middle_click", Box::Password, Route::MiddleClick, "", "x12345", "1234" },
        EntryCase { "dtmf_keys", Box::Dtmf, Route::Keys, "", "1a#bxd-", "1A#BD-" },
        EntryCase { "dtmf_input_method", Box::Dtmf, Route::InputMethod, "", "*e# 12", "*#12" },
        EntryCase { "dtmf_insert_cut_to_sixteen", Box::Dtmf, Route::Insert, "",
            "0123456789abcd*#0123", "0123456789ABCD*#" },
        EntryCase { "dtmf_paste", Box::Dtmf, Route::Paste, "", "tel: 555 01#", "55501#" },
        EntryCase { "dtmf_middle_click", Box::Dtmf, Route::MiddleClick, "", "a_b_c", "ABC" },
        EntryCase { "drop", Box::PlainDtmf, Route::Drop, "", "tel: 555 *9", "555*9" },
        EntryCase {
            "drop_of_a_word_changes_nothing", Box::PlainDtmf, Route::Drop, "12", "xyz", "12" }),
    [](const auto& info) { return std::string(info.param.name); });

// A refused middle click followed by Return must leave channel 5 as it was: it still exists, its
// frequency is still 145.5, and its name cell still compares equal to "CQ", even though the name
// was stored padded with spaces.
TEST_F(TextEntry, AMiddleClickedWordNeverReachesTheChannel)
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "no selection clipboard on this platform (run under X11)";
    // addChannel returns the channel itself, so its Name can be set in place.
    addChannel(5, 145.5, 0.6).Name = "CQ      ";
    openWindow();
    enterOnCell(5, gridColumnOf(ChannelField::FreRx));
    QLineEdit* editor = textEditor(ChannelField::FreRx);
    deliver(editor, Route::MiddleClick, "word");
    // Return commits whatever text the filter let into the editor.
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(document().channels.find(5).has_value());
    EXPECT_DOUBLE_EQ(receiveFrequencyOf(document(), 5), 145.5);
    EXPECT_EQ(cell(5, ChannelField::Name), "CQ");
}

} // namespace
