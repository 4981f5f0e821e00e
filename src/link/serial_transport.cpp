// SPDX-License-Identifier: MIT
#include "link/serial_transport.h"

#include <algorithm>

#include <grp.h>
#include <sys/stat.h>
#include <termios.h>

namespace
{

constexpr qint32 kBaudRate = 9600;
constexpr int kMaxReceiveThreshold = 255; // what fits in VMIN

// Port names without a folder live in /dev, as QSerialPort takes them.
std::string devicePathOf(const QString& portName)
{
    const std::string name = portName.toStdString();
    return name.starts_with('/') ? name : "/dev/" + name;
}

// The port's error text may be left over from an earlier call (the
// modem-control requests a pseudo-terminal refuses), so the failure is
// described from what failed and whether the device is still there.
QString lineFailureReason(QSerialPort::SerialPortError error, const std::string& devicePath)
{
    const QString path = QString::fromStdString(devicePath);
    struct stat info {
    };
    if (::stat(devicePath.c_str(), &info) != 0)
        return path + QStringLiteral(" has gone away (was the cable unplugged?).");
    switch (error) {
    case QSerialPort::WriteError:
        return QStringLiteral("Writing to ") + path + QStringLiteral(" failed.");
    case QSerialPort::ReadError:
        return QStringLiteral("Reading from ") + path + QStringLiteral(" failed.");
    default:
        break;
    }
    return path + QStringLiteral(" is no longer available.");
}

} // namespace

std::string permissionAdvice(
    const std::string& devicePath, unsigned mode, const std::string& groupName)
{
    const bool groupMayUse = (mode & S_IRGRP) != 0 && (mode & S_IWGRP) != 0;
    if (groupMayUse && !groupName.empty())
        return "You may not use " + devicePath + ". Add yourself to the group \"" + groupName
            + "\" that owns it (sudo usermod -aG " + groupName
            + " $USER), then log out and in again.";
    return "The permissions of " + devicePath
        + " deny access to it; joining its group would not help. A udev rule can give the"
          " group read and write access (see the user guide, Troubleshooting the port).";
}

std::string permissionHint(const std::string& devicePath)
{
    struct stat info {
    };
    if (::stat(devicePath.c_str(), &info) != 0)
        return {};
    const group* owner = ::getgrgid(info.st_gid);
    const std::string name = owner == nullptr || owner->gr_gid == 0 ? "" : owner->gr_name;
    return permissionAdvice(devicePath, info.st_mode, name);
}

SerialTransport::SerialTransport(const QString& portName, QObject* parent)
    : Transport(parent)
{
    port_.setPortName(portName);
    connect(&port_, &QSerialPort::readyRead, this, &SerialTransport::readWaiting);
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialTransport::handleError);
}

SerialTransport::~SerialTransport()
{
    close();
}

OpenResult SerialTransport::open()
{
    close();
    if (port_.portName().isEmpty())
        return { false, "No serial port is chosen.", {} };
    if (!port_.open(QIODevice::ReadWrite)) {
        OpenResult result { false, port_.errorString().toStdString(), {} };
        // Qt reports a port that another program holds (its lock file is
        // taken) as a permission error too, but joining a group does not
        // help with that one.
        if (port_.error() == QSerialPort::PermissionError) {
            const bool held
                = port_.errorString().contains(QStringLiteral("lock"), Qt::CaseInsensitive);
            result.hint = held ? "The port is in use by another program."
                               : permissionHint(devicePathOf(port_.portName()));
        }
        return result;
    }
    const bool configured = port_.setBaudRate(kBaudRate) && port_.setDataBits(QSerialPort::Data8)
        && port_.setParity(QSerialPort::NoParity) && port_.setStopBits(QSerialPort::OneStop)
        && port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        OpenResult result { false, port_.errorString().toStdString(), {} };
        port_.close();
        return result;
    }
    port_.clear();
    return {};
}

void SerialTransport::close()
{
    if (port_.isOpen())
        port_.close();
}

void SerialTransport::send(const QByteArray& bytes, int threshold)
{
    if (!port_.isOpen())
        return;
    port_.clear();
    setReceiveThreshold(threshold);
    port_.write(bytes);
    // Out now rather than on the next turn of the event loop: the radio's
    // answer cannot start before the frame has left.
    port_.flush();
}

void SerialTransport::setReceiveThreshold(int threshold)
{
    // With VTIME 0 the terminal reports input only once VMIN bytes wait, so
    // the program wakes once per answer instead of once per byte. Where
    // that cannot be set, bytes are simply reported as they come.
    termios settings {};
    const int fd = static_cast<int>(port_.handle());
    if (fd < 0 || ::tcgetattr(fd, &settings) != 0)
        return;
    settings.c_cc[VMIN] = static_cast<cc_t>(std::clamp(threshold, 1, kMaxReceiveThreshold));
    settings.c_cc[VTIME] = 0;
    ::tcsetattr(fd, TCSANOW, &settings);
}

void SerialTransport::readWaiting()
{
    const QByteArray bytes = port_.readAll();
    if (!bytes.isEmpty())
        emit bytesArrived(bytes);
}

void SerialTransport::handleError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::ResourceError: {
        // A vanished device keeps reporting read errors while the port is
        // open, so it is closed at once and reported once.
        if (!port_.isOpen())
            return;
        const QString reason = lineFailureReason(error, devicePathOf(port_.portName()));
        port_.close();
        emit failed(reason);
        break;
    }
    default:
        // Control lines, time-outs and the like are not worth a transfer.
        break;
    }
}
