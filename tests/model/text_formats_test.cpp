// SPDX-License-Identifier: MIT
#include "model/channel_label.h"
#include "model/fixed_text.h"
#include "model/number_text.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace
{

// The test program runs under a locale whose decimal separator is ",".
TEST(NumberText, FormatsWithAPointWhateverTheLocale)
{
    // frequencyText uses five decimals and pads the integer part to at least two digits: 7.6 gives
    // "07.60000", 0 gives "00.00000" and -1.5 gives "-01.50000".
    EXPECT_EQ(frequencyText(145.5), "145.50000");
    EXPECT_EQ(frequencyText(95), "95.00000");
    EXPECT_EQ(frequencyText(7.6), "07.60000");
    EXPECT_EQ(frequencyText(145.0125), "145.01250");
    EXPECT_EQ(frequencyText(0), "00.00000");
    // offsetText uses three decimals with no padding of the integer part.
    EXPECT_EQ(offsetText(7.6), "7.600");
    EXPECT_EQ(offsetText(0), "0.000");
    EXPECT_EQ(offsetText(0.6), "0.600");
    EXPECT_EQ(offsetText(12.5), "12.500");
    // A damaged file may hold any finite number; it still shows in full.
    EXPECT_EQ(offsetText(1e300).size(), 301u + 4u);
    EXPECT_EQ(offsetText(1e300).substr(0, 2), "10");
    EXPECT_EQ(frequencyText(-1.5), "-01.50000");
}

TEST(NumberText, ParsesOnlyPlainDecimalNumbers)
{
    // parseDecimal drops outer spaces and takes a leading point or minus. It refuses a comma, an
    // exponent, trailing text, a lone point, a doubled sign, several points, nan and inf.
    // parseInteger also refuses a fraction.
    EXPECT_EQ(parseDecimal("145.5"), 145.5);
    EXPECT_EQ(parseDecimal(" 88 "), 88.0);
    EXPECT_EQ(parseDecimal(".5"), 0.5);
    EXPECT_EQ(parseDecimal("-3.25"), -3.25);
    for (const char* bad :
        { "", " ", "145,5", "1e3", "12abc", "abc", ".", "--1", "1.2.3", "nan", "inf" })
        EXPECT_FALSE(parseDecimal(bad).has_value()) << bad;
    EXPECT_EQ(parseInteger(" 12 "), 12);
    EXPECT_EQ(parseInteger("-7"), -7);
    EXPECT_FALSE(parseInteger("1.5").has_value());
    EXPECT_FALSE(parseInteger("").has_value());
}

TEST(NumberText, UnitsOf10HzRoundTiesToEven)
{
    // MHz are multiplied by 100000 to get 10 Hz units: 145.0125 gives 14501250 and 440 gives
    // 44000000.
    EXPECT_EQ(toUnits10Hz(145.0125), 14501250);
    EXPECT_EQ(toUnits10Hz(440), 44000000);
    EXPECT_EQ(toUnits10Hz(0.000005), 0); // 0.5 unit: tie goes to the even 0
    EXPECT_EQ(toUnits10Hz(0.000015), 2); // 1.5 units: tie goes to the even 2
}

// number is a channel and label is the text that must stand for it; PrintTo shows both.
struct LabelCase {
    int number;
    const char* label;
    friend void PrintTo(const LabelCase& c, std::ostream* out)
    {
        *out << c.number << " " << c.label;
    }
};

class ChannelLabels : public ::testing::TestWithParam<LabelCase>
{
};

TEST_P(ChannelLabels, LabelAndInverse)
{
    // Each case checks both directions, number to label and label back to number.
    EXPECT_EQ(channelLabel(GetParam().number), GetParam().label);
    EXPECT_EQ(channelNumberOfLabel(GetParam().label), GetParam().number);
}

// 1 to 200 are shown as digits, then L and U alternate up to 220. 221 to 228 have fixed VFO and H
// names, and 229 to 232 are P1 to P4.
INSTANTIATE_TEST_SUITE_P(AllKinds, ChannelLabels,
    ::testing::Values(LabelCase { 1, "1" }, LabelCase { 200, "200" }, LabelCase { 201, "L1" },
        LabelCase { 202, "U1" }, LabelCase { 219, "L10" }, LabelCase { 220, "U10" },
        LabelCase { 221, "VFO-A-V" }, LabelCase { 222, "VFO-A-U" }, LabelCase { 223, "VFO-B-FM" },
        LabelCase { 224, "VFO-B-V" }, LabelCase { 225, "VFO-B-U" }, LabelCase { 226, "H-FM" },
        LabelCase { 227, "H-V" }, LabelCase { 228, "H-U" }, LabelCase { 229, "P1" },
        LabelCase { 232, "P4" }),
    [](const auto& info) {
        return caseName("Channel " + std::to_string(info.param.number) + " " + info.param.label);
    });

TEST(ChannelLabels, OutOfRangeAndUnreadable)
{
    // Numbers outside 1 to 232 give "Unknown".
    EXPECT_EQ(channelLabel(0), "Unknown");
    EXPECT_EQ(channelLabel(-5), "Unknown");
    EXPECT_EQ(channelLabel(233), "Unknown");
    // A label that names no channel falls back to channel 1 rather than failing. Trailing spaces,
    // and everything after a nul, are ignored.
    EXPECT_EQ(channelNumberOfLabel("X"), 1);
    EXPECT_EQ(channelNumberOfLabel("VFO-C"), 1);
    EXPECT_EQ(channelNumberOfLabel("H-X"), 1);
    EXPECT_EQ(channelNumberOfLabel(""), 1);
    EXPECT_EQ(channelNumberOfLabel(std::string("U10  \0junk", 10)), 220);
}

TEST(FixedText, CleanPadAndFileName)
{
    // cleanText cuts at the first nul and then trims trailing spaces only, so leading spaces stay.
    EXPECT_EQ(cleanText("AB  "), "AB");
    EXPECT_EQ(cleanText(std::string("K-517\0\0\0", 8)), "K-517");
    EXPECT_EQ(cleanText(std::string("AB\0CD  ", 7)), "AB");
    EXPECT_EQ(cleanText("  A"), "  A");
    // padded fills with spaces, or with the char given, up to the length, and truncates longer
    // text to it.
    EXPECT_EQ(padded("AB", 8), "AB      ");
    EXPECT_EQ(padded("ABCDEFGHIJ", 8), "ABCDEFGH");
    EXPECT_EQ(padded("1", 4, '-'), "1---");
    // fileNameOfPath splits on either a backslash or a slash, and a bare name comes back whole.
    EXPECT_EQ(fileNameOfPath("C:\\radio\\club.dat"), "club.dat");
    EXPECT_EQ(fileNameOfPath("/home/ham/club.dat"), "club.dat");
    EXPECT_EQ(fileNameOfPath("club.dat"), "club.dat");
}

TEST(FixedText, ListItemsFallBackToTheFirstItem)
{
    const ItemList items { "Plus", "Minus", "Simplex" };
    // An index outside the list on either side, or a text that is not an exact case-sensitive
    // match, gives the first item. An empty list gives an empty string.
    EXPECT_EQ(listItemOfIndex(items, 2), "Simplex");
    EXPECT_EQ(listItemOfIndex(items, 3), "Plus");
    EXPECT_EQ(listItemOfIndex(items, -1), "Plus");
    EXPECT_EQ(listItemOfIndex({}, 0), "");
    EXPECT_EQ(listItemOfText(items, "Minus"), "Minus");
    EXPECT_EQ(listItemOfText(items, "minus"), "Plus");
    EXPECT_EQ(listItemOfText({}, "x"), "");
}

} // namespace
