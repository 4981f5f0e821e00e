// SPDX-License-Identifier: MIT
#include "ui/commands/document_history.h"

#include "model/document.h"

#include <gtest/gtest.h>

namespace
{

// Channel `number` added on 145 MHz plus `number` steps of 12.5 kHz.
void addChannel(Document& document, int number)
{
    document.channels.appendDefault(number, 145.0 + number * 0.0125);
}

} // namespace

TEST(DocumentHistory, ARecordInsideAnotherBelongsToTheOuterStep)
{
    Document document;
    DocumentHistory history(document);
    history.record("outer", [&] {
        addChannel(document, 1);
        history.record("inner", [&] { addChannel(document, 2); });
    });
    ASSERT_EQ(history.stack().count(), 1);
    EXPECT_EQ(history.stack().undoText(), "outer");
    history.stack().undo();
    EXPECT_FALSE(document.channels.find(1).has_value());
    EXPECT_FALSE(document.channels.find(2).has_value());
}

TEST(DocumentHistory, KeepsTheNewestStepsUpToItsLimit)
{
    Document document;
    DocumentHistory history(document);
    const int steps = DocumentHistory::kStepLimit + 1;
    for (int number = 1; number <= steps; ++number)
        history.record("add", [&] { addChannel(document, number); });
    EXPECT_EQ(history.stack().count(), DocumentHistory::kStepLimit);
    while (history.stack().canUndo())
        history.stack().undo();
    // The first step is the one forgotten: its channel stays.
    EXPECT_TRUE(document.channels.find(1).has_value());
    EXPECT_FALSE(document.channels.find(2).has_value());
}
