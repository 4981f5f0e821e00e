// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "model/channel_columns.h"
#include "model/channel_view.h"
#include "support/next_window.h"
#include "support/problem_cases.h"
#include "ui/commands/action_set.h"
#include "ui/common/caption_loader.h"
#include "ui/dialogs/bank_dialog.h"
#include "ui/window/problems_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include <map>

namespace
{

class ProblemsWindow : public MainWindowTest
{
protected:
    // Opens the window over the document the check finds nothing in, as
    // `change` leaves it.
    void openWith(const std::function<void(Document&)>& change)
    {
        document() = cleanProblemDocument();
        change(document());
        openWindow();
    }

    QLabel* count() { return window().findChild<QLabel*>("ProblemCount"); }
    ProblemsPanel& panel() { return window().problemsPanel(); }
    QTreeWidget* list() { return panel().list(); }
    QAction* action(const char* name) { return window().findChild<QAction*>(name); }
    // View > Problems, and the layout that gives the panel its room.
    void openPanel()
    {
        action("MnuViewProblems")->trigger();
        QApplication::processEvents();
    }

    // The rows of the panel's list: where, field and the fix offered.
    QStringList listed()
    {
        QStringList rows;
        for (int row = 0; row < list()->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = list()->topLevelItem(row);
            rows << item->text(1) + "|" + item->text(2) + "|" + item->text(4);
        }
        return rows;
    }

    // Makes the problem of the rule the chosen one; false when it is not listed.
    bool choose(std::string_view rule)
    {
        const std::vector<Problem>& problems = panel().problems();
        for (std::size_t row = 0; row < problems.size(); ++row) {
            if (problems[row].rule == rule) {
                list()->setCurrentItem(list()->topLevelItem(static_cast<int>(row)));
                return true;
            }
        }
        return false;
    }

    QString lang(int id) { return plainLangText(context().texts, id); }
};

void setTToneWithoutEncode(Document& document)
{
    FreData& record = editRecord(document, 5);
    record.SQLType = squelch(SquelchType::TTone);
    record.DeCTCSS = kTone88_5;
}

TEST_F(ProblemsWindow, CountOpensThePanelAndBothFollowEveryChangeUndoAndRedo)
{
    openWith(setTToneWithoutEncode);
    EXPECT_EQ(count()->text(), lang(13105).arg(1).arg(0).arg(0));
    EXPECT_FALSE(panel().isVisible());

    QTest::mouseClick(count(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(panel().isVisible());
    EXPECT_TRUE(action("MnuViewProblems")->isChecked());
    EXPECT_TRUE(list()->hasFocus());
    const QString fixText = lang(11051).arg("88.5");
    EXPECT_EQ(listed(), QStringList { "5|" + lang(1106) + "|" + fixText });
    EXPECT_EQ(panel().fixButton()->text(), langText(context().texts, 13102).arg(fixText));

    QTest::mouseClick(panel().fixButton(), Qt::LeftButton);
    EXPECT_EQ(editRecord(document(), 5).EnCTCSS, kTone88_5);
    EXPECT_EQ(count()->text(), lang(13104));
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_FALSE(panel().fixButton()->isEnabled());
    // One step, named after the fix and the channel.
    EXPECT_EQ(action("mnuEditUndo")->text(),
        langText(context().texts, 3512).arg(lang(13113).arg(fixText, "5")));

    QTest::keySequence(&window(), QKeySequence::Undo);
    EXPECT_EQ(editRecord(document(), 5).EnCTCSS, 0);
    EXPECT_EQ(count()->text(), lang(13105).arg(1).arg(0).arg(0));
    EXPECT_EQ(listed().size(), 1);
    QTest::keySequence(&window(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(count()->text(), lang(13104));
}

TEST_F(ProblemsWindow, AGridEditIsCheckedAtOnce)
{
    openWith([](Document&) {});
    EXPECT_EQ(count()->text(), lang(13104));
    openPanel();
    // A lower scan limit without its upper one.
    window().showChannelView(ChannelView::Pms, true);
    enterOnCell(205, 1);
    typeAndEnter("145");
    ASSERT_TRUE(document().channels.find(205).has_value());
    EXPECT_EQ(count()->text(), lang(13105).arg(0).arg(1).arg(0));
    EXPECT_EQ(listed(), QStringList { "L3|" + lang(1101) + "|" });
}

TEST_F(ProblemsWindow, AHiddenPanelTakesNoRoomAndEscapeGivesTheGridItBack)
{
    openWith(setTToneWithoutEncode);
    QApplication::processEvents();
    const int gridHeight = grid().height();
    const int viewportHeight = grid().viewport()->height();
    openPanel();
    ASSERT_TRUE(panel().isVisible());
    EXPECT_LT(grid().height(), gridHeight);
    EXPECT_GT(grid().height(), panel().height()) << "the grid keeps most of the room";
    EXPECT_GE(panel().mapTo(&window(), QPoint()).y(),
        grid().mapTo(&window(), QPoint(0, grid().height())).y())
        << "below the grid";

    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_FALSE(panel().isVisible());
    EXPECT_FALSE(action("MnuViewProblems")->isChecked());
    EXPECT_TRUE(grid().hasFocus());
    QApplication::processEvents();
    EXPECT_EQ(grid().height(), gridHeight);
    EXPECT_EQ(grid().viewport()->height(), viewportHeight);
}

TEST_F(ProblemsWindow, TabGoesFromTheGridToTheListAndTheFixButton)
{
    openWith(setTToneWithoutEncode);
    openPanel();
    grid().setFocus();
    QTest::keyClick(&grid(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), list());
    QTest::keyClick(list(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), panel().fixButton());
    // Space on the button is a fix made by the keyboard.
    QTest::keyClick(panel().fixButton(), Qt::Key_Space);
    EXPECT_EQ(count()->text(), lang(13104));
}

// Where going to a problem lands when it is in a dialog: the dialog, the
// control with the focus and, in the bank dialog, the bank and the member.
struct DialogPlace {
    QString dialog;
    QString focused;
    int bankRow = -1;
    QString member;
};

const std::map<std::string, DialogPlace>& dialogPlaces()
{
    static const std::map<std::string, DialogPlace> places {
        { "PKeyOnEmptyChannel", { "FrmOption", "Combo1_33", -1, "" } },
        { "VfoScanOnMissingPair", { "FrmOption", "Combo1_23", -1, "" } },
        { "PasswordOfTwoDigits", { "FrmOption", "Check2", -1, "" } },
        { "OptionValueOutOfList", { "FrmOption", "Combo1_5", -1, "" } },
        { "BankSlotOnEmptyChannel", { "FrmBank", "", 2, "7" } },
        { "ChannelTwiceInABank", { "FrmBank", "", 3, "5" } },
    };
    return places;
}

class GoToProblem : public ProblemsWindow, public ::testing::WithParamInterface<ProblemCase>
{
};

// Enter on a problem goes to its channel's cell, switching the view, or
// opens the dialog that holds it with its control ready.
TEST_P(GoToProblem, EnterGoesToTheCellOrTheDialogThatHoldsIt)
{
    const ProblemCase& c = GetParam();
    openWith(c.shows);
    // The grid starts in a view the problem is not in.
    const ChannelView start
        = c.place.channel > 0 && viewOfChannel(c.place.channel) == ChannelView::Normal
        ? ChannelView::Home
        : ChannelView::Normal;
    window().showChannelView(start, true);
    openPanel();
    ASSERT_TRUE(choose(c.rule)) << listed().join("\n").toStdString();

    if (c.place.subject == ProblemSubject::Channel) {
        QTest::keyClick(list(), Qt::Key_Return);
        EXPECT_EQ(document().editing.channelView, viewOfChannel(c.place.channel));
        EXPECT_EQ(grid().currentChannelRow(), c.place.channel);
        EXPECT_EQ(grid().currentGridColumn(), gridColumnOf(c.place.column));
        EXPECT_TRUE(grid().hasFocus());
        return;
    }
    const auto expected = dialogPlaces().find(c.name);
    ASSERT_NE(expected, dialogPlaces().end()) << "no expected dialog for " << c.name;
    DialogPlace seen;
    NextWindow answer([&seen](QWidget* dialog) {
        QApplication::processEvents();
        seen.dialog = dialog->objectName();
        if (QWidget* focus = dialog->focusWidget())
            seen.focused = focus->objectName();
        if (auto* banks = qobject_cast<BankDialog*>(dialog)) {
            seen.focused.clear();
            seen.bankRow = banks->bankList()->currentRow();
            if (QListWidgetItem* member = banks->membersList()->currentItem())
                seen.member = QString::number(channelNumberOfItem(member->text()));
        }
        qobject_cast<QDialog*>(dialog)->reject();
    });
    QTest::keyClick(list(), Qt::Key_Return);
    ASSERT_TRUE(answer.acted());
    EXPECT_EQ(seen.dialog, expected->second.dialog);
    EXPECT_EQ(seen.focused, expected->second.focused);
    EXPECT_EQ(seen.bankRow, expected->second.bankRow);
    EXPECT_EQ(seen.member, expected->second.member);
}

INSTANTIATE_TEST_SUITE_P(EveryRule, GoToProblem, ::testing::ValuesIn(problemCases()),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProblemsWindow, DoubleClickGoesToTheChannelInItsOwnView)
{
    openWith([](Document& d) { deleteChannel(d, 204); });
    openPanel();
    ASSERT_TRUE(choose("pms-limit-alone"));
    const QRect row = list()->visualItemRect(list()->currentItem());
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(document().editing.channelView, ChannelView::Pms);
    EXPECT_EQ(grid().currentChannelRow(), 203);
}

TEST_F(ProblemsWindow, AFixLeavesTheNextProblemChosenAndOneWithoutAFixHasNoButton)
{
    openWith([](Document& d) {
        setTToneWithoutEncode(d);
        editRecord(d, 30).SQLType = squelch(SquelchType::TTone);
        editRecord(d, 30).DeCTCSS = kTone100;
        deleteChannel(d, 204);
    });
    openPanel();
    ASSERT_EQ(listed().size(), 3);
    ASSERT_TRUE(listed()[1].startsWith("30|")) << listed().join("\n").toStdString();
    list()->setCurrentItem(list()->topLevelItem(1));
    QTest::mouseClick(panel().fixButton(), Qt::LeftButton);
    ASSERT_EQ(listed().size(), 2);
    EXPECT_EQ(list()->currentIndex().row(), 1) << "the problem after the fixed one";
    EXPECT_TRUE(listed()[1].startsWith("L2|")) << listed().join("\n").toStdString();
    EXPECT_FALSE(panel().fixButton()->isEnabled()) << "a PMS limit alone has no fix";
}

} // namespace
