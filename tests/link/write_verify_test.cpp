// SPDX-License-Identifier: MIT
#include "link/write_verify.h"

#include "codec/radio_image.h"
#include "link/demo_radio.h"
#include "model/document.h"
#include "model/messages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace
{

constexpr int kLastBlock = RadioImage::kSize - RadioImage::kBlockLength;

struct ReadBackCase {
    const char* name;
    std::vector<int> spoiledAddresses; // each comes back with its bits flipped
    std::vector<int> differingBlocks;
};

void PrintTo(const ReadBackCase& c, std::ostream* out)
{
    *out << c.name;
}

class WriteVerify : public ::testing::TestWithParam<ReadBackCase>
{
};

} // namespace

TEST_P(WriteVerify, NamesEachBlockThatCameBackDifferentOnce)
{
    const ReadBackCase& c = GetParam();
    Document written = DemoRadio::demoDocument();
    RadioImage sent;
    CollectingMessageSink messages;
    ASSERT_TRUE(buildImage(written, sent, messages));
    RadioImage readBack = sent;
    for (const int address : c.spoiledAddresses)
        readBack.set(address, static_cast<uint8_t>(~readBack.at(address)));

    const VerifyReport report = verifyWrite(sent, readBack, written, ChangeTexts {});
    EXPECT_EQ(report.differingBlocks, c.differingBlocks);
    EXPECT_EQ(report.matches, c.differingBlocks.empty());
}

INSTANTIATE_TEST_SUITE_P(ReadBacks, WriteVerify,
    ::testing::Values(ReadBackCase { "Identical", {}, {} },
        // The bytes before the first block are never transferred.
        ReadBackCase { "OnlyTheUntransferredHead", { 0, RadioImage::kFirstTransferred - 1 }, {} },
        ReadBackCase { "FirstByteOfTheFirstBlock", { RadioImage::kFirstTransferred },
            { RadioImage::kFirstTransferred } },
        ReadBackCase { "LastByteOfTheLastBlock", { RadioImage::kSize - 1 }, { kLastBlock } },
        ReadBackCase { "SeveralBytesOfOneBlock", { 0x205, 0x206, 0x20F }, { 0x200 } },
        ReadBackCase { "FirstAndLastBlocks", { kLastBlock, RadioImage::kFirstTransferred + 3 },
            { RadioImage::kFirstTransferred, kLastBlock } }),
    [](const auto& info) { return std::string(info.param.name); });
