// SPDX-License-Identifier: MIT
#include "support/dark_palette.h"
#include "ui/common/visible_check_style.h"

#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// How far apart the lightest and the darkest pixel are: an unticked box
// with nothing beside it is its edge against the ground.
int contrast(const QImage& image)
{
    // Starting at the opposite extremes lets the first pixel set both bounds. An empty image would
    // give 0 - 255, that is -255.
    int lightest = 0;
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int lightness = image.pixelColor(x, y).lightness();
            lightest = std::max(lightest, lightness);
            darkest = std::min(darkest, lightness);
        }
    }
    return lightest - darkest;
}

// The least spread of QColor lightness, on its 0 to 255 scale, that counts as visible.
constexpr int kVisible = 60;

} // namespace

TEST(VisibleCheckStyle, UntickedBoxesShowInALightAndADarkPalette)
{
    // One VisibleCheckStyle wrapping Fusion is shared by both widgets under both palettes.
    VisibleCheckStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // The light case is a palette built from the single grey 239, 239, 239.
        const QPalette palette = dark ? darkPalette() : QPalette(QColor(239, 239, 239));

        QCheckBox box;
        box.setStyle(&style);
        box.setPalette(palette);
        box.resize(box.sizeHint());
        EXPECT_GE(contrast(box.grab().toImage()), kVisible) << "a check box";

        QListWidget list;
        list.setStyle(&style);
        list.setPalette(palette);
        // With no frame, the grab holds only the item and its check indicator.
        list.setFrameShape(QFrame::NoFrame);
        // An item with empty text, so the check mark alone must supply the contrast.
        auto* item = new QListWidgetItem(QString(), &list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // 60 pixels wide and exactly one row high.
        list.resize(60, list.sizeHintForRow(0));
        // Only the item's rectangle of the viewport is grabbed, so the list's own ground cannot
        // add contrast.
        EXPECT_GE(contrast(list.viewport()->grab(list.visualItemRect(item)).toImage()), kVisible)
            << "a check mark of a list";
    }
}
