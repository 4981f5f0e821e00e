// SPDX-License-Identifier: MIT
#include "ui/dialogs/set_column_dialog.h"

#include "model/channel_columns.h"
#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/dialog_helpers.h"
#include "ui/common/keyboard_access.h"
#include "ui/common/text_filter.h"
#include "ui/grid/cell_editors.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

SetColumnDialog::SetColumnDialog(const LanguageTexts& texts, ChannelField field,
    const ItemList* items, const QString& current, int count, const QString& label, QWidget* parent)
    : QDialog(parent)
    , field_(field)
{
    setObjectName("SetColumnDialog");
    const QString column = plainLangText(texts, channelColumn(field).headerTextId);
    setWindowTitle(count == 1
            ? plainLangText(texts, TextId::SetDialogTitleOne).arg(column, label)
            : plainLangText(texts, TextId::SetDialogTitle).arg(column).arg(count));

    auto* caption = new QLabel(langText(texts, TextId::SetDialogValue));
    caption->setObjectName("lblValue");
    QWidget* control = nullptr;
    if (items) {
        list_ = makeDropDownList(*items, this);
        list_->setObjectName("cboValue");
        list_->setCurrentIndex(
            std::max(0, list_->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive)));
        control = list_;
    } else {
        text_ = new QLineEdit(this);
        text_->setObjectName("txtValue");
        attachTextFilter(text_, cellTextRule(field));
        text_->setText(current);
        text_->selectAll();
        control = text_;
    }
    caption->setBuddy(control);
    control->setAccessibleName(column);

    auto* form = new QFormLayout;
    form->addRow(caption, control);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(makeOkCancelButtons(this, texts));
    control->setFocus();
    prepareForKeyboard(this);
}

ColumnValue SetColumnDialog::value() const
{
    if (list_)
        return ColumnValue::ofChoice(field_, list_->currentIndex());
    return ColumnValue::ofText(field_, toModelText(text_->text()));
}
