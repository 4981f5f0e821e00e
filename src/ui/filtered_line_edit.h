// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

#include <optional>

// What a typed printable character becomes: the character to insert (maybe
// changed, e.g. to a capital) or nothing when it is refused.
using CharRule = std::optional<char> (*)(char typed);

// Rules of the option editors. Each takes a printable character (32-126).
std::optional<char> passwordChar(char typed); // digits only
std::optional<char> cwIdChar(char typed); // digits and letters, as capitals
std::optional<char> dtmfChar(char typed); // 0-9 * # - and A-D, as capitals

// A one-line text box that admits only what its rule admits: printable
// characters go through the rule, characters above 127 are refused, control
// keys (Backspace, arrows) work as usual. Cut, copy and paste are refused so
// no foreign text can arrive, which keeps the text plain ASCII. Enter moves
// the focus on as Tab does, and gaining the focus selects the whole text.
class FilteredLineEdit final : public QLineEdit
{
    Q_OBJECT
public:
    FilteredLineEdit(CharRule rule, int maxLength, QWidget* parent = nullptr);

signals:
    // The focus moved to another control of the same window.
    void focusLeft();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    CharRule rule_;
};
