// SPDX-License-Identifier: MIT
#include "ui/grid/grid_table_text.h"

#include "model/channel_edit.h"
#include "model/channel_label.h"
#include "model/channel_rows.h"
#include "model/document.h"
#include "model/document_content.h"
#include "model/number_text.h"
#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/text_filter.h"
#include "ui/grid/channel_grid.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

constexpr int kLabelColumn = 0;
// A message box lists at most this many lines of each kind.
constexpr qsizetype kListedLines = 20;

// One line split at the separator; a value in double quotes may hold it.
QStringList splitLine(const QString& line, QChar separator)
{
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('"')) {
            if (quoted && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                cell += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == separator && !quoted) {
            cells << cell;
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells << cell;
    return cells;
}

// Which grid column each text column is: 0 for the label, -1 for none.
std::vector<int> columnsFromHeader(const QStringList& header, const LanguageTexts& texts)
{
    std::vector<int> columns;
    for (const QString& name : header) {
        int found = -1;
        if (name.trimmed() == plainLangText(texts, columnHeaderTextId(kLabelColumn)))
            found = kLabelColumn;
        for (int column = kFirstFieldColumn; column <= kLastFieldColumn; ++column) {
            if (name.trimmed() == plainLangText(texts, columnHeaderTextId(column)))
                found = column;
        }
        columns.push_back(found);
    }
    return columns;
}

std::optional<int> positionIn(const ItemList& items, const std::string& text)
{
    const auto found = std::find(items.begin(), items.end(), text);
    if (found == items.end())
        return std::nullopt;
    return static_cast<int>(found - items.begin());
}

struct PastedValue {
    ChannelField field;
    QString text;
};

struct RowOutcome {
    QString skipReason; // empty when the row was taken
    std::vector<PastedValue> pasted; // every value the line gave, in its column order
};

// Whether the cell shows what was pasted: numbers by their value, so that
// "145.5" is "145.50000", everything else by its text.
bool showsPasted(ChannelField field, const QString& pasted, const std::string& shown)
{
    const ColumnEditor editor = channelColumn(field).editor;
    if (editor == ColumnEditor::ReceiveFrequency || editor == ColumnEditor::Offset) {
        const std::optional<double> typed = parseDecimal(pasted.toStdString());
        const std::optional<double> stored = parseDecimal(shown);
        return typed && stored && std::abs(*typed - *stored) < 5e-7;
    }
    return pasted == QString::fromStdString(shown);
}

// "U10, Offset (MHz): 0.6 became 0.00000" for each pasted value the channel
// holds otherwise: one put to the band edge, an offset cut to fit, a name
// cut or folded, a value a broadcast channel has no use for.
QStringList changedValues(const Document& document, const ChannelItemLists& lists,
    const LanguageTexts& texts, const std::vector<PastedValue>& pasted, int lineNumber,
    int channelNumber)
{
    const RowTexts shown = channelRowTexts(document, channelNumber, lists);
    QStringList lines;
    for (const PastedValue& value : pasted) {
        const std::string& now = shown[rowTextIndex(value.field)];
        if (value.field == ChannelField::Banks || showsPasted(value.field, value.text, now))
            continue;
        lines << langText(texts, TextId::PasteChangedValue)
                     .arg(lineNumber)
                     .arg(QString::fromStdString(channelLabel(channelNumber)),
                         plainLangText(texts, columnHeaderTextId(gridColumnOf(value.field))),
                         value.text, QString::fromStdString(now));
    }
    return lines;
}

// Writes one row the way typing and choosing would, completions included.
RowOutcome takeRow(Document& document, const ChannelItemLists& lists, const LanguageTexts& texts,
    const QStringList& cells, const std::vector<int>& columns, int channelNumber)
{
    std::vector<std::pair<ChannelField, QString>> values;
    QString receive;
    RowOutcome outcome;
    for (std::size_t i = 0; i < columns.size() && i < static_cast<std::size_t>(cells.size()); ++i) {
        const int column = columns[i];
        const QString value = cells.at(static_cast<qsizetype>(i)).trimmed();
        const std::optional<ChannelField> field = fieldOfGridColumn(column);
        if (field && !value.isEmpty())
            outcome.pasted.push_back({ *field, value });
        if (field == ChannelField::FreRx)
            receive = value;
        else if (field && !value.isEmpty())
            values.emplace_back(*field, value);
    }
    const std::string rx = receive.toStdString();
    if (receive.isEmpty() || !parseDecimal(rx)) {
        outcome.skipReason = receive.isEmpty()
            ? langText(texts, TextId::NoReceiveFrequency)
            : langText(texts, TextId::ReceiveNotNumber).arg(receive);
        return outcome;
    }
    // Out of the bands, the nearest band edge is stored, as when it is typed.
    commitReceiveText(document, channelNumber, rx);
    const bool broadcast = isBroadcastFrequency(
        document.radio.band, frequencyText(receiveFrequencyOf(document, channelNumber)));
    for (const auto& [field, value] : values) {
        if (broadcast && channelColumn(field).greyForBroadcast)
            continue;
        const std::string text = value.toLatin1().toStdString();
        if (field == ChannelField::Shift) {
            if (!parseDecimal(text)) {
                outcome.skipReason = langText(texts, TextId::OffsetNotNumber).arg(value);
                return outcome;
            }
            setChannelField(document, channelNumber, text, field);
        } else if (field == ChannelField::Name) {
            if (channelNumber > channel::kLastPms)
                continue;
            const QString typed = typedText(channelNameRule(), value);
            setChannelField(document, channelNumber, typed.toStdString(), field);
        } else if (field == ChannelField::Banks) {
            // Banks belong to channel numbers: no paste changes them.
            continue;
        } else if (const ItemList* items = lists.forField(field)) {
            const auto position = positionIn(*items, text);
            if (!position) {
                outcome.skipReason
                    = langText(texts, TextId::NotAChoice)
                          .arg(
                              value, plainLangText(texts, columnHeaderTextId(gridColumnOf(field))));
                return outcome;
            }
            setChannelField(document, channelNumber, *position, field);
        }
    }
    return outcome;
}

// "Line 3: ..." for each entry, at most kListedLines of them.
QString listedLines(const LanguageTexts& texts, int headingId, const QStringList& entries)
{
    QStringList lines { langText(texts, headingId) };
    for (qsizetype i = 0; i < entries.size() && i < kListedLines; ++i)
        lines << entries.at(i);
    const qsizetype more = entries.size() - kListedLines;
    if (more == 1)
        lines << langText(texts, TextId::PasteOneMoreLine);
    else if (more > 1)
        lines << langText(texts, TextId::MoreLines).arg(more);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString gridRowsAsTableText(
    const ChannelGrid& grid, const LanguageTexts& texts, const std::vector<int>& rows)
{
    QStringList lines;
    QStringList header;
    for (int column = kLabelColumn; column <= kLastFieldColumn; ++column)
        header << plainLangText(texts, columnHeaderTextId(column));
    lines << header.join(QLatin1Char('\t'));
    for (const int row : rows) {
        QStringList cells { QString::fromStdString(channelLabel(row)) };
        for (int column = kFirstFieldColumn; column <= kLastFieldColumn; ++column)
            cells << grid.cellText(row, column);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

TablePasteResult pasteTableRows(Document& document, const ChannelItemLists& lists,
    const LanguageTexts& texts, const QString& text, int first)
{
    TablePasteResult result;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return result;
    const QChar separator
        = lines.first().contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(',');
    std::vector<int> columns;
    int firstData = 0;
    const std::vector<int> named = columnsFromHeader(splitLine(lines.first(), separator), texts);
    if (std::find(named.begin(), named.end(), gridColumnOf(ChannelField::FreRx)) != named.end()) {
        columns = named;
        firstData = 1;
    } else {
        for (int column = kLabelColumn; column <= kLastFieldColumn; ++column)
            columns.push_back(column);
    }
    QStringList skipped;
    QStringList changed;
    int notFitted = 0;
    int target = first;
    for (int i = firstData; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        if (target > lastPasteTarget(first)) {
            ++notFitted;
            continue;
        }
        const int lineNumber = i + 1;
        const DocumentContent before = documentContent(document);
        const RowOutcome outcome
            = takeRow(document, lists, texts, splitLine(line, separator), columns, target);
        if (outcome.skipReason.isEmpty()) {
            ++result.taken;
            changed << changedValues(document, lists, texts, outcome.pasted, lineNumber, target);
        } else {
            restoreDocumentContent(document, before);
            skipped << langText(texts, TextId::PasteRefusedLine)
                           .arg(lineNumber)
                           .arg(QString::fromStdString(channelLabel(target)), outcome.skipReason);
        }
        ++target;
    }
    QStringList parts;
    if (result.taken == 0)
        parts << langText(texts, TextId::NothingTakenFromPaste);
    if (!skipped.isEmpty())
        parts << listedLines(texts, TextId::PasteSkippedLines, skipped);
    const QString lastTarget = QString::fromStdString(channelLabel(lastPasteTarget(first)));
    if (notFitted == 1)
        parts << langText(texts, TextId::PasteOneLineNotFitted).arg(lastTarget);
    else if (notFitted > 1)
        parts << langText(texts, TextId::PastedNotFitted).arg(notFitted).arg(lastTarget);
    if (!changed.isEmpty())
        parts << listedLines(texts, TextId::PasteChangedValues, changed);
    result.message = parts.join(QLatin1String("\n\n"));
    return result;
}
