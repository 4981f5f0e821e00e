// SPDX-License-Identifier: MIT
#include "ui/dialogs/sort_dialog.h"

#include "ui/common/caption_loader.h"
#include "ui/common/dialog_helpers.h"
#include "ui/common/keyboard_access.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace
{
constexpr int kTitleTextId = 10565;
constexpr int kKeyGroupTextId = 10566;
constexpr int kFrequencyTextId = 10567;
constexpr int kNameTextId = 10568;
constexpr int kLabelTextId = 10569;
constexpr int kOrderGroupTextId = 10570;
constexpr int kAscendingTextId = 10571;
constexpr int kDescendingTextId = 10572;
constexpr int kRowsGroupTextId = 10573;
constexpr int kSelectedTextId = 10574;
constexpr int kAllTextId = 10575;
constexpr int kCloseGapsTextId = 10576;

QRadioButton* option(const LanguageTexts& texts, int textId, const char* name)
{
    auto* button = new QRadioButton(langText(texts, textId));
    button->setObjectName(name);
    return button;
}

QGroupBox* group(
    const LanguageTexts& texts, int textId, std::initializer_list<QRadioButton*> buttons)
{
    auto* box = new QGroupBox(langText(texts, textId));
    auto* layout = new QVBoxLayout(box);
    for (QRadioButton* button : buttons)
        layout->addWidget(button);
    return box;
}

} // namespace

SortDialog::SortDialog(const LanguageTexts& texts, int selectedCount, QWidget* parent)
    : QDialog(parent)
    , byFrequency_(option(texts, kFrequencyTextId, "optByFrequency"))
    , byName_(option(texts, kNameTextId, "optByName"))
    , byLabel_(option(texts, kLabelTextId, "optByLabel"))
    , ascending_(option(texts, kAscendingTextId, "optAscending"))
    , descending_(option(texts, kDescendingTextId, "optDescending"))
    , selected_(option(texts, kSelectedTextId, "optSelected"))
    , all_(option(texts, kAllTextId, "optAll"))
    , closeGaps_(new QCheckBox(langText(texts, kCloseGapsTextId)))
{
    setObjectName("SortDialog");
    setWindowTitle(langText(texts, kTitleTextId));
    selected_->setText(selected_->text().arg(selectedCount));
    closeGaps_->setObjectName("chkCloseGaps");
    byFrequency_->setChecked(true);
    ascending_->setChecked(true);
    // One selected row is only where the cursor stands: sorting it alone does nothing.
    const bool fewSelected = selectedCount < 2;
    selected_->setEnabled(!fewSelected);
    (fewSelected ? all_ : selected_)->setChecked(true);

    // The options first: Tab runs through them in the order they stand, and
    // the dialog opens on the first.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group(texts, kKeyGroupTextId, { byFrequency_, byName_, byLabel_ }));
    layout->addWidget(group(texts, kOrderGroupTextId, { ascending_, descending_ }));
    layout->addWidget(group(texts, kRowsGroupTextId, { selected_, all_ }));
    layout->addWidget(closeGaps_);
    layout->addWidget(makeOkCancelButtons(this, texts));
    byFrequency_->setFocus();
    prepareForKeyboard(this);
}

SortRule SortDialog::rule() const
{
    SortRule rule;
    rule.key = byName_->isChecked() ? SortKey::Name
        : byLabel_->isChecked()     ? SortKey::Label
                                    : SortKey::Frequency;
    rule.descending = descending_->isChecked();
    rule.closeGaps = closeGaps_->isChecked();
    return rule;
}

bool SortDialog::selectedOnly() const
{
    return selected_->isChecked();
}
