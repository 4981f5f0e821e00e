// SPDX-License-Identifier: MIT
#include "link/port_list.h"
#include "link/serial_transport.h"
#include "model/document.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <grp.h>
#include <unistd.h>

namespace
{

struct SettleCase {
    const char* name;
    std::string storedName;
    int storedNumber;
    std::vector<PortEntry> listed;
    std::string expectedName;
    int expectedNumber;
};

void PrintTo(const SettleCase& c, std::ostream* out)
{
    *out << c.name;
}

class StoredPort : public ::testing::TestWithParam<SettleCase>
{
};

const std::vector<PortEntry> kTwoPorts { { "ttyS1", "16550A" }, { "ttyUSB0", "USB serial" } };

} // namespace

TEST_P(StoredPort, IsKeptOrReplacedByTheFirstListedPort)
{
    const SettleCase& c = GetParam();
    Document document;
    document.comPortName = c.storedName;
    settleStoredPort(document, c.storedNumber, c.listed);
    EXPECT_EQ(document.comPortName, c.expectedName);
    EXPECT_EQ(portNumberOf(document.comPortName), c.expectedNumber);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredPort,
    ::testing::Values(SettleCase { "ListedStays", "ttyUSB0", 0, kTwoPorts, "ttyUSB0", 0 },
        SettleCase { "GoneBecomesFirstListed", "ttyACM3", 0, kTwoPorts, "ttyS1", 2 },
        SettleCase { "NoPortsLeavesNone", "ttyUSB0", 0, {}, "", 0 },
        SettleCase { "NumberOnlyFromAnOldFile", "", 2, kTwoPorts, "ttyS1", 2 },
        SettleCase { "DemoStaysWhenChosen", "demo", 0, kTwoPorts, "demo", 0 },
        SettleCase { "DemoNeverStandsInForAMissingPort", "ttyUSB9", 0, {}, "", 0 },
        SettleCase { "MissingDevicePathIsReplaced", "/dev/zr-gone", 0, kTwoPorts, "ttyS1", 2 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoredPortPath, TypedDevicePathStaysWhileTheDeviceExists)
{
    QTemporaryFile device;
    ASSERT_TRUE(device.open());
    Document document;
    document.comPortName = device.fileName().toStdString();
    settleStoredPort(document, 0, kTwoPorts);
    EXPECT_EQ(document.comPortName, device.fileName().toStdString());
}

TEST(PortNumber, FollowsTheNumberedNames)
{
    const std::pair<const char*, int> cases[]
        = { { "COM1", 1 }, { "COM12", 12 }, { "ttyS0", 1 }, { "ttyS3", 4 }, { "ttyUSB0", 0 },
              { "COM", 0 }, { "COM1000", 0 }, { "COMx", 0 }, { "demo", 0 } };
    for (const auto& [name, number] : cases)
        EXPECT_EQ(portNumberOf(name), number) << name;
    EXPECT_EQ(portNameOfNumber(1), "ttyS0");
    EXPECT_EQ(portNameOfNumber(0), "");
}

TEST(ChoosablePorts, EndWithTheDemoRadio)
{
    const std::vector<PortEntry> ports = choosablePorts(kTwoPorts);
    ASSERT_EQ(ports.size(), 3u);
    EXPECT_EQ(ports.back().name, "demo");
    EXPECT_EQ(ports.front(), kTwoPorts.front());
}

TEST(PortPermission, HintNamesTheGroupThatOwnsTheDevice)
{
    QTemporaryFile device;
    ASSERT_TRUE(device.open());
    const std::string path = device.fileName().toStdString();
    const group* dialout = ::getgrnam("dialout");
    if (dialout == nullptr || ::chown(path.c_str(), static_cast<uid_t>(-1), dialout->gr_gid) != 0)
        GTEST_SKIP() << "cannot give a file to the dialout group here";
    ASSERT_TRUE(device.setPermissions(
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup));
    const std::string hint = permissionHint(path);
    EXPECT_NE(hint.find("sudo usermod -aG dialout $USER"), std::string::npos) << hint;
    EXPECT_NE(hint.find(path), std::string::npos) << hint;

    ASSERT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), 0), 0);
    EXPECT_EQ(permissionHint(path).find("usermod"), std::string::npos)
        << "joining root's group is no advice";
    EXPECT_EQ(permissionHint("/dev/zr-no-such-port"), "");
}

namespace
{

struct ModeCase {
    const char* name;
    unsigned mode;
    const char* group;
    bool suggestsGroup;
};

void PrintTo(const ModeCase& c, std::ostream* out)
{
    *out << c.name;
}

class PermissionAdvice : public ::testing::TestWithParam<ModeCase>
{
};

} // namespace

// Joining the group helps only when the group may read and write the device.
TEST_P(PermissionAdvice, SuggestsTheGroupOnlyWhenItWouldHelp)
{
    const ModeCase& c = GetParam();
    const std::string advice = permissionAdvice("/dev/ttyUSB0", c.mode, c.group);
    EXPECT_EQ(advice.find("usermod") != std::string::npos, c.suggestsGroup) << advice;
    if (!c.suggestsGroup) {
        EXPECT_NE(advice.find("permissions of /dev/ttyUSB0 deny access"), std::string::npos)
            << advice;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, PermissionAdvice,
    ::testing::Values(ModeCase { "Mode660", 0660, "dialout", true },
        ModeCase { "Mode670", 0670, "uucp", true }, ModeCase { "Mode620", 0620, "tty", false },
        ModeCase { "Mode640", 0640, "dialout", false },
        ModeCase { "Mode600", 0600, "dialout", false }, ModeCase { "Mode000", 0, "dialout", false },
        ModeCase { "RootGroup", 0660, "", false }),
    [](const auto& info) { return std::string(info.param.name); });
