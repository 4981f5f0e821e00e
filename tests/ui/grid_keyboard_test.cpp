// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QWheelEvent>

namespace
{

class GridKeyboardTest : public MainWindowTest
{
protected:
    // Setting the focus matters because QTest delivers the key to the grid as if the user pressed
    // it there.
    void keyOnCell(int row, int column, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        grid().setCurrentGridCell(row, column);
        grid().setFocus();
        QTest::keyClick(&grid(), key, modifiers);
    }
    // Reads channel 1's data straight from the document, so the tests can check what was or was
    // not committed.
    const FreData& channel1() { return document().channels.at(*document().channels.find(1)); }
};

struct TypedCase {
    const char* name;
    int row;
    int column;
    Qt::Key key;
    const char* editor; // object name of the editor that opens
    const char* text; // what the editor then holds
};

void PrintTo(const TypedCase& c, std::ostream* out)
{
    *out << c.name;
}

class TypingOnACell : public GridKeyboardTest, public ::testing::WithParamInterface<TypedCase>
{
};

// A printable key on a cell opens that cell's editor, seeded with the character when the editor
// accepts it. A list editor opens closed, with the matching item chosen. The current cell never
// moves.
TEST_P(TypingOnACell, OpensTheEditorWithTheCharacter)
{
    const TypedCase& c = GetParam();
    addChannel(12, 145.5);
    openWindow();
    keyOnCell(c.row, c.column, c.key);
    ASSERT_NE(openEditor(), nullptr);
    EXPECT_EQ(openEditor()->objectName(), c.editor);
    if (auto* text = qobject_cast<QLineEdit*>(openEditor())) {
        EXPECT_EQ(text->text(), c.text);
    }
    if (auto* list = qobject_cast<QComboBox*>(openEditor())) {
        EXPECT_EQ(list->currentText(), c.text);
        EXPECT_FALSE(list->view()->isVisible());
    }
    // Typing never moves the current cell.
    EXPECT_EQ(grid().currentChannelRow(), c.row);
}

// Row 40 has no channel, so a digit in its column 5 opens the receive-frequency editor instead. A
// digit on the direction list keeps Simplex, while "P" chooses Plus.
INSTANTIATE_TEST_SUITE_P(GridKeyboard, TypingOnACell,
    ::testing::Values(TypedCase { "digit_on_receive", 12, 1, Qt::Key_4, "TextFreRx", "4" },
        TypedCase { "letter_on_receive_is_filtered", 12, 1, Qt::Key_A, "TextFreRx", "" },
        TypedCase { "letter_on_name", 12, 9, Qt::Key_Q, "TextName", "q" },
        TypedCase { "digit_on_empty_row_opens_receive", 40, 5, Qt::Key_1, "TextFreRx", "1" },
        TypedCase { "digit_on_direction_opens_its_list", 12, 4, Qt::Key_2, "Combo4", "Simplex" },
        TypedCase { "letter_on_direction_chooses_its_item", 12, 4, Qt::Key_P, "Combo4", "Plus" }),
    [](const auto& info) { return std::string(info.param.name); });

struct ChosenCase {
    const char* name;
    ChannelField field;
    const char* typed;
    const char* chosen;
};

void PrintTo(const ChosenCase& c, std::ostream* out)
{
    *out << c.name;
}

class TypingOnAList : public GridKeyboardTest, public ::testing::WithParamInterface<ChosenCase>
{
};

// As in a focused drop-down: the typed letters choose the first item they
// start, and Enter keeps it.
TEST_P(TypingOnAList, ChoosesTheItemTheLettersStartAndEnterKeepsIt)
{
    const ChosenCase& c = GetParam();
    addChannel(12, 145.5);
    openWindow();
    grid().setCurrentGridCell(12, gridColumnOf(c.field));
    grid().setFocus();
    const QString typed = QString::fromLatin1(c.typed);
    // Only the first character goes to the grid, where it opens the list editor. The rest are
    // typed into the editor, since it now holds the focus.
    QTest::keyClicks(&grid(), typed.left(1));
    ASSERT_NE(openEditor(), nullptr);
    // The next letters go where the keyboard focus now is: the list.
    ASSERT_EQ(QApplication::focusWidget(), openEditor());
    QTest::keyClicks(openEditor(), typed.mid(1));
    QTest::keyClick(openEditor(), Qt::Key_Return);
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(cell(12, c.field), c.chosen);
}

// "12" picks 123.0, the first tone that begins with those digits. "x" matches no item and leaves
// Simplex.
INSTANTIATE_TEST_SUITE_P(GridKeyboard, TypingOnAList,
    ::testing::Values(ChosenCase { "direction_p_is_plus", ChannelField::DUP, "p", "Plus" },
        ChosenCase { "direction_capital_m_is_minus", ChannelField::DUP, "M", "Minus" },
        ChosenCase { "squelch_d_is_dcs", ChannelField::SQLType, "d", "DCS" },
        ChosenCase { "bandwidth_n_is_narrow", ChannelField::WN, "n", "Narrow" },
        ChosenCase { "tone_1_2_is_the_first_tone_from_12", ChannelField::EnCTCSS, "12", "123.0" },
        ChosenCase { "no_match_keeps_the_item", ChannelField::DUP, "x", "Simplex" }),
    [](const auto& info) { return std::string(info.param.name); });

// A letter on a row with no channel raises one box saying the frequency comes first, then opens an
// empty receive-frequency editor. A digit on the next empty row opens that editor with the digit
// and raises no box.
TEST_F(GridKeyboardTest, ALetterOnAnEmptyRowSaysTheFrequencyComesFirst)
{
    openWindow();
    ScriptedPrompts boxes(window());
    keyOnCell(40, gridColumnOf(ChannelField::Name), Qt::Key_Q);
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text, langText(context().texts, TextId::FrequencyFirst));
    // The frequency can be typed at once.
    ASSERT_EQ(openEditor(), textEditor(ChannelField::FreRx));
    EXPECT_EQ(textEditor(ChannelField::FreRx)->text(), "");
    typeAndEnter("145.5");
    // The receive frequency is shown with five decimals.
    EXPECT_EQ(cell(40, ChannelField::FreRx), "145.50000");

    keyOnCell(41, gridColumnOf(ChannelField::Name), Qt::Key_4);
    EXPECT_EQ(boxes.seen().size(), 1u) << "a digit starts the frequency";
    ASSERT_EQ(openEditor(), textEditor(ChannelField::FreRx));
    EXPECT_EQ(textEditor(ChannelField::FreRx)->text(), "4");
}

TEST_F(GridKeyboardTest, AnOffsetTooLargeIsReducedWithAWarningAsAFrequencyIs)
{
    addChannel(12, 145.5, 0.6);
    openWindow();
    ScriptedPrompts boxes(window());
    // The editor opens holding "1", so typing "20" makes 120. That is too large, so it is cut to
    // 99.975 with a warning box.
    keyOnCell(12, gridColumnOf(ChannelField::Shift), Qt::Key_1);
    typeAndEnter("20");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text, langText(context().texts, TextId::OffsetLimited));
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(cell(12, ChannelField::Shift), "99.975");

    keyOnCell(12, gridColumnOf(ChannelField::Shift), Qt::Key_5);
    QTest::keyClick(openEditor(), Qt::Key_Return);
    EXPECT_EQ(boxes.seen().size(), 1u) << "an offset that fits is taken without a word";
    // The offset is shown with three decimals.
    EXPECT_EQ(cell(12, ChannelField::Shift), "5.000");
}

TEST_F(GridKeyboardTest, TypedDigitsAndEnterCommitAsTypedText)
{
    openWindow();
    keyOnCell(150, 1, Qt::Key_4);
    // "4" then "35" makes 435, which is shown as "435.00000".
    typeAndEnter("35");
    EXPECT_EQ(cell(150, ChannelField::FreRx), "435.00000");
}

TEST_F(GridKeyboardTest, EscapeClosesWithoutCommittingAndF2Opens)
{
    openWindow();
    const QString shown = cell(1, ChannelField::FreRx);
    keyOnCell(1, 1, Qt::Key_F2);
    ASSERT_EQ(openEditor(), textEditor(ChannelField::FreRx));
    QTest::keyClicks(openEditor(), "146");
    QTest::keyClick(openEditor(), Qt::Key_Escape);
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(cell(1, ChannelField::FreRx), shown);
    // Channel 1 keeps its 440.0, both on screen and in the document.
    EXPECT_DOUBLE_EQ(channel1().FreRx, 440.0);
    EXPECT_TRUE(grid().hasFocus());
    // Nothing was committed, so there is nothing to undo.
    EXPECT_FALSE(window().findChild<QAction*>("mnuEditUndo")->isEnabled());
}

TEST_F(GridKeyboardTest, WheelOverAClosedListChangesNothing)
{
    // Index 1 is the middle item, so a wheel step in either direction would change it if wheel
    // events were honoured.
    document().channels.at(*document().channels.find(1)).DUP = 1; // the middle item
    openWindow();
    keyOnCell(1, 4, Qt::Key_Return);
    auto* list = qobject_cast<QComboBox*>(openEditor());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->currentIndex(), 1);
    // 120 is one wheel notch; both directions are tried.
    for (const int delta : { -120, 120 }) {
        const QPoint at = list->rect().center();
        QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
        EXPECT_EQ(list->currentIndex(), 1) << delta;
        EXPECT_EQ(channel1().DUP, 1) << delta;
    }
}

TEST_F(GridKeyboardTest, TheGridNeverSearchesByTyping)
{
    addChannel(12, 145.5);
    FreData& broadcast = addChannel(13, 88.0);
    // Channel 13 at 88.0 gets a squelch setting, and its column-5 editor then does not open.
    broadcast.DeCTCSS = 5;
    openWindow();
    // Channel 1's receive frequency starts with 4.
    grid().setCurrentGridCell(12, 1);
    // keyboardSearch is QAbstractItemView's type-ahead search. Here it must leave the cursor on
    // channel 12 even though channel 1's frequency starts with 4.
    grid().keyboardSearch("4");
    EXPECT_EQ(grid().currentChannelRow(), 12);
    // On a cell whose editor cannot open the character goes nowhere, though
    // other rows show "Off" in that column.
    keyOnCell(13, 5, Qt::Key_O);
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(grid().currentChannelRow(), 13);
    EXPECT_EQ(grid().currentGridColumn(), 5);
}

struct EndCase {
    const char* name;
    ChannelView view;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int column;
};

void PrintTo(const EndCase& c, std::ostream* out)
{
    *out << c.name;
}

class NavigationStops : public GridKeyboardTest, public ::testing::WithParamInterface<EndCase>
{
};

TEST_P(NavigationStops, AtTheLastShownFieldColumn)
{
    const EndCase& c = GetParam();
    openWindow();
    window().showChannelView(c.view, true);
    // Row 1 belongs to the Normal view and row 221 to the other views tested.
    const int row = c.view == ChannelView::Normal ? 1 : 221;
    keyOnCell(row, 13, c.key, c.modifiers);
    // The key is pressed twice from column 13, so Right also has to reach column 15. A third
    // press, Right, must stay on the last shown field column: 15, or 14 in VfoA, whose columns
    // stop one short.
    QTest::keyClick(&grid(), c.key, c.modifiers);
    EXPECT_EQ(grid().currentGridColumn(), c.column);
    QTest::keyClick(&grid(), Qt::Key_Right);
    EXPECT_EQ(grid().currentGridColumn(), c.column);
}

INSTANTIATE_TEST_SUITE_P(GridKeyboard, NavigationStops,
    ::testing::Values(EndCase { "end", ChannelView::Normal, Qt::Key_End, Qt::NoModifier, 15 },
        EndCase { "ctrl_end", ChannelView::Normal, Qt::Key_End, Qt::ControlModifier, 15 },
        EndCase { "right", ChannelView::Normal, Qt::Key_Right, Qt::NoModifier, 15 },
        EndCase { "end_without_banks", ChannelView::VfoA, Qt::Key_End, Qt::NoModifier, 14 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridKeyboardTest, AnOpenEditorFollowsItsCellOrCloses)
{
    for (int number = 20; number <= 60; ++number)
        addChannel(number, 145.0);
    // Forty-one channels in a 400-pixel window leave rows to scroll. Grid column 2 is the Shift
    // editor, which gets a "3" typed but not committed.
    openWindow({ 1500, 400 });
    enterOnCell(40, 2);
    QTest::keyClicks(openEditor(), "3");
    // A row above is hidden: the cell moves up and the editor with it.
    grid().setRowHidden(30, true);
    ASSERT_EQ(openEditor(), textEditor(ChannelField::Shift));
    EXPECT_EQ(openEditor()->geometry(), grid().gridCellRect(40, 2));
    // The window grows and the grid scrolls back: the editor is still on its cell.
    window().resize(1500, 900);
    QApplication::processEvents();
    // The editor may have closed during the resize, so its place is checked only while it is still
    // open.
    if (openEditor()) {
        EXPECT_EQ(openEditor()->geometry(), grid().gridCellRect(40, 2));
    }
    // Shrunk so that the cell leaves the screen, the editor closes as a scroll closes it.
    grid().scrollTo(grid().model()->index(0, 0), QAbstractItemView::PositionAtTop);
    window().resize(1500, 300);
    QApplication::processEvents();
    // Shrinking scrolls the cell out of sight, which closes the editor without a commit. The "3"
    // is dropped, and no channel's Shift changes from 0.0.
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(cell(40, ChannelField::Shift), "0.000");
    for (int number = 20; number <= 60; ++number)
        EXPECT_DOUBLE_EQ(document().channels.at(*document().channels.find(number)).Shift, 0.0)
            << number;
}

TEST_F(GridKeyboardTest, ColumnWidthsAreRememberedInTheSettingsFile)
{
    // A program folder of its own, so that no other test sees these widths.
    QTemporaryDir program;
    // The language and Init files are copied from the build folder so the new program folder can
    // start the program.
    const QString built = QCoreApplication::applicationDirPath();
    for (const char* folder : { "language", "Init" }) {
        QDir().mkpath(program.filePath(folder));
        for (const QString& name : QDir(built + "/" + folder).entryList(QDir::Files))
            QFile::copy(built + "/" + folder + "/" + name, program.filePath(folder) + "/" + name);
    }
    context_ = std::make_unique<ProgramContext>(
        program.path().toStdString(), settingsFolder_.path().toStdString());
    context_->texts.load(LanguageTexts::pathIn(context_->programFolder));
    newDocument(document(), context_->programFolder);

    openWindow();
    window().close();
    // Unchanged widths are not written.
    EXPECT_TRUE(context().setup.value("GridColumnWidths").empty());
    window_.reset();
    openWindow();
    grid().setColumnWidth(1, 150);
    window().close();
    SetupFile onDisk(program.path().toStdString(), settingsFolder_.path().toStdString());
    onDisk.load();
    // The width written to disk matches the one held in memory after closing.
    EXPECT_EQ(onDisk.value("GridColumnWidths"), context().setup.value("GridColumnWidths"));
    EXPECT_FALSE(onDisk.value("GridColumnWidths").empty());
    window_.reset();
    openWindow();
    // The saved width comes back within one pixel, since twips and pixels round differently.
    // Column 0 keeps its default of 1500 twips.
    EXPECT_NEAR(grid().columnWidth(1), 150, 1);
    EXPECT_EQ(grid().columnWidth(0), twipsToPixels(1500));

    // A damaged value leaves the widths as they start.
    window().close();
    window_.reset();
    context().setup.write("GridColumnWidths", "12,abc");
    openWindow();
    // "12,abc" cannot be read, so column 1 keeps its default of 1200 twips.
    EXPECT_EQ(grid().columnWidth(1), twipsToPixels(1200));

    // Widths are kept by column, whatever the columns' order; the bare list
    // of earlier versions is read by its positions, and a width changed
    // then is written back by column.
    window().close();
    window_.reset();
    // A bare list of 15 widths is read by position, so its second entry, 3000, goes to Shift,
    // which is view column 1.
    context().setup.write("GridColumnWidths",
        "1500,3000,1000,1200,1500,1500,1200,1200,1900,1400,1400,1200,1300,1300,2200");
    openWindow();
    EXPECT_NEAR(grid().columnWidth(gridColumnOf(ChannelField::Shift) - 1), twipsToPixels(3000), 1);
    grid().setColumnWidth(gridColumnOf(ChannelField::Name) - 1, twipsToPixels(2400));
    window().close();
    const std::string stored = context().setup.value("GridColumnWidths");
    // Once a width changes, all widths are written back as "Key:twips" pairs.
    EXPECT_NE(stored.find("Shift:3000"), std::string::npos) << stored;
    EXPECT_NE(stored.find("Name:2400"), std::string::npos) << stored;
    window_.reset();
    context().setup.write("GridColumnWidths", "Name:2600,Bogus:900,Step:");
    openWindow();
    EXPECT_NEAR(grid().columnWidth(gridColumnOf(ChannelField::Name) - 1), twipsToPixels(2600), 1);
    // "Step:" carries no number, so Step keeps its 1300-twip default. The unknown "Bogus" does not
    // stop Name from getting 2600.
    EXPECT_EQ(grid().columnWidth(gridColumnOf(ChannelField::Step) - 1), twipsToPixels(1300));
}

} // namespace
