// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>

struct ProgramContext;

// The program's one main window.
class FrmMain final : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(ProgramContext& context, QWidget* parent = nullptr);

private:
    ProgramContext& context_;
};
