// SPDX-License-Identifier: MIT
#include "ui/common/filtered_line_edit.h"

#include <QKeyEvent>

namespace
{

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

FilteredLineEdit::FilteredLineEdit(CharRule rule, int maxLength, QWidget* parent)
    : QLineEdit(parent)
    , rule_ { rule, maxLength }
{
    attachTextFilter(this, rule_);
    fitLongestValue();
    setAcceptDrops(false);
    setDragEnabled(false);
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        moveFocusOn(this);
        return;
    }
    QLineEdit::keyPressEvent(event);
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

void FilteredLineEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitLongestValue();
}

void FilteredLineEdit::fitLongestValue()
{
    setMinimumWidth(lineEditWidthFor(this, widestAdmittedText(rule_, fontMetrics())));
}
