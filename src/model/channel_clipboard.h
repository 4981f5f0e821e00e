// SPDX-License-Identifier: MIT
#pragma once

#include "model/edit_notice.h"

class Document;

// The editor's own one-channel clipboard (Document::freClip). Only memory
// channels and PMS limits (1-220) take part; other channel numbers are left
// alone. The caller checks the key and its Ctrl modifier.

// Copies the channel's record, or marks the clipboard as holding an empty row.
// Also sets Document::freClipFilled.
void copyChannel(Document& doc, int channel);
// Copies, then removes the channel when it had a record. A refused removal
// leaves the channel and keeps the copy. Also sets Document::freClipFilled.
EditNotices cutChannel(Document& doc, int channel);
// Nothing while Document::freClipFilled is false. An empty-row clipboard
// removes the target channel; otherwise the record is written as stored (no
// completion rules) under the target's number. Banks stay with the target.
EditNotices pasteChannel(Document& doc, int channel);
