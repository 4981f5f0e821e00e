// SPDX-License-Identifier: MIT
#include "shots.h"

void renderDialogShots(ProgramContext&, const QString&) { }
