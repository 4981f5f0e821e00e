// SPDX-License-Identifier: MIT
#include "ui/grid/grid_colours.h"

#include <QEvent>
#include <QWidget>

namespace
{

class PaletteWatch final : public QObject
{
public:
    PaletteWatch(QWidget* widget, std::function<void()> apply)
        : QObject(widget)
        , apply_(std::move(apply))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            apply_();
        return false;
    }

private:
    std::function<void()> apply_;
};

} // namespace

bool isDarkPalette(const QPalette& palette)
{
    return palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
}

QColor gridColour(GridColour role, const QPalette& palette)
{
    const bool dark = isDarkPalette(palette);
    switch (role) {
    case GridColour::HeaderText:
        return dark ? QColor(140, 180, 255) : QColor(0, 0, 155);
    case GridColour::LabelText:
        return dark ? QColor(120, 170, 255) : QColor(0, 0, 255);
    case GridColour::InactiveBackground:
        return dark ? palette.color(QPalette::Base).lighter(160)
                    : palette.color(QPalette::Window).darker(112);
    case GridColour::InactiveText:
        return dark ? QColor(160, 160, 160) : palette.color(QPalette::Dark);
    }
    return palette.color(QPalette::Text);
}

void followPaletteChanges(QWidget* widget, std::function<void()> apply)
{
    new PaletteWatch(widget, std::move(apply));
}
