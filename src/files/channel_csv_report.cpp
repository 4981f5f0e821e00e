// SPDX-License-Identifier: MIT
#include "files/channel_csv.h"

#include "files/channel_csv_names.h"

namespace
{

// "1 row", "2 rows".
std::string counted(std::size_t count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string rowTitle(const CsvRowOutcome& row)
{
    std::string title = "line " + std::to_string(row.line);
    if (row.channel > 0)
        title += " -> channel " + std::to_string(row.channel);
    else if (!row.location.empty())
        title += " (Location " + readableText(row.location) + ")";
    if (!row.name.empty())
        title += " \"" + readableText(row.name) + "\"";
    if (row.leftAsItWas > 0)
        title += ", channel " + std::to_string(row.leftAsItWas) + " left as it was";
    return title;
}

void appendSection(
    std::string& text, std::string_view heading, const std::vector<CsvRowOutcome>& rows)
{
    if (rows.empty())
        return;
    text += "\n";
    text += heading;
    text += ":\n";
    for (const CsvRowOutcome& row : rows) {
        text += "  " + rowTitle(row);
        for (std::size_t i = 0; i < row.notes.size(); ++i)
            text += (i == 0 ? ": " : "; ") + row.notes[i];
        text += "\n";
    }
}

} // namespace

std::string CsvImportReport::text() const
{
    std::string text = "Imported " + counted(unchanged.size(), "row", "rows") + " unchanged and "
        + std::to_string(changed.size()) + " with changes; skipped "
        + std::to_string(skipped.size()) + "; not placed " + std::to_string(notPlaced.size())
        + ".\n";
    for (const std::string& note : notes)
        text += note + "\n";
    appendSection(text, "Imported with changes", changed);
    appendSection(text, "Skipped", skipped);
    appendSection(text, "Not placed", notPlaced);
    appendSection(text, "Imported unchanged", unchanged);
    return text;
}

std::string CsvExport::reportText() const
{
    std::string text = "Exported "
        + counted(static_cast<std::size_t>(channelCount), "channel", "channels") + ".\n"
        + "Banks, set-mode options and DTMF memories are not part of the format.\n";
    for (const auto& [step, count] : autoSteps)
        text += "Step Auto written as " + step + " kHz (" + std::to_string(count) + " channels).\n";
    if (lost.empty()) {
        text += "Nothing else was lost.\n";
        return text;
    }
    text += "Not carried by the format:\n";
    for (const std::string& item : lost)
        text += "  " + item + "\n";
    return text;
}
