// SPDX-License-Identifier: MIT
#pragma once

#include <QValidator>

#include <optional>

class QFontMetrics;
class QLineEdit;

// What a typed printable character (32-126) becomes in a box: itself, a
// replacement (a capital, say) or nothing when the box refuses it.
using CharRule = std::optional<char> (*)(char typed);

// Digits and "."; a decimal comma (the numeric keypad's decimal key on many
// keyboards) is taken as the point.
std::optional<char> frequencyChar(char typed);
std::optional<char> nameChar(char typed); // what the radio shows in a name
std::optional<char> passwordChar(char typed); // digits only
std::optional<char> cwIdChar(char typed); // digits and letters, as capitals
std::optional<char> dtmfChar(char typed); // 0-9 * # - and A-D, as capitals

// What arriving text becomes before its characters are judged one by one.
using TextFold = QString (*)(const QString& arriving);

// The characters a box admits and how many of them it holds.
struct TextRule {
    CharRule admit;
    int maxLength;
    char once = 0; // a character that may stand only once in the text, or 0
    TextFold fold = nullptr;
};

// A channel name however it arrives: accented Latin letters become their
// base letters as in a channel-list import, then what the radio cannot show
// is dropped, and 8 characters at most.
TextRule channelNameRule();

// What is left of `text` when it is typed into an empty box with the rule.
QString typedText(const TextRule& rule, const QString& text);

// Keeps a line edit's text within its rule whatever brings the text in:
// typed keys (also key texts of several characters), input-method commits,
// paste, the mouse's selection paste, drops, insert() and setText(). Refused
// characters are dropped from what arrives, the rest is cut to the room
// left; when nothing of an insertion survives, the text stays as it was.
// The rule's length replaces the line edit's own limit, which would cut an
// insertion before its refused characters are dropped.
class TextFilter final : public QValidator
{
    Q_OBJECT
public:
    TextFilter(const TextRule& rule, QLineEdit* edit);

    State validate(QString& input, int& pos) const override;
    // What is left of `text` when it is typed into an empty box.
    QString admitted(const QString& text) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TextRule rule_;
    mutable QString accepted_; // the text as it stood after the last change
};

// Puts the rule on the line edit (its text is filtered at once).
TextFilter* attachTextFilter(QLineEdit* edit, const TextRule& rule);

// The widest full-length text the rule admits in this font: what a box or
// column must be able to show.
QString widestAdmittedText(const TextRule& rule, const QFontMetrics& metrics);
// The width a line edit needs to show `text` whole, frame and margins included.
int lineEditWidthFor(const QLineEdit* edit, const QString& text);
