// SPDX-License-Identifier: MIT
#pragma once

class ChannelGrid;

// The context menu of the grid's column header: a check item for every
// field column except the receive frequency, which shows or hides it.
void installColumnMenu(ChannelGrid& grid);
