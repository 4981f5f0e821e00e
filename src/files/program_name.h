// SPDX-License-Identifier: MIT
#pragma once

// The name of the program's per-user folders (settings, backups), shared by
// the program and the tool so both find the same files whatever their
// executables are called.
inline constexpr char kProgramName[] = "zrprog";
