// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

struct ProgramContext;

class QWidget;

// Each renders its windows into `folder` as PNG files, with a realistic document.
void renderMainWindowShots(ProgramContext& context, const QString& folder);
void renderDialogShots(ProgramContext& context, const QString& folder);
void renderBackupShots(ProgramContext& context, const QString& folder);

// Shows the window at its size, lets its layout settle and writes it as
// `name`@2x.png into `folder`.
void saveShot(QWidget& window, const QString& folder, const char* name);
