// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

// The radio's set-mode menu items with their one-byte codes: bits 0-5 number
// the item, bits 6-7 the sub-item. Code 0 is "None".
struct SetModeItem {
    std::string_view name;
    int code;
};

// The 57 items in the order the set-mode dialog lists them.
std::span<const SetModeItem> setModeItems();
// The item's name, or the empty text for an unknown code.
std::string getKeyName(int code);
// The item's code, or 0 for an unknown name (names compare exactly).
int getKeyCode(std::string_view name);

// The model name of a radio identification ("K-517" -> "ZR-40"); other
// identifications are their own model name. The text is cleaned first.
std::string getModelName(std::string_view identification);
