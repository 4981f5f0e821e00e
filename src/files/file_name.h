// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

// File names are bytes. Qt turns them into text as UTF-8 and puts U+FFFD for
// every byte that is not part of UTF-8, so a name in another code page
// ("caf\xe9.dat" in Latin-1) cannot be opened or saved again through it.
// These two keep every byte: a byte that is not UTF-8 travels as one of the
// code points U+DC80-U+DCFF (which no UTF-8 text can hold) and comes back as
// itself. Every file the program opens or writes goes through fileNameBytes.
QString fileNameText(std::string_view bytes);
QByteArray fileNameBytes(const QString& name);

// The name as it is shown: control characters and bytes that are not UTF-8
// escaped ("caf\xe9.dat").
std::string shownFileName(const QString& name);
