// SPDX-License-Identifier: MIT
#pragma once

// The row texts moved to the files layer so the tool and the printed list
// show channels exactly as the grid does.
#include "files/channel_row_text.h"
