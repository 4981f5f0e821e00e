// SPDX-License-Identifier: MIT
#include "ui/dialogs/user_guide_dialog.h"

#include "files/user_guide.h"
#include "files/whole_file.h"
#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/keyboard_access.h"
#include "ui/dialogs/guide_browser.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

namespace
{

// A page is a few dozen kilobytes; anything far larger is not one.
constexpr qint64 kLargestPage = 4 * 1024 * 1024;
constexpr QSize kGuideSize { 760, 600 };

QString pageText(const QString& path)
{
    const FileBytes page = readFileStart(path, kLargestPage);
    return page.result.ok ? QString::fromUtf8(page.bytes) : QString();
}

} // namespace

UserGuideDialog::UserGuideDialog(const LanguageTexts& texts, const QString& folder, QWidget* parent)
    : QDialog(parent)
    , texts_(texts)
    , folder_(folder)
{
    setObjectName("frmUserGuide");
    setWindowTitle(plainLangText(texts, TextId::UserGuideTitle));
    setModal(false);
    auto* column = new QVBoxLayout(this);

    auto* topRow = new QHBoxLayout;
    auto* contents = new QPushButton(langText(texts, TextId::GuideContents), this);
    contents->setObjectName("cmdGuideContents");
    auto* back = new QPushButton(langText(texts, TextId::GuideBack), this);
    back->setObjectName("cmdGuideBack");
    back->setEnabled(false);
    auto* findLabel = new QLabel(langText(texts, TextId::UserGuideFind), this);
    find_ = new QLineEdit(this);
    find_->setObjectName("txtGuideFind");
    find_->setAccessibleName(plainLangText(texts, TextId::UserGuideFind));
    find_->setClearButtonEnabled(true);
    find_->installEventFilter(this);
    findLabel->setBuddy(find_);
    findResult_ = new QLabel(this);
    findResult_->setObjectName("lblGuideFindResult");
    findResult_->setTextFormat(Qt::PlainText);
    topRow->addWidget(contents);
    topRow->addWidget(back);
    topRow->addSpacing(contents->sizeHint().height());
    topRow->addWidget(findLabel);
    topRow->addWidget(find_, 1);
    topRow->addWidget(findResult_);
    column->addLayout(topRow);

    browser_ = new GuideBrowser(this);
    browser_->setObjectName("txtGuide");
    browser_->setAccessibleName(plainLangText(texts, TextId::UserGuideTitle));
    column->addWidget(browser_, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close
        = buttons->addButton(langText(texts, TextId::Close), QDialogButtonBox::RejectRole);
    close->setObjectName("cmdClose");
    // Return belongs to the find box and the links, never to a button.
    for (QPushButton* button : { contents, back, close })
        button->setAutoDefault(false);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(contents, &QPushButton::clicked, this, [this] { showPage(QString()); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(find_, &QLineEdit::textEdited, findResult_, &QLabel::clear);
    auto* next = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(next, &QShortcut::activated, this, [this] { findFromBox(false); });
    auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    connect(previous, &QShortcut::activated, this, [this] { findFromBox(true); });

    pages_ = readPages();
    const QString contentsPath = folder_ + '/' + kUserGuideContents;
    if (pages_.isEmpty())
        browser_->setPlainText(langText(texts, TextId::UserGuideNotFound) + QLatin1Char('\n')
            + QString::fromStdString(quotedPath(contentsPath)));
    else
        showPage(QString());
    resize(kGuideSize);
    prepareForKeyboard(this);
}

void UserGuideDialog::showPage(const QString& page)
{
    if (pages_.isEmpty())
        return;
    const QString file
        = page.isEmpty() ? QString::fromLatin1(kUserGuideContents) : page.section('#', 0, 0);
    QUrl url = QUrl::fromLocalFile(folder_ + '/' + file);
    if (page.contains('#'))
        url.setFragment(page.section('#', 1));
    browser_->setSource(url);
}

bool UserGuideDialog::findText(const QString& text, bool backward)
{
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags
        = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (browser_->find(text, flags))
        return true;
    // On to the other pages in turn; the last one tried is this page again,
    // from its other end.
    const qsizetype count = pages_.size();
    const qsizetype here = std::max<qsizetype>(0, pages_.indexOf(browser_->source().fileName()));
    for (qsizetype step = 1; step <= count; ++step) {
        const qsizetype index = ((backward ? here - step : here + step) % count + count) % count;
        const QString& page = pages_.at(index);
        if (!pageHolds(page, text))
            continue;
        if (page != browser_->source().fileName())
            showPage(page);
        browser_->moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
        return browser_->find(text, flags);
    }
    return false;
}

bool UserGuideDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == find_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            findFromBox(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            browser_->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void UserGuideDialog::findFromBox(bool backward)
{
    const QString text = find_->text();
    if (text.isEmpty()) {
        find_->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    findResult_->setText(
        findText(text, backward) ? QString() : langText(texts_, TextId::GuideNoMatch).arg(text));
}

QStringList UserGuideDialog::readPages() const
{
    const QString contents = pageText(folder_ + '/' + kUserGuideContents);
    if (contents.isEmpty())
        return {};
    QStringList pages { QString::fromLatin1(kUserGuideContents) };
    QTextDocument document;
    document.setMarkdown(contents);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString link = it.fragment().charFormat().anchorHref().section('#', 0, 0);
            if (link.endsWith(QLatin1String(".md")) && !pages.contains(link))
                pages << link;
        }
    }
    return pages;
}

bool UserGuideDialog::pageHolds(const QString& page, const QString& text) const
{
    QTextDocument document;
    document.setMarkdown(pageText(folder_ + '/' + page));
    return !document.find(text).isNull();
}
