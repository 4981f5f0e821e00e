// SPDX-License-Identifier: MIT
#include "ui/prompt_box.h"

#include "files/language_texts.h"
#include "ui/caption_loader.h"

namespace
{

constexpr int kOutOfBandTextId = 2001;

} // namespace

QMessageBox::StandardButton askUser(QWidget* parent, const LanguageTexts& texts,
    const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(
        icon, plainLangText(texts, LanguageTexts::kProgramTitle), text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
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
            tellUser(parent, texts, langText(texts, kOutOfBandTextId), QMessageBox::Warning);
            break;
        case EditNotice::MustRetainChannelOne:
            tellUser(
                parent, texts, QStringLiteral("Must retain the 1 channels!"), QMessageBox::NoIcon);
            break;
        case EditNotice::MustRetainOneChannel:
            tellUser(parent, texts, QStringLiteral("Must retain the one channels!"),
                QMessageBox::NoIcon);
            break;
        case EditNotice::NoFindData:
            tellUser(parent, texts, QStringLiteral("No Find Data!"), QMessageBox::NoIcon);
            break;
        }
    }
}
