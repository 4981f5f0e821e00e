// SPDX-License-Identifier: MIT
#pragma once

#include "model/fre_data.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class Document;

// Channel lists in the comma-separated form that repeater directories, club
// lists and multi-radio programmers exchange. Columns are found by their
// header name, in any order; unknown columns are ignored.
inline constexpr std::string_view kChannelCsvHeader
    = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
      "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// The largest file taken for a channel list. A list of every channel the
// radio holds takes some 25 KB; a file far larger is something else, and
// is refused before it is read: parsing it would take seconds and hundreds
// of MB.
inline constexpr std::size_t kLargestChannelList = 1024 * 1024;
// Why such a file is refused, in plain words.
std::string channelListTooLarge();

enum class CsvPlacement {
    ByLocation, // each row at the memory channel its Location names
    FromFirst, // rows in file order from a first channel on
};

// What becomes of the memory channels the list does not fill.
enum class CsvOtherChannels {
    Kept, // the list goes into the channel numbers it names; every other channel and bank stays
    Emptied, // the list replaces the whole memory channel list
};

struct CsvImportOptions {
    CsvPlacement placement = CsvPlacement::ByLocation;
    int firstChannel = channel::kFirst;
    // By location: Locations 201-232 go to the PMS limits, VFO, Home and P
    // channels; without it only memory channels are placed.
    bool allChannels = false;
    CsvOtherChannels others = CsvOtherChannels::Kept;
};

// What became of one row of the file.
struct CsvRowOutcome {
    int line = 0;
    std::string location; // as the file writes them
    std::string name;
    int channel = 0; // the memory channel it went to, 0 when it went nowhere
    // A skipped row whose Location names a channel that holds data and that
    // no other row fills: that channel keeps what it held.
    int leftAsItWas = 0;
    std::vector<std::string> notes; // the changes made, or why it went nowhere
};

struct CsvImportReport {
    std::vector<CsvRowOutcome> unchanged;
    std::vector<CsvRowOutcome> changed;
    std::vector<CsvRowOutcome> skipped; // values the radio cannot hold
    std::vector<CsvRowOutcome> notPlaced; // no memory channel for the row
    std::vector<std::string> notes; // about the file as a whole, shown below the summary

    // The report as the user reads it: a summary line, then every row.
    std::string text() const;
};

struct CsvImport {
    bool ok = false;
    std::string error; // why the text is not a channel list, in plain words
    std::vector<FreData> channels; // the records to store, one per placed row
    CsvImportReport report;
};

// Turns the rows into channel records by the rules of typing them into the
// grid of their channel, except that what the radio cannot hold skips the
// row: a frequency outside the channel's bands or off its channel grid, a
// mode it cannot use, a transmit frequency its offsets cannot reach. When
// the Locations of a file count from 0, Location N goes to channel N + 1.
// The document is only read (for its band plan).
CsvImport readChannelCsv(
    std::string_view text, const Document& document, const CsvImportOptions& options = {});

// True when the text is a channel list whose Locations count from 0; what
// the import will do with its Locations, told before it runs.
bool channelCsvCountsFromZero(std::string_view text);

// How many of the imported channels already hold data in the document.
int channelsHoldingData(const Document& document, const CsvImport& imported);
// Stores the imported records: a channel that has a record gets it replaced
// in place, one without gets it appended. Bank memberships stay.
void storeImportedChannels(Document& document, const CsvImport& imported);
// Stores the import as the whole memory channel list: the document's other
// memory channels go, and no memory channel keeps a bank membership (the
// banks were made for the channels the list replaces). The radio needs one
// memory channel, so when the list placed none the document's first stays,
// with its banks, and the report says so.
void storeAsOnlyChannels(Document& document, CsvImport& imported);
// Stores the import as `others` says.
void storeImport(Document& document, CsvImport& imported, CsvOtherChannels others);

// What storing an import does to the channels that hold data, counted
// before it is stored: the memory channels it empties and the ones it
// leaves as they were, besides the channels it replaces and fills.
struct CsvImportEffect {
    int replaced = 0; // held data, now hold the list's
    int added = 0; // were empty, now hold the list's
    std::vector<int> emptied; // held data, now empty
    int leftAsTheyWere = 0; // memory channels holding data the import does not touch

    bool losesData() const { return replaced > 0 || !emptied.empty(); }
};
CsvImportEffect importEffect(
    const Document& document, const CsvImport& imported, CsvOtherChannels others);

struct CsvExport {
    std::string text; // header and rows, CRLF line ends
    int channelCount = 0;
    std::vector<std::string> lost; // what the format could not carry, per channel
    std::map<std::string, int> autoSteps; // channels with step "Auto", by the step written

    std::string reportText() const;
};

// Memory channels 1-200 in channel order; with `allChannels` also the PMS
// limits, VFO, home and P channels.
CsvExport writeChannelCsv(const Document& document, bool allChannels);
