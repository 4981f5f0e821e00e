// SPDX-License-Identifier: MIT
#include "files/backup_store.h"
#include "files/doc_file.h"
#include "files/program_context.h"
#include "link/transfer_types.h"
#include "ui/frm_about.h"
#include "ui/csv_placement_dialog.h"
#include "ui/frm_backups.h"
#include "ui/frm_bank.h"
#include "ui/frm_changes.h"
#include "ui/frm_com_set.h"
#include "ui/frm_dtmf.h"
#include "ui/frm_option.h"
#include "ui/frm_progress.h"
#include "ui/main_window.h"
#include "ui/report_dialog.h"
#include "ui/system_info_dialog.h"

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

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(ProgramContext&)> make;
};
void PrintTo(const DialogCase& c, std::ostream* os)
{
    *os << c.name;
}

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

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFit,
    ::testing::Values(
        DialogCase { "SetMode",
            [](ProgramContext& c) { return std::make_unique<FrmOption>(c.document, c.texts); } },
        DialogCase { "Dtmf",
            [](ProgramContext& c) {
                return std::make_unique<FrmDtmf2>(c.document.head.Option, c.texts);
            } },
        DialogCase { "Banks",
            [](ProgramContext& c) { return std::make_unique<FrmBank>(c.document, c.texts); } },
        DialogCase { "SerialPort",
            [](ProgramContext& c) {
                return std::make_unique<FrmComSet>(c, [] { return std::vector<PortEntry> {}; });
            } },
        DialogCase {
            "About", [](ProgramContext& c) { return std::make_unique<FrmAbout>(c.texts); } },
        DialogCase { "SystemInfo",
            [](ProgramContext& c) { return std::make_unique<SystemInfoDialog>(c.texts); } },
        DialogCase { "Progress",
            [](ProgramContext& c) {
                return std::make_unique<FrmProgress>(TransferMode::Read, c.texts);
            } },
        DialogCase { "Backups",
            [](ProgramContext& c) {
                return std::make_unique<FrmBackups>(
                    c, BackupStore(BackupStore::standardFolder()), FrmBackups::Host {});
            } },
        DialogCase { "ChangesBeforeWrite",
            [](ProgramContext& c) {
                return std::make_unique<FrmChanges>(c.texts, QStringLiteral("Compared with"),
                    DocumentChanges {}, FrmChanges::Purpose::BeforeWrite);
            } },
        DialogCase { "CsvPlacement",
            [](ProgramContext& c) { return std::make_unique<CsvPlacementDialog>(c.texts, 1); } },
        DialogCase { "Report",
            [](ProgramContext& c) {
                return std::make_unique<ReportDialog>(
                    c.texts, QStringLiteral("Report"), QString(200, QLatin1Char('x')));
            } }),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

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
    FrmMain window(context);
    const QSize smallest = window.minimumSizeHint().expandedTo(window.minimumSize());
    for (const double scale : { 1.0, 1.25, 1.75 }) {
        EXPECT_LE(smallest.width(), usableArea(scale).width()) << scale;
        EXPECT_LE(smallest.height(), usableArea(scale).height()) << scale;
    }
}

} // namespace
