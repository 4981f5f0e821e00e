// SPDX-License-Identifier: MIT
#include "ui/commands/action_set.h"

#include "ui/common/caption_loader.h"

#include <QAction>
#include <QWidget>

ActionSet::ActionSet(QObject* parent)
    : QObject(parent)
{
    for (const ActionRow& row : actionRows()) {
        auto* action = new QAction(this);
        action->setObjectName(row.objectName);
        if (row.textId != 0)
            caption::setTextId(action, row.textId);
        action->setShortcuts(shortcutsOf(row));
        if (row.scope == KeyScope::Grid)
            action->setShortcutContext(Qt::WidgetShortcut);
        action->setCheckable(row.checkable);
        actions_[static_cast<std::size_t>(row.id)] = action;
    }
}

void ActionSet::addGridKeysTo(QWidget& grid) const
{
    for (const ActionRow& row : actionRows()) {
        if (row.scope == KeyScope::Grid)
            grid.addAction(get(row.id));
    }
}

QAction* ActionSet::makeToolButton(ActionId id, const QIcon& icon, QObject* parent) const
{
    const ToolButtonLook& look = actionRow(id).button;
    QAction* action = get(id);
    auto* button = new QAction(icon, QString(), parent);
    button->setObjectName(look.objectName);
    caption::setToolTipId(button, look.toolTipId);
    button->setEnabled(action->isEnabled());
    connect(action, &QAction::enabledChanged, button, &QAction::setEnabled);
    connect(button, &QAction::triggered, action, &QAction::trigger);
    return button;
}
