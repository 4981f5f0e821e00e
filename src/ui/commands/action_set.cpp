// SPDX-License-Identifier: MIT
#include "ui/commands/action_set.h"

#include "ui/common/caption_loader.h"

#include <QAction>
#include <QWidget>

// Each table row becomes one action, stored at its id. Rows with text id 0 get their text from
// their command. Grid keys use WidgetShortcut, so they fire only in a widget that holds the
// action, which addGridKeysTo provides.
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
    // Adding the action to the grid widget is what lets its WidgetShortcut keys work there.
    for (const ActionRow& row : actionRows()) {
        if (row.scope == KeyScope::Grid)
            grid.addAction(get(row.id));
    }
}

// The button is a separate action with no keys. It follows the action's enabled state through the
// signal, and triggering it triggers the action. It is kept in buttons_ for finishToolTips and
// followChannelView.
QAction* ActionSet::makeToolButton(ActionId id, const QIcon& icon, QObject* parent)
{
    const ToolButtonLook& look = actionRow(id).button;
    QAction* action = get(id);
    auto* button = new QAction(icon, QString(), parent);
    button->setObjectName(look.objectName);
    caption::setToolTipId(button, look.toolTipId);
    button->setEnabled(action->isEnabled());
    connect(action, &QAction::enabledChanged, button, &QAction::setEnabled);
    connect(button, &QAction::triggered, action, &QAction::trigger);
    buttons_[static_cast<std::size_t>(id)] = button;
    return button;
}

// Actions without a button are skipped. Example: a tip "Open..." becomes the icon text "Open" and
// the tip "Open (Ctrl+O)", using the first key that keysToShow keeps. The tip is stored so
// followChannelView can restore it.
void ActionSet::finishToolTips()
{
    for (const ActionRow& row : actionRows()) {
        const auto index = static_cast<std::size_t>(row.id);
        QAction* button = buttons_[index];
        if (!button)
            continue;
        QString name = button->toolTip();
        if (name.endsWith(QLatin1String("...")))
            name.chop(3);
        button->setIconText(name);
        const QList<QKeySequence> keys = keysToShow(get(row.id)->shortcuts());
        buttonTips_[index] = keys.isEmpty()
            ? name
            : QStringLiteral("%1 (%2)").arg(name, keys.front().toString(QKeySequence::NativeText));
        button->setToolTip(buttonTips_[index]);
    }
}

void ActionSet::followChannelView(bool memoryChannels, const QString& reason)
{
    for (const ActionRow& row : actionRows()) {
        // AnyView actions are never touched. Only MemoryChannels actions follow the view.
        if (row.views != ViewRule::MemoryChannels)
            continue;
        QAction* action = get(row.id);
        action->setEnabled(memoryChannels);
        // An empty tip gives the action's text back as its tip.
        action->setToolTip(memoryChannels ? QString() : reason);
        if (QAction* button = buttons_[static_cast<std::size_t>(row.id)])
            button->setToolTip(
                memoryChannels ? buttonTips_[static_cast<std::size_t>(row.id)] : reason);
    }
}
