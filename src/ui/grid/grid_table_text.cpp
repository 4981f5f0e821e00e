// SPDX-License-Identifier: MIT
#include "ui/grid/grid_table_text.h"

#include "model/channel_edit.h"
#include "model/channel_label.h"
#include "model/document.h"
#include "model/document_content.h"
#include "model/number_text.h"
#include "ui/common/caption_loader.h"
#include "ui/grid/channel_grid.h"
#include "ui/common/text_filter.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace
{

constexpr int kSkippedRowsTextId = 3542;
constexpr int kNothingTakenTextId = 3543;
constexpr int kLabelColumn = 0;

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

bool isNameText(const std::string& text)
{
    if (text.size() > static_cast<std::size_t>(channel::kNameLength))
        return false;
    // A name is taken as it stands or not at all: the name editor's rule
    // must admit every character unchanged.
    return std::all_of(text.begin(), text.end(), [](char c) { return nameChar(c) == c; });
}

std::optional<int> positionIn(const ItemList& items, const std::string& text)
{
    const auto found = std::find(items.begin(), items.end(), text);
    if (found == items.end())
        return std::nullopt;
    return static_cast<int>(found - items.begin());
}

// "1,3,10" into memberships; nullopt when a part is not a bank number.
std::optional<std::array<bool, BankTable::kBankCount + 1>> parseBanks(const QString& text)
{
    std::array<bool, BankTable::kBankCount + 1> member {};
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto bank = parseInteger(part.toStdString());
        if (!bank || *bank < 1 || *bank > BankTable::kBankCount)
            return std::nullopt;
        member[static_cast<std::size_t>(*bank)] = true;
    }
    return member;
}

bool isShadedForBroadcast(ChannelField field)
{
    return field != ChannelField::FreRx && field != ChannelField::Name
        && field != ChannelField::Scan && field != ChannelField::Banks;
}

// Writes one row; false when a value could not be taken.
bool takeRow(Document& document, const ChannelItemLists& lists, const QStringList& cells,
    const std::vector<int>& columns, int channelNumber)
{
    std::vector<std::pair<ChannelField, QString>> values;
    QString receive;
    for (std::size_t i = 0; i < columns.size() && i < static_cast<std::size_t>(cells.size()); ++i) {
        const int column = columns[i];
        const QString value = cells.at(static_cast<qsizetype>(i)).trimmed();
        if (column == static_cast<int>(ChannelField::FreRx))
            receive = value;
        else if (column >= kFirstFieldColumn && column <= kLastFieldColumn && !value.isEmpty())
            values.emplace_back(static_cast<ChannelField>(column), value);
    }
    const std::string rx = receive.toStdString();
    if (!parseDecimal(rx))
        return false;
    const EditNotices notices = commitReceiveText(document, channelNumber, rx);
    if (!notices.empty())
        return false;
    const bool broadcast
        = isFmBandFre(document.radio.band, frequencyText(getRxFre(document, channelNumber)));
    for (const auto& [field, value] : values) {
        if (broadcast && isShadedForBroadcast(field))
            continue;
        const std::string text = value.toLatin1().toStdString();
        if (field == ChannelField::Shift) {
            if (!parseDecimal(text))
                return false;
            setFreData(document, channelNumber, text, field);
        } else if (field == ChannelField::Name) {
            if (channelNumber > channel::kLastPms)
                continue;
            if (!isNameText(text))
                return false;
            setFreData(document, channelNumber, text, field);
        } else if (field == ChannelField::Banks) {
            const auto member = parseBanks(value);
            if (!member)
                return false;
            for (int bank = 1; bank <= BankTable::kBankCount; ++bank)
                document.head.banks.setMembership(
                    channelNumber, bank, (*member)[static_cast<std::size_t>(bank)]);
        } else if (const ItemList* items = lists.forField(field)) {
            const auto position = positionIn(*items, text);
            if (!position)
                return false;
            setFreData(document, channelNumber, *position, field);
        }
    }
    return true;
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
    if (std::find(named.begin(), named.end(), static_cast<int>(ChannelField::FreRx))
        != named.end()) {
        columns = named;
        firstData = 1;
    } else {
        for (int column = kLabelColumn; column <= kLastFieldColumn; ++column)
            columns.push_back(column);
    }
    QStringList skipped;
    int target = first;
    for (int i = firstData; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        const QString lineNumber = QString::number(i + 1);
        if (target > channel::kLastPms) {
            skipped << lineNumber;
            continue;
        }
        const DocumentContent before = documentContent(document);
        if (takeRow(document, lists, splitLine(line, separator), columns, target)) {
            ++result.taken;
        } else {
            restoreDocumentContent(document, before);
            skipped << lineNumber;
        }
        ++target;
    }
    if (result.taken == 0)
        result.message = langText(texts, kNothingTakenTextId);
    else if (!skipped.isEmpty())
        result.message = langText(texts, kSkippedRowsTextId).arg(skipped.join(QLatin1String(", ")));
    return result;
}
