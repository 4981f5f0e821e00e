// SPDX-License-Identifier: MIT
#include "files/language_texts.h"
#include "model/option_data.h"
#include "support/qstring_print.h"
#include "support/text_box_clipboard.h"
#include "ui/common/filtered_line_edit.h"
#include "ui/dialogs/dtmf_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

class DtmfDialogTest : public ::testing::Test
{
protected:
    DtmfDialogTest() { texts.loadFromText("[OTHER]\n101=OK\n102=Cancel\n"); }

    // Opens memory `row` by double clicking its cell, as the user does.
    static FilteredLineEdit* doubleClickMemory(DtmfDialog& dialog, int row)
    {
        QTableWidget* grid = dialog.grid();
        const QPoint centre = grid->visualItemRect(grid->item(row, 0)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
        return dialog.cellEditor();
    }
    static void press(DtmfDialog& dialog, const char* button)
    {
        dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
    static QComboBox* list(DtmfDialog& dialog, const char* name)
    {
        return dialog.findChild<QComboBox*>(QString::fromLatin1(name));
    }

    LanguageTexts texts;
    OptionData optionEdit;
};

TEST_F(DtmfDialogTest, ShowsTheMemoriesWithoutTheirPadding)
{
    optionEdit.DtmfMem[0] = "12*#            ";
    optionEdit.DtmfMem[4] = std::string("555\0"
                                        "99  ",
                                8)
        + std::string(8, ' ');
    optionEdit.DtmfMem[8] = "0123456789ABCD*#";
    DtmfDialog dialog(optionEdit, texts);
    QTableWidget* grid = dialog.grid();
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "DTMF");
    EXPECT_EQ(grid->verticalHeaderItem(8)->text(), "9");
    EXPECT_EQ(grid->item(0, 0)->text(), "12*#");
    EXPECT_EQ(grid->item(4, 0)->text(), "555");
    EXPECT_EQ(grid->item(8, 0)->text(), "0123456789ABCD*#");
    EXPECT_EQ(grid->item(1, 0)->text(), "");
    EXPECT_TRUE(dialog.cellEditor()->isHidden());
}

TEST_F(DtmfDialogTest, EditorAdmitsOnlyDtmfCharactersUpToSixteen)
{
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        { "1a#bxd-", "1A#BD-" },
        { "*0c9 e!f", "*0C9" },
        { "0123456789ABCD*#5", "0123456789ABCD*#" },
    };
    for (const auto& c : cases) {
        DtmfDialog dialog(optionEdit, texts);
        dialog.show();
        FilteredLineEdit* editor = doubleClickMemory(dialog, 0);
        ASSERT_FALSE(editor->isHidden());
        QTest::keyClicks(editor, c.typed);
        EXPECT_EQ(editor->text(), c.shown) << c.typed;
    }
}

TEST_F(DtmfDialogTest, FullMemoryTakesNoFurtherCharacterAndPasteIsRefused)
{
    optionEdit.DtmfMem[3] = "0123456789ABCD*#";
    DtmfDialog dialog(optionEdit, texts);
    dialog.show();
    FilteredLineEdit* editor = doubleClickMemory(dialog, 3);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, "1");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "0123456789ABCD*#");
}

TEST_F(DtmfDialogTest, PasteTakesTheTypingRulesAndCopyWorks)
{
    DtmfDialog dialog(optionEdit, texts);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    for (const PasteRoute route :
        { PasteRoute::CtrlV, PasteRoute::ShiftInsert, PasteRoute::ContextMenu }) {
        SCOPED_TRACE(routeName(route));
        FilteredLineEdit* editor = doubleClickMemory(dialog, 2);
        ASSERT_TRUE(editor->hasFocus());
        editor->clear();
        QApplication::clipboard()->setText(QStringLiteral("12ab*#xyz 0123456789"));
        ASSERT_TRUE(pasteInto(editor, route));
        EXPECT_EQ(editor->text(), "12AB*#0123456789");
    }
    FilteredLineEdit* editor = dialog.cellEditor();
    editor->setSelection(2, 4);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "AB*#");
}

TEST_F(DtmfDialogTest, LeavingTheCellStoresThePaddedMemory)
{
    optionEdit.DtmfMem[1] = "911             ";
    DtmfDialog dialog(optionEdit, texts);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    FilteredLineEdit* editor = doubleClickMemory(dialog, 1);
    EXPECT_EQ(editor->selectedText(), "911") << "the whole text is selected for typing over";
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Return); // Enter moves the focus on and closes the editor
    EXPECT_TRUE(editor->isHidden());
    EXPECT_EQ(dialog.grid()->item(1, 0)->text(), "");

    editor = doubleClickMemory(dialog, 5);
    QTest::keyClicks(editor, "#7");
    dialog.grid()->setFocus();
    EXPECT_TRUE(editor->isHidden());
    EXPECT_EQ(dialog.grid()->item(5, 0)->text(), "#7");

    press(dialog, "CommandOK");
    EXPECT_EQ(optionEdit.DtmfMem[1], std::string(16, ' '));
    EXPECT_EQ(optionEdit.DtmfMem[5], "#7              ");
}

TEST_F(DtmfDialogTest, OkWithTheEditorOpenStoresTheTypingAndTheLists)
{
    DtmfDialog dialog(optionEdit, texts);
    dialog.show();
    FilteredLineEdit* editor = doubleClickMemory(dialog, 2);
    QTest::keyClicks(editor, "123");
    list(dialog, "Combo1_2")->setCurrentIndex(1);
    list(dialog, "Combo1_0")->setCurrentIndex(4);
    list(dialog, "Combo1_1")->setCurrentIndex(1);
    editor->setFocus();
    ASSERT_FALSE(editor->isHidden());

    press(dialog, "CommandOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(optionEdit.DtmfMem[2], "123             ");
    EXPECT_EQ(optionEdit.DtmfMode, 1);
    EXPECT_EQ(optionEdit.DtmfDelay, 4);
    EXPECT_EQ(optionEdit.DtmfSpeed, 1);
}

TEST_F(DtmfDialogTest, CancelAndTheCloseBoxLeaveTheWorkingCopyAlone)
{
    for (const bool closeBox : { false, true }) {
        optionEdit = OptionData {};
        const OptionData before = optionEdit;
        DtmfDialog dialog(optionEdit, texts);
        dialog.show();
        QTest::keyClicks(doubleClickMemory(dialog, 2), "555");
        dialog.grid()->setFocus();
        list(dialog, "Combo1_0")->setCurrentIndex(2);
        if (closeBox)
            dialog.close();
        else
            press(dialog, "CommandCancel");
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(optionEdit, before) << (closeBox ? "close box" : "Cancel");
    }
}

TEST_F(DtmfDialogTest, EnterOnAFocusedButtonPressesIt)
{
    for (const bool ok : { false, true }) {
        optionEdit = OptionData {};
        DtmfDialog dialog(optionEdit, texts);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QTest::keyClicks(doubleClickMemory(dialog, 2), "555");
        auto* button
            = dialog.findChild<QPushButton*>(ok ? QStringLiteral("CommandOK") : "CommandCancel");
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible()) << (ok ? "OK" : "Cancel");
        EXPECT_EQ(dialog.result(), ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(optionEdit.DtmfMem[2], ok ? "555             " : OptionData {}.DtmfMem[2]);
    }
}

TEST_F(DtmfDialogTest, EscapeWithTheEditorOpenClosesWithoutWriting)
{
    const OptionData before = optionEdit;
    {
        DtmfDialog dialog(optionEdit, texts);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        FilteredLineEdit* editor = doubleClickMemory(dialog, 4);
        QTest::keyClicks(editor, "12");
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        editor->setFocus(); // torn down with the focus in the editor
    }
    EXPECT_EQ(optionEdit, before);
}

TEST_F(DtmfDialogTest, StoredListValuesOutsideTheirItemsShowTheFirstAndOkStoresIt)
{
    optionEdit.DtmfDelay = 7;
    optionEdit.DtmfSpeed = -1;
    optionEdit.DtmfMode = 1;
    DtmfDialog dialog(optionEdit, texts);
    EXPECT_EQ(list(dialog, "Combo1_0")->currentText(), "50 ms");
    EXPECT_EQ(list(dialog, "Combo1_1")->currentText(), "50 ms");
    EXPECT_EQ(list(dialog, "Combo1_2")->currentText(), "Auto");
    press(dialog, "CommandOK");
    EXPECT_EQ(optionEdit.DtmfDelay, 0);
    EXPECT_EQ(optionEdit.DtmfSpeed, 0);
    EXPECT_EQ(optionEdit.DtmfMode, 1);
}

TEST_F(DtmfDialogTest, F2OpensTheCurrentMemoryFromTheKeyboard)
{
    DtmfDialog dialog(optionEdit, texts);
    dialog.show();
    dialog.grid()->setCurrentCell(6, 0);
    QTest::keyClick(dialog.grid(), Qt::Key_F2);
    EXPECT_FALSE(dialog.cellEditor()->isHidden());
    QTest::keyClicks(dialog.cellEditor(), "9");
    press(dialog, "CommandOK");
    EXPECT_EQ(optionEdit.DtmfMem[6], "9               ");
}

TEST_F(DtmfDialogTest, TypingOnAMemoryOpensItWithTheCharacterAsTheChannelGridDoes)
{
    optionEdit.DtmfMem[2] = "555             ";
    DtmfDialog dialog(optionEdit, texts);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.grid()->setCurrentCell(2, 0);
    dialog.grid()->setFocus();
    QTest::keyClick(dialog.grid(), Qt::Key_7);
    ASSERT_FALSE(dialog.cellEditor()->isHidden());
    EXPECT_EQ(dialog.cellEditor()->text(), "7") << "the typed character replaces the memory";
    QTest::keyClicks(dialog.cellEditor(), "#1");
    press(dialog, "CommandOK");
    EXPECT_EQ(optionEdit.DtmfMem[2], "7#1             ");

    DtmfDialog again(optionEdit, texts);
    again.show();
    again.grid()->setCurrentCell(4, 0);
    QTest::keyClick(again.grid(), Qt::Key_X);
    ASSERT_FALSE(again.cellEditor()->isHidden()) << "a character the memory cannot hold";
    EXPECT_EQ(again.cellEditor()->text(), "");
    EXPECT_EQ(again.grid()->currentRow(), 4) << "typing never searches the rows";
}

TEST_F(DtmfDialogTest, FullMemoriesShowWholeInTheGridAndInTheEditor)
{
    DtmfDialog dialog(optionEdit, texts);
    dialog.show();
    QTableWidget* grid = dialog.grid();
    for (const char* full : { "################", "DDDDDDDDDDDDDDDD", "********--------" }) {
        for (int row = 0; row < 9; ++row)
            grid->item(row, 0)->setText(full);
        // What the grid's own delegate needs to draw the text without an ellipsis.
        EXPECT_LE(static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(0), grid->columnWidth(0))
            << full;
        dialog.openEditor(2);
        QLineEdit* editor = dialog.cellEditor();
        const QFontMetrics metrics(editor->font());
        // The editor is centred: whole means the text fits inside its margins.
        editor->grab();
        const QRect cursor = editor->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        editor->setCursorPosition(0);
        editor->grab();
        const QRect start = editor->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_EQ(cursor.left() - start.left(), metrics.horizontalAdvance(full)) << full;
        QTest::keyClick(editor, Qt::Key_Tab);
    }
}

} // namespace
