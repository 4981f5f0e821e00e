// SPDX-License-Identifier: MIT
#include "model/band_plan.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace
{

struct BandCase {
    double mhz;
    int band;
    friend void PrintTo(const BandCase& c, std::ostream* out)
    {
        *out << numberText(c.mhz) << " MHz";
    }
};

class BandOfFrequency : public ::testing::TestWithParam<BandCase>
{
};

TEST_P(BandOfFrequency, FollowsTheDefaultPlan)
{
    BandPlan plan;
    ASSERT_TRUE(plan.parse(kRegion0BandText));
    EXPECT_EQ(plan.bandOf(GetParam().mhz), GetParam().band) << GetParam().mhz;
}

INSTANTIATE_TEST_SUITE_P(Edges, BandOfFrequency,
    ::testing::Values(BandCase { 400, 1 }, BandCase { 480, 1 }, BandCase { 174.0001, 0 },
        BandCase { 174, 2 }, BandCase { 136, 2 }, BandCase { 135.99999, 0 }, BandCase { 108, 3 },
        BandCase { 65, 3 }, BandCase { 64.99999, 0 }, BandCase { 300, 0 },
        BandCase { 480.00001, 0 }),
    [](const auto& info) { return caseName(numberText(info.param.mhz) + " MHz"); });

TEST(BandPlan, ReadsTheEdgesOfAnotherPlan)
{
    BandPlan plan;
    ASSERT_TRUE(plan.parse("UHF(430 - 440 MHz) VHF(144 - 146 MHz) FM(87.5 - 108 MHz)"));
    EXPECT_EQ(plan.low, (std::array<double, 3> { 430, 144, 87.5 }));
    EXPECT_EQ(plan.high, (std::array<double, 3> { 440, 146, 108 }));
    EXPECT_DOUBLE_EQ(plan.uhfMiddle(), 435);
}

TEST(BandPlan, KeepsThePreviousEdgesWhenTheTextCannotBeRead)
{
    for (const char* text : { "", "UHF(400 - 480 MHz) VHF(136 - 174 MHz)",
             "UHF(400-480 MHz) VHF(136 - 174 MHz) FM(65 - 108 MHz)",
             "UHF(abc - 480 MHz) VHF(136 - 174 MHz) FM(65 - 108 MHz)", "UHF(400 - 480 MHz VHF" }) {
        BandPlan plan;
        EXPECT_FALSE(plan.parse(text)) << text;
        EXPECT_EQ(plan, BandPlan {}) << text;
    }
}

TEST(BandPlan, OnlyRegionZeroHasABandText)
{
    EXPECT_EQ(bandTextForRegion(0), kRegion0BandText);
    EXPECT_EQ(bandTextForRegion(1), "");
}

TEST(BandPlan, FixedBandsOfTheSpecialChannels)
{
    const std::pair<int, int> cases[] = { { 221, kBandVhf }, { 224, kBandVhf }, { 227, kBandVhf },
        { 222, kBandUhf }, { 225, kBandUhf }, { 228, kBandUhf }, { 223, kBandFm }, { 226, kBandFm },
        { 1, -1 }, { 220, -1 }, { 229, -1 }, { 232, -1 } };
    for (const auto& [channelNumber, band] : cases)
        EXPECT_EQ(fixedBandOfChannel(channelNumber), band) << channelNumber;
}

} // namespace
