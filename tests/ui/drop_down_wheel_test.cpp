// SPDX-License-Identifier: MIT
#include "dialog_cases.h"
#include "main_window_fixture.h"

#include <QComboBox>
#include <QWheelEvent>

namespace
{

// A wheel notch down over the middle of the list, as the pointer sends it.
bool turnWheelOver(QComboBox* list)
{
    const QPointF at = QRectF(list->rect()).center();
    QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
    return wheel.isAccepted();
}

class DropDownWheel : public MainWindowTest, public ::testing::WithParamInterface<DialogCase>
{
};

// The main window puts the rule in place for every window the program opens.
TEST_P(DropDownWheel, ChangesNoClosedListWithoutTheFocus)
{
    openWindow();
    // A list that did turn may say so (the pager pair's rule) instead of hanging the test.
    ScriptedPrompts boxes(window());
    const std::unique_ptr<QDialog> dialog = GetParam().make(context());
    dialog->show();
    for (QComboBox* list : dialog->findChildren<QComboBox*>()) {
        if (list->count() < 2 || !list->isVisibleTo(dialog.get()))
            continue;
        list->setCurrentIndex(0);
        // Not taken by the list, so the page under the pointer scrolls instead.
        EXPECT_FALSE(turnWheelOver(list)) << list->objectName().toStdString();
        EXPECT_EQ(list->currentIndex(), 0) << list->objectName().toStdString();
        EXPECT_FALSE(list->hasFocus()) << list->objectName().toStdString();
        EXPECT_EQ(list->focusPolicy(), Qt::StrongFocus) << list->objectName().toStdString();
    }
    EXPECT_TRUE(boxes.seen().empty());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DropDownWheel, allDialogs(), dialogCaseName);

class FocusedDropDownWheel : public MainWindowTest
{
};

TEST_F(FocusedDropDownWheel, TurnsTheListAsUsual)
{
    openWindow();
    SetModeDialog dialog(document(), context().texts);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    auto* autoPowerOff = dialog.findChild<QComboBox*>("Combo1_0");
    ASSERT_NE(autoPowerOff, nullptr);
    autoPowerOff->setCurrentIndex(0);
    autoPowerOff->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(autoPowerOff->hasFocus());
    turnWheelOver(autoPowerOff);
    EXPECT_EQ(autoPowerOff->currentIndex(), 1);
    EXPECT_EQ(document().head.Option.Apo, 0); // the dialog stores only on OK
}

} // namespace
