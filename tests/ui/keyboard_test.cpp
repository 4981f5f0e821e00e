// SPDX-License-Identifier: MIT
#include "dialog_cases.h"
#include "main_window_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

#include <algorithm>
#include <functional>
#include <map>

namespace
{

// The key Alt and a letter make for a control with this text, as Qt reads
// it; empty when the text has no mnemonic.
QKeySequence mnemonicOf(const QString& text)
{
    return QKeySequence::mnemonic(text);
}

// Texts that share a mnemonic letter: pressing it only moves between them.
QStringList sharedMnemonics(const QStringList& texts)
{
    std::map<QString, QStringList> byLetter;
    for (const QString& text : texts) {
        if (const QKeySequence key = mnemonicOf(text); !key.isEmpty())
            byLetter[key.toString()] << text;
    }
    QStringList shared;
    for (const auto& [letter, owners] : byLetter) {
        if (owners.size() > 1)
            shared << owners.join(" / ");
    }
    return shared;
}

// The control a focused part belongs to (a drop-down list's line edit, a
// table's viewport). The buttons of an exclusive group are one control: Tab
// reaches the checked one, the arrows the others.
QWidget* controlOf(QWidget* widget)
{
    while (widget && widget->focusProxy())
        widget = widget->focusProxy();
    if (auto* button = qobject_cast<QAbstractButton*>(widget);
        button && button->isCheckable() && button->autoExclusive())
        return button->parentWidget();
    for (QWidget* parent = widget ? widget->parentWidget() : nullptr; parent && !parent->isWindow();
         parent = parent->parentWidget()) {
        if (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractItemView*>(parent))
            return parent;
    }
    return widget;
}

QString describe(const QWidget* widget)
{
    return widget ? widget->objectName() + " (" + widget->metaObject()->className() + ")"
                  : QStringLiteral("nothing");
}

// The controls a user can work: those Tab should reach.
QList<QWidget*> workableControls(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
            && !widget->focusProxy()
            && (controlOf(widget) == widget || qobject_cast<QAbstractButton*>(widget)))
            controls << widget;
    }
    return controls;
}

// Presses Tab (or Shift+Tab) as a user does, from the control that has the
// focus, and lists what goes wrong: a press that leaves the focus where it
// was (a table that keeps Tab for its cells), and controls never reached.
QStringList walkWithTab(QWidget* window, bool backwards)
{
    QStringList faults;
    QList<QWidget*> controls;
    for (QWidget* control : workableControls(window)) {
        if (!controls.contains(controlOf(control)))
            controls << controlOf(control);
    }
    QSet<QWidget*> reached;
    for (int press = 0; press < 2 * controls.size() + 2; ++press) {
        QWidget* before = controlOf(QApplication::focusWidget());
        if (!before)
            return { "no control has the focus" };
        reached.insert(before);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
            backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* after = controlOf(QApplication::focusWidget());
        // A text browser's Tab goes from link to link first, then leaves.
        for (int link = 0; after == before && qobject_cast<QTextBrowser*>(before) && link < 500;
             ++link) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                backwards ? Qt::ShiftModifier : Qt::NoModifier);
            after = controlOf(QApplication::focusWidget());
        }
        if (after == before && controls.size() > 1) {
            faults << "Tab stays in " + describe(before);
            break;
        }
    }
    for (QWidget* control : controls) {
        if (!reached.contains(control))
            faults << "never reached: " + describe(control);
    }
    return faults;
}

class DialogKeyboard : public MainWindowTest, public ::testing::WithParamInterface<DialogCase>
{
protected:
    std::unique_ptr<QDialog> showDialog()
    {
        std::unique_ptr<QDialog> dialog = GetParam().make(context());
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return dialog;
    }
};

TEST_P(DialogKeyboard, TabReachesEveryControlAndLeavesEachOne)
{
    for (const bool backwards : { false, true }) {
        std::unique_ptr<QDialog> dialog = showDialog();
        EXPECT_EQ(walkWithTab(dialog.get(), backwards).join(", ").toStdString(), "")
            << (backwards ? "Shift+Tab" : "Tab");
    }
}

TEST_P(DialogKeyboard, HasADefaultButtonAndMnemonicsOfItsOwn)
{
    std::unique_ptr<QDialog> dialog = showDialog();
    // Fields may share a letter when there are more than letters (Alt and the
    // letter then move from one to the next); push buttons may not, since
    // the letter would then no longer press one.
    QStringList pushButtonTexts;
    QStringList withoutMnemonic;
    bool hasDefault = false;
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        if (qobject_cast<QPushButton*>(button))
            pushButtonTexts << button->text();
        // Arrows ("<<") have no letter to underline; their names say what they do.
        const QString text = button->text();
        const bool hasLetter
            = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
        if (hasLetter && mnemonicOf(text).isEmpty())
            withoutMnemonic << button->text();
        if (auto* push = qobject_cast<QPushButton*>(button); push && push->isDefault())
            hasDefault = true;
    }
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->buddy() && label->isVisible() && mnemonicOf(label->text()).isEmpty())
            withoutMnemonic << label->text();
    }
    // The transfer's window is the exception: Enter pressed by chance must
    // not stop a write half way (Escape does it on purpose).
    // The guide's Return belongs to its find box (the next match), never to a
    // button that would close the guide.
    if (GetParam().name != std::string("Progress") && GetParam().name != std::string("UserGuide")) {
        EXPECT_TRUE(hasDefault) << "Enter presses no button";
    }
    EXPECT_EQ(withoutMnemonic.join(", ").toStdString(), "");
    EXPECT_EQ(sharedMnemonics(pushButtonTexts).join(", ").toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogKeyboard, allDialogs(), dialogCaseName);

TEST_F(MainWindowTest, NoMenuSharesAMnemonicAndExitIsCtrlQ)
{
    openWindow();
    std::function<void(const QString&, QMenu*)> check = [&](const QString& path, QMenu* menu) {
        QStringList texts;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            texts << action->text();
            if (action->menu())
                check(path + " > " + action->text(), action->menu());
        }
        EXPECT_EQ(sharedMnemonics(texts).join(", ").toStdString(), "") << path.toStdString();
    };
    QStringList topLevel;
    for (QAction* top : window().menuBar()->actions()) {
        topLevel << top->text();
        check(top->text(), top->menu());
    }
    EXPECT_EQ(sharedMnemonics(topLevel).join(", ").toStdString(), "");
    auto* exit = window().findChild<QAction*>("mnuFileExit");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

TEST_F(MainWindowTest, TheViewButtonsShowAndTellTheCurrentViewAndTakeTheKeyboard)
{
    openWindow();
    QList<QPushButton*> buttons;
    for (int view = 0; view < kChannelViewCount; ++view)
        buttons << window().findChild<QPushButton*>(QStringLiteral("Command_CH%1").arg(view));
    const auto checkedView = [&] {
        int checked = -1;
        for (int view = 0; view < buttons.size(); ++view) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(buttons[view]);
            EXPECT_EQ(face->state().checked, buttons[view]->isChecked()) << view;
            if (buttons[view]->isChecked())
                checked = checked == -1 ? view : -2;
        }
        return checked;
    };
    EXPECT_EQ(checkedView(), 0);
    // From the grid, Tab reaches the current view's button; the arrows move
    // within the group and Space switches the view.
    grid().setFocus();
    for (int press = 0; press < 10 && QApplication::focusWidget() != buttons[0]; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), buttons[0]);
    QTest::keyClick(buttons[0], Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), buttons[1]);
    QTest::keyClick(buttons[1], Qt::Key_Space);
    EXPECT_EQ(document().editing.channelView, ChannelView::Pms);
    EXPECT_EQ(checkedView(), 1);
    // A view chosen by the menu's keys shows on the buttons too.
    QTest::keySequence(&window(), QKeySequence(Qt::CTRL | Qt::Key_5));
    EXPECT_EQ(document().editing.channelView, ChannelView::Home);
    EXPECT_EQ(checkedView(), 4);
}

TEST_F(MainWindowTest, TheSortDialogOpensOnItsFirstOption)
{
    SortDialog dialog(context().texts, 12);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "optByFrequency");
}

} // namespace
