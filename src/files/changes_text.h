// SPDX-License-Identifier: MIT
#pragma once

#include "files/document_changes.h"

#include <QJsonObject>

#include <string>

// The changes as readable lines, one per channel, bank member or option;
// empty when the documents are equal.
std::string changesText(const DocumentChanges& changes);

// The changes for scripts: {"equal", "channels": [{"channel", "label",
// "change", "fields": [{"field", "label", "old", "new"}]}], "banks":
// [{"bank", "channel", "label", "change"}], "options": [{"field", "label",
// "old", "new"}]}.
QJsonObject changesJson(const DocumentChanges& changes);
