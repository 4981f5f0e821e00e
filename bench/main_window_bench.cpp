// SPDX-License-Identifier: MIT
#include "files/doc_file.h"
#include "files/program_context.h"
#include "ui/cell_editors.h"
#include "ui/channel_grid.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One record for every channel number, with names and bank members.
void fillEveryChannel(Document& document)
{
    document.channels.clear();
    for (int number = 1; number <= channel::kCount; ++number) {
        FreData record;
        record.ChNo = static_cast<int16_t>(number);
        record.Used = 1;
        record.Scan = 1;
        record.FreRx = number % 5 == 0 ? 88.0 + number * 0.1 : 430.0 + number * 0.025;
        record.Shift = 7.6;
        record.DUP = static_cast<int16_t>(number % 3);
        record.EnCTCSS = static_cast<int16_t>(number % 51);
        record.Name = "CH" + std::to_string(number);
        record.Name.resize(channel::kNameLength, ' ');
        document.channels.append(record);
        if (number <= 220)
            document.head.banks.add(number, 1 + number % 10);
    }
    takeSavedDoc(document);
}

struct Fixture {
    QTemporaryDir settings;
    ProgramContext context;
    FrmMain window;

    Fixture()
        : context(
            QCoreApplication::applicationDirPath().toStdString(), settings.path().toStdString())
        , window((prepare(context, settings.path()), context))
    {
        window.resize(1500, 800);
        window.show();
        QApplication::processEvents();
    }

    static void prepare(ProgramContext& context, const QString& settingsPath)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsPath);
        context.texts.load(LanguageTexts::pathIn(context.programFolder));
        newDocument(context.document, context.programFolder);
        fillEveryChannel(context.document);
    }
};

// Made in main, after the application object, and gone before it.
std::unique_ptr<Fixture> shared;

Fixture& fixture()
{
    return *shared;
}

void BM_FullRefresh(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        f.window.reShowListByData();
        QApplication::processEvents(); // the one repaint
    }
}
BENCHMARK(BM_FullRefresh)->Unit(benchmark::kMillisecond);

void BM_ViewSwitch(benchmark::State& state)
{
    Fixture& f = fixture();
    int view = 0;
    for (auto _ : state) {
        view = view == 0 ? 1 : 0;
        f.window.showChannelView(view, true);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ViewSwitch)->Unit(benchmark::kMillisecond);

void BM_SingleCellCommit(benchmark::State& state)
{
    Fixture& f = fixture();
    f.window.showChannelView(0, true);
    ChannelGrid& grid = f.window.grid();
    auto* offset = qobject_cast<QLineEdit*>(f.window.editors().editor(ChannelField::Shift));
    bool toggle = false;
    for (auto _ : state) {
        grid.setCurrentGridCell(7, static_cast<int>(ChannelField::Shift));
        f.window.editors().openEditor();
        offset->setText(toggle ? "0.6" : "1.6");
        toggle = !toggle;
        f.window.editors().saveOldData();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SingleCellCommit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    shared = std::make_unique<Fixture>();
    benchmark::RunSpecifiedBenchmarks();
    shared.reset();
    benchmark::Shutdown();
    return 0;
}
