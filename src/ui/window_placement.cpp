// SPDX-License-Identifier: MIT
#include "ui/window_placement.h"

#include "model/number_text.h"
#include "ui/twips.h"

#include <QSettings>
#include <QWidget>

namespace {

constexpr char kLeftKey[] = "Settings/MainLeft";
constexpr char kTopKey[] = "Settings/MainTop";
constexpr char kWidthKey[] = "Settings/MainWidth";
constexpr char kHeightKey[] = "Settings/MainHeight";

int readPixels(QSettings& settings, const char* key, int fallback)
{
    const auto twips = parseDecimal(settings.value(key).toString().toStdString());
    return twips ? twipsToPixels(*twips) : fallback;
}

void writeTwips(QSettings& settings, const char* key, int pixels)
{
    settings.setValue(key, QString::number(static_cast<long long>(pixelsToTwips(pixels))));
}

} // namespace

QString placement::applicationName(const QString& programTitle)
{
    QString name = programTitle;
    return name.remove(QLatin1Char('&'));
}

QRect placement::load(QSettings& settings, const QSize& screenSize)
{
    return { readPixels(settings, kLeftKey, 0), readPixels(settings, kTopKey, 0),
        readPixels(settings, kWidthKey, screenSize.width()),
        readPixels(settings, kHeightKey, screenSize.height()) };
}

void placement::store(QSettings& settings, const QWidget& window)
{
    if (window.isMinimized())
        return;
    writeTwips(settings, kLeftKey, window.x());
    writeTwips(settings, kTopKey, window.y());
    writeTwips(settings, kWidthKey, window.width());
    writeTwips(settings, kHeightKey, window.height());
}
