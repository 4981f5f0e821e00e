// SPDX-License-Identifier: MIT
#include "cli/document_json.h"

#include "files/channel_row_text.h"
#include "files/data_file_format.h"
#include "model/channel_label.h"
#include "model/code_page.h"
#include "model/document.h"
#include "model/fixed_text.h"

#include <QJsonArray>

#include <array>
#include <utility>

namespace
{

// Texts are Windows-1252 bytes in the document.
QString text(const std::string& value)
{
    // cleanText strips the padding before the bytes are decoded to UTF-16, so the JSON holds only
    // the text itself.
    return QString::fromStdU16String(decodeCodePage(cleanText(value)));
}

QJsonObject optionJson(const OptionData& option)
{
    QJsonObject json;
    // optionNumberFields pairs each field name with a pointer to member, so every numeric option
    // field goes in under its own name. A field added to that table appears here without further
    // change.
    for (const auto& field : optionNumberFields())
        json.insert(QString::fromLatin1(field.name), option.*field.member);
    json.insert("CwId", text(option.CwId));
    json.insert("Password", text(option.Password));
    QJsonArray memories;
    for (const std::string& memory : option.DtmfMem)
        memories.append(text(memory));
    json.insert("DtmfMem", memories);
    QJsonArray reserved;
    for (const int16_t value : option.reserved)
        reserved.append(value);
    json.insert("Reserved", reserved);
    return json;
}

// What the grid shows of a channel, keyed by the record fields its columns show.
QJsonObject shownJson(const RowTexts& shown)
{
    QJsonObject json;
    for (const ChannelColumn& column : channelColumns())
        json.insert(QLatin1String(column.key.data(), static_cast<qsizetype>(column.key.size())),
            QString::fromLatin1(shown[rowTextIndex(column.field)]));
    return json;
}

// Lists the banks for which slotOf gives a value above zero for this channel. Channels past
// channel::kLastPms always get an empty array.
QJsonArray bankNumbers(const BankTable& banks, int channelNumber)
{
    QJsonArray numbers;
    for (int bank = 1; bank <= BankTable::kBankCount; ++bank) {
        if (channelNumber <= channel::kLastPms && banks.slotOf(channelNumber, bank) > 0)
            numbers.append(bank);
    }
    return numbers;
}

QJsonObject channelJson(const FreData& record)
{
    QJsonObject json;
    for (const auto& field : recordNumberFields())
        json.insert(QString::fromLatin1(field.name), record.*field.member);
    json.insert("FreRx", record.FreRx);
    json.insert("Shift", record.Shift);
    json.insert("Name", text(record.Name));
    const QByteArray reserved(reinterpret_cast<const char*>(record.reserved.data()),
        static_cast<qsizetype>(record.reserved.size()));
    // Reserved bytes become lower-case hex, two characters per byte: the bytes 0x0A and 0xFF give
    // "0aff".
    json.insert("Reserved", QString::fromLatin1(reserved.toHex()));
    return json;
}

QJsonArray banksJson(const BankTable& banks)
{
    QJsonArray json;
    for (int bank = 1; bank <= BankTable::kBankCount; ++bank) {
        QJsonArray members;
        for (int slot = 1; slot <= BankTable::kSlotCount; ++slot) {
            // A slot value of zero is empty and skipped, so each bank lists only its members and
            // an empty bank gives [].
            if (const int member = banks.at(slot, bank); member > 0)
                members.append(member);
        }
        json.append(members);
    }
    return json;
}

} // namespace

QJsonObject documentToJson(const Document& document, const LanguageTexts& texts)
{
    // The item lists are built once from the loaded texts and used for every channel.
    const ChannelItemLists lists = ChannelItemLists::fromTexts(texts);
    QJsonObject json;
    json.insert("RadioId", text(document.radio.RadioId));
    json.insert("ModelName", text(document.radio.ModelName));
    json.insert("RegionCode", document.radio.RegionCode);
    json.insert("DocId", text(document.head.DocId));
    json.insert("FreCount", document.channels.count());
    json.insert("Option", optionJson(document.head.Option));
    json.insert("BankTable", banksJson(document.head.banks));
    QJsonArray channels;
    // Only channels in use are listed, while FreCount is the count the channel list reports.
    for (const FreData& record : document.channels.inUse()) {
        // This json is the channel's own object; inside the loop it hides the outer document
        // object.
        QJsonObject json = channelJson(record);
        json.insert("Label", QString::fromLatin1(channelLabel(record.ChNo)));
        // Shown uses the same row texts as the grid, keyed by the column keys.
        json.insert("Shown", shownJson(channelRowTexts(document, record.ChNo, lists)));
        json.insert("Banks", bankNumbers(document.head.banks, record.ChNo));
        channels.append(json);
    }
    json.insert("Channels", channels);
    return json;
}
