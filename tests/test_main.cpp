// SPDX-License-Identifier: MIT
#include "support/next_window.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>

namespace
{

// A message box that reaches the screen in a test was not answered by the
// test's prompts: the test fails at once, and the box goes away instead of
// waiting for a user who never comes.
class UnansweredBoxes final : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (event->type() != QEvent::Show || box == nullptr || NextWindow::claimed(box))
            return false;
        NextWindow::claim(box);
        ADD_FAILURE() << "A message box nobody answers: " << box->text().toStdString();
        QMetaObject::invokeMethod(box, &QMessageBox::reject, Qt::QueuedConnection);
        return false;
    }
};

} // namespace

// Every test program runs with a locale whose decimal separator is ",", so
// any number formatted or parsed through the user's locale shows up as a
// failure instead of passing by luck on an English machine.
int main(int argc, char** argv)
{
    QTemporaryDir runtimeDir;
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    // Per-user settings, data and backups go to a private folder, so tests
    // never touch the user's own files nor each other's when run at once.
    QTemporaryDir userHome;
    for (const char* variable : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        qputenv(variable, (userHome.path() + '/' + variable).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    UnansweredBoxes unanswered;
    app.installEventFilter(&unanswered);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        std::setlocale(LC_NUMERIC, "C.UTF-8");

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
