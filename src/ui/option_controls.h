// SPDX-License-Identifier: MIT
#pragma once

// The texts are model code now; the interface keeps its include.
#include "model/option_controls.h"
