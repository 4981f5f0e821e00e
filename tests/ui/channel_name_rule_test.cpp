// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "model/fixed_text.h"
#include "support/next_window.h"
#include "ui/commands/channel_exchange_commands.h"

#include <QClipboard>
#include <QFile>

namespace
{

// Every way a channel name enters the document.
enum class NameRoute { Typed, PastedIntoEditor, TablePaste, ListImport };

struct NameCase {
    const char* name;
    const char* arriving; // UTF-8
    const char* stored;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChannelNameRule : public MainWindowTest,
                        public ::testing::WithParamInterface<std::tuple<NameCase, NameRoute>>
{
protected:
    static constexpr int kChannel = 5;

    void enterName(NameRoute route, const QString& name)
    {
        switch (route) {
        case NameRoute::Typed:
        case NameRoute::PastedIntoEditor: {
            enterOnCell(kChannel, gridColumnOf(ChannelField::Name));
            QLineEdit* editor = textEditor(ChannelField::Name);
            ASSERT_EQ(openEditor(), editor);
            editor->clear();
            if (route == NameRoute::PastedIntoEditor) {
                QGuiApplication::clipboard()->setText(name);
                QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            } else {
                typeKeys(editor, name);
            }
            QTest::keyClick(editor, Qt::Key_Return);
            break;
        }
        case NameRoute::TablePaste:
            QGuiApplication::clipboard()->setText("Receive (MHz)\tName\n145.50000\t" + name + "\n");
            grid().setCurrentGridCell(kChannel, 1);
            {
                // A folded or cut name is reported as a changed value.
                ScriptedPrompts boxes(window());
                NextWindow answer([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
                QTest::keyClick(&grid(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
            }
            break;
        case NameRoute::ListImport:
            importList("Location,Name,Frequency\n" + QString::number(kChannel) + "," + name
                + ",145.500000\n");
            break;
        }
    }

    // Characters beyond ASCII come as the text of a key without a code of its own.
    static void typeKeys(QWidget* editor, const QString& text)
    {
        for (const QChar typed : text) {
            if (typed.unicode() < 128) {
                QTest::keyClick(editor, typed.toLatin1());
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(typed));
            QApplication::sendEvent(editor, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(typed));
            QApplication::sendEvent(editor, &release);
        }
    }

    void importList(const QString& list)
    {
        ASSERT_TRUE(folder_.isValid());
        const QString path = folder_.filePath("list.csv");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(list.toUtf8());
        file.close();
        ChannelExchangeCommands& commands = window().exchangeCommands();
        commands.chooseOpenPath
            = [path](QWidget*, const QString&, const QString&, const QString&) { return path; };
        commands.choosePlacement = [](QWidget*, int, bool) {
            return std::optional<CsvImportOptions>(CsvImportOptions {});
        };
        commands.showReport = [](QWidget*, const QString&, const QString&) {};
        ScriptedPrompts boxes(window());
        boxes.answer(QMessageBox::Ok);
        window().findChild<QAction*>("mnuFileImportCsv")->trigger();
    }

    QTemporaryDir folder_;
};

std::string nameCaseTitle(const ::testing::TestParamInfo<std::tuple<NameCase, NameRoute>>& info)
{
    static const char* const kRoutes[]
        = { "typed", "pasted_into_editor", "table_paste", "list_import" };
    return std::string(std::get<0>(info.param).name) + "_"
        + kRoutes[static_cast<int>(std::get<1>(info.param))];
}

TEST_P(ChannelNameRule, FoldsAccentedLettersTheSameWayEverywhere)
{
    const auto& [c, route] = GetParam();
    addChannel(kChannel, 145.5);
    openWindow();
    enterName(route, QString::fromUtf8(c.arriving));
    EXPECT_EQ(cell(kChannel, ChannelField::Name).toStdString(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Names, ChannelNameRule,
    ::testing::Combine(
        ::testing::Values(NameCase { "umlaut_and_refused_sign", "Hey-Jö!", "Hey-Jo" },
            NameCase { "sharp_s_takes_two_letters", "Grüße", "Grusse" },
            NameCase { "ligature", "Æsir 2m", "AEsir 2m" },
            NameCase { "folded_then_cut_to_eight", "Ørestad Nord", "Orestad" }),
        ::testing::Values(NameRoute::Typed, NameRoute::PastedIntoEditor, NameRoute::TablePaste,
            NameRoute::ListImport)),
    nameCaseTitle);

} // namespace
