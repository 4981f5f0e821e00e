// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <functional>

// Acts on the next modal window (a dialog run by exec(), a file dialog)
// shown while this object lives, from that window's own event loop:
//
//     NextWindow accept([](QWidget* window) { qobject_cast<QDialog*>(window)->accept(); });
//     trigger("mnuSort");                 // returns once the dialog is accepted
//     EXPECT_TRUE(accept.acted());
//
// It watches the application's Show events, so nothing polls. `ignored` is
// a window already up that is not the one meant. With EveryWindow it acts
// on each such window, not only the first; with popups, menus count too.
class NextWindow final : public QObject
{
public:
    enum Repeat { FirstWindow, EveryWindow };

    explicit NextWindow(std::function<void(QWidget*)> action, QWidget* ignored = nullptr,
        Repeat repeat = FirstWindow, bool popups = false)
        : action_(std::move(action))
        , ignored_(ignored)
        , repeat_(repeat)
        , popups_(popups)
    {
        qApp->installEventFilter(this);
    }
    NextWindow(const NextWindow&) = delete;
    NextWindow& operator=(const NextWindow&) = delete;

    bool acted() const { return acted_; }
    void setAction(std::function<void(QWidget*)> action) { action_ = std::move(action); }

    // Marks a window as handled by a test, so the check for windows nobody
    // answers leaves it alone.
    static void claim(QWidget* window) { window->setProperty("zrTestClaimed", true); }
    static bool claimed(const QWidget* window)
    {
        return window->property("zrTestClaimed").toBool();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        const bool wanted = window->isModal() || (popups_ && window->windowType() == Qt::Popup);
        if (!window->isWindow() || !wanted || window == ignored_
            || (acted_ && repeat_ == FirstWindow))
            return false;
        acted_ = true;
        claim(window);
        QPointer<QWidget> shown(window);
        QMetaObject::invokeMethod(
            this,
            [this, shown] {
                if (shown)
                    action_(shown);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void(QWidget*)> action_;
    QPointer<QWidget> ignored_;
    Repeat repeat_;
    bool popups_;
    bool acted_ = false;
};
