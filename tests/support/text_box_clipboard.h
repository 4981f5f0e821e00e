// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

// The ways the user brings the clipboard's text into a text box.
enum class PasteRoute { CtrlV, ShiftInsert, ContextMenu };

inline const char* routeName(PasteRoute route)
{
    switch (route) {
    case PasteRoute::CtrlV:
        return "Ctrl+V";
    case PasteRoute::ShiftInsert:
        return "Shift+Insert";
    case PasteRoute::ContextMenu:
        return "context menu";
    }
    return "";
}

// Opens the box's context menu as a right click does and runs its item
// whose text begins with `item` ("Paste", "Copy", ...); false when the box
// shows no menu or the menu has no such item enabled.
inline bool runContextMenuItem(QLineEdit* box, const char* item)
{
    const QPoint at = box->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    QAction* action = nullptr;
    for (QAction* candidate : menu->actions()) {
        if (candidate->text().remove(QLatin1Char('&')).startsWith(QLatin1String(item)))
            action = candidate;
    }
    const bool found = action && action->isEnabled();
    if (found)
        action->trigger();
    menu->close();
    return found;
}

// Pastes the clipboard's text into the focused box by the route; false
// when the route offered no way to paste.
inline bool pasteInto(QLineEdit* box, PasteRoute route)
{
    switch (route) {
    case PasteRoute::CtrlV:
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        return true;
    case PasteRoute::ShiftInsert:
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        return true;
    case PasteRoute::ContextMenu:
        return runContextMenuItem(box, "Paste");
    }
    return false;
}
