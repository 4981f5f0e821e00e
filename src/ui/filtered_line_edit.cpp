// SPDX-License-Identifier: MIT
#include "ui/filtered_line_edit.h"

#include <QKeyEvent>

namespace
{

constexpr char kFirstPrintable = 32;
constexpr char kLastPrintable = 126;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
char toCapital(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isClipboardKey(const QKeyEvent* event)
{
    return event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy)
        || event->matches(QKeySequence::Paste);
}

// Tab order within the window. QWidget::focusNextChild would let a parent
// item view turn the move into a change of its current cell.
void moveFocusOn(QWidget* from)
{
    QWidget* window = from->window();
    for (QWidget* next = from->nextInFocusChain(); next && next != from;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->window() == window
            && next->isVisibleTo(window) && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace

std::optional<char> passwordChar(char typed)
{
    if (isDigit(typed))
        return typed;
    return std::nullopt;
}

std::optional<char> cwIdChar(char typed)
{
    const char capital = toCapital(typed);
    if (isDigit(capital) || (capital >= 'A' && capital <= 'Z'))
        return capital;
    return std::nullopt;
}

std::optional<char> dtmfChar(char typed)
{
    const char capital = toCapital(typed);
    if (isDigit(capital) || capital == '*' || capital == '#' || capital == '-')
        return capital;
    if (capital >= 'A' && capital <= 'D')
        return capital;
    return std::nullopt;
}

FilteredLineEdit::FilteredLineEdit(CharRule rule, int maxLength, QWidget* parent)
    : QLineEdit(parent)
    , rule_(rule)
{
    setMaxLength(maxLength);
    // Paste through the mouse would bypass the key rules.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (isClipboardKey(event)) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        moveFocusOn(this);
        return;
    }
    const QString text = event->text();
    if (text.size() != 1) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const char16_t code = text.front().unicode();
    if (code > 127) {
        event->accept();
        return;
    }
    const char typed = static_cast<char>(code);
    if (typed < kFirstPrintable || typed > kLastPrintable) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const std::optional<char> admitted = rule_(typed);
    if (!admitted) {
        event->accept();
        return;
    }
    // Keep Shift out of the key so the character is inserted, not a selection made.
    QKeyEvent replaced(QEvent::KeyPress, event->key(), Qt::NoModifier,
        QString(QLatin1Char(*admitted)), event->isAutoRepeat(),
        static_cast<ushort>(event->count()));
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void FilteredLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!text().isEmpty())
        selectAll();
}

void FilteredLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Switching to another program or opening a menu is not leaving the box.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit focusLeft();
}
