// SPDX-License-Identifier: MIT
#include "ui/dialogs/csv_placement_dialog.h"

#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/dialog_helpers.h"
#include "ui/common/keyboard_access.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{
constexpr int kIndent = 20;
} // namespace

CsvPlacementDialog::CsvPlacementDialog(
    const LanguageTexts& texts, int suggestedFirst, bool countsFromZero, QWidget* parent)
    : QDialog(parent)
    , byLocation_(new QRadioButton(langText(texts, TextId::PlaceByLocation)))
    , allChannels_(new QCheckBox(langText(texts, TextId::PlaceAllChannels)))
    , fromFirst_(new QRadioButton(langText(texts, TextId::PlaceFromChannel)))
    , first_(new QSpinBox)
    , wholeList_(new QRadioButton(langText(texts, TextId::ImportWholeList)))
{
    setObjectName("CsvPlacementDialog");
    setWindowTitle(langText(texts, TextId::ChannelListImport));
    byLocation_->setObjectName("optByLocation");
    allChannels_->setObjectName("chkAllChannels");
    auto* numbering = new QLabel(
        langText(texts, countsFromZero ? TextId::LocationsFromZero : TextId::LocationsFromOne));
    numbering->setObjectName("lblNumbering");
    numbering->setWordWrap(true);
    fromFirst_->setObjectName("optFromFirst");
    first_->setObjectName("spinFirst");
    first_->setRange(channel::kFirst, channel::kLastNormal);
    first_->setValue(std::clamp(suggestedFirst, channel::kFirst, channel::kLastNormal));
    byLocation_->setChecked(true);
    first_->setEnabled(false);
    connect(fromFirst_, &QRadioButton::toggled, first_, &QSpinBox::setEnabled);
    connect(byLocation_, &QRadioButton::toggled, allChannels_, &QCheckBox::setEnabled);
    connect(byLocation_, &QRadioButton::toggled, numbering, &QLabel::setEnabled);

    auto* group = new QGroupBox(langText(texts, TextId::PlaceRows));
    auto* fromRow = new QHBoxLayout;
    fromRow->addWidget(fromFirst_);
    fromRow->addWidget(first_);
    fromRow->addStretch();
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(byLocation_);
    auto* locationDetails = new QVBoxLayout;
    locationDetails->setContentsMargins(kIndent, 0, 0, 0);
    locationDetails->addWidget(numbering);
    locationDetails->addWidget(allChannels_);
    groupLayout->addLayout(locationDetails);
    groupLayout->addLayout(fromRow);

    // Nothing outside the list's channel numbers changes unless asked for.
    auto* intoNumbers = new QRadioButton(langText(texts, TextId::ImportIntoNumbers));
    intoNumbers->setObjectName("optIntoNumbers");
    intoNumbers->setChecked(true);
    wholeList_->setObjectName("optWholeList");
    auto* others = new QGroupBox(langText(texts, TextId::ImportOtherChannels));
    auto* othersLayout = new QVBoxLayout(others);
    for (const auto& [choice, detailId] :
        { std::pair { intoNumbers, TextId::ImportIntoNumbersDetail },
            { wholeList_, TextId::ImportWholeListDetail } }) {
        auto* detail = new QLabel(langText(texts, detailId));
        detail->setWordWrap(true);
        detail->setContentsMargins(kIndent, 0, 0, 0);
        choice->setAccessibleDescription(detail->text());
        othersLayout->addWidget(choice);
        othersLayout->addWidget(detail);
    }

    QDialogButtonBox* buttons = makeOkCancelButtons(this, texts);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(others);
    layout->addWidget(buttons);
    prepareForKeyboard(this);
}

CsvImportOptions CsvPlacementDialog::options() const
{
    CsvImportOptions options;
    if (fromFirst_->isChecked()) {
        options.placement = CsvPlacement::FromFirst;
        options.firstChannel = first_->value();
    } else {
        options.allChannels = allChannels_->isChecked();
    }
    options.others = wholeList_->isChecked() ? CsvOtherChannels::Emptied : CsvOtherChannels::Kept;
    return options;
}
