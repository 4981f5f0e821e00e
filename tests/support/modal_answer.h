// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the next modal window that opens while this object lives: once a
// modal window other than `ignored` is up, `answer` gets it. Lets a test
// drive code that blocks in QDialog::exec or a message box.
class ModalAnswer
{
public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer, QWidget* ignored = nullptr)
        : answer_(std::move(answer))
        , ignored_(ignored)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    bool answered() const { return answered_; }
    // The text of the message box that was answered, if it was one.
    QString messageText() const { return messageText_; }

    // Presses OK of a message box.
    static void pressOk(QWidget* modal)
    {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(QMessageBox::Ok)->click();
    }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == ignored_)
            return;
        timer_.stop();
        answered_ = true;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            messageText_ = box->text();
        answer_(modal);
    }

    std::function<void(QWidget*)> answer_;
    QPointer<QWidget> ignored_;
    QTimer timer_;
    bool answered_ = false;
    QString messageText_;
};
