// SPDX-License-Identifier: MIT
#include "files/doc_file.h"

#include "model/document.h"

// Placeholder until the data file format lands: a new document holds the
// built-in defaults and counts as saved.
void takeSavedDoc(Document& document)
{
    document.saved.head = document.head;
    document.saved.channels = document.channels;
}

bool isDocModified(const Document& document)
{
    return !(document.saved.head == document.head && document.saved.channels == document.channels);
}

FileResult saveDocFile(Document&) { return FileResult::failure(10013, "not available yet"); }

FileResult openDocFile(Document&, const std::string&, const std::string&)
{
    return FileResult::failure(10013, "not available yet");
}

void newDocument(Document& document, const std::string&)
{
    document.resetToBuiltInDefaults();
    takeSavedDoc(document);
}
