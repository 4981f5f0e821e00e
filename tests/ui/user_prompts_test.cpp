// SPDX-License-Identifier: MIT
#include "support/next_window.h"
#include "support/scripted_prompts.h"
#include "ui/common/prompt_box.h"
#include "ui/radio_commands_support.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace
{

// With no ScriptedPrompts on the window, askUser opens a real QMessageBox. NextWindow hands that
// box to the callback, which records what it shows and clicks No. The title is expected to be text
// 8900 of the loaded texts.
TEST(UserPrompts, WithoutAnAnswererAPromptIsAMessageBoxTitledWithTheProgram)
{
    RadioContext rc;
    QWidget window;
    // The prompt is asked from this child label, not from the window itself.
    QLabel inside(&window);
    window.show();
    Prompt shown;
    // The callback runs on the modal box while askUser is still waiting. A failed ASSERT inside it
    // only leaves the lambda, so the box would stay open.
    NextWindow answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = { box->windowTitle(), box->text(), box->icon(), box->standardButtons() };
        // Clicking No closes the box, so askUser returns No.
        box->button(QMessageBox::No)->click();
    });
    const QMessageBox::StandardButton chosen = askUser(&inside, rc.context.texts, "Replace it?",
        QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No);
    // Without this check, a callback that never ran would leave an empty Prompt for the
    // expectations below.
    ASSERT_TRUE(answer.acted());
    EXPECT_EQ(chosen, QMessageBox::No);
    EXPECT_EQ(shown.title, QString::fromStdString(rc.text(8900)));
    EXPECT_EQ(shown.text, "Replace it?");
    EXPECT_EQ(shown.icon, QMessageBox::Warning);
    EXPECT_EQ(shown.buttons, QMessageBox::Yes | QMessageBox::No);
}

TEST(UserPrompts, TheLatestAnswererOnAWindowAnswersForEverythingInsideIt)
{
    RadioContext rc;
    QWidget window;
    QLabel inside(&window);
    ScriptedPrompts outer(window);
    outer.answer(QMessageBox::Cancel);
    {
        // A second answerer on the same window takes over while it lives. When this scope ends,
        // outer answers again.
        ScriptedPrompts inner(window);
        inner.answer(QMessageBox::Ok);
        EXPECT_EQ(askUser(&inside, rc.context.texts, "First?", QMessageBox::Question,
                      QMessageBox::Ok | QMessageBox::Cancel),
            QMessageBox::Ok);
        // The inner answerer records only the prompt it answered.
        EXPECT_EQ(inner.texts(), QStringList { "First?" });
    }
    // Asked from the window itself rather than the label, and still answered by outer.
    EXPECT_EQ(askUser(&window, rc.context.texts, "Second?", QMessageBox::Question,
                  QMessageBox::Ok | QMessageBox::Cancel),
        QMessageBox::Cancel);
    // tellUser goes through the same answerer and is recorded with its icon and a lone Ok button.
    tellUser(&inside, rc.context.texts, "Then this.", QMessageBox::Information);
    ASSERT_EQ(outer.seen().size(), 2u);
    EXPECT_EQ(outer.texts(), (QStringList { "Second?", "Then this." }));
    EXPECT_EQ(outer.seen()[1].icon, QMessageBox::Information);
    EXPECT_EQ(outer.seen()[1].buttons, QMessageBox::Ok);
}

} // namespace
