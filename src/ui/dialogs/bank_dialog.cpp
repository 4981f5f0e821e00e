// SPDX-License-Identifier: MIT
#include "ui/dialogs/bank_dialog.h"

#include "model/channel_label.h"
#include "model/document.h"
#include "model/fixed_text.h"
#include "model/number_text.h"
#include "model/text_ids.h"
#include "ui/common/accessible_names.h"
#include "ui/common/caption_loader.h"
#include "ui/common/dialog_helpers.h"
#include "ui/common/keyboard_access.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// "Channel 12  145.50000  HOME": the label, receive frequency and name the
// grid shows for the channel, so a member can be told without the grid.
QString itemOfChannel(const Document& document, int channelNumber)
{
    // A channel that is not in use yields only "Channel <label>". A bank slot can hold such a
    // channel, and it is still listed.
    QString item = QStringLiteral("Channel ") + QString::fromStdString(channelLabel(channelNumber));
    const std::optional<int> position = document.channels.find(channelNumber);
    if (!position)
        return item;
    const FreData& record = document.channels.at(*position);
    item += QStringLiteral("  ") + QString::fromStdString(frequencyText(record.FreRx));
    // The cleaned name is cut to channel::kNameLength characters. An empty name adds no trailing
    // gap.
    const std::string name = cleanText(record.Name).substr(0, channel::kNameLength);
    if (!name.empty())
        item += QStringLiteral("  ") + QString::fromStdString(name);
    return item;
}

// Ascending channel order; PMS labels come after channel 200 because their
// numbers do (L1 = 201 .. U10 = 220).
void sortByChannel(QListWidget* list)
{
    // The list is rebuilt from its texts and the old current item is found again by its text.
    // stable_sort keeps items whose numbers are equal, such as unreadable ones that give 0, in
    // their earlier order.
    const QString current = list->currentItem() ? list->currentItem()->text() : QString();
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    std::stable_sort(items.begin(), items.end(), [](const QString& a, const QString& b) {
        return channelNumberOfItem(a) < channelNumberOfItem(b);
    });
    list->clear();
    list->addItems(items);
    if (!current.isEmpty())
        list->setCurrentRow(static_cast<int>(items.indexOf(current)));
}

// Takes the current item out of `from` and keeps a neighbour selected, so
// pressing the button again moves the next channel.
QString takeCurrent(QListWidget* from)
{
    const int row = from->currentRow();
    // Callers check that a current item exists first. The neighbour is min(row, count-1): taking
    // row 4 of 5 leaves 4 items and selects row 3.
    QListWidgetItem* item = from->takeItem(row);
    const QString text = item->text();
    delete item;
    if (from->count() > 0)
        from->setCurrentRow(std::min(row, from->count() - 1));
    return text;
}

QListWidget* addLabelledList(QGridLayout* grid, int column, const char* caption, const char* name)
{
    auto* list = new QListWidget;
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* label = new QLabel(QString::fromLatin1(caption));
    // The caption is the list's buddy, which ties the label to the list.
    label->setBuddy(list);
    // The caption goes in grid row 0 and the list in row 1. The callers use columns 0, 1 and 3,
    // which leaves column 2 for the arrow buttons.
    grid->addWidget(label, 0, column);
    grid->addWidget(list, 1, column);
    return list;
}

} // namespace

int channelNumberOfItem(const QString& item)
{
    // section takes the second space-separated word: "Channel 12  145.50000  HOME" gives "12". The
    // double spaces after it only add empty sections further on.
    const QString label = item.section(QLatin1Char(' '), 1, 1);
    if (label.isEmpty())
        return 0;
    return channelNumberOfLabel(toModelText(label));
}

BankDialog::BankDialog(Document& document, const LanguageTexts& texts, QWidget* parent)
    : QDialog(parent)
    , document_(document)
    , bankEdit_(document.head.banks)
{
    setObjectName(QStringLiteral("FrmBank"));
    setWindowTitle(QStringLiteral("Bank Channel"));

    auto* grid = new QGridLayout;
    banks_ = addLabelledList(grid, 0, "Bank:", "List1");
    members_ = addLabelledList(grid, 1, "Channel In Bank:", "List2");
    others_ = addLabelledList(grid, 3, "Other Channel:", "List3");
    // A bank list row is always its bank number minus one. selectedBank and showBankMember rely on
    // that.
    for (int bank = 1; bank <= BankTable::kBankCount; ++bank)
        banks_->addItem(QStringLiteral("Bank %1").arg(bank));
    // Fixed to the widest "Bank n" text, plus both frame edges and 24 pixels of room.
    banks_->setFixedWidth(banks_->sizeHintForColumn(0) + 2 * banks_->frameWidth() + 24);

    auto* intoBank = new QPushButton(QStringLiteral("<<"));
    intoBank->setObjectName(QStringLiteral("CommandL"));
    auto* outOfBank = new QPushButton(QStringLiteral(">>"));
    outOfBank->setObjectName(QStringLiteral("CommandR"));
    // The arrows say nothing read out: their names and tips say what they do.
    for (const auto& [button, textId] : { std::pair { intoBank, TextId::AddToBank },
             std::pair { outOfBank, TextId::RemoveFromBank } }) {
        button->setAccessibleName(plainLangText(texts, textId));
        button->setToolTip(plainLangText(texts, textId));
    }
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(intoBank);
    moves->addWidget(outOfBank);
    moves->addStretch();
    grid->addLayout(moves, 1, 2);

    auto* okButton = new QPushButton(langText(texts, TextId::Ok));
    okButton->setObjectName(QStringLiteral("CommandOK"));
    auto* cancelButton = new QPushButton(langText(texts, TextId::Cancel));
    cancelButton->setObjectName(QStringLiteral("CommandCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    // Enter on a focused button presses that button; anywhere else it means OK.
    okButton->setDefault(true);
    // Tab follows the screen from left to right: the move buttons stand
    // between the two channel lists.
    QWidget* const order[]
        = { banks_, members_, intoBank, outOfBank, others_, okButton, cancelButton };
    // Chains each control to the next in the array.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    nameControlsForAssistiveTools(this);
    prepareForKeyboard(this);

    // The two channel lists stay empty until a bank row becomes current, for example through
    // showBankMember.
    connect(banks_, &QListWidget::currentRowChanged, this, &BankDialog::showBank);
    connect(intoBank, &QPushButton::clicked, this, &BankDialog::moveIntoBank);
    connect(outOfBank, &QPushButton::clicked, this, &BankDialog::moveOutOfBank);
    connect(others_, &QListWidget::itemDoubleClicked, this, &BankDialog::moveIntoBank);
    connect(members_, &QListWidget::itemDoubleClicked, this, &BankDialog::moveOutOfBank);
    // OK is the only place the edited table reaches the document. Cancel drops bankEdit_ and
    // leaves the document as it was.
    connect(okButton, &QPushButton::clicked, this, [this] {
        document_.head.banks = bankEdit_;
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, &BankDialog::reject);
}

void BankDialog::showBankMember(int bank, int channel)
{
    // A bank outside 1..count is ignored. Setting the row runs showBank, so the member list is
    // filled before it is searched.
    if (bank < 1 || bank > banks_->count())
        return;
    banks_->setCurrentRow(bank - 1);
    for (int row = 0; row < members_->count(); ++row) {
        if (channelNumberOfItem(members_->item(row)->text()) == channel) {
            members_->setCurrentRow(row);
            members_->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // When the channel is not a member, focus goes to the bank list instead.
    banks_->setFocus(Qt::OtherFocusReason);
}

int BankDialog::selectedBank() const
{
    const int row = banks_->currentRow();
    return row >= 0 ? row + 1 : 0;
}

void BankDialog::showBank(int row)
{
    members_->clear();
    others_->clear();
    if (row < 0)
        return;
    const int bank = row + 1;
    // Every slot that holds a number above 0 is a member, whether or not that channel is in use.
    for (int slot = 1; slot <= BankTable::kSlotCount; ++slot) {
        if (const int member = bankEdit_.at(slot, bank); member > 0)
            members_->addItem(itemOfChannel(document_, member));
    }
    // Other channels are the in-use ones from channel::kFirst to BankTable::kLastMemberChannel
    // that this bank does not hold yet.
    for (const FreData& record : document_.channels.inUse()) {
        if (record.ChNo >= channel::kFirst && record.ChNo <= BankTable::kLastMemberChannel
            && !bankEdit_.contains(record.ChNo, bank))
            others_->addItem(itemOfChannel(document_, record.ChNo));
    }
    sortByChannel(members_);
    sortByChannel(others_);
}

void BankDialog::moveIntoBank()
{
    const int bank = selectedBank();
    // The member list has one item per filled slot, so a count of kSlotCount means the bank is
    // full. The channel goes into the first slot below 1.
    if (bank == 0 || !others_->currentItem() || members_->count() >= BankTable::kSlotCount)
        return;
    const int number = channelNumberOfItem(others_->currentItem()->text());
    for (int slot = 1; slot <= BankTable::kSlotCount; ++slot) {
        if (bankEdit_.at(slot, bank) < 1) {
            bankEdit_.set(slot, bank, static_cast<int16_t>(number));
            break;
        }
    }
    // The item moves by its text. Its number is parsed again from that text whenever it is needed.
    const QString item = takeCurrent(others_);
    members_->addItem(item);
    // The new item is made current before sorting, so the sort keeps it selected wherever it
    // lands.
    members_->setCurrentRow(members_->count() - 1);
    sortByChannel(members_);
}

void BankDialog::moveOutOfBank()
{
    const int bank = selectedBank();
    if (bank == 0 || !members_->currentItem())
        return;
    const int number = channelNumberOfItem(members_->currentItem()->text());
    // slotOf gives 0 when the bank does not hold the number. The list item moves across either
    // way.
    if (const int slot = bankEdit_.slotOf(number, bank); slot > 0)
        bankEdit_.set(slot, bank, 0);
    const QString item = takeCurrent(members_);
    others_->addItem(item);
    others_->setCurrentRow(others_->count() - 1);
    sortByChannel(others_);
}
