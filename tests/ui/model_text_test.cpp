// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "ui/common/dialog_helpers.h"

namespace
{

class ModelTextTest : public MainWindowTest
{
};

// Names from a Windows program: 80-9F are printable there, 81 has no character.
TEST_F(ModelTextTest, GridShowsNamesAsWindows1252)
{
    addChannel(5, 145.5).Name = "Caf\xE9\x80\x85\x81 ";
    openWindow();
    const QString shown = QString::fromUtf8("Café€…") + QChar(0x81);
    EXPECT_EQ(cell(5, ChannelField::Name), shown);
    EXPECT_EQ(toModelText(shown), "Caf\xE9\x80\x85\x81");
    EXPECT_EQ(fromModelText("\x8A\x9F"), QString::fromUtf8("ŠŸ"));
    EXPECT_EQ(toModelText(QString::fromUtf8("Ā€")), "?\x80") << "no byte: the system's '?'";
}

} // namespace
