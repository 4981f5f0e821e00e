// SPDX-License-Identifier: MIT
#include "ui/dialogs/port_dialog.h"

#include "ui/radio_commands_support.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace
{

class PortDialogTest : public ::testing::Test
{
protected:
    PortDialog::PortLister lister()
    {
        return [this] { return ports; };
    }
    QStringList names(const PortDialog& dialog) const
    {
        QStringList result;
        for (int i = 0; i < dialog.portList()->count(); ++i)
            result << dialog.portList()->itemData(i).toString();
        return result;
    }
    QByteArray settingsText() const
    {
        QFile user(QString::fromStdString(rc.context.setup.userPath()));
        return user.open(QIODevice::ReadOnly) ? user.readAll() : QByteArray();
    }

    RadioContext rc;
    std::vector<PortEntry> ports { { "ttyS0", "16550A" }, { "ttyUSB0", "USB serial" } };
};

} // namespace

TEST_F(PortDialogTest, ListsTheSystemPortsAndTheDemoAndShowsTheStoredOne)
{
    rc.context.document.comPortName = "ttyUSB0";
    PortDialog dialog(rc.context, lister());
    EXPECT_EQ(dialog.windowTitle(), QString::fromStdString(rc.text(1401)));
    EXPECT_EQ(
        dialog.findChild<QLabel*>()->text().remove('&'), QString::fromStdString(rc.text(1402)));
    EXPECT_EQ(names(dialog), (QStringList { "ttyS0", "ttyUSB0", "demo" }));
    EXPECT_EQ(dialog.portList()->currentText(), "ttyUSB0 - USB serial");
    EXPECT_EQ(dialog.portList()->itemText(2), "Demo radio (built in)");
    EXPECT_EQ(dialog.shownPort(), "ttyUSB0");
}

TEST_F(PortDialogTest, AStoredPortThatIsGoneShowsTheFirstEntry)
{
    rc.context.document.comPortName = "ttyACM7";
    PortDialog dialog(rc.context, lister());
    EXPECT_EQ(dialog.shownPort(), "ttyS0");
}

TEST_F(PortDialogTest, RefreshListsNewPortsAndKeepsTheChoice)
{
    rc.context.document.comPortName = "ttyUSB0";
    PortDialog dialog(rc.context, lister());
    ports.insert(ports.begin(), { "ttyACM0", "modem" });
    dialog.refresh();
    EXPECT_EQ(names(dialog), (QStringList { "ttyACM0", "ttyS0", "ttyUSB0", "demo" }));
    EXPECT_EQ(dialog.shownPort(), "ttyUSB0");

    ports.erase(ports.begin() + 2); // the chosen port is unplugged
    dialog.refresh();
    EXPECT_EQ(dialog.shownPort(), "ttyACM0");
}

TEST_F(PortDialogTest, OkStoresTheChoiceByNameAndNumber)
{
    PortDialog dialog(rc.context, lister());
    dialog.portList()->setCurrentIndex(0);
    dialog.accept();
    EXPECT_EQ(rc.context.document.comPortName, "ttyS0");
    const QByteArray saved = settingsText();
    EXPECT_TRUE(saved.contains("comPort=1")) << saved.constData();
    EXPECT_TRUE(saved.contains("comPortName=ttyS0")) << saved.constData();
}

TEST_F(PortDialogTest, ATypedDevicePathIsTakenAndKeptAcrossRefresh)
{
    PortDialog dialog(rc.context, lister());
    dialog.portList()->setEditText("/dev/pts/7");
    dialog.refresh();
    EXPECT_EQ(dialog.shownPort(), "/dev/pts/7");
    dialog.accept();
    EXPECT_EQ(rc.context.document.comPortName, "/dev/pts/7");
    EXPECT_TRUE(settingsText().contains("comPort=0")) << settingsText().constData();
}

TEST_F(PortDialogTest, ATypedPortNameIsKeptAcrossRefresh)
{
    PortDialog dialog(rc.context, lister());
    dialog.portList()->setEditText("ttyUSB3");
    dialog.refresh();
    EXPECT_EQ(dialog.shownPort(), "ttyUSB3");
    dialog.accept();
    EXPECT_EQ(rc.context.document.comPortName, "ttyUSB3");
}

TEST_F(PortDialogTest, CancelLeavesTheChoiceAndTheSettingsFileAlone)
{
    rc.context.document.comPortName = "ttyS0";
    PortDialog dialog(rc.context, lister());
    dialog.portList()->setCurrentIndex(1);
    dialog.reject();
    EXPECT_EQ(rc.context.document.comPortName, "ttyS0");
    EXPECT_FALSE(settingsText().contains("comPort"));
}

TEST_F(PortDialogTest, WithNoPortTheDemoIsNotPickedAndOkStoresNone)
{
    for (const std::string stored : { "ttyUSB0", "" }) {
        rc.context.document.comPortName = stored;
        ports.clear();
        PortDialog dialog(rc.context, lister());
        EXPECT_EQ(dialog.shownPort(), "") << stored;
        EXPECT_EQ(dialog.portList()->count(), 1); // the demo radio, offered but not chosen
        dialog.accept();
        EXPECT_EQ(rc.context.document.comPortName, "");
        EXPECT_TRUE(settingsText().contains("comPortName=\r\n")) << settingsText().constData();
    }
}

TEST(PortEntryText, NamesTheAdapterAndItsSerialNumber)
{
    EXPECT_EQ(portEntryText({ "ttyUSB0", "Prolific USB-Serial Controller", "" }),
        "ttyUSB0 - Prolific USB-Serial Controller");
    EXPECT_EQ(portEntryText({ "ttyUSB1", "FT232R USB UART", "A50285BI" }),
        "ttyUSB1 - FT232R USB UART (serial number A50285BI)");
    EXPECT_EQ(portEntryText({ "ttyS0", "", "" }), "ttyS0");
    EXPECT_EQ(portEntryText(choosablePorts({}).back()), "Demo radio (built in)");
}
