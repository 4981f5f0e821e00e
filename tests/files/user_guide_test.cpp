// SPDX-License-Identifier: MIT
#include "files/user_guide.h"
#include "link/serial_transport.h"
#include "support/case_name.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace
{

// One heading and the anchor that a link fragment to it must use.
struct AnchorCase {
    const char* heading;
    const char* anchor;
};

class GuideAnchor : public ::testing::TestWithParam<AnchorCase>
{
};

TEST_P(GuideAnchor, IsTheNameTheGuidesLinksUse)
{
    // By these cases, letters are lowered, spaces become hyphens, and commas, backticks,
    // apostrophes, colons and periods are dropped, while underscores and non-ASCII letters are
    // kept. So "What's new: 2.0_beta" gives "whats-new-20_beta", and an empty heading gives an
    // empty anchor.
    EXPECT_EQ(guideAnchor(GetParam().heading), GetParam().anchor);
}

INSTANTIATE_TEST_SUITE_P(UserGuide, GuideAnchor,
    ::testing::Values(AnchorCase { "Set mode", "set-mode" },
        AnchorCase { "Move, insert and sort", "move-insert-and-sort" },
        AnchorCase { "The command-line tool", "the-command-line-tool" },
        AnchorCase { "Channel values in `dump`", "channel-values-in-dump" },
        AnchorCase { "What's new: 2.0_beta", "whats-new-20_beta" }, AnchorCase { "Größe", "größe" },
        AnchorCase { "", "" }),
    [](const auto& info) { return caseName(info.param.heading); });

// A page of the guide as its links, headings and quotes need it: the text
// outside fenced code blocks.
struct GuidePage {
    QString name;
    QStringList lines;
};

// The committed guide; a direct run falls back to the copy the build
// places beside the program.
QString guideFolder()
{
    // ZR_TEST_DATA names the source tree; when it is unset, the guide is looked for in a guide
    // folder beside the test program.
    const QString sourceTree = qEnvironmentVariable("ZR_TEST_DATA");
    return sourceTree.isEmpty() ? QCoreApplication::applicationDirPath() + "/guide"
                                : sourceTree + "/docs/guide";
}

QString sourceFile(const QString& relative)
{
    const QString sourceTree = qEnvironmentVariable("ZR_TEST_DATA");
    // Uses the same fallback as guideFolder, for any file named relative to the source tree.
    return (sourceTree.isEmpty() ? QCoreApplication::applicationDirPath() : sourceTree) + '/'
        + relative;
}

QString readText(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty text, so the size and count checks in the tests
    // fail instead.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Reads each .md file of the guide folder in name order. A line starting with ``` after trimming,
// with or without a language tag, flips the in-code flag and is dropped itself, as is every line
// between two fences.
std::vector<GuidePage> guidePages()
{
    std::vector<GuidePage> pages;
    const QDir folder(guideFolder());
    for (const QString& name : folder.entryList({ "*.md" }, QDir::Files, QDir::Name)) {
        GuidePage page { name, {} };
        bool inCode = false;
        for (const QString& line : readText(folder.filePath(name)).split('\n')) {
            if (line.trimmed().startsWith("```"))
                inCode = !inCode;
            else if (!inCode)
                page.lines << line;
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

QSet<QString> anchorsOf(const GuidePage& page)
{
    // Matches one or more #, whitespace, and the heading text up to its last non-space character;
    // guideAnchor turns that text into the anchor.
    static const QRegularExpression heading(R"(^#+\s+(.*\S)\s*$)");
    QSet<QString> anchors;
    for (const QString& line : page.lines) {
        const QRegularExpressionMatch match = heading.match(line);
        if (match.hasMatch())
            anchors << QString::fromStdString(guideAnchor(match.captured(1).toStdString()));
    }
    return anchors;
}

QStringList linksOf(const GuidePage& page)
{
    // Captures the target of a Markdown "](...)" up to the closing parenthesis. A target that
    // holds a space or title text does not match, so such a link is not collected.
    static const QRegularExpression link(R"(\]\(([^)\s]+)\))");
    QStringList links;
    for (const QString& line : page.lines) {
        for (const QRegularExpressionMatch& match : link.globalMatch(line))
            links << match.captured(1);
    }
    return links;
}

// The pointer points into pages, so it is valid only while that vector lives unchanged.
const GuidePage* pageNamed(const std::vector<GuidePage>& pages, const QString& name)
{
    for (const GuidePage& page : pages) {
        if (page.name == name)
            return &page;
    }
    return nullptr;
}

// Every page except the contents must appear among the contents' link targets. Every relative link
// on any page must name an existing page, and any fragment must name a heading's anchor there.
TEST(UserGuide, ContentsLinkEveryPageAndEveryLinkLands)
{
    const std::vector<GuidePage> pages = guidePages();
    const GuidePage* contents = pageNamed(pages, kUserGuideContents);
    ASSERT_NE(contents, nullptr) << guideFolder().toStdString();
    const QStringList listed = linksOf(*contents);
    for (const GuidePage& page : pages) {
        if (page.name != kUserGuideContents) {
            EXPECT_TRUE(listed.contains(page.name))
                << "the contents miss " << page.name.toStdString();
        }
    }
    for (const GuidePage& page : pages) {
        for (const QString& link : linksOf(page)) {
            // Web links and pictures are not pages; pictures are checked by the next test.
            if (link.startsWith("http") || link.startsWith("images/"))
                continue;
            // Takes the text before the first #: "cli.md#set-mode" gives "cli.md", while
            // "#set-mode" gives an empty name, meaning the linking page itself.
            const QString file = link.section('#', 0, 0);
            const GuidePage* target = file.isEmpty() ? &page : pageNamed(pages, file);
            ASSERT_NE(target, nullptr)
                << page.name.toStdString() << " links " << link.toStdString();
            if (link.contains('#')) {
                // section('#', 1) is everything after the first #.
                EXPECT_TRUE(anchorsOf(*target).contains(link.section('#', 1)))
                    << page.name.toStdString() << " links " << link.toStdString();
            }
        }
    }
}

TEST(UserGuide, PicturesExistAndAreDrawnAtScaleTwo)
{
    int pictures = 0;
    for (const GuidePage& page : guidePages()) {
        for (const QString& link : linksOf(page)) {
            if (!link.startsWith("images/"))
                continue;
            ++pictures;
            EXPECT_TRUE(link.endsWith("@2x.png")) << link.toStdString();
            EXPECT_TRUE(QFile::exists(guideFolder() + '/' + link)) << link.toStdString();
        }
    }
    // At least one picture must be found, so an empty or unreadable guide folder cannot pass.
    EXPECT_GT(pictures, 0);
}

// Every message the guide quotes (a line of its own, "> ...") is one the
// program shows: a text of the language file or the port advice of the
// serial link, for the device and group the guide's example names.
TEST(UserGuide, QuotesTheProgramsOwnMessages)
{
    QSet<QString> messages;
    // A "key=text" line gives its text, trimmed. Lines starting with ';' are skipped, as are lines
    // with no = and lines that start with =.
    for (const QString& line : readText(sourceFile("language/english.ini")).split('\n')) {
        if (const qsizetype equals = line.indexOf('='); equals > 0 && !line.startsWith(';'))
            messages << line.mid(equals + 1).trimmed();
    }
    // More than 100 texts shows that the language file was found and read.
    ASSERT_GT(messages.size(), 100);
    // Adds the advice for /dev/ttyUSB0 and the dialout group, both for a port open to owner and
    // group (0660) and for one open to its owner alone (0600).
    for (const unsigned mode : { 0660u, 0600u })
        messages << QString::fromStdString(permissionAdvice("/dev/ttyUSB0", mode, "dialout"));
    messages << "The port is in use by another program.";

    int quotes = 0;
    for (const GuidePage& page : guidePages()) {
        for (const QString& line : page.lines) {
            const QString quote = line.trimmed();
            if (!quote.startsWith("> "))
                continue;
            ++quotes;
            // The "> " is cut off and the rest trimmed before the lookup; otherwise the quote must
            // match a text exactly.
            EXPECT_TRUE(messages.contains(quote.mid(2).trimmed()))
                << page.name.toStdString()
                << " quotes a message the program does not show: " << quote.toStdString();
        }
    }
    // Requires more than ten quotes, so a guide without quotes cannot pass unchecked.
    EXPECT_GT(quotes, 10);
}

} // namespace
