// SPDX-License-Identifier: MIT
#include "files/doc_file.h"
#include "files/program_context.h"
#include "model/channel_sort.h"
#include "ui/commands/action_set.h"
#include "ui/commands/document_history.h"
#include "ui/grid/cell_editors.h"
#include "ui/grid/channel_grid.h"
#include "ui/grid/channel_grid_model.h"
#include "ui/window/main_window.h"
#include "ui/window/problems_panel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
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
    MainWindow window;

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
// row to redraw, as after opening another file, and tells the grid that the
// whole document changed.
void changeEveryName(Fixture& f, bool toggle)
{
    for (FreData& record : f.context.document.channels.inUse()) {
        record.Name[channel::kNameLength - 1] = toggle ? '*' : ' ';
    }
    f.window.grid().gridModel().showChange(DocumentChange::wholeDocument());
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
        changeEveryName(f, round % 2 == 0);
        QApplication::processEvents(); // the one repaint
    });
}
BENCHMARK(BM_FullRefresh)->Unit(benchmark::kMillisecond);

void BM_ViewSwitch(benchmark::State& state)
{
    measureAgainstBareRepaint(state, [](Fixture& f, std::int64_t round) {
        f.window.showChannelView(round % 2 == 0 ? ChannelView::Pms : ChannelView::Normal, true);
        QApplication::processEvents();
    });
    fixture().window.showChannelView(ChannelView::Normal, true);
}
BENCHMARK(BM_ViewSwitch)->Unit(benchmark::kMillisecond);

void BM_SingleCellCommit(benchmark::State& state)
{
    Fixture& f = fixture();
    f.window.showChannelView(ChannelView::Normal, true);
    auto* offset = qobject_cast<QLineEdit*>(f.window.editors().editor(ChannelField::Shift));
    measureAgainstBareRepaint(state, [offset](Fixture& f, std::int64_t round) {
        f.window.grid().setCurrentGridCell(7, gridColumnOf(ChannelField::Shift));
        f.window.editors().openEditor();
        offset->setText(round % 2 == 0 ? "0.6" : "1.6");
        f.window.editors().commitOpenEditor();
        QApplication::processEvents();
    });
}
BENCHMARK(BM_SingleCellCommit)->Unit(benchmark::kMillisecond);

// The same with the problems panel open: every commit checks the whole
// document again and lists its problems anew.
void BM_SingleCellCommitProblemsShown(benchmark::State& state)
{
    Fixture& f = fixture();
    QAction* shown = f.window.actions().get(ActionId::ShowProblems);
    shown->setChecked(true);
    BM_SingleCellCommit(state);
    state.counters["problems"] = static_cast<double>(f.window.problemsPanel().problems().size());
    shown->setChecked(false);
}
BENCHMARK(BM_SingleCellCommitProblemsShown)->Unit(benchmark::kMillisecond);

// Sorts all 200 memory channels as the Sort command does, one undo step,
// then the grid's refresh and repaint; ascending and descending by turns,
// so every round moves every channel.
void BM_SortAllChannels(benchmark::State& state)
{
    fixture().window.showChannelView(ChannelView::Normal, true);
    measureAgainstBareRepaint(state, [](Fixture& f, std::int64_t round) {
        const SortRule rule { SortKey::Frequency, round % 2 == 0, false };
        f.window.history().record(QStringLiteral("sort"),
            [&] { sortChannels(f.context.document, allMemoryRows(), rule); });
        QApplication::processEvents();
    });
}
BENCHMARK(BM_SortAllChannels)->Unit(benchmark::kMillisecond);

void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Drags the labels of a selected block of 50 rows from the top to below
// row 200 (and back up by turns), the grid scrolling one row for each
// pointer move below it. step_ms is the whole gesture from the press to
// the repaint; drop_ms the release with its undo step, refresh and repaint;
// move_ms one pointer move of the drag.
void BM_DragFiftyRowsToTheBottom(benchmark::State& state)
{
    fixture().window.showChannelView(ChannelView::Normal, true);
    bool everyDropMoved = true;
    std::int64_t dropNs = 0;
    std::int64_t moveNs = 0;
    std::int64_t moves = 0;
    measureAgainstBareRepaint(state, [&](Fixture& f, std::int64_t round) {
        ChannelGrid& grid = f.window.grid();
        QHeaderView* labels = grid.verticalHeader();
        QWidget* area = labels->viewport();
        const bool down = round % 2 == 0;
        const int first = down ? 1 : 151;
        const ChannelTable& channels = f.context.document.channels;
        const FreData pressed = channels.at(*channels.find(first));
        grid.selectionModel()->select(
            QItemSelection(grid.model()->index(first - 1, 0), grid.model()->index(first + 48, 0)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        grid.scrollTo(grid.model()->index(first - 1, 0));
        const QPoint pressAt(labels->width() / 2, labels->sectionViewportPosition(first - 1) + 2);
        sendMouse(area, QEvent::MouseButtonPress, pressAt, Qt::LeftButton);

        const std::int64_t movesStart = cpuNs();
        // Past the drag distance, then out of the grid, which scrolls.
        sendMouse(area, QEvent::MouseMove, pressAt + QPoint(0, 3 * labels->defaultSectionSize()),
            Qt::LeftButton);
        ++moves;
        QScrollBar* scroll = grid.verticalScrollBar();
        const QPoint beyond(pressAt.x(), down ? area->height() + 5 : -5);
        for (int step = 0; step < channel::kCount
             && (down ? scroll->value() < scroll->maximum() : scroll->value() > scroll->minimum());
             ++step) {
            sendMouse(area, QEvent::MouseMove, beyond, Qt::LeftButton);
            ++moves;
        }
        const QPoint dropAt(pressAt.x(),
            down ? labels->sectionViewportPosition(channel::kLastNormal - 1)
                    + labels->sectionSize(channel::kLastNormal - 1) - 1
                 : 1);
        sendMouse(area, QEvent::MouseMove, dropAt, Qt::LeftButton);
        ++moves;
        const std::int64_t dropStart = cpuNs();
        moveNs += dropStart - movesStart;

        sendMouse(area, QEvent::MouseButtonRelease, dropAt, Qt::NoButton);
        QApplication::processEvents();
        dropNs += cpuNs() - dropStart;

        FreData dropped = channels.at(*channels.find(down ? 151 : 1));
        dropped.ChNo = pressed.ChNo;
        everyDropMoved = everyDropMoved && dropped == pressed;
    });
    if (!everyDropMoved)
        state.SkipWithError("a drag did not move the block");
    const auto rounds
        = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["drop_ms"] = static_cast<double>(dropNs) / 1e6 / rounds;
    state.counters["move_ms"]
        = static_cast<double>(moveNs) / 1e6 / static_cast<double>(std::max<std::int64_t>(moves, 1));
}
BENCHMARK(BM_DragFiftyRowsToTheBottom)->Unit(benchmark::kMillisecond);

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
            changeEveryName(f, i % 2 == 0);
            QApplication::processEvents();
        }
        const double before = residentKb();
        for (int i = 0; i < kRefreshes; ++i) {
            changeEveryName(f, i % 2 == 0);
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
            f.window.showChannelView(static_cast<ChannelView>(i % 2), true);
            QApplication::processEvents();
        }
        const double before = residentKb();
        for (int i = 0; i < kSwitches; ++i) {
            f.window.showChannelView(static_cast<ChannelView>(i % 2), true);
            QApplication::processEvents();
        }
        const double after = residentKb();
        state.counters["rss_before_kb"] = before;
        state.counters["rss_after_kb"] = after;
        state.counters["growth_kb"] = after - before;
    }
    f.window.showChannelView(ChannelView::Normal, true);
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
