// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// A folder only the user may enter, in a folder everybody shares (the
// system's temporary folder). "<shared>/<name>-<user id>" is used again
// when it is a folder (not a link) of the user's own that nobody else may
// write to; otherwise, and when it cannot be made, a new folder with a
// name nobody can guess ("<name>-Ab12Cd") is made. Another user who made
// the usual name first can neither make the program fail nor read what it
// keeps there. Empty, with `error` set, when no folder can be had.
std::string privateFolderIn(const std::string& shared, const std::string& name, std::string& error);
