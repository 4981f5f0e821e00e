// SPDX-License-Identifier: MIT
#pragma once

#include <string>

class Document;

// The outcome of a file operation. A failure carries the text id of the
// message to show and, where it helps the user, a detail in plain words.
struct FileResult {
    bool ok = true;
    int textId = 0;
    std::string detail;
    // A success the user should still hear about: the text id of the notice
    // (0 for none); `detail` then says what was found.
    int noticeId = 0;

    static FileResult success() { return {}; }
    static FileResult failure(int textId, std::string detail = {})
    {
        return { false, textId, std::move(detail) };
    }
};

// The saved-state snapshot: the document as it now stands counts as saved.
// The document record first takes the identification and region of the radio.
void takeSavedDoc(Document& document);
// The document takes its saved state back: record, region with its band
// plan, and channels; a saved identification of this radio becomes RadioId.
void applySavedDoc(Document& document);
// True when the document differs from its saved state.
bool isDocModified(const Document& document);

// Writes the document to document.docPath; on success it becomes the saved state.
FileResult saveDocFile(Document& document);
// Opens a data file (also the older two-file form). A refused or unreadable
// file leaves the document, its path and its saved state untouched.
FileResult openDocFile(
    Document& document, const std::string& path, const std::string& expectedRadioId);

// Lays the factory defaults file of the model and region over the document
// (its P-key records also fill the P-key store); without it, only the header
// of the fallback file, followed by the default channels. The document ends
// in a fresh saved state whatever happens; the result says what was loaded.
FileResult loadDefaultFile(Document& document, const std::string& programFolder);
// <programFolder>/Init/<model>_<region>.dat
std::string defaultFilePath(const Document& document, const std::string& programFolder);

// The new-document operation: built-in defaults, then the factory defaults
// file of the model and region from <programFolder>/Init, then a fresh saved state.
// The result is that of loading the factory defaults file.
FileResult newDocument(Document& document, const std::string& programFolder);
