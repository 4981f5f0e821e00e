// SPDX-License-Identifier: MIT
#include "ui/common/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace
{

QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

void nameIfUnnamed(QWidget* widget, const QString& name)
{
    if (widget->accessibleName().isEmpty() && !name.isEmpty())
        widget->setAccessibleName(name);
    // An editable drop-down list takes the keyboard in its line edit.
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        nameIfUnnamed(combo->lineEdit(), name);
}

} // namespace

void nameControlsForAssistiveTools(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (QWidget* buddy = label->buddy())
            nameIfUnnamed(buddy, withoutMnemonic(label->text()));
    }
    // A caption that ends in a blank ("Priority Revert ") is read without it.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text() != button->text().trimmed())
            nameIfUnnamed(button, withoutMnemonic(button->text()));
    }
    for (QAbstractScrollArea* view : window->findChildren<QAbstractScrollArea*>()) {
        if (view->focusPolicy() & Qt::TabFocus)
            nameIfUnnamed(view, window->windowTitle());
    }
}

void nameForReaders(QWidget* control, const QString& name)
{
    control->setAccessibleName(name);
    auto* label = new QLabel(name, control->parentWidget());
    label->setObjectName(control->objectName() + QStringLiteral("_name"));
    label->setBuddy(control);
    label->hide();
}
