// SPDX-License-Identifier: MIT
#include "ui/common/problem_rows.h"

#include "files/problem_texts.h"
#include "model/text_ids.h"
#include "ui/common/caption_loader.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

namespace
{

QStyle::StandardPixmap severityPicture(ProblemSeverity severity)
{
    switch (severity) {
    case ProblemSeverity::Error:
        return QStyle::SP_MessageBoxCritical;
    case ProblemSeverity::Warning:
        break;
    case ProblemSeverity::Note:
        return QStyle::SP_MessageBoxInformation;
    }
    return QStyle::SP_MessageBoxWarning;
}

} // namespace

QStringList problemHeaders(const LanguageTexts& texts)
{
    return { plainLangText(texts, TextId::ProblemSeverityHeader),
        plainLangText(texts, TextId::ProblemPlaceHeader),
        plainLangText(texts, TextId::ProblemFieldHeader),
        plainLangText(texts, TextId::ProblemMessageHeader),
        plainLangText(texts, TextId::ProblemFixHeader) };
}

QString severityText(const LanguageTexts& texts, ProblemSeverity severity)
{
    switch (severity) {
    case ProblemSeverity::Error:
        return plainLangText(texts, TextId::SeverityError);
    case ProblemSeverity::Warning:
        break;
    case ProblemSeverity::Note:
        return plainLangText(texts, TextId::SeverityNote);
    }
    return plainLangText(texts, TextId::SeverityWarning);
}

QTreeWidgetItem* makeProblemItem(const Problem& problem, const LanguageTexts& texts)
{
    const ProblemText text = problemText(problem, texts);
    auto* item = new QTreeWidgetItem({ severityText(texts, problem.severity),
        QString::fromStdString(text.label), QString::fromStdString(text.column),
        QString::fromStdString(text.message), QString::fromStdString(text.fix) });
    item->setIcon(static_cast<int>(ProblemColumn::Severity),
        QApplication::style()->standardIcon(severityPicture(problem.severity)));
    // The whole message stays readable where the column is too narrow for it.
    item->setToolTip(
        static_cast<int>(ProblemColumn::Message), QString::fromStdString(text.message));
    return item;
}

void prepareProblemList(QTreeWidget& list, const LanguageTexts& texts)
{
    list.setColumnCount(kProblemColumnCount);
    list.setHeaderLabels(problemHeaders(texts));
    list.setRootIsDecorated(false);
    list.setUniformRowHeights(true);
    list.setAllColumnsShowFocus(true);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Widths fitted to every row would measure the whole list again at each
    // change: the columns start as wide as their headers (and a little
    // more) and the user may widen them; the message takes what is left.
    QHeaderView* header = list.header();
    header->setStretchLastSection(false);
    const QFontMetrics metrics(list.font());
    const QStringList headers = problemHeaders(texts);
    for (int column = 0; column < kProblemColumnCount; ++column) {
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        header->resizeSection(
            column, metrics.horizontalAdvance(headers[column]) + metrics.averageCharWidth() * 8);
    }
    header->setSectionResizeMode(static_cast<int>(ProblemColumn::Message), QHeaderView::Stretch);
}
