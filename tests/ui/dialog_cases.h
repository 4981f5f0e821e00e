// SPDX-License-Identifier: MIT
#pragma once

#include "files/backup_store.h"
#include "files/program_context.h"
#include "link/transfer_types.h"
#include "ui/dialogs/csv_placement_dialog.h"
#include "ui/dialogs/frm_about.h"
#include "ui/dialogs/frm_backups.h"
#include "ui/dialogs/frm_bank.h"
#include "ui/dialogs/frm_changes.h"
#include "ui/dialogs/frm_com_set.h"
#include "ui/dialogs/frm_dtmf.h"
#include "ui/dialogs/frm_option.h"
#include "ui/dialogs/frm_progress.h"
#include "ui/dialogs/report_dialog.h"
#include "ui/dialogs/shortcuts_dialog.h"
#include "ui/dialogs/sort_dialog.h"
#include "ui/dialogs/system_info_dialog.h"
#include "ui/dialogs/user_guide_dialog.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

// Every dialog of the program, made on a program context, for the tests
// that hold each of them to the same rule.
struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(ProgramContext&)> make;
};

inline void PrintTo(const DialogCase& c, std::ostream* os)
{
    *os << c.name;
}

inline std::string dialogCaseName(const ::testing::TestParamInfo<DialogCase>& info)
{
    return info.param.name;
}

inline auto allDialogs()
{
    return ::testing::Values(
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
        DialogCase {
            "Sort", [](ProgramContext& c) { return std::make_unique<SortDialog>(c.texts, 12); } },
        DialogCase { "Report",
            [](ProgramContext& c) {
                return std::make_unique<ReportDialog>(
                    c.texts, QStringLiteral("Report"), QString(200, QLatin1Char('x')));
            } },
        DialogCase { "UserGuide",
            [](ProgramContext& c) {
                return std::make_unique<UserGuideDialog>(
                    c.texts, QString::fromStdString(c.programFolder) + "/guide");
            } },
        DialogCase { "KeyboardShortcuts", [](ProgramContext& c) {
                        return std::make_unique<ShortcutsDialog>(c.texts,
                            QList<ShortcutRow> {
                                { QStringLiteral("Edit > Find..."), QStringLiteral("Ctrl+F") } });
                    } });
}
