// SPDX-License-Identifier: MIT
// Runs one full read or write over a serial port, as the program does, for
// the link benchmark: link_transfer read|write PORT [BACKUPS]
// With BACKUPS, a read is then kept as a backup in that folder, as the
// program keeps every read, and the time that took is printed.
#include "files/kept_read.h"
#include "link/serial_transport.h"
#include "link/transfer_driver.h"
#include "model/document.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace
{

class QuietDelegate final : public TransferDelegate
{
public:
    bool askRetry(const std::optional<StallCause>&) override
    {
        std::fputs("no answer\n", stderr);
        return false;
    }
    void showMessage(const TransferMessage& message) override
    {
        std::fprintf(stderr, "message %d\n", message.textId);
    }
    void showProgress(int) override { }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if ((argc != 3 && argc != 4)
        || (std::strcmp(argv[1], "read") != 0 && std::strcmp(argv[1], "write") != 0)) {
        std::fputs("usage: link_transfer read|write PORT [BACKUPS]\n", stderr);
        return 2;
    }
    const bool read = std::strcmp(argv[1], "read") == 0;
    SerialTransport port(QString::fromLocal8Bit(argv[2]));
    if (!port.open().ok) {
        std::fputs("cannot open the port\n", stderr);
        return 1;
    }
    ExchangeSetup setup { read ? TransferMode::Read : TransferMode::Write, "K-517", 0, {} };
    setup.buildImage = [](const RadioIdentification&, RadioImage& image) {
        for (int i = RadioImage::kFirstTransferred; i < RadioImage::kSize; ++i)
            image.set(i, static_cast<uint8_t>(i & 0xFF));
        return true;
    };
    RadioImage image;
    CloneExchange exchange(std::move(setup), image);
    QuietDelegate delegate;
    TransferDriver driver(port, exchange, delegate);
    int exitCode = 1;
    QObject::connect(&driver, &TransferDriver::finished, &application, [&](bool success) {
        exitCode = success ? 0 : 1;
        QCoreApplication::quit();
    });
    QTimer::singleShot(0, &driver, &TransferDriver::start);
    QCoreApplication::exec();
    if (exitCode == 0 && read && argc == 4 && exchange.radioIdentification()) {
        Document base;
        base.resetToBuiltInDefaults();
        BackupStore store(argv[3]);
        QElapsedTimer clock;
        clock.start();
        const BackupResult kept
            = keepRead(store, *exchange.radioIdentification(), image, base, {}, 100).backup;
        std::fprintf(stderr, "backup %.1f ms%s\n", static_cast<double>(clock.nsecsElapsed()) / 1e6,
            kept.ok ? "" : " (failed)");
    }
    return exitCode;
}
