// SPDX-License-Identifier: MIT
#include "ui/common/caption_loader.h"

#include "files/language_texts.h"
#include "model/number_text.h"
#include "model/text_ids.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace
{

int idOf(const QObject* object, const char* property)
{
    bool ok = false;
    const int id = object->property(property).toInt(&ok);
    return ok ? id : 0;
}

void dressWidget(QWidget* widget, const LanguageTexts& texts)
{
    if (const int id = idOf(widget, caption::kTextId); id > 0) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(langText(texts, id));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(langText(texts, id));
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(langText(texts, id));
    }
    if (const int id = idOf(widget, caption::kToolTipId); id > 0)
        widget->setToolTip(plainLangText(texts, id));
}

void dressAction(QAction* action, const LanguageTexts& texts)
{
    if (const int id = idOf(action, caption::kTextId); id > 0)
        action->setText(langText(texts, id));
    if (const int id = idOf(action, caption::kToolTipId); id > 0)
        action->setToolTip(plainLangText(texts, id));
}

} // namespace

void caption::setTextId(QObject* object, int id)
{
    object->setProperty(kTextId, id);
}

void caption::setToolTipId(QObject* object, int id)
{
    object->setProperty(kToolTipId, id);
}

QString langText(const LanguageTexts& texts, int id)
{
    return QString::fromStdString(texts.text(id));
}

QString plainLangText(const LanguageTexts& texts, int id)
{
    return withoutMnemonics(langText(texts, id));
}

QString withoutMnemonics(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

void applyFormFont(QWidget* form, const LanguageTexts& texts)
{
    const QString family = langText(texts, TextId::FontName);
    const auto size = parseInteger(texts.text(TextId::FontSize));
    QFont font = form->font();
    if (!family.isEmpty())
        font.setFamily(family);
    if (size && *size > 0 && *size < 100)
        font.setPointSize(static_cast<int>(*size));
    form->setFont(font);
}

void loadFormCaptions(QWidget* form, const LanguageTexts& texts)
{
    if (const int id = idOf(form, caption::kTextId); id > 0)
        form->setWindowTitle(plainLangText(texts, id));
    applyFormFont(form, texts);
    for (QWidget* child : form->findChildren<QWidget*>())
        dressWidget(child, texts);
    for (QAction* action : form->findChildren<QAction*>())
        dressAction(action, texts);
}
