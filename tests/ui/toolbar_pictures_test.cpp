// SPDX-License-Identifier: MIT
#include "ui/window/toolbar_pictures.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

namespace
{

constexpr std::array kPictures = { ToolbarPicture::NewFile, ToolbarPicture::OpenFile,
    ToolbarPicture::SaveFile, ToolbarPicture::Undo, ToolbarPicture::Redo, ToolbarPicture::MoveUp,
    ToolbarPicture::MoveDown, ToolbarPicture::Sort, ToolbarPicture::Read, ToolbarPicture::Port,
    ToolbarPicture::Write, ToolbarPicture::About };

// No desktop theme has an icon of this name, so the drawn picture shows.
constexpr char kNoThemeIcon[] = "zr-no-such-icon";

QImage drawn(ToolbarPicture picture, QIcon::Mode mode, qreal scale = 1.0)
{
    return toolbarIcon(kNoThemeIcon, picture)
        .pixmap(QSize(24, 24), scale, mode)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

int inkedPixels(const QImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return inked;
}

// The share of the pixels inked in either picture that only one of them
// inks: how far their shapes differ, whatever their colours.
double shapeDifference(const QImage& one, const QImage& other)
{
    int either = 0;
    int onlyOne = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const bool inOne = qAlpha(one.pixel(x, y)) >= 128;
            const bool inOther = qAlpha(other.pixel(x, y)) >= 128;
            either += inOne || inOther ? 1 : 0;
            onlyOne += inOne != inOther ? 1 : 0;
        }
    }
    return either == 0 ? 0.0 : static_cast<double>(onlyOne) / either;
}

bool isGrey(QRgb pixel)
{
    return std::abs(qRed(pixel) - qGreen(pixel)) <= 2
        && std::abs(qGreen(pixel) - qBlue(pixel)) <= 2;
}

} // namespace

TEST(ToolbarPictures, EachIsItsOwnPictureAndGreyWhenDisabled)
{
    std::vector<QImage> seen;
    for (const ToolbarPicture picture : kPictures) {
        const int index = static_cast<int>(seen.size());
        const QImage normal = drawn(picture, QIcon::Normal);
        ASSERT_EQ(normal.size(), QSize(24, 24)) << index;
        EXPECT_GT(inkedPixels(normal), 24 * 24 / 8) << "picture " << index << " is nearly empty";
        for (std::size_t other = 0; other < seen.size(); ++other)
            EXPECT_NE(normal, seen[other])
                << "pictures " << other << " and " << index << " are one";
        seen.push_back(normal);

        const QImage disabled = drawn(picture, QIcon::Disabled);
        EXPECT_EQ(inkedPixels(disabled), inkedPixels(normal)) << index;
        for (int y = 0; y < disabled.height(); ++y) {
            for (int x = 0; x < disabled.width(); ++x) {
                const QRgb pixel = disabled.pixel(x, y);
                if (qAlpha(pixel) > 0 && !isGrey(pixel)) {
                    ADD_FAILURE() << "disabled picture " << index << " has colour at " << x << ","
                                  << y;
                    return;
                }
            }
        }
    }
}

TEST(ToolbarPictures, ADenseScreenGetsThemDrawnAtItsScale)
{
    const QPixmap sharp
        = toolbarIcon(kNoThemeIcon, ToolbarPicture::About).pixmap(QSize(24, 24), 2.0);
    EXPECT_EQ(sharp.size(), QSize(48, 48));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    // Drawn over the whole of it (about four times the inked pixels of the
    // plain scale), not in its corner at the plain size.
    const int plain = inkedPixels(drawn(ToolbarPicture::About, QIcon::Normal));
    EXPECT_GT(inkedPixels(sharp.toImage().convertToFormat(QImage::Format_ARGB32)), 3 * plain);
}

// The port, the moves and the transfers are the pictures a user confuses
// most easily: at the toolbar's small and large sizes, each must differ in
// shape from every other picture by a good share of its pixels. Move Up and
// Move Down, and Read and Write, are one picture turned over, told apart by
// the way the arrow points.
TEST(ToolbarPictures, TheyDifferInShapeAtSmallAndLargeSizes)
{
    constexpr double kLeastDifference = 0.5;
    const std::map<ToolbarPicture, ToolbarPicture> turnedOver = {
        { ToolbarPicture::MoveUp, ToolbarPicture::MoveDown },
        { ToolbarPicture::MoveDown, ToolbarPicture::MoveUp },
        { ToolbarPicture::Read, ToolbarPicture::Write },
        { ToolbarPicture::Write, ToolbarPicture::Read },
    };
    constexpr std::array kOftenConfused = { ToolbarPicture::Port, ToolbarPicture::MoveUp,
        ToolbarPicture::MoveDown, ToolbarPicture::Read, ToolbarPicture::Write };
    for (const int size : { 16, 32 }) {
        auto at = [size](ToolbarPicture picture) {
            return toolbarIcon(kNoThemeIcon, picture)
                .pixmap(QSize(size, size), 1.0)
                .toImage()
                .convertToFormat(QImage::Format_ARGB32);
        };
        for (const ToolbarPicture confused : kOftenConfused) {
            for (const ToolbarPicture other : kPictures) {
                const auto partner = turnedOver.find(confused);
                if (other == confused || (partner != turnedOver.end() && partner->second == other))
                    continue;
                EXPECT_GE(shapeDifference(at(confused), at(other)), kLeastDifference)
                    << "pictures " << static_cast<int>(confused) << " and "
                    << static_cast<int>(other) << " at " << size << " px";
            }
        }
    }
}
