// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>

#include <string>

// Why a port could not be opened, in words for the user.
struct OpenResult {
    bool ok = true;
    std::string detail; // what the system said
    std::string hint; // how to put it right, when the program knows
};

// A byte line to the radio: a serial port, the demo radio or a test fake.
class Transport : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    virtual OpenResult open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Discards whatever waits in either direction, then writes the bytes.
    // `threshold` is how many bytes the answer (echo included) will have;
    // a transport that can may hold its notification back until then.
    virtual void send(const QByteArray& bytes, int threshold) = 0;

signals:
    void bytesArrived(const QByteArray& bytes);
    // The line broke while open (cable unplugged, device gone); the
    // transport has closed itself.
    void failed(const QString& reason);
};
