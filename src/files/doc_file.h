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

    static FileResult success() { return {}; }
    static FileResult failure(int textId, std::string detail = {}) { return { false, textId, std::move(detail) }; }
};

// The saved-state snapshot: the document as it now stands counts as saved.
void takeSavedDoc(Document& document);
// True when the document differs from its saved state.
bool isDocModified(const Document& document);

// Writes the document to document.docPath; on success it becomes the saved state.
FileResult saveDocFile(Document& document);
// Opens a data file (also the older two-file form). A refused or unreadable
// file leaves the document, its path and its saved state untouched.
FileResult openDocFile(Document& document, const std::string& path, const std::string& expectedRadioId);

// The new-document operation: built-in defaults, then the factory defaults
// file of the model and region from <programFolder>/Init, then a fresh saved state.
void newDocument(Document& document, const std::string& programFolder);
