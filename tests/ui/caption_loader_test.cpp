// SPDX-License-Identifier: MIT
#include "files/language_texts.h"
#include "ui/common/caption_loader.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace
{

// Checks how the caption loader dresses a form: controls tagged with text ids by
// caption::setTextId or caption::setToolTipId get their text, title or tooltip from a
// LanguageTexts table parsed from INI text, and untagged controls keep what they had. Id 21
// carries a font point size that reaches the window and its children, and a value that is not a
// number leaves the size alone. A tagged id missing from the table empties the control. The
// plain-text helper drops single '&' mnemonics and turns "&&" into one '&'.
LanguageTexts textsOf(const char* ini)
{
    LanguageTexts texts;
    texts.loadFromText(ini);
    return texts;
}

TEST(CaptionLoader, DressesEveryKindOfControlFromItsIds)
{
    // Window titles and tooltips lose their '&', while the menu, the action and the button keep it
    // as a mnemonic.
    const LanguageTexts texts
        = textsOf("[OTHER]\n8900=Title &One\n21=10\n1000=&File\n1041=&Read, then \"check\"\n"
                  "101=OK\n1402=Port:\n1031=&Serial Port...\n1701=Options\n");
    QMainWindow window;
    caption::setTextId(&window, 8900);
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("design"));
    caption::setTextId(menu->menuAction(), 1000);
    QAction* read = menu->addAction(QStringLiteral("design"));
    caption::setTextId(read, 1041);
    caption::setToolTipId(read, 1031);
    auto* button = new QPushButton(QStringLiteral("design"), &window);
    caption::setTextId(button, 101);
    auto* label = new QLabel(QStringLiteral("design"), &window);
    caption::setTextId(label, 1402);
    auto* frame = new QGroupBox(QStringLiteral("design"), &window);
    caption::setTextId(frame, 1701);
    // Never tagged with an id, so loadFormCaptions must leave its "fixed" text.
    auto* untouched = new QLabel(QStringLiteral("fixed"), &window);

    loadFormCaptions(&window, texts);

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Title One"));
    EXPECT_EQ(menu->title(), QStringLiteral("&File"));
    EXPECT_EQ(read->text(), QStringLiteral("&Read, then \"check\""));
    EXPECT_EQ(read->toolTip(), QStringLiteral("Serial Port..."));
    EXPECT_EQ(button->text(), QStringLiteral("OK"));
    EXPECT_EQ(label->text(), QStringLiteral("Port:"));
    EXPECT_EQ(frame->title(), QStringLiteral("Options"));
    EXPECT_EQ(untouched->text(), QStringLiteral("fixed"));
    EXPECT_EQ(window.font().pointSize(), 10);
    // The button shows the size too, not just the top-level window.
    EXPECT_EQ(button->font().pointSize(), 10);
}

TEST(CaptionLoader, AMissingTextLeavesTheControlEmpty)
{
    const LanguageTexts texts = textsOf("[OTHER]\n21=abc\n");
    QMainWindow window;
    const int sizeBefore = window.font().pointSize();
    auto* label = new QLabel(QStringLiteral("design"), &window);
    caption::setTextId(label, 1402);

    loadFormCaptions(&window, texts);

    // Id 1402 is absent from this table, so the label is emptied instead of keeping its "design"
    // text.
    EXPECT_EQ(label->text(), QString());
    // "abc" is no number, so the font keeps its former size.
    EXPECT_EQ(window.font().pointSize(), sizeBefore);
}

TEST(CaptionLoader, PlainTextDropsMnemonicsButKeepsALiteralAmpersand)
{
    const LanguageTexts texts = textsOf("[OTHER]\n1=Save &As...\n2=R&&D &Tools\n");
    EXPECT_EQ(plainLangText(texts, 1), QStringLiteral("Save As..."));
    EXPECT_EQ(plainLangText(texts, 2), QStringLiteral("R&D Tools"));
    // An id missing from the table gives an empty string.
    EXPECT_EQ(langText(texts, 3), QString());
}

} // namespace
