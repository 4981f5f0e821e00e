// SPDX-License-Identifier: MIT
#pragma once

#include "link/transport.h"

#include <QSerialPort>

// A real serial port: 9600 baud, 8 data bits, no parity, 1 stop bit, no
// flow control, raw bytes. The modem control lines are left as the system
// sets them, and errors about them are never fatal.
class SerialTransport final : public Transport
{
    Q_OBJECT
public:
    // `portName` is a system name ("ttyUSB0") or a device path ("/dev/pts/3").
    explicit SerialTransport(const QString& portName, QObject* parent = nullptr);
    ~SerialTransport() override;

    OpenResult open() override;
    void close() override;
    bool isOpen() const override { return port_.isOpen(); }
    void send(const QByteArray& bytes, int threshold) override;

private:
    void setReceiveThreshold(int threshold);
    void readWaiting();
    void handleError(QSerialPort::SerialPortError error);

    QSerialPort port_;
};

// The advice for a port the user may not open: join the group that owns the
// device when that group may read and write it; otherwise that the device's
// permissions deny access. Empty when the device does not exist.
std::string permissionHint(const std::string& devicePath);
// The same for a device of these mode bits owned by this group ("" for
// root's or an unknown group).
std::string permissionAdvice(
    const std::string& devicePath, unsigned mode, const std::string& groupName);
