// SPDX-License-Identifier: MIT
#pragma once

#include "codec/radio_image.h"
#include "model/bank_table.h"

// Sets each member's bit in its bank's bit map. Members above 220 cannot be
// in a bank; they are dropped from the table first.
void encodeBanks(BankTable& banks, RadioImage& image);

// Replaces the banks with the image's bit maps: each bank compact, members
// in ascending channel order.
void decodeBanks(const RadioImage& image, BankTable& banks);
