// SPDX-License-Identifier: MIT
#include "dialog_cases.h"
#include "files/doc_file.h"
#include "files/program_context.h"
#include "ui/window/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

// Room a window manager's title bar and borders take around a dialog.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 40;

class DialogFit : public ::testing::TestWithParam<DialogCase>
{
protected:
    void SetUp() override
    {
        context_.texts.load(LanguageTexts::pathIn(context_.programFolder));
        newDocument(context_.document, context_.programFolder);
    }
    QTemporaryDir userFolder_;
    ProgramContext context_ { QCoreApplication::applicationDirPath().toStdString(),
        userFolder_.path().toStdString() };
};

// A 1366x768 screen at the usual scale factors, in logical pixels, less
// the window frame.
QSize usableArea(double scale)
{
    return QSize(
        static_cast<int>(1366 / scale) - kFrameWidth, static_cast<int>(768 / scale) - kFrameHeight);
}

TEST_P(DialogFit, FitsASmallScreenAtEveryScaleWithItsButtonsInView)
{
    for (const double scale : { 1.0, 1.25, 1.75 }) {
        std::unique_ptr<QDialog> dialog = GetParam().make(context_);
        const QSize area = usableArea(scale);
        const QSize smallest = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
        EXPECT_LE(smallest.width(), area.width()) << scale;
        EXPECT_LE(smallest.height(), area.height()) << scale;

        dialog->resize(dialog->sizeHint().boundedTo(area));
        dialog->show();
        QApplication::processEvents();
        EXPECT_LE(dialog->width(), area.width()) << scale;
        EXPECT_LE(dialog->height(), area.height()) << scale;
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            const QString name = button->objectName();
            if (!name.startsWith("CommandOK") && !name.startsWith("CommandCancel")
                && name != "cmdOK")
                continue;
            const QRect inDialog(button->mapTo(dialog.get(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(button->isVisible()) << name.toStdString() << " " << scale;
            EXPECT_TRUE(dialog->rect().contains(inDialog)) << name.toStdString() << " at " << scale;
        }
        dialog->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFit, allDialogs(), dialogCaseName);

} // namespace

namespace
{

TEST(MainWindowFit, ShrinksToASmallScreenAtEveryScale)
{
    QTemporaryDir userFolder;
    ProgramContext context(
        QCoreApplication::applicationDirPath().toStdString(), userFolder.path().toStdString());
    context.texts.load(LanguageTexts::pathIn(context.programFolder));
    newDocument(context.document, context.programFolder);
    MainWindow window(context);
    const QSize smallest = window.minimumSizeHint().expandedTo(window.minimumSize());
    for (const double scale : { 1.0, 1.25, 1.75 }) {
        EXPECT_LE(smallest.width(), usableArea(scale).width()) << scale;
        EXPECT_LE(smallest.height(), usableArea(scale).height()) << scale;
    }
}

} // namespace
