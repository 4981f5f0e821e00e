// SPDX-License-Identifier: MIT
#include "files/changes_text.h"

#include "model/printable_text.h"

#include <QJsonArray>

#include <sstream>

namespace
{

const char* kindWord(ChannelChangeKind kind)
{
    switch (kind) {
    case ChannelChangeKind::Added:
        return "added";
    case ChannelChangeKind::Removed:
        return "removed";
    case ChannelChangeKind::Changed:
        break;
    }
    return "changed";
}

// In quotes, with the quote and the backslash escaped and every control
// character too: a name from a hostile file cannot end its line, open a
// line of its own or look like the end of the quotes.
std::string shown(const std::string& value)
{
    if (value.empty())
        return "(empty)";
    std::string escaped;
    for (const char c : value) {
        if (c == '"' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return "\"" + printableText(escaped) + "\"";
}

QJsonObject fieldJson(const FieldChange& field)
{
    return { { "field", QString::fromStdString(field.key) },
        { "label", QString::fromStdString(field.label) },
        { "old", QString::fromStdString(field.before) },
        { "new", QString::fromStdString(field.after) } };
}

} // namespace

std::string changesText(const DocumentChanges& changes)
{
    std::ostringstream out;
    for (const ChannelChange& channel : changes.channels) {
        out << "Channel " << channel.label << ' ' << kindWord(channel.kind) << '\n';
        for (const FieldChange& field : channel.fields) {
            out << "  " << field.label << ": ";
            if (channel.kind == ChannelChangeKind::Added)
                out << shown(field.after);
            else if (channel.kind == ChannelChangeKind::Removed)
                out << shown(field.before);
            else
                out << shown(field.before) << " -> " << shown(field.after);
            out << '\n';
        }
    }
    for (const BankChange& bank : changes.banks)
        out << "Bank " << bank.bank << ": channel " << bank.label
            << (bank.added ? " added" : " removed") << '\n';
    for (const FieldChange& option : changes.options)
        out << "Option " << option.label << ": " << shown(option.before) << " -> "
            << shown(option.after) << '\n';
    return out.str();
}

QJsonObject changesJson(const DocumentChanges& changes)
{
    QJsonArray channels;
    for (const ChannelChange& channel : changes.channels) {
        QJsonArray fields;
        for (const FieldChange& field : channel.fields)
            fields.append(fieldJson(field));
        channels.append(QJsonObject { { "channel", channel.channel },
            { "label", QString::fromStdString(channel.label) },
            { "change", kindWord(channel.kind) }, { "fields", fields } });
    }
    QJsonArray banks;
    for (const BankChange& bank : changes.banks)
        banks.append(QJsonObject { { "bank", bank.bank }, { "channel", bank.channel },
            { "label", QString::fromStdString(bank.label) },
            { "change", bank.added ? "added" : "removed" } });
    QJsonArray options;
    for (const FieldChange& option : changes.options)
        options.append(fieldJson(option));
    return { { "equal", changes.empty() }, { "channels", channels }, { "banks", banks },
        { "options", options } };
}
