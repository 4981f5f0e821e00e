// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class ChannelGrid;
class SetupFile;

// The widths of the grid's field columns, kept in the settings file in
// twips, and the columns the user hid. Only what the user changed is
// written back, so a settings file without them keeps following the
// program's own widths and columns.
class GridColumnWidths
{
public:
    // Gives the grid the stored widths and hidden columns; a damaged value
    // keeps that column as it is.
    void restore(const SetupFile& setup, ChannelGrid& grid);
    // Writes the grid's widths and hidden columns when they differ from
    // those it started with.
    void store(SetupFile& setup, const ChannelGrid& grid) const;

private:
    QString startWidths_;
    QString startHidden_;
};
