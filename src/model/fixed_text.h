// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Fixed-length texts of records (names, CW ID, password, DTMF memories) are
// held blank padded; these are the rules for reading and filling them.

// Cut before the first NUL character, then drop trailing blanks.
std::string cleanText(std::string_view text);
// Pad with blanks on the right, or cut, to exactly `length` characters.
std::string padded(std::string_view text, std::size_t length, char filler = ' ');
// The part after the last path separator ("\" or "/"), or the whole text.
std::string fileNameOfPath(std::string_view path);

// The items of a list editor and the index rules shared by the grid and dialogs.
using ItemList = std::vector<std::string>;
// The item at the index, else item 0; empty when the list is empty.
std::string listItemOfIndex(const ItemList& items, int index);
// The first item equal to the text, else item 0; empty when the list is empty.
std::string listItemOfText(const ItemList& items, std::string_view text);
// The position of the first item equal to the text, or -1.
int indexOfItem(const ItemList& items, std::string_view text);
