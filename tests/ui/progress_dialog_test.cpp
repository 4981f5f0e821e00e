// SPDX-License-Identifier: MIT
#include "ui/dialogs/progress_dialog.h"

#include "ui/radio_commands_support.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(ProgressWindow, TitleFollowsTheDirection)
{
    RadioContext rc;
    const std::pair<TransferMode, int> cases[]
        = { { TransferMode::Read, 10001 }, { TransferMode::Write, 10002 } };
    for (const auto& [mode, titleId] : cases) {
        ProgressDialog window(mode, rc.context.texts);
        EXPECT_EQ(window.windowTitle(), QString::fromStdString(rc.text(titleId)));
        EXPECT_EQ(
            window.findChild<QLabel*>("Label1")->text(), QString::fromStdString(rc.text(10003)));
        EXPECT_EQ(window.percentText(), "0%");
    }
}

TEST(ProgressWindow, ShowsTheValueOnBarAndLabel)
{
    RadioContext rc;
    ProgressDialog window(TransferMode::Read, rc.context.texts);
    window.setProgressValue(42);
    EXPECT_EQ(window.findChild<QProgressBar*>()->value(), 42);
    EXPECT_EQ(window.percentText(), "42%");
    window.setProgressValue(99);
    EXPECT_EQ(window.percentText(), "99%");
}

TEST(ProgressWindow, AnnouncesItsOpeningOnceAndStaysUntilTheTransferEnds)
{
    RadioContext rc;
    ProgressDialog window(TransferMode::Write, rc.context.texts);
    QSignalSpy opened(&window, &ProgressDialog::opened);
    window.show();
    window.hide();
    window.show();
    EXPECT_TRUE(opened.wait(1000));
    EXPECT_EQ(opened.count(), 1);
    QSignalSpy cancels(&window, &ProgressDialog::cancelRequested);
    window.reject(); // the close box
    QTest::keyClick(&window, Qt::Key_Escape);
    window.cancelButton()->click();
    EXPECT_EQ(cancels.count(), 3);
    EXPECT_TRUE(window.isVisible()); // until the transfer has stopped
    window.finishTransfer();
    EXPECT_FALSE(window.isVisible());
}
