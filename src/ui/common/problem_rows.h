// SPDX-License-Identifier: MIT
#pragma once

#include "model/problems.h"

#include <QStringList>

class LanguageTexts;
class QTreeWidget;
class QTreeWidgetItem;

// The columns of a list of problems: severity, where, field, message, fix.
enum class ProblemColumn { Severity, Place, Field, Message, Fix, Count };
inline constexpr int kProblemColumnCount = static_cast<int>(ProblemColumn::Count);

QStringList problemHeaders(const LanguageTexts& texts);
// "Error", "Warning" or "Note" in the language file's words.
QString severityText(const LanguageTexts& texts, ProblemSeverity severity);
// One problem as a list row, its severity's picture beside its word.
QTreeWidgetItem* makeProblemItem(const Problem& problem, const LanguageTexts& texts);
// A flat list of problems whose message column takes the width left.
void prepareProblemList(QTreeWidget& list, const LanguageTexts& texts);
