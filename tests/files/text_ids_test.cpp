// SPDX-License-Identifier: MIT
#include "model/text_ids.h"
#include "support/whole_file.h"

#include <QRegularExpression>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace
{

// The numeric keys of every section, read straight from the file's lines
// (sections in brackets, "id=text" entries, ";" comments), not through the
// program's loader, so a loader fault cannot hide a missing text.
std::set<int> languageFileIds(const std::string& text)
{
    std::set<int> ids;
    const QRegularExpression entry(
        QStringLiteral(R"(^(\d+)=)"), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : entry.globalMatch(QString::fromStdString(text)))
        ids.insert(match.captured(1).toInt());
    return ids;
}

std::map<std::string, int> headerIds(const std::string& text)
{
    std::map<std::string, int> ids;
    const QRegularExpression constant(QStringLiteral(R"(inline constexpr int (\w+) = (\d+);)"));
    for (const QRegularExpressionMatch& match : constant.globalMatch(QString::fromStdString(text)))
        ids[match.captured(1).toStdString()] = match.captured(2).toInt();
    return ids;
}

// Every text id the code names has its text in the shipped language file,
// and no text has two names (which would let two ids drift apart).
TEST(TextIds, EveryNamedIdHasItsTextInTheLanguageFile)
{
    const QString sourceTree = qEnvironmentVariable("ZR_TEST_DATA");
    if (sourceTree.isEmpty())
        GTEST_SKIP() << "ZR_TEST_DATA (the source tree) is not set: run through ctest";
    const std::map<std::string, int> named
        = headerIds(readAll(sourceTree + "/src/model/text_ids.h"));
    const std::set<int> shipped = languageFileIds(readAll(sourceTree + "/language/english.ini"));
    ASSERT_FALSE(shipped.empty()) << "language/english.ini is missing or empty";
    // The header is read as text; one compiled value shows the reading is right.
    ASSERT_EQ(named.count("Ok"), 1u);
    EXPECT_EQ(named.at("Ok"), TextId::Ok);

    std::map<int, std::string> nameOfId;
    for (const auto& [name, id] : named) {
        EXPECT_TRUE(shipped.count(id)) << name << " = " << id << " has no text";
        const auto [other, inserted] = nameOfId.emplace(id, name);
        EXPECT_TRUE(inserted) << id << " is named both " << other->second << " and " << name;
    }
}

} // namespace
