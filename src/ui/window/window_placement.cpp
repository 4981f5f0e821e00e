// SPDX-License-Identifier: MIT
#include "ui/window/window_placement.h"

#include "files/setup_file.h"
#include "model/number_text.h"
#include "ui/common/twips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{

constexpr const char* kKeys[] = { "MainLeft", "MainTop", "MainWidth", "MainHeight" };
// Far beyond any desktop, yet small enough that no pixel sum overflows.
constexpr double kLargestPixels = 1 << 20;
// Room for a frame the desktop has not described yet: a title bar as the
// common desktops draw it and thin borders.
constexpr double kExpectedTitleBar = 600;
constexpr double kExpectedBorder = 60;
// Room for a desktop panel the platform does not tell of (Wayland).
constexpr double kUnknownPanel = 720;

int readPixels(const SetupFile& setup, const char* key, int fallback)
{
    const auto twips = parseDecimal(setup.value(key));
    if (!twips || !std::isfinite(*twips) || std::abs(*twips / kTwipsPerPixel) > kLargestPixels)
        return fallback;
    return twipsToPixels(*twips);
}

std::string twipsText(int pixels)
{
    return std::to_string(static_cast<long long>(pixelsToTwips(pixels)));
}

long long distanceSquared(const QRect& area, const QPoint& point)
{
    const long long dx = point.x() < area.left() ? area.left() - point.x()
        : point.x() > area.right()               ? point.x() - area.right()
                                                 : 0;
    const long long dy = point.y() < area.top() ? area.top() - point.y()
        : point.y() > area.bottom()             ? point.y() - area.bottom()
                                                : 0;
    return dx * dx + dy * dy;
}

placement::ScreenScale scaleOf(const QScreen* screen)
{
    return screen ? placement::ScreenScale { screen->geometry(), screen->devicePixelRatio() }
                  : placement::ScreenScale {};
}

int scaled(int length, double ratio)
{
    return static_cast<int>(std::lround(length * ratio));
}

// The screen a stored placement (in screen pixels) belongs to: the one
// holding its corner, else the primary one.
const QScreen* screenHolding(const QPoint& corner)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        const placement::ScreenScale scale = scaleOf(screen);
        if (placement::toScreenPixels(scale.area, scale).contains(corner))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

} // namespace

QRect placement::toScreenPixels(const QRect& rect, const ScreenScale& screen)
{
    const QPoint origin = screen.area.topLeft();
    const QPoint offset = rect.topLeft() - origin;
    return QRect(origin
            + QPoint(scaled(offset.x(), screen.pixelRatio), scaled(offset.y(), screen.pixelRatio)),
        QSize(scaled(rect.width(), screen.pixelRatio), scaled(rect.height(), screen.pixelRatio)));
}

QRect placement::fromScreenPixels(const QRect& rect, const ScreenScale& screen)
{
    if (screen.pixelRatio <= 0)
        return rect;
    return toScreenPixels(rect, { screen.area, 1.0 / screen.pixelRatio });
}

QRect placement::stored(const SetupFile& setup, const QSize& fallback)
{
    QRect rect(readPixels(setup, kKeys[0], 0), readPixels(setup, kKeys[1], 0),
        readPixels(setup, kKeys[2], fallback.width()),
        readPixels(setup, kKeys[3], fallback.height()));
    if (rect.width() <= 0 || rect.height() <= 0)
        rect.setSize(fallback);
    return rect;
}

QRect placement::fitOnScreens(const QRect& wanted, const QList<QRect>& availableAreas)
{
    if (availableAreas.isEmpty())
        return wanted;
    QRect best = availableAreas.constFirst();
    long long bestOverlap = -1;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (const QRect& area : availableAreas) {
        const QRect common = area.intersected(wanted);
        const long long overlap
            = common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
        const long long distance = distanceSquared(area, wanted.center());
        if (overlap > bestOverlap || (overlap == bestOverlap && distance < bestDistance)) {
            best = area;
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    QRect fitted(wanted.topLeft(),
        QSize(std::min(wanted.width(), best.width()), std::min(wanted.height(), best.height())));
    fitted.moveLeft(std::clamp(fitted.left(), best.left(), best.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), best.top(), best.bottom() + 1 - fitted.height()));
    return fitted;
}

QRect placement::fitWithFrame(
    const QRect& placement, const QMargins& frame, const QList<QRect>& areas)
{
    const QRect outer(placement.topLeft(), placement.size().grownBy(frame));
    const QRect fitted = fitOnScreens(outer, areas);
    return QRect(fitted.topLeft(), fitted.size().shrunkBy(frame).expandedTo(QSize(1, 1)));
}

bool placement::placesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QMargins placement::expectedFrame(const QWidget& window)
{
    if (const QWindow* handle = window.windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    const int border = twipsToPixels(kExpectedBorder);
    return QMargins(border, twipsToPixels(kExpectedTitleBar), border, border);
}

QRect placement::firstRunArea()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect placement::firstRunPlacement(const QRect& area, const QMargins& frame, bool placing)
{
    // Where the desktop places the window it also maximises it; should it not
    // do so, the size asked for still leaves room for a panel.
    const int panel = placing ? 0 : twipsToPixels(kUnknownPanel);
    const QRect room = area.marginsRemoved(QMargins(panel, panel, panel, panel));
    return QRect(room.topLeft(), room.size().shrunkBy(frame).expandedTo(QSize(1, 1)));
}

placement::Restored placement::restore(
    const SetupFile& setup, const QMargins& frame, const QSize& minimum)
{
    const bool placing = placesWindows();
    const int panel = placing ? 0 : twipsToPixels(kUnknownPanel);
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry().marginsRemoved(QMargins(panel, panel, panel, panel));
    const QRect firstRun = firstRunArea();
    if (isFirstRun(setup))
        return { firstRunPlacement(firstRun, frame, placing), !placing };
    const ScreenScale primary = scaleOf(QGuiApplication::primaryScreen());
    QRect wanted = stored(setup, toScreenPixels(firstRun, primary).size());
    wanted = fromScreenPixels(wanted, scaleOf(screenHolding(wanted.topLeft())));
    wanted.setSize(wanted.size().expandedTo(minimum));
    const QRect fitted = fitWithFrame(wanted, frame, areas);
    return { fitted, !placing && fitted.size() != wanted.size() };
}

bool placement::isFirstRun(const SetupFile& setup)
{
    return std::all_of(std::begin(kKeys), std::end(kKeys),
        [&setup](const char* key) { return setup.value(key).empty(); });
}

bool placement::fitFrameTo(QWidget& window, const QRect& area)
{
    const QWindow* handle = window.windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    if (frame.isNull())
        return false;
    window.resize(area.size().shrunkBy(frame).expandedTo(window.minimumSize()));
    window.move(area.topLeft());
    return true;
}

void placement::store(SetupFile& setup, const QWidget& window)
{
    if (window.isMinimized())
        return;
    const QRect placed
        = toScreenPixels(QRect(window.pos(), window.size()), scaleOf(window.screen()));
    setup.write({ { kKeys[0], twipsText(placed.x()) }, { kKeys[1], twipsText(placed.y()) },
        { kKeys[2], twipsText(placed.width()) }, { kKeys[3], twipsText(placed.height()) } });
}

void placement::moveFromOldStore(SetupFile& setup, const QString& programTitle)
{
    QString name = programTitle;
    name.remove(QLatin1Char('&'));
    const QString path = QSettings(name, name).fileName();
    if (name.isEmpty() || !QFile::exists(path))
        return;
    std::vector<std::pair<std::string, std::string>> values;
    {
        QSettings old(name, name);
        for (const char* key : kKeys) {
            const QString text = old.value(QStringLiteral("Settings/") + key).toString();
            if (!text.isEmpty() && setup.value(key).empty())
                values.emplace_back(key, text.toStdString());
        }
    }
    if (values.empty() || setup.write(values)) {
        QFile::remove(path);
        QDir().rmdir(QFileInfo(path).absolutePath());
    }
}
