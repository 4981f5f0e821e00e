// SPDX-License-Identifier: MIT
#pragma once

#include <QJsonObject>

class Document;

// The document as JSON, keys named after the record fields. Texts are shown
// without their padding; bank lists hold the members of each bank in slot order.
QJsonObject documentToJson(const Document& document);
