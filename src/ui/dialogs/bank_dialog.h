// SPDX-License-Identifier: MIT
#pragma once

#include "model/bank_table.h"

#include <QDialog>
#include <QString>

class Document;
class LanguageTexts;
class QListWidget;

// The channel number an item such as "Channel 12  145.50000  HOME" or
// "Channel L3" names: its second word; 0 when there is none.
int channelNumberOfItem(const QString& item);

// Moves channels in and out of the memory banks. Works on a copy of the bank
// table; OK puts the copy into the document, Cancel drops it.
class BankDialog final : public QDialog
{
    Q_OBJECT
public:
    BankDialog(Document& document, const LanguageTexts& texts, QWidget* parent = nullptr);

    const BankTable& bankEdit() const { return bankEdit_; }
    QListWidget* bankList() const { return banks_; }
    QListWidget* membersList() const { return members_; }
    QListWidget* othersList() const { return others_; }

    // Chooses bank 1-10 and, when it lists the channel, that member.
    void showBankMember(int bank, int channel);

    // "<<" and ">>"
    void moveIntoBank();
    void moveOutOfBank();

private:
    int selectedBank() const; // 1-10, or 0 when none is selected
    void showBank(int row);

    Document& document_;
    BankTable bankEdit_;
    QListWidget* banks_ = nullptr;
    QListWidget* members_ = nullptr;
    QListWidget* others_ = nullptr;
};
