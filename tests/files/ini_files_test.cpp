// SPDX-License-Identifier: MIT
#include "files/ini_file.h"
#include "files/language_texts.h"
#include "model/text_ids.h"
#include "support/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// text() gives an empty string both for a key that is missing and for one that is empty, so
// value() is the call that tells them apart by returning an empty optional only for a missing key.
TEST(IniFile, BehavesLikeTheProfileFunctions)
{
    IniFile ini;
    // The text has CRLF line ends, a leading comment line and blanks around the key and the value.
    // The blanks are trimmed, while the comma and the inner quotes of the value are kept.
    ini.loadFromText("; comment\r\n[Other]\r\n  1001 =  &New, or \"fresh\"  "
                     "\r\nEmpty=\r\n[msg]\r\n9001=Save?\r\n");
    // Section names match regardless of case, so "OTHER" and "other" both find "[Other]".
    EXPECT_EQ(ini.text("OTHER", "1001"), "&New, or \"fresh\"");
    EXPECT_EQ(ini.text("other", "1001"), ini.text("OTHER", "1001"));
    EXPECT_EQ(ini.text("MSG", "9001"), "Save?");
    // Key 9001 exists only under [msg], so a key is looked up only within its own section.
    EXPECT_EQ(ini.text("OTHER", "9001"), "");
    EXPECT_EQ(ini.text("NOPE", "1"), "");
    // "Empty=" is a present key with an empty value, unlike "Missing", which is absent.
    EXPECT_EQ(ini.value("OTHER", "Empty"), std::optional<std::string>(""));
    EXPECT_FALSE(ini.value("OTHER", "Missing").has_value());
}

TEST(IniFile, WritingAKeyKeepsEveryOtherLine)
{
    // The original has a comment line, blanks around "=" in "Skin = blue", and a blank line
    // between the sections, and all of them must come back unchanged.
    const std::string original
        = "[language]\nIsFirstRun=1\n; the port\nSkin = blue\ncomPort=3\n\n[other]\nx=1\n";
    IniFile ini;
    ini.loadFromText(original);
    // "LANGUAGE" finds "[language]", and the existing line is rewritten where it stands.
    ini.setValue("LANGUAGE", "IsFirstRun", "0");
    // "comPortName" is not "comPort", so it is added after the last key of its section and before
    // the blank line that ends the section.
    ini.setValue("language", "comPortName", "ttyUSB0");
    // A section that does not exist yet is appended at the end together with its header.
    ini.setValue("new", "k", "v");
    EXPECT_EQ(ini.toText(),
        "[language]\nIsFirstRun=0\n; the port\nSkin = "
        "blue\ncomPort=3\ncomPortName=ttyUSB0\n\n[other]\nx=1\n[new]\nk=v\n");
}

// A value loses its quotes only when it starts and ends with the same quote character; in every
// other case it stays as written.
TEST(IniFile, QuotesAroundAValueAreNotPartOfIt)
{
    IniFile ini;
    ini.loadFromText("[a]\nlead=\"  two blanks first\"\nsingle='x'\nhalf=\"open\nmixed=\"x'\n"
                     "inner=say \"hi\"\nempty=\"\"\n");
    // Inside quotes the leading blanks are kept, where an unquoted value would be trimmed.
    EXPECT_EQ(ini.text("a", "lead"), "  two blanks first");
    EXPECT_EQ(ini.text("a", "single"), "x");
    // With a quote only at the start, the quote stays part of the value.
    EXPECT_EQ(ini.text("a", "half"), "\"open");
    EXPECT_EQ(ini.text("a", "mixed"), "\"x'");
    EXPECT_EQ(ini.text("a", "inner"), "say \"hi\"");
    // A pair of quotes with nothing between them gives a present, empty value.
    EXPECT_EQ(ini.value("a", "empty"), std::optional<std::string>(""));
}

TEST(IniFile, ByteOrderMarkDoesNotHideTheFirstSection)
{
    IniFile ini;
    const std::string text = "\xEF\xBB\xBF[language]\r\ncomPort=3\r\n";
    ini.loadFromText(text);
    EXPECT_EQ(ini.text("language", "comPort"), "3");
    // toText() gives back the same bytes, with the CRLF line ends and the mark.
    EXPECT_EQ(ini.toText(), text) << "the mark is kept when the file is written back";
}

// name is the readable case name, bytes is the exact file content written to disk, and title is
// the expected text 8900 after loading.
struct LanguageFileCase {
    const char* name;
    std::string bytes;
    const char* title; // UTF-8
};

// gtest calls this overload to print the case, so a failure shows the name and not the raw bytes.
void PrintTo(const LanguageFileCase& c, std::ostream* out)
{
    *out << c.name;
}

class LanguageFile : public ::testing::TestWithParam<LanguageFileCase>
{
};

TEST_P(LanguageFile, ReadsAsTheProfileStringsDo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("language/english.ini");
    // The file goes into a "language" subfolder of the temporary folder, which is removed when dir
    // goes out of scope.
    writeAll(path, GetParam().bytes);
    LanguageTexts texts;
    ASSERT_TRUE(texts.load(path.toStdString()));
    // As these cases show, text() reads from the [OTHER] section and msgText() reads from [MSG].
    EXPECT_EQ(texts.text(8900), GetParam().title);
    EXPECT_EQ(texts.msgText(9001), "Save?");
}

INSTANTIATE_TEST_SUITE_P(LanguageTexts, LanguageFile,
    ::testing::Values(
        LanguageFileCase { "Ansi",
            "[OTHER]\r\n8900=Caf\xE9 \x80 \x93x\x94\r\n[MSG]\r\n9001=Save?\r\n", "Café € “x”" },
        LanguageFileCase { "Utf8WithByteOrderMark",
            "\xEF\xBB\xBF[OTHER]\n8900=Caf\xC3\xA9 \xE2\x82\xAC\n[MSG]\n9001=Save?\n", "Café €" },
        LanguageFileCase { "QuotedKeepsItsBlanks",
            "[OTHER]\n8900=\" Title \"\n[MSG]\n9001='Save?'\n", " Title " }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageTexts, MissingFileGivesEmptyTexts)
{
    LanguageTexts texts;
    // A failed load still leaves a usable object whose lookups give empty strings.
    EXPECT_FALSE(texts.load("/nonexistent/english.ini"));
    EXPECT_EQ(texts.text(8900), "");
}

TEST(LanguageTexts, ShippedFileHasEveryTextTheProgramAsksFor)
{
    LanguageTexts texts;
    // The shipped language file is looked up next to the test binary through the same pathIn() the
    // program uses.
    ASSERT_TRUE(
        texts.load(LanguageTexts::pathIn(QCoreApplication::applicationDirPath().toStdString())));
    for (int id :
        { 20, 21, 101, 102, 1000, 1001, 1002, 1003, 1004, 1006, 1010, 1011, 1020, 1021, 1026, 1027,
            1030, 1031, 1033, 1040, 1041, 1042, 1050, 1052, 1088, 1090, 1091, 1092, 1093, 1094,
            1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110, 1111, 1112, 1113, 1114,
            1118, 1204, 1205, 1218, 1219, 1221, 1401, 1402, 1701, 1755, 1756, 2001, 2002, 2003,
            2004, 2005, 2006, 2007, 2012, 2101, 2200, 3006, 3501, 8900, 10001, 10002, 10003, 10004,
            10005, 10006, 10007, 10008, 10009, 10012, 10013, 10014, 10015, 10016, 10017 })
        EXPECT_FALSE(texts.text(id).empty()) << id;
    // The message texts come from [MSG], so they are checked separately through msgText().
    EXPECT_FALSE(texts.msgText(TextId::UnsavedChangesQuestion).empty());
}

} // namespace
