// SPDX-License-Identifier: MIT
#include "ui/common/keyboard_access.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace
{

// A text whose mnemonic is set with setText.
struct MnemonicText {
    QString text;
    std::function<void(const QString&)> setText;
};

// The letter after a single "&", or none.
QChar mnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toLower();
        ++i;
    }
    return {};
}

// Where a new mnemonic goes: the first free letter that starts a word, else
// the first free letter at all. A window with more fields than letters
// shares one (Alt and the letter then go from one to the next): the text's
// first letter. -1 for a text without letters ("<<").
qsizetype letterAt(const QString& text, const std::set<QChar>& taken)
{
    qsizetype anyFree = -1;
    qsizetype first = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar letter = text.at(i).toLower();
        if (!letter.isLetterOrNumber())
            continue;
        if (first < 0)
            first = i;
        if (taken.count(letter))
            continue;
        const bool startsWord = i == 0 || !text.at(i - 1).isLetterOrNumber();
        if (startsWord)
            return i;
        if (anyFree < 0)
            anyFree = i;
    }
    return anyFree >= 0 ? anyFree : first;
}

// The push buttons first: they choose their letters before the fields do.
std::vector<MnemonicText> mnemonicTexts(QWidget* window)
{
    std::vector<MnemonicText> texts;
    QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    std::stable_partition(buttons.begin(), buttons.end(),
        [](const QAbstractButton* button) { return qobject_cast<const QPushButton*>(button); });
    for (QAbstractButton* button : buttons) {
        if (!button->text().isEmpty())
            texts.push_back({ button->text(), [button](const QString& t) { button->setText(t); } });
    }
    // A label kept hidden only names its control for assistive tools.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() && !label->isHidden() && label->textFormat() != Qt::RichText
            && !label->text().isEmpty())
            texts.push_back({ label->text(), [label](const QString& t) { label->setText(t); } });
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        if (group->isCheckable())
            texts.push_back({ group->title(), [group](const QString& t) { group->setTitle(t); } });
    }
    return texts;
}

void giveMnemonics(QWidget* window)
{
    std::vector<MnemonicText> texts = mnemonicTexts(window);
    std::set<QChar> taken;
    for (const MnemonicText& entry : texts) {
        if (const QChar letter = mnemonicOf(entry.text); !letter.isNull())
            taken.insert(letter);
    }
    for (MnemonicText& entry : texts) {
        if (!mnemonicOf(entry.text).isNull())
            continue;
        const qsizetype at = letterAt(entry.text, taken);
        if (at < 0)
            continue;
        taken.insert(entry.text.at(at).toLower());
        QString marked = entry.text;
        marked.insert(at, QLatin1Char('&'));
        entry.setText(marked);
    }
}

} // namespace

void prepareForKeyboard(QWidget* window)
{
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        view->setTabKeyNavigation(false);
    giveMnemonics(window);
}
