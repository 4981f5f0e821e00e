// SPDX-License-Identifier: MIT
#include "model/frequency_rules.h"
#include "support/case_name.h"
#include "support/edit_document.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace
{

struct ReceiveCase {
    const char* text;
    int channel;
    double expected;
    bool warned;
    friend void PrintTo(const ReceiveCase& c, std::ostream* out)
    {
        *out << '"' << c.text << "\" on " << c.channel;
    }
};

std::string receiveCaseName(const ::testing::TestParamInfo<ReceiveCase>& info)
{
    const std::string text = *info.param.text ? info.param.text : "empty";
    return caseName(text + " on " + std::to_string(info.param.channel));
}

class FitRxFre : public ::testing::TestWithParam<ReceiveCase>
{
};

TEST_P(FitRxFre, SnapsOrPullsIntoTheBand)
{
    const BandPlan plan;
    bool warned = false;
    const double result = snapReceiveFrequency(plan, GetParam().text, GetParam().channel, warned);
    EXPECT_EQ(unitsOf(result), unitsOf(GetParam().expected));
    EXPECT_EQ(warned, GetParam().warned);
}

INSTANTIATE_TEST_SUITE_P(InBandSnap, FitRxFre,
    ::testing::Values(ReceiveCase { "145.003", 5, 145.0, false },
        ReceiveCase { "145.0049", 5, 145.0, false }, // down, never to the nearest step
        ReceiveCase { "145.0125", 5, 145.0125, false }, // on the 6.25 kHz grid
        ReceiveCase { "145.0126", 5, 145.01, false },
        ReceiveCase { "435.00625", 5, 435.00625, false }, ReceiveCase { "435.", 5, 435.0, false },
        ReceiveCase { "174", 5, 174.0, false },
        ReceiveCase { "88.05", 10, 88.0, false }, // 100 kHz broadcast grid
        ReceiveCase { "88.19", 10, 88.1, false }, ReceiveCase { "108", 10, 108.0, false },
        ReceiveCase { "88.05", 201, 88.0, false }, // PMS limits have no fixed band
        ReceiveCase { "145.003", 229, 145.0, false }, // nor have the P keys
        ReceiveCase { "435.003", 222, 435.0, false }, ReceiveCase { "95.15", 226, 95.1, false }),
    receiveCaseName);

INSTANTIATE_TEST_SUITE_P(FreeChannelOutOfBand, FitRxFre,
    ::testing::Values(
        ReceiveCase { "287", 3, 400.0, true }, // tie: UHF lower limit is compared first
        ReceiveCase { "286.99", 3, 174.0, true }, ReceiveCase { "287.01", 3, 400.0, true },
        ReceiveCase { "122", 3, 136.0, true }, // tie: VHF lower limit before FM upper limit
        ReceiveCase { "121.99", 3, 108.0, true }, ReceiveCase { "30", 3, 65.0, true },
        ReceiveCase { ".5", 3, 65.0, true }, ReceiveCase { "500", 3, 480.0, true }),
    receiveCaseName);

INSTANTIATE_TEST_SUITE_P(FixedBandOutOfBand, FitRxFre,
    ::testing::Values(ReceiveCase { "145", 222, 400.0, true }, // VFO-A-U
        ReceiveCase { "500", 225, 480.0, true }, ReceiveCase { "440", 221, 174.0, true },
        ReceiveCase { "100", 227, 136.0, true }, ReceiveCase { "145", 223, 108.0, true },
        ReceiveCase { "50", 226, 65.0, true }),
    receiveCaseName);

INSTANTIATE_TEST_SUITE_P(NotANumber, FitRxFre,
    ::testing::Values(ReceiveCase { "", 5, 400.0, true }, ReceiveCase { "abc", 5, 400.0, true },
        ReceiveCase { "1.2.3", 5, 400.0, true }, ReceiveCase { "-145", 5, 400.0, true },
        ReceiveCase { "x", 221, 136.0, true }, ReceiveCase { "", 226, 65.0, true }),
    receiveCaseName);

TEST(FitRxFre, CountsTheGridFromTheBandsLowerLimit)
{
    BandPlan plan;
    plan.low = { 400.0, 136.002, 65.05 };
    plan.high = { 480.003, 174.0, 108.0 };
    bool warned = false;
    EXPECT_EQ(unitsOf(snapReceiveFrequency(plan, "145.003", 5, warned)), unitsOf(145.002));
    EXPECT_EQ(unitsOf(snapReceiveFrequency(plan, "88.14", 10, warned)), unitsOf(88.05));
    EXPECT_FALSE(warned);
    // A band limit is returned as it is, even off the grid.
    EXPECT_EQ(unitsOf(snapReceiveFrequency(plan, "490", 222, warned)), unitsOf(480.003));
    EXPECT_EQ(unitsOf(snapReceiveFrequency(plan, "490", 5, warned)), unitsOf(480.003));
    EXPECT_TRUE(warned);
}

TEST(FitRxFre, NeverClearsAnEarlierWarning)
{
    const BandPlan plan;
    bool warned = true;
    snapReceiveFrequency(plan, "145.5", 5, warned);
    EXPECT_TRUE(warned);
}

struct OffsetCase {
    double offset;
    int dup;
    double rx;
    double expected;
    friend void PrintTo(const OffsetCase& c, std::ostream* out)
    {
        *out << c.offset << " dup " << c.dup << " at " << c.rx;
    }
};

std::string offsetCaseName(const ::testing::TestParamInfo<OffsetCase>& info)
{
    const OffsetCase& c = info.param;
    const std::string dup = c.dup == kPlus ? "plus"
        : c.dup == kMinus                  ? "minus"
        : c.dup == kSimplex                ? "simplex"
                                           : "dup " + std::to_string(c.dup);
    return caseName(numberText(c.offset) + " " + dup + " at " + numberText(c.rx));
}

class FitTxFre : public ::testing::TestWithParam<OffsetCase>
{
};

TEST_P(FitTxFre, KeepsTheTransmitFrequencyInBand)
{
    const BandPlan plan;
    const auto& c = GetParam();
    EXPECT_EQ(unitsOf(fitOffset(plan, c.offset, c.dup, c.rx)), unitsOf(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Directions, FitTxFre,
    ::testing::Values(OffsetCase { 7.6, kPlus, 479.9, 0.1 }, OffsetCase { 0.6, kMinus, 136.3, 0.3 },
        OffsetCase { 7.6, kPlus, 435.0, 7.6 }, OffsetCase { 5.0, kMinus, 402.0, 2.0 },
        OffsetCase { 0.6, kPlus, 174.0, 0.0 }, OffsetCase { 0.6, kPlus, 108.0, 0.0 },
        OffsetCase { 150.0, kSimplex, 145.0, 150.0 }, // Simplex leaves the amount alone
        OffsetCase { 0.6, 3, 145.0, 0.0 }, OffsetCase { 0.6, -1, 145.0, 0.0 },
        OffsetCase { 0.6, kSimplex, 300.0, 0.0 }), // receive frequency in no band
    offsetCaseName);

INSTANTIATE_TEST_SUITE_P(Rounding, FitTxFre,
    ::testing::Values(OffsetCase { 0.61, kSimplex, 145.0, 0.6 }, // down to 25 kHz
        OffsetCase { 0.0249996, kSimplex, 145.0, 0.025 }, // nearest 10 Hz first
        OffsetCase { 0.0249949, kSimplex, 145.0, 0.0 },
        OffsetCase { 99.975, kSimplex, 145.0, 99.975 },
        OffsetCase { 1.23456, kPlus, 145.0, 1.225 }),
    offsetCaseName);

// Values a damaged file can hold must not reach the integer arithmetic.
INSTANTIATE_TEST_SUITE_P(DamagedAmounts, FitTxFre,
    ::testing::Values(OffsetCase { -1.0, kSimplex, 145.0, 0.0 },
        OffsetCase { -1.0, kPlus, 145.0, 0.0 },
        OffsetCase { std::numeric_limits<double>::quiet_NaN(), kSimplex, 145.0, 0.0 },
        OffsetCase { std::numeric_limits<double>::infinity(), kSimplex, 145.0, 0.0 },
        OffsetCase { 1e300, kSimplex, 145.0, 0.0 },
        OffsetCase { 0.6, kPlus, std::numeric_limits<double>::quiet_NaN(), 0.0 }),
    offsetCaseName);

TEST(ValTxFre, CapsAndRejects)
{
    const std::pair<const char*, double> cases[]
        = { { "0.6", 0.6 }, { "99.975", 99.975 }, { "99.98", 99.975 }, { "120", 99.975 },
              { "0", 0.0 }, { "", 0.0 }, { "abc", 0.0 }, { "1.2.3", 0.0 } };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(unitsOf(parseOffset(text)), unitsOf(expected)) << '"' << text << '"';
}

TEST(IsNumericEntry, AcceptsWhatTheKeyFilterAdmits)
{
    const std::pair<std::string, bool> cases[] = { { "145.5", true }, { "145", true },
        { ".5", true }, { "145.", true }, { "007", true }, { "", false }, { ".", false },
        { "1.2.3", false }, { "-1", false }, { "+1", false }, { "1e3", false }, { " 145", false },
        { "145 ", false }, { "145,5", false }, { "abc", false }, { std::string(400, '9'), false } };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(isNumericEntry(text), expected) << '"' << text << '"';
}

TEST(BandQueries, BroadcastTestAndBandIndex)
{
    const BandPlan plan;
    const std::pair<const char*, bool> fmCases[]
        = { { "65", true }, { "108", true }, { "88.00000", true }, { "64.99999", false },
              { "108.00001", false }, { "0", false }, { "", false }, { "145.5", false } };
    for (const auto& [text, expected] : fmCases)
        EXPECT_EQ(isBroadcastFrequency(plan, text), expected) << '"' << text << '"';

    EXPECT_EQ(bandIndexOf(plan, 435.0), kBandUhf);
    EXPECT_EQ(bandIndexOf(plan, 145.0), kBandVhf);
    EXPECT_EQ(bandIndexOf(plan, 100.1), kBandFm);
    EXPECT_EQ(bandIndexOf(plan, 300.0), kBandUhf);
}

} // namespace
