// SPDX-License-Identifier: MIT
#include "files/doc_file.h"
#include "files/language_texts.h"
#include "files/program_context.h"
#include "model/document.h"
#include "support/next_window.h"
#include "support/qstring_print.h"
#include "support/scripted_prompts.h"
#include "support/text_box_clipboard.h"
#include "ui/commands/dialog_commands.h"
#include "ui/common/filtered_line_edit.h"
#include "ui/dialogs/dtmf_dialog.h"
#include "ui/dialogs/set_mode_dialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// Fixture for SetModeDialog. It loads a few language texts from inline text and marks a default
// document as saved, so isDocModified only reports what the dialog did.
class SetModeDialogTest : public ::testing::Test
{
protected:
    SetModeDialogTest()
    {
        // Only ids 101, 102, 1701 and 8900 are defined here; every other caption checked below
        // comes from fixed texts.
        texts.loadFromText("[OTHER]\n101=OK\n102=Cancel\n1701=Set Mode\n8900=Programmer\n");
        document.resetToBuiltInDefaults();
        takeSavedDoc(document);
    }

    // A missing widget is recorded as a failure with its name, and null is returned; the test
    // keeps running.
    template <typename T> T* child(QWidget& dialog, const QString& name)
    {
        T* widget = dialog.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QComboBox* list(QWidget& dialog, int number)
    {
        // The lists are named "Combo1_" followed by their number.
        return child<QComboBox>(dialog, QStringLiteral("Combo1_%1").arg(number));
    }
    static QStringList itemsOf(const QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    static void pick(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text);
        // A fatal assertion in a void helper returns from the helper only. On a missing text the
        // combo is left unchanged and the test goes on.
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }

    LanguageTexts texts;
    Document document;
};

void keepOnly(ChannelTable& channels, std::initializer_list<int> numbers)
{
    // Replaces all channels with default channels at 145.0 for the given numbers, so tests choose
    // exactly which PMS limits exist.
    channels.clear();
    for (int number : numbers)
        channels.appendDefault(number, 145.0);
}

TEST_F(SetModeDialogTest, VfoScanOffersOnlyThePmsPairsWhoseLimitsBothExist)
{
    keepOnly(document.channels, { 1, 203, 204, 209 }); // L2, U2, L5
    document.head.Option.ScanRange = 9; // "PMS -5": U5 is missing
    SetModeDialog dialog(document, texts);
    QComboBox* scan = list(dialog, 23);

    EXPECT_EQ(
        itemsOf(scan), QStringList({ "Band", "+-1MHz", "+-2MHz", "+-5MHz", "ALL", "PMS -2" }));
    EXPECT_EQ(scan->currentText(), "Band");
    EXPECT_EQ(dialog.optionEdit().ScanRange, 9) << "showing must not change the stored value";

    pick(scan, "PMS -2");
    // The full list runs Band, +-1, +-2, +-5, ALL, PMS -1, PMS -2 and so on. PMS -2 is at index 6
    // and ALL at 4, and those indexes are what gets stored.
    EXPECT_EQ(dialog.optionEdit().ScanRange, 6) << "the position in the full list is stored";
    pick(scan, "ALL");
    EXPECT_EQ(dialog.optionEdit().ScanRange, 4);
}

TEST_F(SetModeDialogTest, VfoScanShowsTheStoredRangeByItsText)
{
    keepOnly(document.channels, { 203, 204, 219, 220 });
    // Channels 203, 204, 219 and 220 make the pairs PMS -2 and PMS -10. Stored 14 is index 5 + 9,
    // so it shows PMS -10. Stored 5 (PMS -1) has no pair and shows Band, as do the out-of-range -1
    // and 15.
    const struct {
        int16_t stored;
        const char* shown;
    } cases[] = { { 2, "+-2MHz" }, { 6, "PMS -2" }, { 14, "PMS -10" }, { 5, "Band" },
        { -1, "Band" }, { 15, "Band" } };
    for (const auto& c : cases) {
        document.head.Option.ScanRange = c.stored;
        SetModeDialog dialog(document, texts);
        EXPECT_EQ(list(dialog, 23)->currentText(), c.shown) << c.stored;
    }
}

TEST_F(SetModeDialogTest, PagerPairRefusesACodeTheOtherListOfItsPairHolds)
{
    OptionData& option = document.head.Option;
    // Rx1 and Rx2 form one pair and Tx1 and Tx2 the other. Lists 18 to 21 hold them in that order.
    option.PagerRx1 = 3;
    option.PagerRx2 = 7;
    option.PagerTx1 = 10;
    option.PagerTx2 = 12;
    const struct {
        int number;
        int16_t taken; // the partner's code
        int16_t OptionData::*field;
        int16_t before;
    } cases[] = {
        { 18, 7, &OptionData::PagerRx1, 3 },
        { 19, 3, &OptionData::PagerRx2, 7 },
        { 20, 12, &OptionData::PagerTx1, 10 },
        { 21, 10, &OptionData::PagerTx2, 12 },
    };
    for (const auto& c : cases) {
        SetModeDialog dialog(document, texts);
        dialog.show();
        QComboBox* combo = list(dialog, c.number);
        ScriptedPrompts boxes(dialog);
        // Picking the partner's code brings up a warning. The list goes back to its own code, and
        // optionEdit keeps its earlier values.
        combo->setCurrentIndex(c.taken);
        ASSERT_EQ(boxes.seen().size(), 1u) << c.number;
        EXPECT_EQ(boxes.seen()[0].text, "Cannot be the same, the operation is incorrect!");
        EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Warning);
        EXPECT_EQ(combo->currentIndex(), c.before) << "the list goes back to its code";
        EXPECT_EQ(dialog.optionEdit().*c.field, c.before);
        EXPECT_EQ(dialog.optionEdit(), option) << "nothing is stored";
    }
}

TEST_F(SetModeDialogTest, PagerReceiveAndTransmitPairsAreIndependent)
{
    document.head.Option.PagerRx1 = 3;
    document.head.Option.PagerRx2 = 7;
    document.head.Option.PagerTx1 = 10;
    SetModeDialog dialog(document, texts);
    dialog.show();
    ScriptedPrompts boxes(dialog);
    // Index 10 is shown as "11 - 94.8 Hz", so each item's number is its index + 1.
    list(dialog, 18)->setCurrentIndex(10); // the transmit code, not the other receive code
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.seen().empty());
    EXPECT_EQ(dialog.optionEdit().PagerRx1, 10);
    EXPECT_EQ(list(dialog, 18)->currentText(), "11 - 94.8 Hz");
}

TEST_F(SetModeDialogTest, EqualPagerCodesOfANewDocumentLoadAndRevertWithoutAMessage)
{
    // A new document has equal receive codes. Showing them raises no warning, nor does re-picking
    // the code already shown.
    ASSERT_EQ(document.head.Option.PagerRx1, document.head.Option.PagerRx2);
    SetModeDialog dialog(document, texts);
    ScriptedPrompts boxes(dialog);
    dialog.show();
    emit list(dialog, 19)->activated(0); // picking the code already shown is no change
    list(dialog, 20)->setCurrentIndex(5);
    child<QPushButton>(dialog, "CommandCancel")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.seen().empty());
    // Cancel puts list 20 back to index 0 without closing the dialog.
    EXPECT_EQ(list(dialog, 20)->currentIndex(), 0);
    EXPECT_EQ(list(dialog, 18)->itemText(49), "50 - 254.1 Hz");
}

TEST_F(SetModeDialogTest, KeyModeShowsTheChannelListOnlyForChannel)
{
    document.head.Option.P1Mode = 2;
    document.head.Option.P2Channel = 204; // L3
    SetModeDialog dialog(document, texts);
    // Mode 2 shows P1's channel list. The other channel lists stay hidden while their modes are
    // not Channel.
    EXPECT_FALSE(list(dialog, 32)->isHidden());
    for (int number : { 33, 34, 35 })
        EXPECT_TRUE(list(dialog, number)->isHidden()) << number;

    pick(list(dialog, 26), "Channel");
    EXPECT_FALSE(list(dialog, 33)->isHidden());
    // Channel 204 is shown by its label L3.
    EXPECT_EQ(list(dialog, 33)->currentText(), "L3");
    EXPECT_EQ(dialog.optionEdit().P2Mode, 2);
    pick(list(dialog, 26), "Menu");
    EXPECT_TRUE(list(dialog, 33)->isHidden());
    EXPECT_EQ(dialog.optionEdit().P2Mode, 0);
    // Switching P2 to Menu hides the list and stores mode 0, but P2Channel keeps 204.
    EXPECT_EQ(dialog.optionEdit().P2Channel, 204);

    pick(list(dialog, 32), "U10");
    // U10 stores channel number 219.
    EXPECT_EQ(dialog.optionEdit().P1Channel, 219);
}

TEST_F(SetModeDialogTest, KeyMenuStoresTheItemCodeNotThePosition)
{
    document.head.Option.P3Menu = 40; // no item has this code
    SetModeDialog dialog(document, texts);
    QComboBox* p4Menu = list(dialog, 31);
    ASSERT_EQ(p4Menu->count(), 57);
    pick(p4Menu, "SCRAMBLE");
    // Each menu item carries its own code, which need not follow its position: SCRAMBLE stores 39
    // and PAGER--ACK stores 213.
    EXPECT_EQ(dialog.optionEdit().P4Menu, 39);
    pick(p4Menu, "PAGER--ACK");
    EXPECT_EQ(dialog.optionEdit().P4Menu, 213);

    EXPECT_EQ(list(dialog, 29)->currentText(), "None");
    // Code 40 matches no item, so list 29 shows None while 40 stays stored.
    EXPECT_EQ(dialog.optionEdit().P3Menu, 40) << "kept until the user picks an item";
    EXPECT_EQ(list(dialog, 25)->currentText(), "PAGER"); // default code 21
}

TEST_F(SetModeDialogTest, CwIdAndPasswordBoxesAdmitOnlyTheirCharacters)
{
    const struct {
        const char* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        { "Text4", "ab1", "AB1" },
        { "Text4", "a-b c!9", "ABC9" },
        { "Text4", "abcdefgh", "ABCDEF" },
        { "Text2", "12a4", "124" },
        { "Text2", "12345", "1234" },
        { "Text2", "1 2", "12" },
    };
    for (const auto& c : cases) {
        SetModeDialog dialog(document, texts);
        dialog.show();
        auto* box = child<QLineEdit>(dialog, c.box);
        box->clear();
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->text(), c.shown) << c.box << " " << c.typed;
    }
}

// True when the box shows `text` whole: putting the cursor at its end
// scrolls nothing out of sight on the left.
bool showsWhole(QLineEdit* box, const QString& text)
{
    box->setText(text);
    // Reads where the cursor is drawn at a given position. grab forces a paint, because the box
    // only scrolls its text when painted.
    const auto cursorX = [box](int position) {
        box->setCursorPosition(position);
        box->grab(); // the line edit scrolls its text when it paints
        return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    const int start = cursorX(0);
    // The cursor's travel from start to end equals the text's width only if nothing scrolled off
    // the left.
    return cursorX(static_cast<int>(text.size())) - start
        == box->fontMetrics().horizontalAdvance(text);
}

TEST_F(SetModeDialogTest, BoxesShowTheirLongestValueEvenAtTheirNarrowest)
{
    SetModeDialog dialog(document, texts);
    dialog.show();
    for (const auto& [name, longest] : { std::pair { "Text2", "8888" }, { "Text4", "WWWWWW" },
             { "Text4", "MMMMMM" }, { "Text4", "888888" } }) {
        auto* box = child<QLineEdit>(dialog, name);
        // Shrinks each box to the larger of its minimum width and minimum size hint. The values
        // tried are the widest letters and digits at full length.
        box->setFixedWidth(std::max(box->minimumWidth(), box->minimumSizeHint().width()));
        EXPECT_TRUE(showsWhole(box, longest)) << name << " " << longest;
    }
}

TEST_F(SetModeDialogTest, TextsAboveAsciiNeverReachThePassword)
{
    SetModeDialog dialog(document, texts);
    dialog.show();
    auto* box = child<QLineEdit>(dialog, "Text2");
    for (const QString& typed :
        { QStringLiteral("\u00e9"), QStringLiteral("\u20ac"), QStringLiteral("7") }) {
        // Sends key events whose text is above ASCII. The box drops them and keeps only the 7.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(box, &press);
    }
    EXPECT_EQ(box->text(), "7");
}

// Pasted text takes the box's typing rules, whichever way it is pasted.
TEST_F(SetModeDialogTest, BoxesPasteCopyAndCutThroughTheirRules)
{
    SetModeDialog dialog(document, texts);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    struct Case {
        const char* box;
        const char* clipboard;
        const char* shown;
    };
    for (const PasteRoute route :
        { PasteRoute::CtrlV, PasteRoute::ShiftInsert, PasteRoute::ContextMenu }) {
        // "1a2é34567" loses its letters and the é, leaving "1234567", which the four-digit limit
        // cuts to "1234". The same holds for Ctrl+V, Shift+Insert and the context menu.
        for (const Case& c : { Case { "Text2", "1a2\u00e934567", "1234" },
                 Case { "Text4", "ab-1 cdef", "AB1CDE" } }) {
            SCOPED_TRACE(std::string(c.box) + " by " + routeName(route));
            auto* box = child<QLineEdit>(dialog, c.box);
            box->setFocus(Qt::TabFocusReason);
            box->clear();
            QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
            ASSERT_TRUE(pasteInto(box, route));
            EXPECT_EQ(box->text(), c.shown);
        }
    }
    auto* cwId = child<QLineEdit>(dialog, "Text4");
    cwId->setFocus(Qt::TabFocusReason);
    // After the loop Text4 holds "AB1CDE". Cutting the first two characters leaves "1CDE" and puts
    // "AB" on the clipboard.
    cwId->setSelection(0, 2);
    QTest::keyClick(cwId, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "AB");
    EXPECT_EQ(cwId->text(), "1CDE");
    cwId->selectAll();
    QTest::keyClick(cwId, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "1CDE");
}

TEST_F(SetModeDialogTest, OkStoresPaddedTextsAndMarksTheDocumentModified)
{
    SetModeDialog dialog(document, texts);
    dialog.show();
    auto* cwId = child<QLineEdit>(dialog, "Text4");
    auto* password = child<QLineEdit>(dialog, "Text2");
    QTest::keyClicks(cwId, "ab1");
    QTest::keyClicks(password, "124");
    pick(list(dialog, 0), "1.5 hrs");
    child<QCheckBox>(dialog, "Check1_4")->click();
    EXPECT_FALSE(isDocModified(document)) << "the document changes only at OK";

    child<QPushButton>(dialog, "CommandOK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const OptionData& option = document.head.Option;
    // On OK the CW ID is padded with spaces to six characters and the password to four.
    EXPECT_EQ(option.CwId, "AB1   ");
    EXPECT_EQ(option.Password, "124 ");
    // "1.5 hrs" stores 3, and clicking the unchecked Check1_4 stores PriRvt 1.
    EXPECT_EQ(option.Apo, 3);
    EXPECT_EQ(option.PriRvt, 1);
    EXPECT_TRUE(isDocModified(document));
}

TEST_F(SetModeDialogTest, OkWithoutChangesLeavesTheDocumentUnmodified)
{
    document.head.Option.CwId = "AB1CD ";
    document.head.Option.Password = "12  ";
    takeSavedDoc(document);
    SetModeDialog dialog(document, texts);
    child<QPushButton>(dialog, "CommandOK")->click();
    // OK marks the document modified only when a value differs, not merely because OK was pressed.
    EXPECT_FALSE(isDocModified(document));
}

// Everything a control shows, to compare before and after.
QStringList shownValues(QWidget& dialog)
{
    QStringList values;
    // Each list shows as name=text plus " hidden" when hidden, each check box as 1 or 0, each text
    // box as its text.
    for (auto* combo : dialog.findChildren<QComboBox*>())
        values << combo->objectName() + "=" + combo->currentText()
                + (combo->isHidden() ? " hidden" : "");
    for (auto* check : dialog.findChildren<QCheckBox*>())
        values << check->objectName() + "=" + (check->isChecked() ? "1" : "0");
    for (auto* box : dialog.findChildren<QLineEdit*>())
        values << box->objectName() + "=" + box->text();
    return values;
}

TEST_F(SetModeDialogTest, CancelRestoresEveryControlAndTheDtmfMemoriesAndStaysOpen)
{
    document.head.Option.CwId = "K1ABC ";
    document.head.Option.P4Mode = 2;
    takeSavedDoc(document);
    SetModeDialog dialog(document, texts);
    dialog.show();
    const QStringList before = shownValues(dialog);

    pick(list(dialog, 9), "Off");
    pick(list(dialog, 17), "12 min");
    pick(list(dialog, 30), "Menu");
    pick(list(dialog, 27), "VOX");
    list(dialog, 21)->setCurrentIndex(8);
    child<QCheckBox>(dialog, "Check1_9")->click();
    child<QCheckBox>(dialog, "Check2")->click();
    child<QLineEdit>(dialog, "Text4")->setText("XYZ");
    {
        // Handles the DTMF dialog when it opens: it types "123" into memory 2 and confirms it.
        NextWindow dtmf([](QWidget* modal) {
            auto* frm = qobject_cast<DtmfDialog*>(modal);
            ASSERT_NE(frm, nullptr);
            frm->openEditor(2);
            QTest::keyClicks(frm->cellEditor(), "123");
            frm->findChild<QPushButton*>("CommandOK")->click();
        });
        child<QPushButton>(dialog, "Command_DTMF")->click();
        ASSERT_TRUE(dtmf.acted());
    }
    // The DTMF memory is stored padded to 16 characters.
    ASSERT_EQ(dialog.optionEdit().DtmfMem[2], "123             ");
    ASSERT_NE(shownValues(dialog), before);

    child<QPushButton>(dialog, "CommandCancel")->click();
    // Cancel puts every control and the DTMF memories back, but keeps the dialog open.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(shownValues(dialog), before);
    EXPECT_EQ(dialog.optionEdit(), document.head.Option);
    EXPECT_FALSE(isDocModified(document));
}

TEST_F(SetModeDialogTest, CloseBoxDropsTheChanges)
{
    SetModeDialog dialog(document, texts);
    dialog.show();
    pick(list(dialog, 5), "Off");
    // The close box rejects the dialog and stores nothing.
    dialog.close();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(isDocModified(document));
}

TEST_F(SetModeDialogTest, OutOfRangeValuesShowTheFirstItemAndStayStored)
{
    document.head.Option.Apo = 99;
    document.head.Option.Lamp = -3;
    document.head.Option.Vox = 2;
    SetModeDialog dialog(document, texts);
    // Out-of-range values select each list's first item, and a check box with value 2 shows
    // unchecked.
    EXPECT_EQ(list(dialog, 0)->currentText(), "Off");
    EXPECT_EQ(list(dialog, 9)->currentText(), "5 Seconds");
    EXPECT_FALSE(child<QCheckBox>(dialog, "Check1_9")->isChecked());
    // The user picks the item already shown: now it is the stored value.
    emit list(dialog, 9)->activated(0);
    child<QPushButton>(dialog, "CommandOK")->click();
    EXPECT_EQ(document.head.Option.Apo, 99);
    // Only Lamp was picked, so it becomes 0. Apo and Vox keep 99 and 2 through OK.
    EXPECT_EQ(document.head.Option.Lamp, 0);
    EXPECT_EQ(document.head.Option.Vox, 2);
}

TEST_F(SetModeDialogTest, EnterInAListACheckBoxOrATextBoxPressesOk)
{
    for (const char* name : { "list", "check", "text" }) {
        SCOPED_TRACE(name);
        document.resetToBuiltInDefaults();
        takeSavedDoc(document);
        SetModeDialog dialog(document, texts);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // A change made with the keyboard, then Enter where the focus is.
        QComboBox* first = list(dialog, 0);
        first->setFocus();
        // Down changes the first list, so OK must mark the document modified.
        QTest::keyClick(first, Qt::Key_Down);
        QWidget* target = first;
        if (name == std::string("check"))
            target = dialog.findChildren<QCheckBox*>().front();
        else if (name == std::string("text"))
            target = dialog.findChild<QLineEdit*>(QStringLiteral("Text4"));
        target->setFocus();
        ASSERT_TRUE(target->hasFocus());
        // The text box gets Enter and the others get Return; both must accept the dialog.
        QTest::keyClick(target, name == std::string("text") ? Qt::Key_Enter : Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(isDocModified(document));
    }
}

TEST_F(SetModeDialogTest, EnterOnAFocusedButtonPressesThatButton)
{
    struct Case {
        const char* button;
        bool stillOpen;
        bool modified;
        bool dtmfOpened;
    };
    for (const Case c :
        { Case { "CommandCancel", true, false, false }, Case { "Command_DTMF", true, false, true },
            Case { "CommandOK", false, true, false } }) {
        SCOPED_TRACE(c.button);
        document.resetToBuiltInDefaults();
        takeSavedDoc(document);
        SetModeDialog dialog(document, texts);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        pick(list(dialog, 5), "Off");
        auto* button = child<QPushButton>(dialog, c.button);
        button->setFocus();
        // Closes the DTMF dialog if it opens, and records whether it did.
        NextWindow dtmf([](QWidget* modal) { modal->close(); }, &dialog);
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(dialog.isVisible(), c.stillOpen);
        EXPECT_EQ(isDocModified(document), c.modified);
        EXPECT_EQ(dtmf.acted(), c.dtmfOpened);
    }
}

TEST_F(SetModeDialogTest, CaptionsComeFromTheLanguageTextsAndFixedTexts)
{
    SetModeDialog dialog(document, texts);
    // The title comes from language text 1701.
    EXPECT_EQ(dialog.windowTitle(), "Set Mode");
    // As shown: without the mark of the letter Alt takes.
    const auto shown = [this, &dialog](const char* name) {
        // Drops the & that marks the Alt letter, so the texts compare as the user sees them.
        return child<QAbstractButton>(dialog, name)->text().remove('&');
    };
    EXPECT_EQ(shown("CommandOK"), "OK");
    EXPECT_EQ(shown("CommandCancel"), "Cancel");
    // Check box captions are fixed texts and keep their trailing space.
    EXPECT_EQ(shown("Check1_4"), "Priority Revert ");
    EXPECT_EQ(shown("Check1_10"), "Weather Alert ");
    EXPECT_EQ(list(dialog, 0)->count(), 25);
    EXPECT_EQ(list(dialog, 0)->itemText(24), "12.0 hrs");
    EXPECT_EQ(list(dialog, 17)->count(), 31);
    EXPECT_EQ(list(dialog, 12)->itemText(7), "S-8");
}

TEST(SetModeCommand, OpensModallyOverItsParentAndCommitsOnOk)
{
    ProgramContext context(".", ".");
    context.document.resetToBuiltInDefaults();
    takeSavedDoc(context.document);
    QWidget mainWindow;
    mainWindow.show();
    NextWindow answer([&](QWidget* modal) {
        // The dialog opens modally with the main window as its parent.
        EXPECT_EQ(modal->parentWidget(), &mainWindow);
        modal->findChild<QComboBox*>("Combo1_15")->setCurrentIndex(0);
        modal->findChild<QPushButton*>("CommandOK")->click();
    });
    showSetModeDialog(&mainWindow, context);
    EXPECT_TRUE(answer.acted());
    // Picking index 0 in list 15 stores WfmRcv 0, and OK marks the document modified.
    EXPECT_EQ(context.document.head.Option.WfmRcv, 0);
    EXPECT_TRUE(isDocModified(context.document));
}

} // namespace
