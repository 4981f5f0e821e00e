// SPDX-License-Identifier: MIT
#include "ui/dialogs/report_dialog.h"

#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/keyboard_access.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
constexpr QSize kReportSize { 640, 420 };
} // namespace

ReportDialog::ReportDialog(
    const LanguageTexts& texts, const QString& title, const QString& report, QWidget* parent)
    : QDialog(parent)
    , text_(new QPlainTextEdit(this))
{
    setObjectName("ReportDialog");
    setWindowTitle(title);
    text_->setObjectName("ReportText");
    // The report has no label of its own; assistive tools read it by the title.
    text_->setAccessibleName(title);
    text_->setReadOnly(true);
    // Long lines wrap at the window's edge: a report is read, not scrolled sideways.
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setPlainText(report);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* copy
        = buttons->addButton(langText(texts, TextId::CopyButton), QDialogButtonBox::ActionRole);
    copy->setObjectName("cmdCopy");
    QPushButton* ok = buttons->addButton(langText(texts, TextId::Ok), QDialogButtonBox::AcceptRole);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    connect(copy, &QPushButton::clicked, this,
        [this] { QApplication::clipboard()->setText(text_->toPlainText()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    resize(kReportSize);
    prepareForKeyboard(this);
}

QString ReportDialog::reportText() const
{
    return text_->toPlainText();
}
