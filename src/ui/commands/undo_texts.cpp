// SPDX-License-Identifier: MIT
#include "ui/commands/undo_texts.h"

#include "ui/common/caption_loader.h"

namespace
{

struct StepTexts {
    int one; // one row: "%1" is its channel number (table paste: none)
    int many; // several: "%1" is the count
};

StepTexts textIds(UndoStep step)
{
    switch (step) {
    case UndoStep::CellEdit:
        return { 3530, 3530 };
    case UndoStep::BankTick:
        return { 3531, 3531 };
    case UndoStep::Paste:
        return { 3532, 3533 };
    case UndoStep::Cut:
        return { 3534, 3535 };
    case UndoStep::Delete:
        return { 3536, 3537 };
    case UndoStep::TablePaste:
        return { 10442, 3538 };
    case UndoStep::SetMode:
        return { 3539, 3539 };
    case UndoStep::BankDialog:
        return { 3540, 3540 };
    case UndoStep::CsvImport:
        return { 3544, 3544 };
    }
    return { 3530, 3530 };
}

QString withNumber(const QString& text, int number)
{
    return text.contains(QLatin1String("%1")) ? text.arg(number) : text;
}

} // namespace

QString undoStepText(const LanguageTexts& texts, UndoStep step, int channel)
{
    return withNumber(plainLangText(texts, textIds(step).one), channel);
}

QString undoRowsStepText(const LanguageTexts& texts, UndoStep step, int count, int first)
{
    const StepTexts ids = textIds(step);
    return count == 1 ? withNumber(plainLangText(texts, ids.one), first)
                      : withNumber(plainLangText(texts, ids.many), count);
}
