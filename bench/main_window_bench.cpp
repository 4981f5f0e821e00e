// SPDX-License-Identifier: MIT
#include "files/doc_file.h"
#include "files/program_context.h"
#include "ui/grid/cell_editors.h"
#include "ui/grid/channel_grid.h"
#include "ui/window/main_window.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <memory>

// Every heap allocation of this program is counted, Qt's own included (its
// strings and arrays call malloc directly), so a benchmark can report how
// many one step makes. The C library's entry points do the work.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace
{
std::atomic<std::int64_t> allocationCount { 0 };

void countAllocation()
{
    allocationCount.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

extern "C" {
void* malloc(std::size_t size)
{
    countAllocation();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    countAllocation();
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size)
{
    countAllocation();
    return __libc_realloc(block, size);
}

void* memalign(std::size_t alignment, std::size_t size)
{
    countAllocation();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    countAllocation();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size)
{
    countAllocation();
    *block = __libc_memalign(alignment, size);
    return *block ? 0 : ENOMEM;
}
}

namespace
{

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

// Alternates every channel's name, so that each full refresh has every
// row to redraw, as after opening another file.
void changeEveryName(Document& document, bool toggle)
{
    for (FreData& record : document.channels.inUse()) {
        record.Name[channel::kNameLength - 1] = toggle ? '*' : ' ';
    }
}

// CPU time of this process in nanoseconds: the machine may be shared, and
// waiting for it is no part of the work measured.
std::int64_t cpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Milliseconds of one repaint of the grid as it stands, nothing changed.
double bareRepaintMs(Fixture& f)
{
    constexpr int kRounds = 50;
    QWidget* viewport = f.window.grid().viewport();
    QApplication::processEvents();
    const std::int64_t start = cpuNs();
    for (int i = 0; i < kRounds; ++i) {
        viewport->update();
        QApplication::processEvents();
    }
    return static_cast<double>(cpuNs() - start) / 1e6 / kRounds;
}

// Runs `step` (which ends with the repaint) for every iteration and reports
// its time against a bare repaint measured in the same run.
template <typename Step> void measureAgainstBareRepaint(benchmark::State& state, Step step)
{
    Fixture& f = fixture();
    const double bare = bareRepaintMs(f);
    std::int64_t spent = 0;
    std::int64_t rounds = 0;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t start = cpuNs();
        const std::int64_t allocatedBefore = allocationCount.load(std::memory_order_relaxed);
        step(f, rounds);
        allocations += allocationCount.load(std::memory_order_relaxed) - allocatedBefore;
        spent += cpuNs() - start;
        ++rounds;
    }
    const double perStep = static_cast<double>(spent) / 1e6 / static_cast<double>(rounds);
    state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(rounds);
    state.counters["bare_ms"] = bare;
    state.counters["step_ms"] = perStep;
    state.counters["x_bare"] = perStep / bare;
}

void BM_BareRepaint(benchmark::State& state)
{
    measureAgainstBareRepaint(state, [](Fixture& f, std::int64_t) {
        f.window.grid().viewport()->update();
        QApplication::processEvents();
    });
}
BENCHMARK(BM_BareRepaint)->Unit(benchmark::kMillisecond);

void BM_FullRefresh(benchmark::State& state)
{
    measureAgainstBareRepaint(state, [](Fixture& f, std::int64_t round) {
        changeEveryName(f.context.document, round % 2 == 0);
        f.window.reShowListByData();
        QApplication::processEvents(); // the one repaint
    });
}
BENCHMARK(BM_FullRefresh)->Unit(benchmark::kMillisecond);

void BM_ViewSwitch(benchmark::State& state)
{
    measureAgainstBareRepaint(state, [](Fixture& f, std::int64_t round) {
        f.window.showChannelView(round % 2 == 0 ? 1 : 0, true);
        QApplication::processEvents();
    });
    fixture().window.showChannelView(0, true);
}
BENCHMARK(BM_ViewSwitch)->Unit(benchmark::kMillisecond);

void BM_SingleCellCommit(benchmark::State& state)
{
    Fixture& f = fixture();
    f.window.showChannelView(0, true);
    auto* offset = qobject_cast<QLineEdit*>(f.window.editors().editor(ChannelField::Shift));
    measureAgainstBareRepaint(state, [offset](Fixture& f, std::int64_t round) {
        f.window.grid().setCurrentGridCell(7, static_cast<int>(ChannelField::Shift));
        f.window.editors().openEditor();
        offset->setText(round % 2 == 0 ? "0.6" : "1.6");
        f.window.editors().saveOldData();
        QApplication::processEvents();
    });
}
BENCHMARK(BM_SingleCellCommit)->Unit(benchmark::kMillisecond);

// Resident memory of this process in KB, from /proc/self/status.
double residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

// 3,000 full refreshes, each repainted: the process must not grow by more
// than 1 MB over them.
void BM_RefreshMemory(benchmark::State& state)
{
    constexpr int kRefreshes = 3000;
    Fixture& f = fixture();
    for (auto _ : state) {
        // Warm up once, so that caches filled by the first paints are not counted.
        for (int i = 0; i < 50; ++i) {
            changeEveryName(f.context.document, i % 2 == 0);
            f.window.reShowListByData();
            QApplication::processEvents();
        }
        const double before = residentKb();
        for (int i = 0; i < kRefreshes; ++i) {
            changeEveryName(f.context.document, i % 2 == 0);
            f.window.reShowListByData();
            QApplication::processEvents();
        }
        const double after = residentKb();
        state.counters["rss_before_kb"] = before;
        state.counters["rss_after_kb"] = after;
        state.counters["growth_kb"] = after - before;
    }
}
BENCHMARK(BM_RefreshMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// View switches repaint the headers too, whose paints once left memory behind.
void BM_ViewSwitchMemory(benchmark::State& state)
{
    constexpr int kSwitches = 1000;
    Fixture& f = fixture();
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            f.window.showChannelView(i % 2, true);
            QApplication::processEvents();
        }
        const double before = residentKb();
        for (int i = 0; i < kSwitches; ++i) {
            f.window.showChannelView(i % 2, true);
            QApplication::processEvents();
        }
        const double after = residentKb();
        state.counters["rss_before_kb"] = before;
        state.counters["rss_after_kb"] = after;
        state.counters["growth_kb"] = after - before;
    }
    f.window.showChannelView(0, true);
}
BENCHMARK(BM_ViewSwitchMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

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
