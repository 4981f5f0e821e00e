// SPDX-License-Identifier: MIT
#include "ui/dialogs/progress_dialog.h"

#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/keyboard_access.h"
#include "ui/common/twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace
{

constexpr int kLabelGapTwips = 10;
constexpr int kMinimumBarWidth = 300;

} // namespace

ProgressDialog::ProgressDialog(TransferMode mode, const LanguageTexts& texts, QWidget* parent)
    : QDialog(parent)
    , bar_(new QProgressBar(this))
    , label_(new QLabel(this))
    , percent_(new QLabel(this))
    , cancel_(new QPushButton(this))
{
    setObjectName(QStringLiteral("FrmProgress"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    caption::setTextId(
        this, mode == TransferMode::Write ? TextId::WritingTitle : TextId::ReadingTitle);
    caption::setTextId(label_, TextId::ProgressLabel);
    label_->setObjectName(QStringLiteral("Label1"));
    percent_->setObjectName(QStringLiteral("Label2"));
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar_->setRange(0, 100);
    bar_->setTextVisible(false);
    bar_->setMinimumWidth(kMinimumBarWidth);
    // Wide enough for "100%", so the label does not move as the value grows.
    percent_->setMinimumWidth(percent_->fontMetrics().horizontalAdvance(QStringLiteral("100%")));

    // The label's text ends just left of the percentage.
    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(std::max(1, twipsToPixels(kLabelGapTwips)));
    layout->addWidget(bar_, 0, 0, 1, 2);
    layout->addWidget(label_, 1, 0);
    layout->addWidget(percent_, 1, 1);
    cancel_->setObjectName(QStringLiteral("CommandCancel"));
    caption::setTextId(cancel_, TextId::Cancel);
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &ProgressDialog::reject);
    layout->addWidget(cancel_, 2, 0, 1, 2, Qt::AlignRight);
    layout->setColumnStretch(0, 1);
    loadFormCaptions(this, texts);
    setProgressValue(0);
    prepareForKeyboard(this);
}

void ProgressDialog::setProgressValue(int percent)
{
    const int shown = std::clamp(percent, 0, 100);
    bar_->setValue(shown);
    percent_->setText(QStringLiteral("%1%").arg(shown));
}

int ProgressDialog::progressValue() const
{
    return bar_->value();
}

QString ProgressDialog::percentText() const
{
    return percent_->text();
}

void ProgressDialog::finishTransfer()
{
    finished_ = true;
    accept();
}

void ProgressDialog::reject()
{
    if (finished_) {
        QDialog::reject();
        return;
    }
    emit cancelRequested();
}

void ProgressDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!announced_) {
        announced_ = true;
        // After the window is on screen, so the first answer finds it there.
        QTimer::singleShot(0, this, &ProgressDialog::opened);
    }
}
