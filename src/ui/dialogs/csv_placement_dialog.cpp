// SPDX-License-Identifier: MIT
#include "ui/dialogs/csv_placement_dialog.h"

#include "ui/common/caption_loader.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{
constexpr int kTitleTextId = 10107;
constexpr int kPlaceTextId = 10110;
constexpr int kByLocationTextId = 10111;
constexpr int kFromFirstTextId = 10112;
constexpr int kOkTextId = 101;
constexpr int kCancelTextId = 102;
} // namespace

CsvPlacementDialog::CsvPlacementDialog(
    const LanguageTexts& texts, int suggestedFirst, QWidget* parent)
    : QDialog(parent)
    , byLocation_(new QRadioButton(langText(texts, kByLocationTextId)))
    , fromFirst_(new QRadioButton(langText(texts, kFromFirstTextId)))
    , first_(new QSpinBox)
{
    setObjectName("CsvPlacementDialog");
    setWindowTitle(langText(texts, kTitleTextId));
    byLocation_->setObjectName("optByLocation");
    fromFirst_->setObjectName("optFromFirst");
    first_->setObjectName("spinFirst");
    first_->setRange(channel::kFirst, channel::kLastNormal);
    first_->setValue(std::clamp(suggestedFirst, channel::kFirst, channel::kLastNormal));
    byLocation_->setChecked(true);
    first_->setEnabled(false);
    connect(fromFirst_, &QRadioButton::toggled, first_, &QSpinBox::setEnabled);

    auto* group = new QGroupBox(langText(texts, kPlaceTextId));
    auto* fromRow = new QHBoxLayout;
    fromRow->addWidget(fromFirst_);
    fromRow->addWidget(first_);
    fromRow->addStretch();
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(byLocation_);
    groupLayout->addLayout(fromRow);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(langText(texts, kOkTextId), QDialogButtonBox::AcceptRole)
        ->setObjectName("cmdOK");
    buttons->addButton(langText(texts, kCancelTextId), QDialogButtonBox::RejectRole)
        ->setObjectName("cmdCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

CsvImportOptions CsvPlacementDialog::options() const
{
    CsvImportOptions options;
    if (fromFirst_->isChecked()) {
        options.placement = CsvPlacement::FromFirst;
        options.firstChannel = first_->value();
    }
    return options;
}
