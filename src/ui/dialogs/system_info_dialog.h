// SPDX-License-Identifier: MIT
#pragma once

#include "link/port_list.h"

#include <QDialog>
#include <QString>

#include <vector>

class LanguageTexts;

// What the program knows about the system it runs on: the operating system,
// the Qt version and the serial ports found, one "caption: value" per line.
QString systemInfoText(const LanguageTexts& texts, const std::vector<PortEntry>& ports);

// Shows systemInfoText for the ports the system lists now. The program's own
// window: no outside tool is started, whatever a setting or the environment says.
class SystemInfoDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit SystemInfoDialog(const LanguageTexts& texts, QWidget* parent = nullptr);
};
