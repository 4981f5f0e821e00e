// SPDX-License-Identifier: MIT
#include "ui/common/prompt_box.h"

#include "files/language_texts.h"
#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/user_prompts.h"

QMessageBox::StandardButton askUser(QWidget* parent, const LanguageTexts& texts,
    const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons)
{
    return promptsFor(parent).ask(
        parent, { plainLangText(texts, TextId::ProgramTitle), text, icon, buttons });
}

void tellUser(
    QWidget* parent, const LanguageTexts& texts, const QString& text, QMessageBox::Icon icon)
{
    askUser(parent, texts, text, icon, QMessageBox::Ok);
}

void showEditNotices(QWidget* parent, const LanguageTexts& texts, const EditNotices& notices)
{
    for (const EditNotice notice : notices) {
        switch (notice) {
        case EditNotice::OutOfBand:
            tellUser(parent, texts, langText(texts, TextId::OutOfBand), QMessageBox::Warning);
            break;
        case EditNotice::OffsetLimited:
            tellUser(parent, texts, langText(texts, TextId::OffsetLimited), QMessageBox::Warning);
            break;
        case EditNotice::FrequencyFirst:
            tellUser(
                parent, texts, langText(texts, TextId::FrequencyFirst), QMessageBox::Information);
            break;
        default:
            tellUser(
                parent, texts, QString::fromLatin1(editNoticeText(notice)), QMessageBox::NoIcon);
            break;
        }
    }
}
