// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "ui/commands/action_set.h"

#include <QPushButton>
#include <QToolBar>

namespace
{

// Editing actions expected to be enabled only in the memory channel view. In the Pms view each is
// disabled and carries kWhyDisabled as its tip.
const char* const kMemoryOnlyActions[] = { "mnuEditMoveUp", "mnuEditMoveDown",
    "mnuEditInsertChannel", "mnuEditDeleteShift", "mnuEditSort" };
// Tool buttons, looked up as QActions by object name through action().
const char* const kMemoryOnlyButtons[] = { "TEditMoveUp", "TEditMoveDown", "TEditSort" };
// Compared exactly against each tooltip, both while disabled and, with EXPECT_NE, after returning
// to the Normal view.
const QString kWhyDisabled
    = "Only the memory channels (1-200) can be moved, inserted, removed with shift up or sorted: "
      "switch to the Normal channels to use this.";

class ViewCommandsTest : public MainWindowTest
{
protected:
    // findChild matches by object name and gives null when none matches. Only
    // ToolButtonsTellTheirKeys asserts against null before use.
    QAction* action(const char* name) { return window().findChild<QAction*>(name); }
    void clickViewButton(int view)
    {
        // View buttons are named after the view's enum value, so Pms maps to "Command_CH" followed
        // by that number.
        auto* button = window().findChild<QPushButton*>(QStringLiteral("Command_CH%1").arg(view));
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(ViewCommandsTest, RearrangingIsDisabledOutsideTheMemoryChannelsAndSaysWhy)
{
    // Channels 201 and 202 give the Pms view rows to select and act on.
    addChannel(201, 145.0);
    addChannel(202, 146.0);
    openWindow();
    for (const char* name : kMemoryOnlyActions)
        EXPECT_TRUE(action(name)->isEnabled()) << name;

    clickViewButton(static_cast<int>(ChannelView::Pms));
    for (const char* name : kMemoryOnlyActions) {
        EXPECT_FALSE(action(name)->isEnabled()) << name;
        EXPECT_EQ(action(name)->toolTip(), kWhyDisabled) << name;
    }
    for (const char* name : kMemoryOnlyButtons) {
        EXPECT_FALSE(action(name)->isEnabled()) << name;
        EXPECT_EQ(action(name)->toolTip(), kWhyDisabled) << name;
    }
    // Their keys do nothing there either.
    grid().setCurrentGridCell(202, 1);
    grid().setFocus();
    // Alt+Up would move channel 202 up. Its receive frequency staying at 146.0 shows the key did
    // nothing in this view.
    QTest::keyClick(&grid(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_DOUBLE_EQ(document().channels.at(*document().channels.find(202)).FreRx, 146.0);
    // Commands that act everywhere stay.
    EXPECT_TRUE(action("mnuEditCopy")->isEnabled());

    // Ctrl+1 switches back to the Normal view, which the ASSERT confirms before the actions are
    // checked again.
    QTest::keyClick(&grid(), Qt::Key_1, Qt::ControlModifier);
    ASSERT_EQ(document().editing.channelView, ChannelView::Normal);
    for (const char* name : kMemoryOnlyActions) {
        EXPECT_TRUE(action(name)->isEnabled()) << name;
        EXPECT_NE(action(name)->toolTip(), kWhyDisabled) << name;
    }
    // Back in the Normal view, the tip is the command name again, with its key when it has one.
    EXPECT_EQ(action("TEditMoveUp")->toolTip(), "Move Up (Alt+Up)");
    EXPECT_EQ(action("TEditSort")->toolTip(), "Sort");
}

TEST_F(ViewCommandsTest, ToolButtonsTellTheirKeys)
{
    openWindow();
    const struct {
        const char* button;
        const char* tip;
    } cases[] = {
        { "TSaveFile", "Save (Ctrl+S)" },
        { "TEditUndo", "Undo (Ctrl+Z)" },
        { "TCommRead", "Read from Radio (Ctrl+Shift+R)" },
        { "TCommWrite", "Write to Radio (Ctrl+Shift+W)" },
        { "TCommPort", "Serial Port" },
    };
    for (const auto& c : cases) {
        QAction* button = action(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        // Each tip joins the command name with its key in parentheses, or is the bare name when
        // there is no key.
        EXPECT_EQ(button->toolTip(), c.tip) << c.button;
        // Assistive tools read the command's name without the key.
        EXPECT_FALSE(button->iconText().contains('(')) << c.button;
    }
}

} // namespace
