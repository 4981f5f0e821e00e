// SPDX-License-Identifier: MIT
#include "support/pdf_text.h"

#include "files/language_texts.h"
#include "model/document.h"
#include "print/channel_list_print.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

class ChannelListPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(texts_.load(
            LanguageTexts::pathIn(QCoreApplication::applicationDirPath().toStdString())));
        document_.resetToBuiltInDefaults();
        // Every memory channel holds data: 200 rows.
        for (int number = 2; number <= channel::kLastNormal; ++number)
            document_.channels.appendNew(number, 430.0 + number * 0.025);
    }

    QStringList printed(bool letter)
    {
        const QString path = dir_.filePath(letter ? "letter.pdf" : "a4.pdf");
        const FileResult written = writeChannelListPdf(
            path, document_, texts_, channelRange(channel::kFirst, channel::kLast), title_, letter);
        EXPECT_TRUE(written.ok) << written.detail;
        const QStringList pages = pdfPageTexts(path);
        EXPECT_FALSE(pages.isEmpty())
            << "pdftotext (poppler-utils) could not read " << path.toStdString();
        return pages;
    }

    QTemporaryDir dir_;
    LanguageTexts texts_;
    Document document_;
    const ChannelListTitle title_ { "club.dat", "ZR-40", "2026-12-13" };
};

// A4 portrait leaves room for 53 rows a page and US Letter for 49; the 212
// records (200 memory channels and the 12 special ones) fill 4 A4 pages
// exactly and spill onto a fifth Letter page.
TEST_F(ChannelListPrint, PaginatesWithTheHeaderOnEveryPage)
{
    struct PaperCase {
        bool letter;
        int rowsPerPage;
        int pages;
    };
    for (const PaperCase paper : { PaperCase { false, 53, 4 }, PaperCase { true, 49, 5 } }) {
        const QStringList pages = printed(paper.letter);
        ASSERT_EQ(pages.size(), paper.pages) << "letter " << paper.letter;
        for (int page = 0; page < pages.size(); ++page) {
            const QString& text = pages[page];
            for (const QString& expected :
                { QString("club.dat"), QString("ZR-40"), QString("2026-12-13"),
                    QString("Page %1 of %2").arg(page + 1).arg(pages.size()), QString("Channel"),
                    QString("Receive"), QString("Banks") })
                EXPECT_TRUE(text.contains(expected))
                    << "page " << page + 1 << " lacks " << expected.toStdString();
        }
        // Rows continue across pages without gaps or repeats: the first row of
        // page 2 is the channel after the last row of page 1.
        const int firstOfPage2 = paper.rowsPerPage + 1;
        const QString frequency = QString::number(430.0 + firstOfPage2 * 0.025, 'f', 5);
        EXPECT_FALSE(pages[0].contains(frequency)) << frequency.toStdString();
        EXPECT_TRUE(pages[1].contains(frequency)) << frequency.toStdString();
        EXPECT_TRUE(pages.last().contains("P4"));
    }
}

TEST_F(ChannelListPrint, ShowsOnlyChannelsThatHoldData)
{
    const QString path = dir_.filePath("pms.pdf");
    // The PMS view of this document has no records: one page with the header.
    ASSERT_TRUE(writeChannelListPdf(
        path, document_, texts_, channelRange(channel::kFirstPms, channel::kLastPms), title_)
                    .ok);
    const QStringList pages = pdfPageTexts(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Page 1 of 1"));
    EXPECT_FALSE(pages[0].contains("L1"));
}

TEST_F(ChannelListPrint, AnUnwritablePathIsReported)
{
    const QString path = dir_.filePath("missing/list.pdf");
    const FileResult written = writeChannelListPdf(
        path, document_, texts_, channelRange(channel::kFirst, channel::kLast), title_);
    EXPECT_FALSE(written.ok);
    EXPECT_NE(written.detail.find("cannot be written"), std::string::npos) << written.detail;
}

} // namespace
