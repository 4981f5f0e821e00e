// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class ChannelGrid;
class SetupFile;

// The widths of the grid's field columns, kept in the settings file in
// twips. Only widths the user changed are written back, so a settings file
// without them keeps following the program's own widths.
class GridColumnWidths
{
public:
    // Gives the grid the stored widths; a damaged value keeps that column's own.
    void restore(const SetupFile& setup, ChannelGrid& grid);
    // Writes the grid's widths when they differ from those it started with.
    void store(SetupFile& setup, const ChannelGrid& grid) const;

private:
    QString startWidths_;
};
