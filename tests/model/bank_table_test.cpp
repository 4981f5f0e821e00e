// SPDX-License-Identifier: MIT
#include "model/bank_table.h"

#include <gtest/gtest.h>

namespace
{

TEST(BankTable, AddKeepsInsertionOrderAndFillsFreedSlotsFirst)
{
    BankTable banks;
    banks.add(5, 1);
    banks.add(3, 1);
    EXPECT_EQ(banks.at(1, 1), 5);
    EXPECT_EQ(banks.at(2, 1), 3);
    banks.add(5, 1); // already a member
    EXPECT_EQ(banks.memberCount(1), 2);

    banks.setMembership(5, 1, false);
    EXPECT_EQ(banks.at(1, 1), 0);
    banks.add(9, 1);
    EXPECT_EQ(banks.at(1, 1), 9);
}

TEST(BankTable, ListTextAndRemoval)
{
    BankTable banks;
    banks.add(7, 10);
    banks.add(7, 2);
    EXPECT_EQ(banks.bankListText(7), "2,10");
    EXPECT_EQ(banks.bankListText(8), "");
    banks.add(221, 1);
    EXPECT_EQ(banks.bankListText(221), "");
    EXPECT_EQ(banks.memberCount(1), 0);

    banks.removeEverywhere(7);
    EXPECT_EQ(banks.bankListText(7), "");
}

TEST(BankTable, AFullBankRefusesMore)
{
    BankTable banks;
    for (int c = 1; c <= BankTable::kSlotCount; ++c)
        banks.add(c, 3);
    EXPECT_EQ(banks.memberCount(3), 220);
    banks.removeEverywhere(10);
    banks.add(10, 3);
    EXPECT_EQ(banks.at(10, 3), 10);
    EXPECT_EQ(banks.at(0, 3), 0); // out of range reads as free
    EXPECT_EQ(banks.at(1, 11), 0);
}

} // namespace
