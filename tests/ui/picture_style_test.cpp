// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"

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
        const QImage pictured = part.grab().toImage();
        // A second time from the pictures kept by the first.
        EXPECT_EQ(part.grab().toImage(), pictured) << what << ", drawn again";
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

    window().showChannelView(1, true);
    expectEveryPartAsPlain("PMS view, no vertical scroll bar");
    window().showChannelView(0, true);

    QPalette dark = window().palette();
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::Button, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    window().setPalette(dark);
    expectEveryPartAsPlain("dark palette");
}
