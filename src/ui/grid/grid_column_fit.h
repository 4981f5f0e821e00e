// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

class QTableView;

// The width in pixels a column of `view` needs so that neither its header
// text (in the header's font, bold where a highlighted section draws it) nor
// any of `texts` (in the view's font) is clipped.
int columnWidthForTexts(const QTableView& view, const QString& header, const QStringList& texts);
