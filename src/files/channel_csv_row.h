// SPDX-License-Identifier: MIT
#pragma once

#include "files/csv_table.h"
#include "model/fre_data.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct BandPlan;

// Where each column of a channel list stands (-1 when the file lacks it).
struct CsvColumns {
    int location, name, frequency, duplex, offset, tone, rToneFreq, cToneFreq, dtcsCode,
        dtcsPolarity, rxDtcsCode, crossMode, mode, step, skip, power;
};
CsvColumns findCsvColumns(const CsvTable& table);

// One row made into a record, or why it could not be; with what was
// changed on the way.
struct ConvertedRow {
    std::optional<FreData> record;
    std::string skipReason;
    std::vector<std::string> notes;
};

// Builds one record from one row through the grid's commit rules for its
// channel. `decimalComma`: the file separates its columns by something else
// than a comma, so a comma in a number is its decimal sign (as spreadsheets
// of decimal-comma countries write them).
class CsvRowConverter
{
public:
    CsvRowConverter(const BandPlan& band, const CsvColumns& columns, bool decimalComma);
    ~CsvRowConverter();
    CsvRowConverter(const CsvRowConverter&) = delete;
    CsvRowConverter& operator=(const CsvRowConverter&) = delete;

    ConvertedRow convert(const CsvTable::Row& row, int channelNumber);

private:
    class Rules;
    std::unique_ptr<Rules> rules_;
};
