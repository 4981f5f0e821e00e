// SPDX-License-Identifier: MIT
#include "ui/common/text_filter.h"

#include "codec/text_codec.h"
#include "files/latin_fold.h"
#include "model/fre_data.h"

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace
{

constexpr char16_t kFirstPrintable = 32;
constexpr char16_t kLastPrintable = 126;
// Room the line edit itself gives; the rule sets the real limit.
constexpr int kLineEditRoom = 32767;
// QLineEdit keeps this many pixels free on either side of its text.
constexpr int kLineEditTextMargin = 2;
constexpr int kCursorWidth = 1;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

char toCapital(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::optional<char> admitOne(const TextRule& rule, QChar typed)
{
    const char16_t code = typed.unicode();
    if (code < kFirstPrintable || code > kLastPrintable)
        return std::nullopt;
    return rule.admit(static_cast<char>(code));
}

// Text that stands for an insertion rather than a control key (Backspace and
// the like carry control characters as their text).
bool insertsText(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
        [](QChar c) { return c.unicode() >= kFirstPrintable && c.unicode() != 127; });
}

// The characters of `inserted` the rule admits, within `room`; `onceTaken`
// says whether the rule's once-only character already stands in the text.
QString admitInserted(const TextRule& rule, const QString& inserted, qsizetype room, bool onceTaken)
{
    QString admitted;
    for (const QChar typed : rule.fold ? rule.fold(inserted) : inserted) {
        const std::optional<char> character = admitOne(rule, typed);
        if (!character || admitted.size() >= room)
            continue;
        if (*character == rule.once && rule.once != 0) {
            if (onceTaken)
                continue;
            onceTaken = true;
        }
        admitted += QLatin1Char(*character);
    }
    return admitted;
}

// A key held with Ctrl (Ctrl+C, Ctrl+V, ...) is a command even where it
// carries its letter as text; Ctrl with Alt is AltGr on some keyboards.
bool isCommandKey(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers held = key->modifiers();
    return (held & Qt::ControlModifier) && !(held & Qt::AltModifier);
}

} // namespace

QString typedText(const TextRule& rule, const QString& text)
{
    return admitInserted(rule, text, rule.maxLength, false);
}

std::optional<char> frequencyChar(char typed)
{
    if (isDigit(typed) || typed == '.')
        return typed;
    if (typed == ',')
        return '.';
    return std::nullopt;
}

std::optional<char> nameChar(char typed)
{
    if (isNameByte(static_cast<uint8_t>(typed)))
        return typed;
    return std::nullopt;
}

TextRule channelNameRule()
{
    const TextFold fold = [](const QString& arriving) {
        return QString::fromStdString(foldedLatin(arriving.toStdString()));
    };
    return { nameChar, channel::kNameLength, 0, fold };
}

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

TextFilter::TextFilter(const TextRule& rule, QLineEdit* edit)
    : QValidator(edit)
    , rule_(rule)
{
}

QString TextFilter::admitted(const QString& text) const
{
    return typedText(rule_, text);
}

QValidator::State TextFilter::validate(QString& input, int& pos) const
{
    // The change is what lies between the part both texts begin with and
    // the part both end with; only that part is filtered.
    const QString& before = accepted_;
    const qsizetype shorter = std::min(before.size(), input.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == input.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head
        && before.at(before.size() - 1 - tail) == input.at(input.size() - 1 - tail))
        ++tail;
    const QString inserted = input.mid(head, input.size() - head - tail);
    const bool removed = before.size() > head + tail;

    const QString kept = input.left(head) + input.right(tail);
    const bool onceTaken = rule_.once != 0 && kept.contains(QLatin1Char(rule_.once));
    const qsizetype room = std::max<qsizetype>(0, rule_.maxLength - kept.size());
    const QString admitted = admitInserted(rule_, inserted, room, onceTaken);

    if (!inserted.isEmpty() && admitted.isEmpty() && removed) {
        // Nothing of what arrived is admitted: what it replaced stays.
        input = before;
        pos = static_cast<int>(head);
    } else if (admitted != inserted) {
        input = input.left(head) + admitted + input.right(tail);
        pos = static_cast<int>(head + admitted.size());
    }
    accepted_ = input;
    return Acceptable;
}

bool TextFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Keys and commits of which nothing is admitted are dropped before the
    // line edit sees them, so they do not even replace the selection.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!isCommandKey(key) && insertsText(key->text()) && admitted(key->text()).isEmpty())
            return true;
    } else if (event->type() == QEvent::InputMethod) {
        auto* input = static_cast<QInputMethodEvent*>(event);
        const QString commit = input->commitString();
        if (!commit.isEmpty() && admitted(commit).isEmpty())
            input->setCommitString(
                QString(), input->replacementStart(), input->replacementLength());
    }
    return QValidator::eventFilter(watched, event);
}

TextFilter* attachTextFilter(QLineEdit* edit, const TextRule& rule)
{
    auto* filter = new TextFilter(rule, edit);
    edit->setMaxLength(kLineEditRoom);
    edit->setValidator(filter);
    edit->installEventFilter(filter);
    const QString text = edit->text();
    edit->clear();
    edit->setText(text);
    return filter;
}

QString widestAdmittedText(const TextRule& rule, const QFontMetrics& metrics)
{
    QChar widest;
    for (char16_t code = kFirstPrintable; code <= kLastPrintable; ++code) {
        const std::optional<char> character = admitOne(rule, QChar(code));
        if (!character || *character == rule.once)
            continue;
        const QChar candidate = QLatin1Char(*character);
        if (widest.isNull()
            || metrics.horizontalAdvance(candidate) > metrics.horizontalAdvance(widest))
            widest = candidate;
    }
    return QString(rule.maxLength, widest);
}

int lineEditWidthFor(const QLineEdit* edit, const QString& text)
{
    const QFontMetrics metrics(edit->font());
    const QMargins margins = edit->textMargins();
    const int contents = metrics.horizontalAdvance(text) + 2 * kLineEditTextMargin + kCursorWidth
        + margins.left() + margins.right();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
        ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
        : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    return edit->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(contents, metrics.height()), edit)
        .width();
}
