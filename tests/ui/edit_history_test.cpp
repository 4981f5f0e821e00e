// SPDX-License-Identifier: MIT
#include "codec/radio_image.h"
#include "files/kept_read.h"
#include "link/demo_radio.h"
#include "main_window_fixture.h"
#include "model/document_content.h"
#include "model/messages.h"
#include "support/next_window.h"
#include "ui/commands/channel_exchange_commands.h"
#include "ui/commands/document_history.h"
#include "ui/dialogs/backups_dialog.h"
#include "ui/dialogs/bank_dialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

namespace
{

enum class Edit {
    CellCommit,
    PasteRows,
    DeleteRows,
    DeleteOneRow,
    CutRows,
    BankTick,
    SetModeOk,
    BankDialogOk,
    TablePaste,
    TablePasteOneRow,
    BroadcastCommit,
    MoveUp,
    MoveDown,
    InsertChannel,
    DeleteShift,
    Sort,
    CsvImport,
    SetForChannels,
    FillDown,
};

struct EditCase {
    const char* name;
    Edit edit;
    const char* undoText; // what the Edit menu offers to undo afterwards
};

void PrintTo(const EditCase& c, std::ostream* out)
{
    *out << c.name;
}

class HistoryWindow : public MainWindowTest
{
protected:
    // Channels 2-5 beside channel 1, with banks, saved as the starting file.
    void openRichWindow()
    {
        for (int number = 2; number <= 5; ++number) {
            FreData& record = addChannel(number, 145.0 + number * 0.0125, 0.6);
            record.Name = "RPT-" + std::to_string(number) + "   ";
            record.Name.resize(channel::kNameLength, ' ');
            document().head.banks.add(number, number % 10 + 1);
        }
        openWindow();
    }

    void selectRows(int first, int last)
    {
        grid().setCurrentGridCell(first, 1);
        grid().selectionModel()->select(QItemSelection(grid().model()->index(first - 1, 0),
                                            grid().model()->index(last - 1, 14)),
            QItemSelectionModel::Select);
    }

    void trigger(const char* action) { window().findChild<QAction*>(action)->trigger(); }

    QByteArray savedBytes(const QString& name)
    {
        document().docPath = (files_.path() + "/" + name).toStdString();
        document().docUntitled = false;
        EXPECT_TRUE(saveDocFile(document()).ok);
        QFile file(QString::fromStdString(document().docPath));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    void runEdit(Edit edit)
    {
        switch (edit) {
        case Edit::CellCommit:
            // A new channel takes its band's defaults with it.
            enterOnCell(150, 1);
            typeAndEnter("435");
            break;
        case Edit::PasteRows:
            selectRows(2, 4);
            trigger("mnuEditCopy");
            grid().setCurrentGridCell(150, 1);
            trigger("mnuEditPaste");
            break;
        case Edit::DeleteRows:
            selectRows(2, 3);
            trigger("mnuEditDelete");
            break;
        case Edit::DeleteOneRow:
            selectRows(3, 3);
            trigger("mnuEditDelete");
            break;
        case Edit::CutRows:
            selectRows(3, 5);
            trigger("mnuEditCut");
            break;
        case Edit::BankTick: {
            enterOnCell(2, 15);
            auto* banks = qobject_cast<QListWidget*>(openEditor());
            ASSERT_NE(banks, nullptr);
            banks->item(6)->setCheckState(Qt::Checked);
            QTest::keyClick(banks, Qt::Key_Return);
            break;
        }
        case Edit::SetModeOk: {
            NextWindow answer([](QWidget* modal) {
                auto* list = modal->findChild<QComboBox*>("Combo1_15");
                list->setCurrentIndex(list->currentIndex() == 0 ? 1 : 0);
                modal->findChild<QPushButton*>("CommandOK")->click();
            });
            trigger("MnuViewSetMode");
            EXPECT_TRUE(answer.acted());
            break;
        }
        case Edit::BankDialogOk: {
            NextWindow answer([](QWidget* modal) {
                auto* dialog = qobject_cast<BankDialog*>(modal);
                ASSERT_NE(dialog, nullptr);
                dialog->bankList()->setCurrentRow(1);
                dialog->othersList()->setCurrentRow(0);
                dialog->findChild<QPushButton*>("CommandL")->click();
                dialog->findChild<QPushButton*>("CommandOK")->click();
            });
            trigger("MnuViewBankChannel");
            EXPECT_TRUE(answer.acted());
            break;
        }
        case Edit::TablePaste:
            QGuiApplication::clipboard()->setText("7,146.5,0.6\n8,435.05,5\n");
            grid().setCurrentGridCell(20, 1);
            trigger("mnuEditPasteTable");
            break;
        case Edit::TablePasteOneRow:
            QGuiApplication::clipboard()->setText("7,146.5,0.6\n");
            grid().setCurrentGridCell(20, 1);
            trigger("mnuEditPasteTable");
            break;
        case Edit::BroadcastCommit:
            // The row greys its transmit cells, and grey no more after Undo.
            enterOnCell(3, 1);
            typeAndEnter("100.1");
            break;
        case Edit::MoveUp:
            selectRows(3, 4);
            trigger("mnuEditMoveUp");
            break;
        case Edit::MoveDown:
            selectRows(2, 3);
            trigger("mnuEditMoveDown");
            break;
        case Edit::InsertChannel:
            grid().setCurrentGridCell(3, 1);
            trigger("mnuEditInsertChannel");
            break;
        case Edit::DeleteShift:
            selectRows(2, 3);
            trigger("mnuEditDeleteShift");
            break;
        case Edit::Sort: {
            NextWindow answer([](QWidget* modal) {
                modal->findChild<QAbstractButton*>("optDescending")->click();
                modal->findChild<QAbstractButton*>("cmdOK")->click();
            });
            trigger("mnuEditSort");
            EXPECT_TRUE(answer.acted());
            break;
        }
        case Edit::CsvImport: {
            const QString list = files_.filePath("list.csv");
            QFile file(list);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("Location,Name,Frequency,Duplex,Offset\n4,Club,146.940,-,0.6\n");
            file.close();
            ChannelExchangeCommands& commands = window().exchangeCommands();
            commands.chooseOpenPath
                = [list](QWidget*, const QString&, const QString&, const QString&) { return list; };
            commands.choosePlacement
                = [](QWidget*, int, bool) { return std::optional(CsvImportOptions {}); };
            commands.showReport = [](QWidget*, const QString&, const QString&) {};
            ScriptedPrompts replacing(window());
            replacing.answer(QMessageBox::Ok); // the channels it replaces
            trigger("mnuFileImportCsv");
            break;
        }
        case Edit::SetForChannels: {
            selectRows(2, 5);
            grid().selectionModel()->setCurrentIndex(
                grid().model()->index(1, gridColumnOf(ChannelField::Power) - 1),
                QItemSelectionModel::NoUpdate);
            NextWindow answer([](QWidget* modal) {
                modal->findChild<QComboBox*>("cboValue")->setCurrentIndex(1);
                modal->findChild<QAbstractButton*>("cmdOK")->click();
            });
            trigger("mnuEditSetForChannels");
            EXPECT_TRUE(answer.acted());
            break;
        }
        case Edit::FillDown:
            selectRows(2, 5);
            trigger("mnuEditFillDown");
            break;
        }
    }

    // Every cell and every row's shading as the document has them. Reading
    // them all also fills whatever the grid keeps of its rows, so a later
    // change the grid is not told of shows as a stale cell.
    void expectGridShowsTheDocument()
    {
        for (int row = 1; row <= channel::kCount; ++row) {
            const RowTexts texts = channelRowTexts(document(), row, grid().itemLists());
            for (std::size_t i = 0; i < texts.size(); ++i)
                ASSERT_EQ(grid().cellText(row, static_cast<int>(i) + 1).toStdString(), texts[i])
                    << "row " << row << ", column " << i + 1;
            ASSERT_EQ(grid().isRowShaded(row),
                isBroadcastFrequency(
                    document().radio.band, texts[rowTextIndex(ChannelField::FreRx)]))
                << "row " << row;
        }
    }

    QTemporaryDir files_;
};

class EditHistoryTest : public HistoryWindow, public ::testing::WithParamInterface<EditCase>
{
};

TEST_P(EditHistoryTest, UndoRestoresTheFileByteForByteAndRedoTheEdit)
{
    const EditCase& c = GetParam();
    openRichWindow();
    ScriptedPrompts boxes(window());
    const QByteArray before = savedBytes("before.dat");
    const DocumentContent original = documentContent(document());
    expectGridShowsTheDocument();

    EXPECT_FALSE(window().findChild<QAction*>("TEditUndo")->isEnabled());
    runEdit(c.edit);
    expectGridShowsTheDocument();
    EXPECT_TRUE(window().findChild<QAction*>("TEditUndo")->isEnabled());
    const DocumentContent edited = documentContent(document());
    ASSERT_FALSE(edited == original);
    EXPECT_TRUE(isDocModified(document()));
    EXPECT_EQ(window().findChild<QAction*>("mnuEditUndo")->text(), QString::fromUtf8(c.undoText));

    trigger("mnuEditUndo");
    EXPECT_TRUE(documentContent(document()) == original);
    EXPECT_FALSE(isDocModified(document()));
    EXPECT_EQ(savedBytes("undone.dat"), before);
    expectGridShowsTheDocument();

    trigger("mnuEditRedo");
    EXPECT_TRUE(documentContent(document()) == edited);
    EXPECT_TRUE(window().findChild<QAction*>("mnuEditRedo")->text().startsWith("&Redo"));
    expectGridShowsTheDocument();
}

INSTANTIATE_TEST_SUITE_P(EditHistory, EditHistoryTest,
    ::testing::Values(EditCase { "cell_commit", Edit::CellCommit, "&Undo edit of channel 150" },
        EditCase { "paste_rows", Edit::PasteRows, "&Undo paste of 3 channels" },
        EditCase { "delete_rows", Edit::DeleteRows, "&Undo deletion of 2 channels" },
        EditCase { "delete_one_row", Edit::DeleteOneRow, "&Undo deletion of channel 3" },
        EditCase { "cut_rows", Edit::CutRows, "&Undo cut of 3 channels" },
        EditCase { "bank_tick", Edit::BankTick, "&Undo bank change of channel 2" },
        EditCase { "set_mode_ok", Edit::SetModeOk, "&Undo set-mode change" },
        EditCase { "bank_dialog_ok", Edit::BankDialogOk, "&Undo bank change" },
        EditCase { "table_paste", Edit::TablePaste, "&Undo table paste into 2 rows" },
        EditCase { "table_paste_one_row", Edit::TablePasteOneRow, "&Undo table paste into 1 row" },
        EditCase { "broadcast_commit", Edit::BroadcastCommit, "&Undo edit of channel 3" },
        EditCase { "move_up", Edit::MoveUp, "&Undo move of 2 channels" },
        EditCase { "move_down", Edit::MoveDown, "&Undo move of 2 channels" },
        EditCase { "insert_channel", Edit::InsertChannel, "&Undo insertion at channel 3" },
        EditCase { "delete_shift", Edit::DeleteShift, "&Undo deletion with shift of 2 channels" },
        EditCase { "sort", Edit::Sort, "&Undo sort of the memory channels" },
        EditCase { "csv_import", Edit::CsvImport, "&Undo channel list import" },
        EditCase { "set_for_channels", Edit::SetForChannels, "&Undo Set Power on 4 channels" },
        EditCase { "fill_down", Edit::FillDown, "&Undo Set Receive (MHz) on 3 channels" }),
    [](const auto& info) { return std::string(info.param.name); });

// How the user asks for Undo while a cell editor is open.
enum class UndoWay { MenuItem, ToolButton };

struct UndoWayCase {
    const char* name;
    UndoWay way;
};

void PrintTo(const UndoWayCase& c, std::ostream* out)
{
    *out << c.name;
}

class UndoWithTypedValue : public HistoryWindow, public ::testing::WithParamInterface<UndoWayCase>
{
};

// The value typed but not yet entered is a change of its own: Undo takes
// back that one, not the edit before it.
TEST_P(UndoWithTypedValue, CommitsItAsItsOwnStepFirst)
{
    openRichWindow();
    ScriptedPrompts boxes(window());
    enterOnCell(150, 1);
    typeAndEnter("435");
    const DocumentContent afterFirstEdit = documentContent(document());
    enterOnCell(151, 1);
    QWidget* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "146.5");

    if (GetParam().way == UndoWay::MenuItem) {
        trigger("mnuEditUndo");
    } else {
        auto* toolBar = window().findChild<QToolBar*>("tbToolBar");
        QWidget* button = toolBar->widgetForAction(window().findChild<QAction*>("TEditUndo"));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_TRUE(documentContent(document()) == afterFirstEdit);
    EXPECT_EQ(window().findChild<QAction*>("mnuEditUndo")->text(), "&Undo edit of channel 150");
    EXPECT_EQ(window().findChild<QAction*>("mnuEditRedo")->text(), "&Redo edit of channel 151");
    expectGridShowsTheDocument();
}

INSTANTIATE_TEST_SUITE_P(EditHistory, UndoWithTypedValue,
    ::testing::Values(UndoWayCase { "menu_item", UndoWay::MenuItem },
        UndoWayCase { "tool_button", UndoWay::ToolButton }),
    [](const auto& info) { return std::string(info.param.name); });

enum class SameEdit { CellEnteredAsItWas, SetModeOkUnchanged, DeleteEmptyRows };

struct SameEditCase {
    const char* name;
    SameEdit edit;
};

void PrintTo(const SameEditCase& c, std::ostream* out)
{
    *out << c.name;
}

class EditChangingNothing : public HistoryWindow, public ::testing::WithParamInterface<SameEditCase>
{
};

TEST_P(EditChangingNothing, MakesNoUndoStep)
{
    openRichWindow();
    ScriptedPrompts boxes(window());
    const DocumentContent original = documentContent(document());
    switch (GetParam().edit) {
    case SameEdit::CellEnteredAsItWas:
        enterOnCell(3, 1);
        typeAndEnter("");
        break;
    case SameEdit::SetModeOkUnchanged: {
        NextWindow answer(
            [](QWidget* modal) { modal->findChild<QPushButton*>("CommandOK")->click(); });
        trigger("MnuViewSetMode");
        EXPECT_TRUE(answer.acted());
        break;
    }
    case SameEdit::DeleteEmptyRows:
        selectRows(150, 152);
        trigger("mnuEditDelete");
        break;
    }
    EXPECT_TRUE(documentContent(document()) == original);
    EXPECT_FALSE(window().history().stack().canUndo());
    EXPECT_FALSE(window().findChild<QAction*>("mnuEditUndo")->isEnabled());
    EXPECT_FALSE(isDocModified(document()));
}

INSTANTIATE_TEST_SUITE_P(EditHistory, EditChangingNothing,
    ::testing::Values(SameEditCase { "cell_entered_as_it_was", SameEdit::CellEnteredAsItWas },
        SameEditCase { "set_mode_ok_unchanged", SameEdit::SetModeOkUnchanged },
        SameEditCase { "delete_empty_rows", SameEdit::DeleteEmptyRows }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, NewDocumentStartsAFreshHistoryButSavingKeepsIt)
{
    openWindow();
    enterOnCell(150, 1);
    typeAndEnter("435");
    EXPECT_TRUE(window().history().stack().canUndo());
    QTemporaryDir folder;
    document().docPath = (folder.path() + "/kept.dat").toStdString();
    document().docUntitled = false;
    ASSERT_TRUE(saveDocFile(document()).ok);
    EXPECT_TRUE(window().history().stack().canUndo());

    ScriptedPrompts boxes(window());
    boxes.answer(QMessageBox::No); // do not save
    boxes.answer(QMessageBox::Ok); // start the new document
    enterOnCell(150, 2);
    typeAndEnter("5");
    window().findChild<QAction*>("mnuFileNew")->trigger();
    EXPECT_FALSE(document().channels.find(150).has_value());
    EXPECT_FALSE(window().history().stack().canUndo());
    EXPECT_FALSE(window().findChild<QAction*>("mnuEditUndo")->isEnabled());
    EXPECT_FALSE(window().findChild<QAction*>("TEditUndo")->isEnabled());
}

TEST_F(MainWindowTest, OpeningABackupStartsAFreshHistory)
{
    Document demo = DemoRadio::demoDocument();
    RadioImage image;
    CollectingMessageSink sink;
    ASSERT_TRUE(buildImage(demo, image, sink));
    BackupStore store(BackupStore::standardFolder());
    ASSERT_TRUE(keepRead(store, { "K-517", 0, "V100", 0 }, image, demo, "", 100).backup.ok);

    openWindow();
    enterOnCell(150, 1);
    typeAndEnter("435");
    ASSERT_TRUE(window().history().stack().canUndo());

    ScriptedPrompts boxes(window());
    boxes.answer(QMessageBox::No); // do not save the edit
    NextWindow backups(
        [](QWidget* modal) {
            auto* dialog = qobject_cast<BackupsDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->openSelected();
            dialog->reject();
        },
        nullptr);
    window().findChild<QAction*>("MnuProBackups")->trigger();
    EXPECT_TRUE(backups.acted());
    EXPECT_EQ(document().channels.count(), demo.channels.count());
    EXPECT_FALSE(window().history().stack().canUndo());
}

} // namespace
