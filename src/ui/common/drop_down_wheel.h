// SPDX-License-Identifier: MIT
#pragma once

// A closed drop-down list changes by the mouse wheel only while it has the
// keyboard focus, in every window of the program: a wheel turn over any
// other closed list is passed on to the list's parent, so the page under
// the pointer scrolls instead, and the wheel gives no list the focus.
// Installs the rule on the application once; later calls do nothing.
void guardDropDownWheel();
