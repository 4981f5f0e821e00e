// SPDX-License-Identifier: MIT
#pragma once

#include "files/doc_file.h"
#include "model/document.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Turns the bytes of a data file into a document record and channel table,
// treating every number as outside input: a file that would put a value
// outside the tables, or a channel the program cannot hold, is refused with
// a plain-words reason and nothing is returned. Bank slots holding no
// channel 1-220 are the exception: they are read as free, and the result
// carries a notice saying so.
struct ParsedDataFile {
    FileResult result;
    SavedDoc doc; // channels in the program's numbering
};

// The current form: header and records in one file. Without an expected
// identification any radio's file is accepted.
ParsedDataFile parseDataFile(
    std::span<const uint8_t> bytes, std::optional<std::string_view> expectedRadioId);

// The older form: a header-only file and its companion records, or no
// companion (then the document has no channels). A header-only file is of
// this form only when its companion is there (see openDocFile).
ParsedDataFile parseOlderDataFile(std::span<const uint8_t> header,
    std::optional<std::span<const uint8_t>> companion,
    std::optional<std::string_view> expectedRadioId);

// Only the header; the count of records it announces is not used.
ParsedDataFile parseHeaderOnly(std::span<const uint8_t> bytes);

// Why a document could not be read back once written, or empty when it can.
std::string unwritableReason(const DocHead& head, std::span<const FreData> records);
