// SPDX-License-Identifier: MIT
#pragma once

#include <QJsonObject>

class Document;
class LanguageTexts;

// The document as JSON, keys named after the record fields. Texts are shown
// without their padding; bank lists hold the members of each bank in slot order.
// Each channel also carries its values as the grid shows them ("Shown"), its
// label and its bank numbers, so a script needs no lookup tables.
QJsonObject documentToJson(const Document& document, const LanguageTexts& texts);
