// SPDX-License-Identifier: MIT
#include "codec/text_codec.h"

#include "model/fixed_text.h"

#include <string_view>

namespace
{

constexpr std::size_t kNameLength = 8;
constexpr std::string_view kNameSigns = " -+*.,@/;:";

bool isDigit(uint8_t byte)
{
    return byte >= '0' && byte <= '9';
}
bool isUpper(uint8_t byte)
{
    return byte >= 'A' && byte <= 'Z';
}
bool isLower(uint8_t byte)
{
    return byte >= 'a' && byte <= 'z';
}

std::string replaced(std::string_view text, char from1, char to1, char from2, char to2)
{
    std::string result(text);
    for (char& character : result) {
        if (character == from1)
            character = to1;
        else if (character == from2)
            character = to2;
    }
    return result;
}

} // namespace

std::string nameTo8(std::string_view name)
{
    std::string cleaned = cleanText(name);
    // Cleaning comes before cutting, so the cut can still leave a trailing blank: "ABCDEFG HI"
    // becomes "ABCDEFG ".
    if (cleaned.size() > kNameLength)
        cleaned.resize(kNameLength);
    return cleaned;
}

std::string namePadded8(std::string_view name)
{
    return padded(nameTo8(name), kNameLength);
}

bool isNameByte(uint8_t byte)
{
    // Bytes above 127 match none of the tests and are rejected.
    return isDigit(byte) || isUpper(byte) || isLower(byte)
        || (byte != 0 && kNameSigns.find(static_cast<char>(byte)) != std::string_view::npos);
}

std::string dtmfToImageText(std::string_view text)
{
    // Each character is replaced at most once in a single pass, so "*1#" becomes "E1F" and
    // dtmfFromImageText turns it back into "*1#".
    return replaced(text, '*', 'E', '#', 'F');
}

std::string dtmfFromImageText(std::string_view text)
{
    return replaced(text, 'E', '*', 'F', '#');
}

bool isDtmfImageByte(uint8_t byte)
{
    // The range A-F lets the stored E and F, which stand for * and #, pass along with the keys
    // A-D.
    return isDigit(byte) || (byte >= 'A' && byte <= 'F') || byte == '-';
}

bool isCwIdByte(uint8_t byte)
{
    return isDigit(byte) || isUpper(byte);
}

bool isPasswordByte(uint8_t byte)
{
    return isDigit(byte);
}
