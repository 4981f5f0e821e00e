// SPDX-License-Identifier: MIT
#include "files/problem_texts.h"

#include "files/language_texts.h"
#include "model/channel_columns.h"
#include "model/channel_label.h"
#include "model/option_controls.h"
#include "model/printable_text.h"
#include "model/text_ids.h"

#include <QJsonArray>

namespace
{

// The language text with its %1, %2, ... filled in; a text missing from the
// language file still says which it is.
std::string filledText(
    const LanguageTexts& texts, int textId, const std::vector<std::string>& arguments)
{
    QString text = QString::fromStdString(texts.text(textId));
    if (text.isEmpty())
        text = QStringLiteral("(text %1)").arg(textId);
    for (const std::string& argument : arguments)
        text = text.arg(QString::fromStdString(argument));
    return text.toStdString();
}

std::string headerOf(ChannelField column, const LanguageTexts& texts)
{
    const ChannelColumn& shown = channelColumn(column);
    const std::string header = texts.text(shown.headerTextId);
    return header.empty() ? std::string(shown.key) : header;
}

std::string placeLabel(const ProblemPlace& place, const LanguageTexts& texts)
{
    switch (place.subject) {
    case ProblemSubject::Channel:
        return channelLabel(place.channel);
    case ProblemSubject::Bank:
        return filledText(texts, TextId::BankNumber, { std::to_string(place.bank) });
    case ProblemSubject::PKey:
        return filledText(texts, TextId::PKeyNumber, { std::to_string(place.key) });
    case ProblemSubject::Option:
        break;
    }
    return texts.text(TextId::SetModeTitle);
}

std::string placeColumn(const ProblemPlace& place, const LanguageTexts& texts)
{
    switch (place.subject) {
    case ProblemSubject::Channel:
    case ProblemSubject::Bank:
        return headerOf(place.column, texts);
    case ProblemSubject::PKey:
        return texts.text(TextId::Channel);
    case ProblemSubject::Option:
        break;
    }
    const std::string caption = optionCaption(place.option);
    return caption.empty() ? std::string(problemFieldName(place)) : caption;
}

const char* subjectKeyword(ProblemSubject subject)
{
    switch (subject) {
    case ProblemSubject::Option:
        return "option";
    case ProblemSubject::Bank:
        return "bank";
    case ProblemSubject::PKey:
        return "key";
    case ProblemSubject::Channel:
        break;
    }
    return "channel";
}

} // namespace

ProblemText problemText(const Problem& problem, const LanguageTexts& texts)
{
    ProblemText text { placeLabel(problem.place, texts), placeColumn(problem.place, texts),
        filledText(texts, problem.textId, problem.arguments), {} };
    if (problem.fix)
        text.fix = filledText(texts, problem.fix->textId, problem.fix->arguments);
    return text;
}

std::string_view severityKeyword(ProblemSeverity severity)
{
    switch (severity) {
    case ProblemSeverity::Error:
        return "error";
    case ProblemSeverity::Warning:
        break;
    case ProblemSeverity::Note:
        return "note";
    }
    return "warning";
}

std::string problemLine(const Problem& problem, const LanguageTexts& texts)
{
    const ProblemText text = problemText(problem, texts);
    return printableText(std::string(severityKeyword(problem.severity)) + ": " + text.label + ": "
        + text.column + ": " + text.message);
}

QJsonObject problemsJson(std::span<const Problem> problems, const LanguageTexts& texts)
{
    QJsonArray list;
    int counts[3] = {};
    for (const Problem& problem : problems) {
        ++counts[static_cast<int>(problem.severity)];
        const ProblemText text = problemText(problem, texts);
        const ProblemPlace& place = problem.place;
        QJsonObject entry { { "rule", QString::fromUtf8(problem.rule) },
            { "severity", QString::fromUtf8(severityKeyword(problem.severity)) },
            { "subject", subjectKeyword(place.subject) },
            { "label", QString::fromStdString(text.label) },
            { "field", QString::fromUtf8(problemFieldName(place)) },
            { "column", QString::fromStdString(text.column) },
            { "message", QString::fromStdString(text.message) },
            { "fix", problem.fix ? QJsonValue(QString::fromStdString(text.fix)) : QJsonValue() } };
        if (place.channel != 0)
            entry.insert("channel", place.channel);
        if (place.subject == ProblemSubject::Bank) {
            entry.insert("bank", place.bank);
            entry.insert("slot", place.slot);
        }
        if (place.subject == ProblemSubject::PKey)
            entry.insert("key", place.key);
        list.append(entry);
    }
    return { { "problems", list }, { "errors", counts[0] }, { "warnings", counts[1] },
        { "notes", counts[2] } };
}
