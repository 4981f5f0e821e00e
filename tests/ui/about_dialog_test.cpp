// SPDX-License-Identifier: MIT
#include "files/language_texts.h"
#include "files/program_context.h"
#include "support/next_window.h"
#include "support/qstring_print.h"
#include "ui/commands/dialog_commands.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/system_info_dialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSysInfo>

#include <gtest/gtest.h>

namespace
{

LanguageTexts aboutTexts()
{
    LanguageTexts texts;
    texts.loadFromText(
        "[OTHER]\n20=DejaVu Sans\n21=11\n101=OK\n1052=&About\n2101=Edits the radio.\n"
        "2200=Version\n2201=&System Info...\n2202=System Information\n2203=Operating system\n"
        "2204=Qt version\n2205=Serial ports\n2206=none found\n");
    return texts;
}

QString labelText(const QWidget& dialog, const char* name)
{
    const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

TEST(AboutDialog, ShowsTitleBuildVersionDescriptionAndNotice)
{
    const LanguageTexts texts = aboutTexts();
    AboutDialog about(texts);
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(labelText(about, "lblTitle"), "ZR-40_EXP Memory Programmer");
    EXPECT_EQ(labelText(about, "lblVersion"), QStringLiteral("Version " ZR_VERSION));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+\\.\\d+$"))
                    .match(labelText(about, "lblVersion"))
                    .hasMatch());
    EXPECT_EQ(labelText(about, "lblDescription"), "Edits the radio.");
    EXPECT_FALSE(labelText(about, "lblDisclaimer").isEmpty());
    EXPECT_EQ(about.findChild<QPushButton*>("cmdSysInfo")->text(), "&System Info...");
    EXPECT_EQ(about.font().pointSize(), 11) << "the form's font comes from the language file";
}

TEST(AboutDialog, SystemInfoButtonShowsTheProgramsOwnWindowAndTheBoxStaysOpen)
{
    const LanguageTexts texts = aboutTexts();
    AboutDialog about(texts);
    about.show();
    QString shown;
    NextWindow answer([&](QWidget* modal) {
        EXPECT_NE(qobject_cast<SystemInfoDialog*>(modal), nullptr);
        EXPECT_EQ(modal->windowTitle(), "System Information");
        if (auto* view = modal->findChild<QPlainTextEdit*>())
            shown = view->toPlainText();
        modal->close();
    });
    about.findChild<QPushButton*>("cmdSysInfo")->click();
    ASSERT_TRUE(answer.acted());
    EXPECT_TRUE(
        shown.contains(QStringLiteral("Operating system: ") + QSysInfo::prettyProductName()));
    EXPECT_TRUE(shown.contains(QStringLiteral("Qt version: ") + QString::fromLatin1(qVersion())));
    EXPECT_TRUE(about.isVisible());
}

TEST(SystemInfo, ListsEveryPortOrSaysNoneWasFound)
{
    const LanguageTexts texts = aboutTexts();
    const QString none = systemInfoText(texts, {});
    EXPECT_TRUE(none.contains(QStringLiteral("Serial ports: none found\n")));

    const QString two = systemInfoText(texts, { { "ttyUSB0", "USB serial" }, { "ttyS0", "" } });
    EXPECT_TRUE(two.contains(QStringLiteral("Serial ports:\n  ttyUSB0 - USB serial\n  ttyS0\n")));
}

TEST(AboutCommand, OpensModallyOverItsParent)
{
    ProgramContext context(".", ".");
    context.texts = aboutTexts();
    QWidget mainWindow;
    mainWindow.show();
    NextWindow answer([&](QWidget* modal) {
        EXPECT_NE(qobject_cast<AboutDialog*>(modal), nullptr);
        EXPECT_EQ(modal->parentWidget(), &mainWindow);
        modal->findChild<QPushButton*>("cmdOK")->click();
    });
    showAboutBox(&mainWindow, context);
    EXPECT_TRUE(answer.acted());
}

} // namespace
