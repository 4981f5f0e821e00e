// SPDX-License-Identifier: MIT
#include "model/document.h"
#include "ui/common/dialog_helpers.h"
#include "ui/grid/channel_grid_model.h"

#include <gtest/gtest.h>

namespace
{

// Names from a Windows program: 80-9F are printable there, 81 has no character.
TEST(ModelText, NamesReadAndWriteAsWindows1252)
{
    Document document;
    document.resetToBuiltInDefaults();
    FreData record;
    record.ChNo = 5;
    record.Used = 1;
    record.FreRx = 145.5;
    record.Name = "Caf\xE9\x80\x85\x81 ";
    document.channels.append(record);
    const ChannelGridModel grid(document, nullptr);
    const QString shown = QString::fromUtf8("Café€…") + QChar(0x81);
    EXPECT_EQ(grid.text(5, gridColumnOf(ChannelField::Name)), shown);
    EXPECT_EQ(toModelText(shown), "Caf\xE9\x80\x85\x81");
    EXPECT_EQ(fromModelText("\x8A\x9F"), QString::fromUtf8("ŠŸ"));
    EXPECT_EQ(toModelText(QString::fromUtf8("Ā€")), "?\x80") << "no byte: the system's '?'";
}

} // namespace
