// SPDX-License-Identifier: MIT
#include "ui/dialogs/sort_dialog.h"

#include "model/text_ids.h"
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
QRadioButton* radioOption(const LanguageTexts& texts, int textId, const char* name)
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
    , byFrequency_(radioOption(texts, TextId::SortByFrequency, "optByFrequency"))
    , byName_(radioOption(texts, TextId::SortByName, "optByName"))
    , byLabel_(radioOption(texts, TextId::SortByLabel, "optByLabel"))
    , ascending_(radioOption(texts, TextId::Ascending, "optAscending"))
    , descending_(radioOption(texts, TextId::Descending, "optDescending"))
    , selected_(radioOption(texts, TextId::SortSelected, "optSelected"))
    , all_(radioOption(texts, TextId::SortAllMemory, "optAll"))
    , closeGaps_(new QCheckBox(langText(texts, TextId::SortCloseGaps)))
{
    setObjectName("SortDialog");
    setWindowTitle(langText(texts, TextId::SortTitle));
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
    layout->addWidget(group(texts, TextId::SortBy, { byFrequency_, byName_, byLabel_ }));
    layout->addWidget(group(texts, TextId::SortOrder, { ascending_, descending_ }));
    layout->addWidget(group(texts, TextId::SortRows, { selected_, all_ }));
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
