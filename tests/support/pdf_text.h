// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The text of each page of a PDF, as pdftotext (poppler-utils) reads it;
// empty when the file cannot be read. Pages end with a form feed.
inline QStringList pdfPageTexts(const QString& path)
{
    QProcess process;
    process.start("pdftotext", { "-layout", path, "-" });
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}
