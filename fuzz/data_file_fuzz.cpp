// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the data file reader in all its forms. Beyond the
// sanitizers it checks that whatever the reader accepts can be written back
// and reads back the same, and that a document just opened counts as saved.
#include "files/data_file_format.h"
#include "files/data_file_reader.h"
#include "model/document.h"

#include <cstdlib>
#include <span>

namespace
{

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkAccepted(const ParsedDataFile& parsed)
{
    const SavedDoc& doc = parsed.doc;
    require(doc.channels.count() >= 0 && doc.channels.count() <= datafile::kMaxRecords);
    require(unwritableReason(doc.head, doc.channels.inUse()).empty());

    const std::vector<uint8_t> written = encodeDataFile(doc.head, doc.channels.inUse());
    const ParsedDataFile again = parseDataFile(written, std::nullopt);
    require(again.result.ok);
    require(again.doc.head == doc.head);
    require(again.doc.channels == doc.channels);

    Document document;
    document.saved = doc;
    applySavedDoc(document);
    require(!isDocModified(document));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::span<const uint8_t> bytes(data, size);

    const ParsedDataFile current = parseDataFile(bytes, std::nullopt);
    if (current.result.ok)
        checkAccepted(current);

    // The same bytes as an older-form header followed by its companion file.
    const std::size_t headerSize = std::min(size, datafile::kHeaderSize);
    const ParsedDataFile older = parseOlderDataFile(
        bytes.first(headerSize), bytes.subspan(headerSize), std::string_view("K-517"));
    if (older.result.ok)
        checkAccepted(older);

    const ParsedDataFile header = parseHeaderOnly(bytes);
    if (header.result.ok)
        require(header.doc.channels.count() == 0);
    return 0;
}
