// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "support/dark_palette.h"

#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QStyleFactory>

#include <memory>

namespace
{

// The grid's headers and scroll bars draw from kept pictures; each must
// look exactly as the application's style draws it directly, in every state
// the grid puts it in.
class PictureStyleTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        openWindow();
        plain_.reset(QStyleFactory::create(QApplication::style()->name()));
    }

    void expectEveryPartAsPlain(const char* state)
    {
        const std::pair<const char*, QWidget*> parts[] = {
            { "row labels", grid().verticalHeader() },
            { "column headers", grid().horizontalHeader() },
            { "vertical scroll bar", grid().verticalScrollBar() },
            { "horizontal scroll bar", grid().horizontalScrollBar() },
        };
        for (const auto& [name, part] : parts)
            expectAsPlain(*part, std::string(state) + ", " + name);
    }

private:
    void expectAsPlain(QWidget& part, const std::string& what)
    {
        // Drawn straight the first time, through a new picture the second,
        // from the kept picture the third.
        const QImage straight = part.grab().toImage();
        EXPECT_EQ(part.grab().toImage(), straight) << what << ", drawn again";
        const QImage pictured = part.grab().toImage();
        QStyle* pictureStyle = part.style();
        part.setStyle(plain_.get());
        const QImage plain = part.grab().toImage();
        part.setStyle(pictureStyle);
        EXPECT_EQ(pictured, plain) << what;
    }

    std::unique_ptr<QStyle> plain_;
};

} // namespace

TEST_F(PictureStyleTest, HeadersAndScrollBarsLookAsTheStyleDrawsThem)
{
    // A selected cell makes its row's label and its column's header bold.
    grid().setCurrentGridCell(3, 2);
    expectEveryPartAsPlain("first view");

    grid().verticalScrollBar()->setValue(grid().verticalScrollBar()->maximum() / 2);
    expectEveryPartAsPlain("scrolled half way");

    window().showChannelView(ChannelView::Pms, true);
    expectEveryPartAsPlain("PMS view, no vertical scroll bar");
    window().showChannelView(ChannelView::Normal, true);

    // A column narrowed below its title, which the header elides.
    grid().setColumnWidth(0, 24);
    expectEveryPartAsPlain("narrowed column");

    // A dark theme that also brings a larger header font (the columns widen
    // to their titles with the theme).
    QFont large = grid().verticalHeader()->font();
    large.setPointSize(large.pointSize() + 4);
    grid().verticalHeader()->setFont(large);
    grid().horizontalHeader()->setFont(large);
    window().setPalette(darkPalette());
    expectEveryPartAsPlain("dark theme");

    QFont smaller = large;
    smaller.setPointSize(large.pointSize() - 6);
    grid().verticalHeader()->setFont(smaller);
    grid().horizontalHeader()->setFont(smaller);
    expectEveryPartAsPlain("smaller header font");

    // A theme whose buttons let the window show through.
    QPalette seeThrough = darkPalette();
    seeThrough.setColor(QPalette::Button, QColor(200, 60, 60, 128));
    window().setPalette(seeThrough);
    expectEveryPartAsPlain("see-through buttons");
}
