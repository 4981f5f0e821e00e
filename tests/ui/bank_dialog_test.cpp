// SPDX-License-Identifier: MIT
#include "files/doc_file.h"
#include "files/language_texts.h"
#include "files/program_context.h"
#include "model/document.h"
#include "support/next_window.h"
#include "support/qstring_print.h"
#include "ui/commands/dialog_commands.h"
#include "ui/dialogs/bank_dialog.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// "Channel 12" of "Channel 12  145.00000  NAME".
QString labelOf(const QListWidgetItem* item)
{
    return item->text().section(' ', 0, 1);
}

QStringList itemsOf(const QListWidget* list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << labelOf(list->item(row));
    return items;
}

void select(QListWidget* list, const QString& label)
{
    QList<QListWidgetItem*> found;
    for (int row = 0; row < list->count(); ++row) {
        if (labelOf(list->item(row)) == label)
            found << list->item(row);
    }
    ASSERT_EQ(found.size(), 1) << label.toStdString();
    list->setCurrentItem(found.front());
}

class BankDialogTest : public ::testing::Test
{
protected:
    BankDialogTest()
    {
        texts.loadFromText("[OTHER]\n101=OK\n102=Cancel\n");
        document.resetToBuiltInDefaults();
        ChannelTable& channels = document.channels;
        channels.clear();
        // Out of order on purpose, with PMS, VFO, home and P records.
        for (int number : { 220, 12, 203, 1, 221, 200, 99, 226, 202, 230, 5 })
            channels.appendDefault(number, 145.0);
        document.head.banks.clear();
        for (int number : { 12, 220, 1 })
            document.head.banks.add(number, 1);
        takeSavedDoc(document);
    }
    void press(BankDialog& dialog, const char* name)
    {
        dialog.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }

    LanguageTexts texts;
    Document document;
};

TEST_F(BankDialogTest, OpensWithTheTenBanksAndNoBankChosen)
{
    BankDialog dialog(document, texts);
    EXPECT_EQ(dialog.windowTitle(), "Bank Channel");
    EXPECT_EQ(dialog.bankList()->count(), 10);
    EXPECT_EQ(dialog.bankList()->item(9)->text(), "Bank 10");
    EXPECT_EQ(dialog.membersList()->count(), 0);
    EXPECT_EQ(dialog.othersList()->count(), 0);

    dialog.othersList()->addItem("Channel 5"); // nothing to move without a bank
    dialog.othersList()->setCurrentRow(0);
    press(dialog, "CommandL");
    EXPECT_EQ(dialog.bankEdit(), document.head.banks);
}

TEST_F(BankDialogTest, ChoosingABankListsItsMembersAndTheOtherMemoryChannelsSorted)
{
    BankDialog dialog(document, texts);
    dialog.bankList()->setCurrentRow(0);
    EXPECT_EQ(
        itemsOf(dialog.membersList()), QStringList({ "Channel 1", "Channel 12", "Channel U10" }));
    EXPECT_EQ(itemsOf(dialog.othersList()),
        QStringList({ "Channel 5", "Channel 99", "Channel 200", "Channel U1", "Channel L2" }))
        << "no VFO, home or P records, PMS after 200";

    dialog.bankList()->setCurrentRow(4);
    EXPECT_EQ(dialog.membersList()->count(), 0);
    EXPECT_EQ(dialog.othersList()->count(), 8);
}

TEST_F(BankDialogTest, MovesKeepTheListsSortedAndFillTheFirstFreeSlot)
{
    BankDialog dialog(document, texts);
    dialog.bankList()->setCurrentRow(0);

    select(dialog.othersList(), "Channel L2");
    press(dialog, "CommandL");
    EXPECT_EQ(itemsOf(dialog.membersList()),
        QStringList({ "Channel 1", "Channel 12", "Channel L2", "Channel U10" }));
    EXPECT_EQ(dialog.bankEdit().at(4, 1), 203);

    select(dialog.membersList(), "Channel 12");
    press(dialog, "CommandR");
    EXPECT_EQ(dialog.bankEdit().at(1, 1), 0) << "the member's slot is freed";
    EXPECT_EQ(itemsOf(dialog.othersList()),
        QStringList({ "Channel 5", "Channel 12", "Channel 99", "Channel 200", "Channel U1" }));

    select(dialog.othersList(), "Channel 200");
    press(dialog, "CommandL");
    EXPECT_EQ(dialog.bankEdit().at(1, 1), 200) << "the freed slot is filled first";
    EXPECT_EQ(document.head.banks.at(1, 1), 12) << "the document waits for OK";
}

TEST_F(BankDialogTest, DoubleClickMovesAChannelToo)
{
    BankDialog dialog(document, texts);
    dialog.show();
    dialog.bankList()->setCurrentRow(2);
    QListWidget* others = dialog.othersList();
    const QPoint centre = others->visualItemRect(others->item(0)).center();
    QTest::mouseClick(others->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(others->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(itemsOf(dialog.membersList()), QStringList({ "Channel 1" }));
    EXPECT_TRUE(dialog.bankEdit().contains(1, 3));
}

TEST_F(BankDialogTest, CancelLeavesTheBanksAndOkTakesTheEdits)
{
    const BankTable before = document.head.banks;
    {
        BankDialog dialog(document, texts);
        dialog.bankList()->setCurrentRow(0);
        select(dialog.membersList(), "Channel 1");
        press(dialog, "CommandR");
        dialog.bankList()->setCurrentRow(6);
        select(dialog.othersList(), "Channel 99");
        press(dialog, "CommandL");
        press(dialog, "CommandCancel");
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(document.head.banks, before);
        EXPECT_FALSE(isDocModified(document));
    }
    BankDialog dialog(document, texts);
    dialog.bankList()->setCurrentRow(6);
    select(dialog.othersList(), "Channel 99");
    press(dialog, "CommandL");
    press(dialog, "CommandOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(document.head.banks.contains(99, 7));
    EXPECT_EQ(document.head.banks.bankListText(99), "7");
    EXPECT_TRUE(isDocModified(document));
}

TEST_F(BankDialogTest, EnterOnAFocusedButtonPressesThatButton)
{
    const BankTable before = document.head.banks;
    BankDialog dialog(document, texts);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.bankList()->setCurrentRow(6);
    select(dialog.othersList(), "Channel 99");
    auto* into = dialog.findChild<QPushButton*>("CommandL");
    into->setFocus();
    QTest::keyClick(into, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.bankEdit().contains(99, 7));

    auto* cancel = dialog.findChild<QPushButton*>("CommandCancel");
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(document.head.banks, before);
}

TEST_F(BankDialogTest, ItemsShowTheReceiveFrequencyAndNameAsTheGridDoes)
{
    FreData& named = document.channels.at(*document.channels.find(12));
    named.FreRx = 145.5;
    named.Name = "HOME    ";
    document.channels.at(*document.channels.find(99)).FreRx = 438.125;
    BankDialog dialog(document, texts);
    dialog.bankList()->setCurrentRow(0);
    EXPECT_EQ(dialog.membersList()->item(1)->text(), "Channel 12  145.50000  HOME");
    EXPECT_EQ(dialog.othersList()->item(1)->text(), "Channel 99  438.12500");
    // Moved items keep what they show.
    select(dialog.membersList(), "Channel 12");
    press(dialog, "CommandR");
    select(dialog.othersList(), "Channel 12");
    EXPECT_EQ(dialog.othersList()->currentItem()->text(), "Channel 12  145.50000  HOME");
}

TEST_F(BankDialogTest, EnterInAListStillMeansOk)
{
    BankDialog dialog(document, texts);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.bankList()->setCurrentRow(6);
    select(dialog.othersList(), "Channel 99");
    press(dialog, "CommandL");
    dialog.bankList()->setFocus();
    QTest::keyClick(dialog.bankList(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(document.head.banks.contains(99, 7));
}

TEST(BankItems, ChannelNumberComesFromTheSecondWord)
{
    const struct {
        const char* item;
        int number;
    } cases[] = {
        { "Channel 12", 12 },
        { "Channel 200", 200 },
        { "Channel L1", 201 },
        { "Channel L3", 205 },
        { "Channel U10", 220 },
        { "Channel 12  145.50000  HOME", 12 },
        { "Channel U10  146.00000", 220 },
        { "Channel", 0 },
        { "Channel X", 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(channelNumberOfItem(QString::fromLatin1(c.item)), c.number) << c.item;
}

TEST(BankCommand, OpensModallyAndReturnsAfterTheDialogCloses)
{
    ProgramContext context(".", ".");
    context.document.resetToBuiltInDefaults();
    takeSavedDoc(context.document);
    QWidget mainWindow;
    mainWindow.show();
    NextWindow answer([&](QWidget* modal) {
        EXPECT_EQ(modal->parentWidget(), &mainWindow);
        auto* dialog = qobject_cast<BankDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->bankList()->setCurrentRow(1);
        dialog->othersList()->setCurrentRow(0);
        dialog->findChild<QPushButton*>("CommandL")->click();
        dialog->findChild<QPushButton*>("CommandOK")->click();
    });
    showBankDialog(&mainWindow, context);
    ASSERT_TRUE(answer.acted());
    EXPECT_EQ(context.document.head.banks.memberCount(2), 1);
    EXPECT_TRUE(isDocModified(context.document));
}

TEST_F(BankDialogTest, TabWalksFromLeftToRightThroughTheMoveButtons)
{
    BankDialog dialog(document, texts);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.findChild<QListWidget*>("List1")->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int step = 0; step < 7; ++step) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited,
        QStringList(
            { "List1", "List2", "CommandL", "CommandR", "List3", "CommandOK", "CommandCancel" }));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "List1");
}

} // namespace
