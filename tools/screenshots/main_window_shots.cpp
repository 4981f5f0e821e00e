// SPDX-License-Identifier: MIT
#include "shots.h"

void renderMainWindowShots(ProgramContext&, const QString&) { }
