// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

struct ProgramContext;

// Each renders its windows into `folder` as PNG files, with a realistic document.
void renderMainWindowShots(ProgramContext& context, const QString& folder);
void renderDialogShots(ProgramContext& context, const QString& folder);
void renderBackupShots(ProgramContext& context, const QString& folder);
