// SPDX-License-Identifier: MIT
#include "ui/dialogs/user_guide_dialog.h"

#include "files/user_guide.h"
#include "files/whole_file.h"
#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/keyboard_access.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace
{

// The README is a few dozen kilobytes; anything far larger is not it.
constexpr qint64 kLargestGuide = 4 * 1024 * 1024;

} // namespace

UserGuideDialog::UserGuideDialog(
    const LanguageTexts& texts, const QString& readmePath, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("frmUserGuide");
    setWindowTitle(plainLangText(texts, TextId::UserGuideTitle));
    setModal(false);
    auto* column = new QVBoxLayout(this);

    auto* findRow = new QHBoxLayout;
    auto* findLabel = new QLabel(langText(texts, TextId::UserGuideFind), this);
    find_ = new QLineEdit(this);
    find_->setObjectName("txtGuideFind");
    find_->setAccessibleName(plainLangText(texts, TextId::UserGuideFind));
    find_->setClearButtonEnabled(true);
    findLabel->setBuddy(find_);
    findRow->addWidget(findLabel);
    findRow->addWidget(find_, 1);
    column->addLayout(findRow);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName("txtGuide");
    browser_->setAccessibleName(plainLangText(texts, TextId::UserGuideTitle));
    browser_->setOpenExternalLinks(true);
    column->addWidget(browser_, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(find_, &QLineEdit::returnPressed, this, [this] { findText(find_->text()); });

    const FileBytes readme = readFileStart(readmePath, kLargestGuide);
    if (readme.result.ok) {
        browser_->setSearchPaths({ QFileInfo(readmePath).absolutePath() });
        browser_->setMarkdown(
            QString::fromStdString(userGuideMarkdown(readme.bytes.toStdString())));
    } else {
        browser_->setPlainText(langText(texts, TextId::UserGuideNotFound) + QLatin1Char('\n')
            + QString::fromStdString(quotedPath(readmePath)));
    }
    resize(720, 560);
    prepareForKeyboard(this);
}

bool UserGuideDialog::findText(const QString& text)
{
    if (text.isEmpty())
        return false;
    if (browser_->find(text))
        return true;
    browser_->moveCursor(QTextCursor::Start);
    return browser_->find(text);
}
