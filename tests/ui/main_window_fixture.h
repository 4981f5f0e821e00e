// SPDX-License-Identifier: MIT
#pragma once

#include "files/doc_file.h"
#include "files/program_context.h"
#include "model/channel_edit.h"
#include "model/document_change.h"
#include "support/scripted_prompts.h"
#include "ui/grid/cell_editors.h"
#include "ui/grid/channel_grid.h"
#include "ui/grid/channel_grid_model.h"
#include "ui/window/main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// A shown main window over a fresh document, the user's settings kept in a
// private folder.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settingsFolder_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
        context_
            = std::make_unique<ProgramContext>(QCoreApplication::applicationDirPath().toStdString(),
                settingsFolder_.path().toStdString());
        context_->texts.load(LanguageTexts::pathIn(context_->programFolder));
        newDocument(document(), context_->programFolder);
    }

    void TearDown() override
    {
        if (window_) {
            // Nothing is asked when the test is over.
            editors().dropOpenEditor();
            takeSavedDoc(document());
            window_->close();
        }
    }

    // Opens the window, after the test has shaped the document.
    MainWindow& openWindow(QSize size = { 1500, 700 })
    {
        takeSavedDoc(document());
        window_ = std::make_unique<MainWindow>(*context_);
        window_->move(0, 0);
        window_->resize(size);
        window_->show();
        QApplication::setActiveWindow(window_.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        grid().setFocus();
        return *window_;
    }

    // The test changed the document behind the window's back, as opening
    // another file would: the grid reads all of it again.
    void showChangedDocument() { grid().gridModel().showChange(DocumentChange::wholeDocument()); }

    Document& document() { return context_->document; }
    ProgramContext& context() { return *context_; }
    MainWindow& window() { return *window_; }
    ChannelGrid& grid() { return window_->grid(); }
    CellEditors& editors() { return window_->editors(); }
    QWidget* openEditor() { return editors().openEditorWidget(); }

    // A record made directly in the table, as a data file would hold it.
    FreData& addChannel(int number, double mhz, double shift = 0.0)
    {
        FreData record;
        record.ChNo = static_cast<int16_t>(number);
        record.Used = 1;
        record.FreRx = mhz;
        record.Shift = shift;
        record.DUP = 2;
        record.OffsetSwitch = 1;
        document().channels.append(record);
        return document().channels.at(*document().channels.find(number));
    }

    QPoint cellCenter(int row, int column)
    {
        const QModelIndex index = grid().model()->index(row - 1, column - 1);
        grid().scrollTo(index);
        return grid().visualRect(index).center();
    }

    // The left edge of the blank room right of the last shown column, in
    // the grid's viewport.
    int roomLeft()
    {
        int left = 0;
        for (int column = 0; column < grid().model()->columnCount(); ++column) {
            if (!grid().isColumnHidden(column))
                left = std::max(
                    left, grid().columnViewportPosition(column) + grid().columnWidth(column));
        }
        return left;
    }

    void doubleClickCell(int row, int column)
    {
        const QPoint center = cellCenter(row, column);
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, center);
        QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, center);
    }

    void clickCell(int row, int column)
    {
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cellCenter(row, column));
    }

    // Enter on a cell, the keyboard way of opening its editor.
    void enterOnCell(int row, int column)
    {
        grid().setCurrentGridCell(row, column);
        grid().setFocus();
        QTest::keyClick(&grid(), Qt::Key_Return);
    }

    void typeAndEnter(const QString& text)
    {
        QWidget* editor = openEditor();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    QLineEdit* textEditor(ChannelField field)
    {
        return qobject_cast<QLineEdit*>(editors().editor(field));
    }
    QString cell(int row, ChannelField field) { return grid().cellText(row, gridColumnOf(field)); }

    std::unique_ptr<ProgramContext> context_;
    std::unique_ptr<MainWindow> window_;
    QTemporaryDir settingsFolder_;
};
