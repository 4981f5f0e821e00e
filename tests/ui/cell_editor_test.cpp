// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "support/text_box_clipboard.h"
#include "ui/grid/channel_grid_model.h"

#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>

namespace
{

class CellEditorTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        document().channels.clear();
        addChannel(1, 145.5, 0.6);
        addChannel(2, 88.0); // broadcast: receive only
        addChannel(221, 145.0, 0.6);
        for (int number = 4; number <= 60; ++number)
            addChannel(number, 430.0 + number * 0.025);
    }
};

struct OpenCase {
    const char* name;
    // row and column are the cell Enter is pressed on; editorRow and editorColumn are where the
    // editor must land, which differ when an empty row sends the edit to the receive column.
    int row;
    int column;
    const char* editor; // object name of the editor expected, "" for none
    int editorRow; // the row the editor must cover
    int editorColumn;
};

// Lets GoogleTest print a failing case by its name instead of raw bytes.
void PrintTo(const OpenCase& c, std::ostream* out)
{
    *out << c.name;
}

class EditorOpening : public CellEditorTest, public ::testing::WithParamInterface<OpenCase>
{
};

TEST_P(EditorOpening, EnterOpensTheEditorTheCellAllows)
{
    const OpenCase& c = GetParam();
    openWindow();
    // Channel 221 is reached through the VfoA view, which is switched on before the key press.
    if (c.row > 220)
        window().showChannelView(ChannelView::VfoA, true);
    enterOnCell(c.row, c.column);
    QWidget* editor = openEditor();
    if (std::string(c.editor).empty()) {
        // The message after << is only built when the expectation fails, that is when editor is
        // not null, so objectName is never called on a null pointer.
        EXPECT_EQ(editor, nullptr) << editor->objectName().toStdString();
        return;
    }
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), c.editor);
    // Every editor must line up with its cell sideways; only line edits must match the whole
    // rectangle, since lists may reach beyond the cell's height.
    const QRect cellRect = grid().gridCellRect(c.editorRow, c.editorColumn);
    EXPECT_EQ(editor->geometry().left(), cellRect.left());
    EXPECT_EQ(editor->geometry().width(), cellRect.width());
    if (qobject_cast<QLineEdit*>(editor)) {
        EXPECT_EQ(editor->geometry(), cellRect);
    }
    EXPECT_TRUE(editor->hasFocus());
}

// Empty row 3 opens the receive editor on column 1 whichever column Enter was on; the broadcast
// channel refuses direction and tone, and the VFO row refuses name and banks.
INSTANTIATE_TEST_SUITE_P(CellEditor, EditorOpening,
    ::testing::Values(OpenCase { "receive", 1, 1, "TextFreRx", 1, 1 },
        OpenCase { "offset", 1, 2, "TextFreTx", 1, 2 },
        OpenCase { "direction", 1, 4, "Combo4", 1, 4 }, OpenCase { "name", 1, 9, "TextName", 1, 9 },
        OpenCase { "squelch", 1, 14, "Combo14", 1, 14 },
        OpenCase { "banks", 1, 15, "ListBank", 1, 15 },
        OpenCase { "empty_row_opens_receive", 3, 7, "TextFreRx", 3, 1 },
        OpenCase { "empty_row_name_opens_receive", 3, 9, "TextFreRx", 3, 1 },
        OpenCase { "broadcast_direction", 2, 4, "", 0, 0 },
        OpenCase { "broadcast_tone", 2, 5, "", 0, 0 },
        OpenCase { "broadcast_receive", 2, 1, "TextFreRx", 2, 1 },
        OpenCase { "broadcast_name", 2, 9, "TextName", 2, 9 },
        OpenCase { "broadcast_scan", 2, 11, "Combo11", 2, 11 },
        OpenCase { "broadcast_banks", 2, 15, "ListBank", 2, 15 },
        OpenCase { "vfo_offset", 221, 2, "TextFreTx", 221, 2 },
        OpenCase { "vfo_name", 221, 9, "", 0, 0 }, OpenCase { "vfo_banks", 221, 15, "", 0, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellEditorTest, MouseDoubleClickOpensAndHeadersOpenNothing)
{
    // Wide enough that empty room shows right of the last column.
    openWindow({ 1700, 600 });
    doubleClickCell(1, 2);
    ASSERT_NE(openEditor(), nullptr);
    EXPECT_EQ(openEditor()->objectName(), "TextFreTx");
    // The double click opens the editor with its whole text selected, so the "1" typed next
    // replaces it.
    EXPECT_EQ(textEditor(ChannelField::Shift)->selectedText(), "0.600");

    // A double click on the room right of the columns commits the open
    // editor and opens nothing.
    QTest::keyClicks(openEditor(), "1");
    const QPoint room(roomLeft() + 5, cellCenter(1, 1).y());
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, room);
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, room);
    EXPECT_EQ(openEditor(), nullptr);
    // The single click on the empty room committed "1", shown as "1.000".
    EXPECT_EQ(cell(1, ChannelField::Shift), "1.000");

    const int headerX = grid().horizontalHeader()->sectionViewportPosition(0) + 5;
    QTest::mouseDClick(
        grid().horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(headerX, 5));
    QTest::mouseDClick(grid().verticalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(openEditor(), nullptr);
}

TEST_F(CellEditorTest, HiddenRowsOpenNothing)
{
    // Channel 205 is in the document, yet its row is hidden, and Enter on it opens nothing.
    addChannel(205, 145.0);
    openWindow();
    enterOnCell(205, 1);
    EXPECT_EQ(openEditor(), nullptr);
}

TEST_F(CellEditorTest, ListOpensOnTheCellItemOrOnItemZero)
{
    document().channels.at(*document().channels.find(1)).DUP = 1;
    openWindow();
    enterOnCell(1, 4);
    auto* list = qobject_cast<QComboBox*>(openEditor());
    ASSERT_NE(list, nullptr);
    // DUP 1 is shown as "Minus".
    EXPECT_EQ(list->currentText(), "Minus");
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(openEditor(), nullptr);

    // A value no item stands for (from a file made elsewhere) opens on item 0.
    document().channels.at(*document().channels.find(1)).DUP = 99;
    showChangedDocument();
    enterOnCell(1, 4);
    EXPECT_EQ(qobject_cast<QComboBox*>(openEditor())->currentIndex(), 0);
    // Opening is not a choice: nothing was committed.
    EXPECT_EQ(document().channels.at(*document().channels.find(1)).DUP, 99);
}

TEST_F(CellEditorTest, BankListNearTheBottomEndsAtTheVisibleAreasBottom)
{
    // Narrow, the grid scrolls sideways and its scroll bar takes the bottom edge.
    for (const QSize size : { QSize(1500, 420), QSize(700, 420) }) {
        openWindow(size);
        // rowAt gives the zero-based model row 3 pixels above the viewport's bottom; adding 1
        // turns it into the channel row.
        const int bottomRow = grid().rowAt(grid().viewport()->height() - 3) + 1;
        // Model columns are zero-based, so column 14 is grid column 15, the banks column.
        grid().scrollTo(grid().model()->index(bottomRow - 1, 14));
        enterOnCell(bottomRow, 15);
        auto* banks = qobject_cast<QListWidget*>(openEditor());
        ASSERT_NE(banks, nullptr) << size.width();
        // The bank list is moved up until its bottom meets the viewport's bottom, so it starts
        // above the cell it edits.
        EXPECT_EQ(banks->geometry().bottom(), grid().viewport()->geometry().bottom())
            << size.width();
        EXPECT_LT(banks->geometry().top(), grid().gridCellRect(bottomRow, 15).top());
    }
}

struct FilterCase {
    const char* name;
    ChannelField field;
    const char* typed;
    const char* kept;
};

void PrintTo(const FilterCase& c, std::ostream* out)
{
    *out << c.name;
}

class KeyFilter : public CellEditorTest, public ::testing::WithParamInterface<FilterCase>
{
};

TEST_P(KeyFilter, KeepsOnlyTheCharactersTheFieldTakes)
{
    const FilterCase& c = GetParam();
    openWindow();
    enterOnCell(1, gridColumnOf(c.field));
    QLineEdit* editor = textEditor(c.field);
    ASSERT_EQ(openEditor(), editor);
    // Clearing first lets the case's kept text be compared with nothing left over.
    editor->clear();
    for (const QChar typed : QString::fromUtf8(c.typed)) {
        if (typed.unicode() < 128) {
            QTest::keyClick(editor, typed.toLatin1());
            continue;
        }
        // Characters beyond ASCII arrive as text of a key without a key code of its own.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(typed));
        QApplication::sendEvent(editor, &press);
    }
    EXPECT_EQ(editor->text(), QString::fromUtf8(c.kept));
}

// "14-5e.5.2x" keeps the digits and the first point only; a receive entry stops at nine
// characters; a name stops at eight, refuses characters such as '_', '!', '#' and '"', and folds
// accented letters to plain ones.
INSTANTIATE_TEST_SUITE_P(CellEditor, KeyFilter,
    ::testing::Values(
        FilterCase { "receive_digits_and_one_point", ChannelField::FreRx, "14-5e.5.2x", "145.52" },
        FilterCase { "receive_nine_characters", ChannelField::FreRx, "1234567890", "123456789" },
        // A decimal comma is the point; a second point after it is refused.
        FilterCase { "offset_like_receive", ChannelField::Shift, "+0,6.0", "0.60" },
        FilterCase { "receive_decimal_comma", ChannelField::FreRx, "145,525", "145.525" },
        FilterCase { "name_set", ChannelField::Name, "a-Z+*.,@", "a-Z+*.,@" },
        FilterCase { "name_set_rest", ChannelField::Name, "/;: 09", "/;: 09" },
        FilterCase { "name_refuses_others", ChannelField::Name, "A_b!#\"x", "Abx" },
        FilterCase { "name_folds_accented_letters", ChannelField::Name, "Jö_é", "Joe" },
        FilterCase { "name_eight_characters", ChannelField::Name, "ab ;:cdef", "ab ;:cde" }),
    [](const auto& info) { return std::string(info.param.name); });

struct PasteCase {
    const char* name;
    ChannelField field;
    PasteRoute route;
    const char* clipboard;
    const char* committed; // the cell's text after Enter
};

void PrintTo(const PasteCase& c, std::ostream* out)
{
    *out << c.name;
}

class EditorPaste : public CellEditorTest, public ::testing::WithParamInterface<PasteCase>
{
};

// Pasted text replaces the selected cell text through the editor's own key
// rules, and never reaches the grid's row commands.
TEST_P(EditorPaste, GoesThroughTheKeyFilter)
{
    const PasteCase& c = GetParam();
    openWindow();
    QGuiApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
    enterOnCell(4, gridColumnOf(c.field));
    QLineEdit* editor = textEditor(c.field);
    ASSERT_TRUE(editor->hasFocus());
    // pasteInto reports whether the chosen route delivered the clipboard, and routeName labels a
    // failure.
    ASSERT_TRUE(pasteInto(editor, c.route)) << routeName(c.route);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(cell(4, c.field), c.committed) << routeName(c.route);
    // freClipFilled stays false: the row clipboard was not touched by the editor's paste.
    EXPECT_FALSE(document().freClipFilled);
}

// "4 35.5x25 MHz" keeps "435.525", shown with five decimals; "5.0.5" drops the second point to
// "5.05"; the name keeps its first eight accepted characters; "1,6" reads its comma as the point.
INSTANTIATE_TEST_SUITE_P(CellEditor, EditorPaste,
    ::testing::Values(PasteCase { "receive_by_ctrl_v", ChannelField::FreRx, PasteRoute::CtrlV,
                          "4 35.5x25 MHz", "435.52500" },
        PasteCase { "offset_by_shift_insert", ChannelField::Shift, PasteRoute::ShiftInsert, "5.0.5",
            "5.050" },
        PasteCase { "name_by_context_menu", ChannelField::Name, PasteRoute::ContextMenu,
            "a_b!c-12345678", "abc-1234" },
        PasteCase { "offset_with_decimal_comma_by_ctrl_v", ChannelField::Shift, PasteRoute::CtrlV,
            "1,6", "1.600" }),
    [](const auto& info) { return std::string(info.param.name); });

// The numeric keypad's decimal key gives "," on many European layouts.
TEST_F(CellEditorTest, KeypadDecimalCommaIsTheDecimalPoint)
{
    openWindow();
    enterOnCell(4, gridColumnOf(ChannelField::FreRx));
    QLineEdit* editor = textEditor(ChannelField::FreRx);
    ASSERT_EQ(openEditor(), editor);
    editor->clear();
    QTest::keyClicks(editor, "145");
    QTest::keyClick(editor, Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClicks(editor, "525");
    // The keypad comma arrives as the decimal point.
    EXPECT_EQ(editor->text(), "145.525");
    ScriptedPrompts boxes(window()); // 145525 MHz would be moved to a band edge, with a warning
    QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(cell(4, ChannelField::FreRx), "145.52500");
    // No box appeared, so 145.525 MHz was taken as it is.
    EXPECT_TRUE(boxes.seen().empty());
}

TEST_F(CellEditorTest, TextEditorsCopyAndCutTheirText)
{
    openWindow();
    enterOnCell(1, 1);
    QLineEdit* editor = textEditor(ChannelField::FreRx);
    // Nothing was selected by hand, yet Ctrl+C copies the receive text, as the selected-text check
    // in the double-click test suggests the editor opens with its text selected.
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "145.50000");
    editor->selectAll();
    // Ctrl+Insert copies just as Ctrl+C does.
    QTest::keyClick(editor, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "145.50000");

    QTest::keyClick(editor, Qt::Key_Escape);
    enterOnCell(1, gridColumnOf(ChannelField::Name));
    QTest::keyClicks(textEditor(ChannelField::Name), "CQ DX");
    textEditor(ChannelField::Name)->selectAll();
    QTest::keyClick(textEditor(ChannelField::Name), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "CQ DX");
    EXPECT_EQ(textEditor(ChannelField::Name)->text(), "");
    // The row commands stayed out of it: nothing was copied or cut as rows.
    EXPECT_FALSE(document().freClipFilled);
    // Channel 1 is still there: the cut took only the name's text, not the row.
    EXPECT_TRUE(document().channels.find(1).has_value());
}

struct CommitCase {
    const char* name;
    int channel;
    const char* typed;
    double stored;
    // shown is the cell text after the commit, stored the frequency kept in the document.
    const char* shown;
    // warned expects exactly one warning box with text 2001, shaded expects the row drawn shaded.
    bool warned;
    bool shaded;
};

void PrintTo(const CommitCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReceiveCommit : public CellEditorTest, public ::testing::WithParamInterface<CommitCase>
{
};

TEST_P(ReceiveCommit, EnterStoresTheCompletedFrequency)
{
    const CommitCase& c = GetParam();
    openWindow();
    ScriptedPrompts boxes(window());
    enterOnCell(c.channel, 1);
    textEditor(ChannelField::FreRx)->clear();
    typeAndEnter(c.typed);
    EXPECT_EQ(openEditor(), nullptr);
    // EXPECT_DOUBLE_EQ allows for the few-ulp error of a frequency computed by snapping.
    EXPECT_DOUBLE_EQ(receiveFrequencyOf(document(), c.channel), c.stored);
    EXPECT_EQ(cell(c.channel, ChannelField::FreRx), c.shown);
    EXPECT_EQ(grid().isRowShaded(c.channel), c.shaded);
    ASSERT_EQ(boxes.seen().size(), c.warned ? 1U : 0U);
    if (c.warned) {
        EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Warning);
        EXPECT_EQ(boxes.seen()[0].text, QString::fromStdString(context().texts.text(2001)));
    }
}

// 145.003 snaps to 145.0 on 5 kHz steps while 145.0125 lies on 6.25 kHz steps and is kept; in the
// broadcast band 88.05 becomes 88.0 and the row is shaded; 300 is out of band, stored as 400 with
// a warning; channel 2 moved to 145.5 is no longer shaded.
INSTANTIATE_TEST_SUITE_P(CellEditor, ReceiveCommit,
    ::testing::Values(
        CommitCase { "snapped_to_5_khz", 5, "145.003", 145.0, "145.00000", false, false },
        CommitCase { "kept_on_6_25_khz", 5, "145.0125", 145.0125, "145.01250", false, false },
        CommitCase { "broadcast_snapped_and_shaded", 10, "88.05", 88.0, "88.00000", false, true },
        CommitCase { "out_of_band_warned", 6, "300", 400.0, "400.00000", true, false },
        CommitCase { "broadcast_left_unshaded", 2, "145.5", 145.5, "145.50000", false, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellEditorTest, NewChannelStartsWithItsBandDefaults)
{
    openWindow();
    // Channel 150 is empty, so Enter on column 6 opens the receive editor instead.
    enterOnCell(150, 6);
    ASSERT_EQ(openEditor(), textEditor(ChannelField::FreRx));
    EXPECT_EQ(grid().currentChannelRow(), 150);
    typeAndEnter("145.5");
    const RowTexts shown = channelRowTexts(document(), 150, grid().itemLists());
    // Every cell of the new row must match the texts built from the document, then the band
    // defaults are checked one by one.
    for (int column = 1; column <= 15; ++column)
        EXPECT_EQ(grid().cellText(150, column).toStdString(),
            shown[static_cast<std::size_t>(column - 1)]);
    EXPECT_EQ(cell(150, ChannelField::Shift), "0.600");
    EXPECT_EQ(cell(150, ChannelField::DUP), "Simplex");
    EXPECT_EQ(cell(150, ChannelField::EnCTCSS), "100.0");
    EXPECT_EQ(cell(150, ChannelField::DeCDCSS), "023");
    EXPECT_EQ(cell(150, ChannelField::Name), "");
}

TEST_F(CellEditorTest, ClearingChannelOneIsRefusedWithAPlainMessage)
{
    openWindow();
    ScriptedPrompts boxes(window());
    enterOnCell(1, 1);
    textEditor(ChannelField::FreRx)->clear();
    QTest::keyClick(textEditor(ChannelField::FreRx), Qt::Key_Return);
    ASSERT_EQ(boxes.seen().size(), 1U);
    // Channel 1 cannot be cleared; the box shows this plain text with no icon and the frequency
    // stays.
    EXPECT_EQ(boxes.seen()[0].text, "Must retain the 1 channels!");
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(cell(1, ChannelField::FreRx), "145.50000");
}

TEST_F(CellEditorTest, ClearingAChannelEmptiesItsRowAndBanks)
{
    // Channel 30 starts in bank 4, so clearing it must also drop that membership.
    document().head.banks.add(30, 4);
    openWindow();
    enterOnCell(30, 1);
    textEditor(ChannelField::FreRx)->clear();
    QTest::keyClick(textEditor(ChannelField::FreRx), Qt::Key_Return);
    EXPECT_FALSE(document().channels.find(30).has_value());
    EXPECT_FALSE(document().head.banks.contains(30, 4));
    EXPECT_EQ(cell(30, ChannelField::Banks), "");
    EXPECT_EQ(cell(30, ChannelField::FreRx), "");
}

TEST_F(CellEditorTest, LeavingTheCellCommitsAndScrollingDiscards)
{
    // A short window, so the grid can scroll.
    openWindow({ 1500, 400 });
    enterOnCell(4, 2);
    QTest::keyClicks(textEditor(ChannelField::Shift), "5");
    clickCell(5, 3);
    EXPECT_EQ(openEditor(), nullptr);
    // Leaving for another cell committed the typed "5".
    EXPECT_EQ(cell(4, ChannelField::Shift), "5.000");

    enterOnCell(5, 2);
    QTest::keyClicks(textEditor(ChannelField::Shift), "9");
    grid().verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(openEditor(), nullptr);
    // Scrolling threw the typed "9" away; channel 5 has no offset and still shows "0.000".
    EXPECT_EQ(cell(5, ChannelField::Shift), "0.000");
}

TEST_F(CellEditorTest, WheelScrollDiscardsAPendingFrequency)
{
    openWindow({ 1500, 400 });
    enterOnCell(4, 1);
    QTest::keyClicks(textEditor(ChannelField::FreRx), "9");
    const QPoint at = cellCenter(6, 3);
    // One notch, 120 units, downwards.
    QWheelEvent wheel(at, grid().viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid().viewport(), &wheel);
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(cell(4, ChannelField::FreRx), "430.10000");
    // With an editor open the notch only discards it; the current row stays 4.
    EXPECT_EQ(grid().currentChannelRow(), 4);
}

TEST_F(CellEditorTest, FocusElsewhereNeitherCommitsNorCloses)
{
    openWindow();
    enterOnCell(1, 9);
    QTest::keyClicks(textEditor(ChannelField::Name), "CQ");
    window().findChild<QWidget*>("Frame1")->setFocus();
    // Focus moving to another widget leaves the editor open and uncommitted.
    EXPECT_EQ(openEditor(), textEditor(ChannelField::Name));
    EXPECT_EQ(cell(1, ChannelField::Name), "");
    QTest::keyClick(textEditor(ChannelField::Name), Qt::Key_Return);
    // The stored name is padded with spaces to eight characters, while the cell shows it trimmed.
    EXPECT_EQ(document().channels.at(*document().channels.find(1)).Name, "CQ      ");
    EXPECT_EQ(cell(1, ChannelField::Name), "CQ");
}

TEST_F(CellEditorTest, ListChoicesCommitAtOnceWithTheirCompletions)
{
    openWindow();
    enterOnCell(1, 4);
    auto* direction = qobject_cast<QComboBox*>(openEditor());
    // A list choice commits at once and the list stays open as the editor.
    direction->setCurrentIndex(0); // Plus: the offset switch goes back to item 0
    // This reference keeps showing the stored record as the edits below change it.
    const FreData& record = document().channels.at(*document().channels.find(1));
    EXPECT_EQ(record.DUP, 0);
    EXPECT_EQ(record.OffsetSwitch, 0);
    EXPECT_EQ(cell(1, ChannelField::DUP), "Plus");
    EXPECT_EQ(cell(1, ChannelField::OffsetSwitch), "On");
    EXPECT_EQ(openEditor(), direction);

    enterOnCell(1, 3);
    ASSERT_EQ(openEditor()->objectName(), "Combo3");
    qobject_cast<QComboBox*>(openEditor())->setCurrentIndex(1); // switch item 1 forces Simplex
    EXPECT_EQ(record.OffsetSwitch, 1);
    EXPECT_EQ(cell(1, ChannelField::DUP), "Simplex");
}

TEST_F(CellEditorTest, BankTicksChangeMembershipAtOnce)
{
    document().head.banks.add(1, 10);
    openWindow();
    enterOnCell(1, 15);
    auto* banks = qobject_cast<QListWidget*>(openEditor());
    ASSERT_NE(banks, nullptr);
    // Bank 10 is item 9: list items are zero-based.
    EXPECT_EQ(banks->item(9)->checkState(), Qt::Checked);
    EXPECT_EQ(banks->item(0)->checkState(), Qt::Unchecked);
    banks->item(2)->setCheckState(Qt::Checked);
    EXPECT_TRUE(document().head.banks.contains(1, 3));
    // Ticking item 2 adds bank 3 at once; the cell lists the banks ascending, joined with commas.
    EXPECT_EQ(cell(1, ChannelField::Banks), "3,10");
    banks->item(9)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(cell(1, ChannelField::Banks), "3");
}

TEST_F(CellEditorTest, WheelNotchMovesTheCurrentRowOnlyWithoutModifiers)
{
    openWindow();
    grid().setCurrentGridCell(4, 2);
    grid().setFocus();
    const QPoint at = cellCenter(4, 2);
    auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(at, grid().viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
            Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid().viewport(), &event);
    };
    wheel(-120, Qt::NoModifier);
    // A notch down with no modifier moves the current row from 4 to 5, and a notch up moves it
    // back.
    EXPECT_EQ(grid().currentChannelRow(), 5);
    wheel(120, Qt::NoModifier);
    EXPECT_EQ(grid().currentChannelRow(), 4);
    // With Ctrl held, or with a half notch of 60 units, the current row does not move, so it stays
    // at 4.
    wheel(-120, Qt::ControlModifier);
    wheel(-60, Qt::NoModifier);
    EXPECT_EQ(grid().currentChannelRow(), 4);
}

} // namespace
