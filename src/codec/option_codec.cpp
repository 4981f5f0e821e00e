// SPDX-License-Identifier: MIT
#include "codec/option_codec.h"

#include "codec/image_bytes.h"
#include "codec/image_layout.h"
#include "codec/text_codec.h"
#include "model/fixed_text.h"
#include "model/messages.h"

#include <array>

namespace
{

namespace at = image::option;

// Tells imageValue how to turn a field into its byte on encode. The decoder ignores the rule and
// stores the raw byte.
enum class Rule {
    Plain,
    ScrambleFlag, // written only where the radio has the scramble function
    PKeyMenu, // the scramble menu code is written as "None" where it has not
};

// One single-byte option: its absolute image index and the OptionData member it maps to.
struct NumericField {
    int index;
    // The member pointer lets one loop both read and write every field through options.*field.
    int16_t OptionData::*field;
    Rule rule = Rule::Plain;
};

// In image order, which is also the order the encoder writes them in.
constexpr std::array kNumericFields = {
    NumericField { at::kApo, &OptionData::Apo },
    NumericField { at::kLtrkMode, &OptionData::LtrkMode },
    NumericField { at::kLtrkInterval, &OptionData::LtrkInterval },
    NumericField { at::kBattSave, &OptionData::BattSave },
    NumericField { at::kBusyLockOut, &OptionData::BusyLockOut },
    NumericField { at::kBeep, &OptionData::Beep },
    NumericField { at::kBell, &OptionData::Bell },
    NumericField { at::kDtmfMode, &OptionData::DtmfMode },
    NumericField { at::kDtmfDelay, &OptionData::DtmfDelay },
    NumericField { at::kDtmfSpeed, &OptionData::DtmfSpeed },
    NumericField { at::kEdgeBeep, &OptionData::EdgeBeep },
    NumericField { at::kKeyLock, &OptionData::KeyLock },
    NumericField { at::kLamp, &OptionData::Lamp },
    NumericField { at::kTxLed, &OptionData::TxLed },
    NumericField { at::kBusyLed, &OptionData::BusyLed },
    NumericField { at::kMonTcall, &OptionData::MonTcall },
    NumericField { at::kPriRvt, &OptionData::PriRvt },
    NumericField { at::kResume, &OptionData::Resume },
    NumericField { at::kRfSql, &OptionData::RfSql },
    NumericField { at::kScnLamp, &OptionData::ScnLamp },
    NumericField { at::kScramble, &OptionData::Scramble, Rule::ScrambleFlag },
    NumericField { at::kCwIdOn, &OptionData::CwIdOn },
    NumericField { at::kCompander, &OptionData::Compander },
    NumericField { at::kTxSave, &OptionData::TxSave },
    NumericField { at::kVfoSpl, &OptionData::VfoSpl },
    NumericField { at::kVox, &OptionData::Vox },
    NumericField { at::kWfmRcv, &OptionData::WfmRcv },
    NumericField { at::kWxAlert, &OptionData::WxAlert },
    NumericField { at::kTot, &OptionData::Tot },
    NumericField { at::kPagerTx1, &OptionData::PagerTx1 },
    NumericField { at::kPagerTx2, &OptionData::PagerTx2 },
    NumericField { at::kPagerRx1, &OptionData::PagerRx1 },
    NumericField { at::kPagerRx2, &OptionData::PagerRx2 },
    NumericField { at::kPagerAck, &OptionData::PagerAck },
    NumericField { at::kSqlLevel, &OptionData::SqlLevel },
    NumericField { at::kScanRange, &OptionData::ScanRange },
    NumericField { at::kPasswordOn, &OptionData::PasswordOn },
    NumericField { at::kP1Mode, &OptionData::P1Mode },
    NumericField { at::kP1Menu, &OptionData::P1Menu, Rule::PKeyMenu },
    NumericField { at::kP2Mode, &OptionData::P2Mode },
    NumericField { at::kP2Menu, &OptionData::P2Menu, Rule::PKeyMenu },
    NumericField { at::kP3Mode, &OptionData::P3Mode },
    NumericField { at::kP3Menu, &OptionData::P3Menu, Rule::PKeyMenu },
    NumericField { at::kP4Mode, &OptionData::P4Mode },
    NumericField { at::kP4Menu, &OptionData::P4Menu, Rule::PKeyMenu },
    NumericField { at::kP1Channel, &OptionData::P1Channel },
    NumericField { at::kP2Channel, &OptionData::P2Channel },
    NumericField { at::kP3Channel, &OptionData::P3Channel },
    NumericField { at::kP4Channel, &OptionData::P4Channel },
};

// Only a radioVariant equal to this value counts as having the scramble function.
constexpr int kScrambleVariant = 3;

long long imageValue(const NumericField& field, const OptionData& options, int radioVariant)
{
    // The value is not range-checked here. A negative value or one above 255 passes through and
    // makes out.byte fail the whole encode.
    const int16_t value = options.*field.field;
    const bool hasScramble = radioVariant == kScrambleVariant;
    switch (field.rule) {
    case Rule::ScrambleFlag:
        // On variant 4, for example, a Scramble value of 1 goes out as 0, while the record itself
        // is const and keeps its 1.
        return hasScramble ? value : 0;
    case Rule::PKeyMenu:
        // Only the scramble menu code becomes 0, and only on a radio without scramble. Every other
        // code, and any code on variant 3, is written unchanged.
        return !hasScramble && value == option::kScrambleMenuCode ? 0 : value;
    case Rule::Plain:
        break;
    }
    return value;
}

// Numeric fields in [from, to), so the texts can be written in image order between them.
void writeNumericFields(
    const OptionData& options, int radioVariant, int from, int to, ImageWriter& out)
{
    // The whole table is scanned on each call. The lowest index in the table is kApo, so the three
    // calls in encodeOptions, with ranges that meet end to start, write every field exactly once.
    for (const NumericField& field : kNumericFields) {
        if (field.index >= from && field.index < to)
            out.byte(field.index, imageValue(field, options, radioVariant));
    }
}

void writeDtmfMemories(const OptionData& options, ImageWriter& out)
{
    // Memories are 0-based here, so memory m starts at 8288 + 16 x m. Each memory is cut to 16
    // characters or filled to 16 with '-'.
    for (int m = 0; m < option::kDtmfMemoryCount; ++m) {
        const std::string text
            = dtmfToImageText(cleanText(options.DtmfMem[static_cast<std::size_t>(m)]));
        out.text(image::dtmfMemoryPosition(m), text, at::kDtmfMemoryLength, '-');
    }
}

} // namespace

bool encodeOptions(
    const OptionData& options, int radioVariant, RadioImage& image, MessageSink& messages)
{
    // One writer is shared by every step, so a failure in any step suppresses all the writes after
    // it, including the texts.
    ImageWriter out(image);
    // The fields are split around the CW ID text, the password text and the DTMF memories so that
    // the bytes go out in image order. The P-key fields at 8448 and above come last, after the
    // memories at 8288-8431.
    writeNumericFields(options, radioVariant, at::kApo, at::kCwId, out);
    // The CW ID is filled with blanks, while the password and DTMF memories are filled with '-'.
    out.text(at::kCwId, cleanText(options.CwId), at::kCwIdLength, ' ');
    writeNumericFields(options, radioVariant, at::kCwId, at::kPassword, out);
    out.text(at::kPassword, cleanText(options.Password), at::kPasswordLength, '-');
    writeDtmfMemories(options, out);
    writeNumericFields(options, radioVariant, at::kPassword, RadioImage::kSize, out);
    // The failure is reported once, after all steps, and does not say which field failed.
    if (out.ok())
        return true;
    messages.showError(kOptionEncodeError);
    return false;
}

void decodeOptions(const RadioImage& image, OptionData& options)
{
    const ImageBytes bytes = image.bytes();
    // Every byte is read raw, including the scramble flag and P-key menus, so a 0 written in place
    // of the scramble code stays 0 after decoding.
    for (const NumericField& field : kNumericFields)
        options.*field.field = byteAt(bytes, field.index);
    // Reading stops at the first byte that is not a capital or digit, such as the blank filler or
    // an erased FF. The result is then padded back to 6.
    options.CwId = padded(textAt(bytes, at::kCwId, at::kCwIdLength, &isCwIdByte), at::kCwIdLength);
    options.Password = padded(
        textAt(bytes, at::kPassword, at::kPasswordLength, &isPasswordByte), at::kPasswordLength);
    for (int m = 0; m < option::kDtmfMemoryCount; ++m) {
        const std::string stored
            = textAt(bytes, image::dtmfMemoryPosition(m), at::kDtmfMemoryLength, &isDtmfImageByte);
        // E and F turn back into * and #. The '-' filler passes isDtmfImageByte, so it comes back
        // as part of the text.
        options.DtmfMem[static_cast<std::size_t>(m)]
            = padded(dtmfFromImageText(stored), at::kDtmfMemoryLength);
    }
}
