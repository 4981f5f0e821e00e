// SPDX-License-Identifier: MIT
#include "ui/common/drop_down_wheel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace
{

constexpr char kGuardName[] = "dropDownWheelGuard";

class DropDownWheelGuard final : public QObject
{
public:
    explicit DropDownWheelGuard(QObject* parent)
        : QObject(parent)
    {
        setObjectName(kGuardName);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* list = qobject_cast<QComboBox*>(watched);
        if (!list)
            return false;
        if (event->type() == QEvent::Polish) {
            // A list takes the focus by click or Tab, never by a wheel turn.
            list->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (event->type() != QEvent::Wheel || list->hasFocus() || list->view()->isVisible())
            return false;
        // Not taken here: the wheel goes on to the list's parent.
        event->ignore();
        return true;
    }
};

} // namespace

void guardDropDownWheel()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || application->findChild<QObject*>(kGuardName, Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new DropDownWheelGuard(application));
}
