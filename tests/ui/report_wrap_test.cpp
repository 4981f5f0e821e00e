// SPDX-License-Identifier: MIT
#include "files/language_texts.h"
#include "ui/dialogs/changes_dialog.h"
#include "ui/dialogs/report_dialog.h"

#include <QApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{

// The language texts are loaded from the path LanguageTexts gives for the folder holding the test
// binary.
LanguageTexts programTexts()
{
    LanguageTexts texts;
    texts.load(LanguageTexts::pathIn(QCoreApplication::applicationDirPath().toStdString()));
    return texts;
}

// A report line as long as the import writes for a row with several changes.
const QString kLongLine = "  line 12 -> channel 12 \"GB3WH\": tone 118.8 taken as 118.8 Hz; "
                          "DCS code 754 on one side only dropped; name cut to 8 characters; "
                          "power \"4.5W\" taken as High; step 8.33 kHz taken as Auto";

TEST(ReportWrap, ReportLinesWrapAtTheWindowsEdge)
{
    const LanguageTexts texts = programTexts();
    // The second line of the report is much longer than the 420-pixel-wide dialog, so it has to
    // wrap.
    ReportDialog dialog(texts, "Channel list import", "Imported 1 row.\n" + kLongLine + "\n");
    dialog.resize(420, 300);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* text = dialog.findChild<QPlainTextEdit*>("ReportText");
    // A horizontal scroll bar maximum of 0 means there is nothing to scroll sideways.
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0) << "the report scrolls sideways";
    const QTextBlock line = text->document()->findBlockByNumber(1);
    EXPECT_GT(line.layout()->lineCount(), 1) << "the long line was not wrapped";
    // reportText must still return the text exactly as given, so the wrapping happens only on
    // screen.
    EXPECT_EQ(dialog.reportText(), "Imported 1 row.\n" + kLongLine + "\n");
}

TEST(ReportWrap, ChangesListWrapsItsValuesInsteadOfScrollingSideways)
{
    const LanguageTexts texts = programTexts();
    DocumentChanges changes;
    changes.channels.push_back({ 12, "12", ChannelChangeKind::Changed,
        { { "Name", "Name", "OLD", "NEW" }, { "Step", "Step", "5 kHz", "Auto" } } });
    changes.options.push_back({ "DtmfMem1", "DTMF 1",
        "0123456789ABCD*# 0123456789ABCD*# 0123456789ABCD*#", kLongLine.toStdString() });
    ChangesDialog dialog(
        texts, "Compared with the newest read.", changes, ChangesDialog::Purpose::Show);
    // At its minimum size the dialog gives the columns the least room, which is where they would
    // most likely overflow.
    dialog.resize(dialog.minimumSize());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QApplication::processEvents();
    QTreeWidget* tree = dialog.tree();
    int columns = 0;
    for (int column = 0; column < tree->columnCount(); ++column)
        columns += tree->header()->sectionSize(column);
    // The sum of all column widths must fit inside the viewport's width.
    EXPECT_LE(columns, tree->viewport()->width()) << "the columns reach past the window";
    EXPECT_EQ(tree->horizontalScrollBar()->maximum(), 0);
    const QTreeWidgetItem* option = tree->topLevelItem(tree->topLevelItemCount() - 1);
    const QTreeWidgetItem* name = tree->topLevelItem(0)->child(0);
    // The last top-level item is the option row with the long value, and the first child of the
    // first item is the Name change row. The option row must be more than twice as tall as the
    // Name row.
    EXPECT_GT(tree->visualItemRect(option).height(), 2 * tree->visualItemRect(name).height())
        << "the long value was not wrapped";
}

} // namespace
