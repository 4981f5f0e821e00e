// SPDX-License-Identifier: MIT
#include "ui/dialogs/dtmf_dialog.h"

#include "model/fixed_text.h"
#include "model/option_controls.h"
#include "model/text_ids.h"
#include "ui/common/accessible_names.h"
#include "ui/common/caption_loader.h"
#include "ui/common/dialog_helpers.h"
#include "ui/common/filtered_line_edit.h"
#include "ui/common/keyboard_access.h"
#include "ui/grid/named_cell_item.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

constexpr int kNumberColumnTwips = 500;
constexpr int kMemoryColumnTwips = 2500;

QComboBox* addLabelledList(
    QVBoxLayout* column, const char* caption, const ItemList& items, const char* name)
{
    QComboBox* combo = makeDropDownList(items);
    combo->setObjectName(QString::fromLatin1(name));
    auto* label = new QLabel(QString::fromLatin1(caption));
    label->setBuddy(combo);
    column->addWidget(label);
    column->addWidget(combo);
    return combo;
}

// A full memory of the widest characters fits the column, both as the
// cell shows it and in the editor laid over the cell.
int memoryColumnWidth(const QTableWidget* grid, const FilteredLineEdit* editor)
{
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.font = grid->font();
    option.fontMetrics = grid->fontMetrics();
    option.text = widestAdmittedText(editor->rule(), grid->fontMetrics());
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignCenter;
    const int cell
        = grid->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), grid).width()
        + (grid->showGrid() ? 1 : 0);
    return std::max(cell, editor->minimumWidth());
}

} // namespace

DtmfDialog::DtmfDialog(OptionData& optionEdit, const LanguageTexts& texts, QWidget* parent)
    : QDialog(parent)
    , optionEdit_(optionEdit)
    , own_(optionEdit)
{
    setObjectName(QStringLiteral("FrmDtmf"));
    setWindowTitle(QStringLiteral("DTMF"));

    grid_ = new QTableWidget(option::kDtmfMemoryCount, 1);
    grid_->setObjectName(QStringLiteral("MSFlexGrid1"));
    grid_->setHorizontalHeaderLabels({ QStringLiteral("DTMF") });
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setFixedWidth(twipsToPixels(this, kNumberColumnTwips));
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    editor_ = new FilteredLineEdit(dtmfChar, option::kDtmfMemoryLength, grid_->viewport());
    editor_->setObjectName(QStringLiteral("Text1"));
    editor_->setAlignment(Qt::AlignCenter);
    editor_->hide();
    connect(editor_, &FilteredLineEdit::focusLeft, this, &DtmfDialog::closeEditor);
    grid_->setColumnWidth(
        0, std::max(twipsToPixels(this, kMemoryColumnTwips), memoryColumnWidth(grid_, editor_)));
    QStringList rowLabels;
    for (int row = 0; row < option::kDtmfMemoryCount; ++row) {
        rowLabels << QString::number(row + 1);
        auto* item = new NamedCellItem(
            fromModelText(cleanText(own_.DtmfMem.at(static_cast<std::size_t>(row)))));
        item->setTextAlignment(Qt::AlignCenter);
        grid_->setItem(row, 0, item);
    }
    grid_->setVerticalHeaderLabels(rowLabels);
    const int frame = 2 * grid_->frameWidth();
    grid_->setFixedSize(grid_->verticalHeader()->width() + grid_->columnWidth(0) + frame,
        grid_->horizontalHeader()->sizeHint().height() + grid_->verticalHeader()->length() + frame);
    grid_->installEventFilter(this);
    connect(
        grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openEditor(row); });

    auto* side = new QVBoxLayout;
    mode_ = addLabelledList(side, "DTMF Mode", dtmfModeItems(), "Combo1_2");
    delay_ = addLabelledList(side, "DTMF Delay", dtmfDelayItems(), "Combo1_0");
    speed_ = addLabelledList(side, "DTMF Speed", dtmfSpeedItems(), "Combo1_1");
    showPosition(delay_, own_.DtmfDelay);
    showPosition(speed_, own_.DtmfSpeed);
    showPosition(mode_, own_.DtmfMode);
    side->addStretch();
    auto* okButton = new QPushButton(langText(texts, TextId::Ok));
    okButton->setObjectName(QStringLiteral("CommandOK"));
    auto* cancelButton = new QPushButton(langText(texts, TextId::Cancel));
    cancelButton->setObjectName(QStringLiteral("CommandCancel"));
    // Enter in a list means OK; in the grid it opens the memory, in the
    // editor it moves on (see eventFilter), on a focused button it presses it.
    okButton->setDefault(true);
    for (QPushButton* button : { okButton, cancelButton }) {
        button->setAutoDefault(false);
        button->installEventFilter(this);
    }
    connect(okButton, &QPushButton::clicked, this, &DtmfDialog::commit);
    connect(cancelButton, &QPushButton::clicked, this, &DtmfDialog::reject);
    side->addWidget(okButton);
    side->addWidget(cancelButton);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(side);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    nameControlsForAssistiveTools(this);
    prepareForKeyboard(this);
}

DtmfDialog::~DtmfDialog()
{
    // The editor may lose the focus while the children are torn down; this
    // object is gone by then.
    disconnect(editor_, nullptr, this, nullptr);
}

void DtmfDialog::openEditor(int row)
{
    if (row < 0 || row >= option::kDtmfMemoryCount)
        return;
    editRow_ = row;
    QTableWidgetItem* cell = grid_->item(row, 0);
    grid_->setCurrentItem(cell);
    editor_->setGeometry(grid_->visualItemRect(cell));
    editor_->setText(cell->text());
    editor_->show();
    editor_->setFocus(Qt::OtherFocusReason);
    if (!editor_->text().isEmpty())
        editor_->selectAll();
}

void DtmfDialog::closeEditor()
{
    if (editor_->isHidden() || editRow_ < 0)
        return;
    const QString typed = editor_->text();
    own_.DtmfMem.at(static_cast<std::size_t>(editRow_))
        = padded(toModelText(typed), option::kDtmfMemoryLength);
    grid_->item(editRow_, 0)->setText(typed);
    editor_->hide();
}

void DtmfDialog::commit()
{
    closeEditor();
    own_.DtmfDelay = static_cast<int16_t>(delay_->currentIndex());
    own_.DtmfSpeed = static_cast<int16_t>(speed_->currentIndex());
    own_.DtmfMode = static_cast<int16_t>(mode_->currentIndex());
    optionEdit_ = own_;
    accept();
}

bool DtmfDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* button = qobject_cast<QPushButton*>(watched);
        button && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            button->click();
            return true;
        }
    }
    // F2 and Enter open the memory under the cursor, as a double click does;
    // a typed character opens it holding that character, as in the channel grid.
    if (watched == grid_ && event->type() == QEvent::KeyPress && grid_->currentRow() >= 0) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        if (key == Qt::Key_F2 || key == Qt::Key_Return || key == Qt::Key_Enter) {
            openEditor(grid_->currentRow());
            return true;
        }
        const QString typed = keyEvent->text();
        const bool plain
            = (keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            == 0;
        if (plain && typed.size() == 1 && typed.front().isPrint()) {
            openEditor(grid_->currentRow());
            editor_->clear();
            // The character takes the way of a key pressed in the editor, through its filter.
            QKeyEvent inEditor(QEvent::KeyPress, 0, Qt::NoModifier, typed);
            QCoreApplication::sendEvent(editor_, &inEditor);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
