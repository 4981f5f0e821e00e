// SPDX-License-Identifier: MIT
#pragma once

#include "files/backup_store.h"
#include "files/program_context.h"
#include "link/transfer_types.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/backups_dialog.h"
#include "ui/dialogs/bank_dialog.h"
#include "ui/dialogs/changes_dialog.h"
#include "ui/dialogs/csv_placement_dialog.h"
#include "ui/dialogs/dtmf_dialog.h"
#include "ui/dialogs/port_dialog.h"
#include "ui/dialogs/progress_dialog.h"
#include "ui/dialogs/report_dialog.h"
#include "ui/dialogs/set_column_dialog.h"
#include "ui/dialogs/set_mode_dialog.h"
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
    return ::testing::Values(DialogCase { "SetMode",
                                 [](ProgramContext& c) {
                                     return std::make_unique<SetModeDialog>(c.document, c.texts);
                                 } },
        DialogCase { "Dtmf",
            [](ProgramContext& c) {
                return std::make_unique<DtmfDialog>(c.document.head.Option, c.texts);
            } },
        DialogCase { "Banks",
            [](ProgramContext& c) { return std::make_unique<BankDialog>(c.document, c.texts); } },
        DialogCase { "SerialPort",
            [](ProgramContext& c) {
                return std::make_unique<PortDialog>(c, [] { return std::vector<PortEntry> {}; });
            } },
        DialogCase {
            "About", [](ProgramContext& c) { return std::make_unique<AboutDialog>(c.texts); } },
        DialogCase { "SystemInfo",
            [](ProgramContext& c) { return std::make_unique<SystemInfoDialog>(c.texts); } },
        DialogCase { "Progress",
            [](ProgramContext& c) {
                return std::make_unique<ProgressDialog>(TransferMode::Read, c.texts);
            } },
        DialogCase { "Backups",
            [](ProgramContext& c) {
                return std::make_unique<BackupsDialog>(
                    c, BackupStore(BackupStore::standardFolder()), BackupsDialog::Host {});
            } },
        DialogCase { "ChangesBeforeWrite",
            [](ProgramContext& c) {
                return std::make_unique<ChangesDialog>(c.texts, QStringLiteral("Compared with"),
                    DocumentChanges {}, ChangesDialog::Purpose::BeforeWrite);
            } },
        DialogCase { "ChangesBeforeWriteWithAnError",
            [](ProgramContext& c) {
                auto dialog
                    = std::make_unique<ChangesDialog>(c.texts, QStringLiteral("Compared with"),
                        DocumentChanges {}, ChangesDialog::Purpose::BeforeWrite);
                const Problem error { "squelch-t-tone-without-encode", ProblemSeverity::Error,
                    11000, {}, channelPlace(5, ChannelField::EnCTCSS), {} };
                dialog->showProblems(c.texts, std::span(&error, 1));
                return dialog;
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
        DialogCase { "SetColumnList",
            [](ProgramContext& c) {
                static const ItemList items { "Low", "Middle", "High" };
                return std::make_unique<SetColumnDialog>(c.texts, ChannelField::Power, &items,
                    QStringLiteral("High"), 20, QStringLiteral("2"));
            } },
        DialogCase { "SetColumnText",
            [](ProgramContext& c) {
                return std::make_unique<SetColumnDialog>(c.texts, ChannelField::Name, nullptr,
                    QStringLiteral("RPT"), 1, QStringLiteral("U10"));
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
