// SPDX-License-Identifier: MIT
#include "ui/window/guide_help.h"

#include "ui/dialogs/user_guide_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <array>
#include <utility>

namespace
{

// Window object names and the guide's page about each.
constexpr std::array<std::pair<const char*, const char*>, 14> kWindowPages { {
    { "frmMain", "" },
    { "FrmOption", "set-mode.md#set-mode" },
    { "FrmDtmf", "set-mode.md#dtmf-memories" },
    { "FrmBank", "banks.md" },
    { "FrmComSet", "first-start.md#choose-the-port" },
    { "FrmProgress", "troubleshooting.md#the-radio-does-not-answer" },
    { "FrmBackups", "write-back.md#backups" },
    { "FrmChanges", "write-back.md#the-changes-a-write-makes" },
    { "CsvPlacementDialog", "import-list.md#where-the-rows-go" },
    { "ReportDialog", "import-list.md#the-report" },
    { "SortDialog", "edit-channels.md#move-insert-and-sort" },
    { "SetColumnDialog", "edit-channels.md#many-channels-at-once" },
    { "frmShortcuts", "edit-channels.md#keys" },
    { "frmAbout", "" },
} };

} // namespace

// Walks from the window up through its parents and returns the page of the first one whose object
// name is in the table. A null window, or a chain with no listed name, gives an empty string. An
// unlisted dialog whose parent is frmMain stops at frmMain's empty page.
QString guidePageFor(const QWidget* window)
{
    for (const QWidget* widget = window; widget; widget = widget->parentWidget()) {
        for (const auto& [name, page] : kWindowPages) {
            if (widget->objectName() == QLatin1String(name))
                return QString::fromLatin1(page);
        }
    }
    return {};
}

GuideHelp::GuideHelp(const LanguageTexts& texts, QString folder, QWidget* mainWindow)
    : QObject(mainWindow)
    , texts_(texts)
    , folder_(std::move(folder))
    , mainWindow_(mainWindow)
{
    // Installed on the application, so this filter sees the key presses and hide events of every
    // window, dialogs included, before they handle them.
    qApp->installEventFilter(this);
}

GuideHelp::~GuideHelp()
{
    qApp->removeEventFilter(this);
}

UserGuideDialog* GuideHelp::guide() const
{
    return guide_;
}

void GuideHelp::showFor(QWidget* inFront)
{
    // A modal dialog must own the guide, or the dialog would block it; otherwise the main window
    // owns it.
    QWidget* owner = inFront && inFront->isModal() ? inFront : mainWindow_;
    // Created once and then reused; guide_ is a QPointer, so it reads null again if the dialog is
    // destroyed, and a new one is made.
    if (!guide_)
        guide_ = new UserGuideDialog(texts_, folder_, owner);
    else if (guide_->parentWidget() != owner)
        guide_->setParent(owner, guide_->windowFlags());
    // Reparenting with setParent hides a widget, so the page, show, raise and activate steps
    // follow every call.
    guide_->showPage(guidePageFor(inFront));
    guide_->show();
    guide_->raise();
    guide_->activateWindow();
}

bool GuideHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1
        && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        // The main window's own F1 is its menu item; this is F1 in a dialog.
        QWidget* active = QApplication::activeWindow();
        // A modal dialog wins over the active window, so F1 gets the page of the dialog that is
        // blocking input.
        QWidget* inFront = QApplication::activeModalWidget();
        if (!inFront)
            inFront = active;
        // F1 inside the guide itself, or over the main window, is left to pass on to the main
        // window's own handling.
        if (inFront && active != guide_ && inFront != mainWindow_) {
            showFor(inFront);
            // Consumes the key so the dialog does not handle the same F1.
            return true;
        }
    } else if (event->type() == QEvent::Hide && guide_ && watched == guide_->parentWidget()
        && watched != mainWindow_) {
        // The dialog the guide was opened over has closed: the guide stays.
        const bool shown = guide_->isVisible();
        // Moves the guide before its dialog can take it down with it; setParent hides it, so
        // visibility is saved first.
        guide_->setParent(mainWindow_, guide_->windowFlags());
        if (shown)
            guide_->show();
    }
    return QObject::eventFilter(watched, event);
}
