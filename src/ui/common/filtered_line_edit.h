// SPDX-License-Identifier: MIT
#pragma once

#include "ui/common/text_filter.h"

#include <QLineEdit>

// A one-line text box of the option dialogs that admits only what its rule
// admits, whatever way the text arrives (see TextFilter); characters above
// 127 are refused, control keys (Backspace, arrows) work as usual. Cut, copy
// and paste work by key and context menu; pasted text is filtered as typing
// is. Enter moves the focus on as Tab does, and gaining the focus selects the
// whole text. The box is never too narrow to show its longest value.
class FilteredLineEdit final : public QLineEdit
{
    Q_OBJECT
public:
    FilteredLineEdit(CharRule rule, int maxLength, QWidget* parent = nullptr);

    const TextRule& rule() const { return rule_; }

signals:
    // The focus moved to another control of the same window.
    void focusLeft();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitLongestValue();

    TextRule rule_;
};
