// SPDX-License-Identifier: MIT
#pragma once

#include "link/port_list.h"

#include <QDialog>
#include <QTimer>

#include <functional>

class QComboBox;
class QLabel;
struct ProgramContext;

// The serial port dialog: the ports the system lists now and the demo
// radio, refreshed every second; a device path may also be typed.
class PortDialog final : public QDialog
{
    Q_OBJECT
public:
    using PortLister = std::function<std::vector<PortEntry>()>;
    static constexpr int kRefreshMilliseconds = 1000;

    PortDialog(ProgramContext& context, PortLister listPorts, QWidget* parent = nullptr);

    // The port the dialog shows: a listed name or a typed path; empty for none.
    std::string shownPort() const;
    QComboBox* portList() const { return combo_; }
    // Refills the list, keeping the port shown (or the first, when it went away).
    void refresh();

    void accept() override;

private:
    // A port the list does not hold is kept as typed text when `keepUnlisted`.
    void fill(const std::string& keep, bool keepUnlisted = false);
    void showNoPort();

    ProgramContext& context_;
    PortLister listPorts_;
    QComboBox* combo_;
    QLabel* label_;
    QTimer refreshTimer_;
};
