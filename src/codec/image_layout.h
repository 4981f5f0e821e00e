// SPDX-License-Identifier: MIT
#pragma once

// Where everything lives in the radio's memory image. Indexes are absolute
// positions in RadioImage; bytes that no constant here covers are never
// written by the encoders and never read by the decoders.
namespace image
{

// Channel slots: 16 bytes each. Slots 1-228 sit at 16 x slot; the four
// programmable-key frequency memories (229-232) sit after the option area.
inline constexpr int kSlotLength = 16;
inline constexpr int kLastLowSlot = 228;
inline constexpr int kPKeySlots = 8464;

// Byte offsets inside a channel slot.
namespace slot
{
inline constexpr int kPower = 0;
inline constexpr int kFrequency = 1; // 4 bytes, 8 BCD digits of 10 Hz units
inline constexpr int kFrequencyLength = 4;
inline constexpr int kEnCtcss = 5;
inline constexpr int kDeCtcss = 6;
inline constexpr int kEnDcs = 7;
inline constexpr int kDeDcs = 8;
inline constexpr int kShiftFlags = 9; // bit 0 offset switch, bits 1-2 shift direction
inline constexpr int kShift = 10; // u16le, in offset units
inline constexpr int kWide = 12;
inline constexpr int kStep = 13;
inline constexpr int kSquelch = 14;
} // namespace slot

// Bit maps of channels 1-220: channel c is bit (c-1) mod 8 of byte (c-1) div 8.
inline constexpr int kUsedMap = 3664;
inline constexpr int kScanMap = 3696;
inline constexpr int kChannelMapLength = 28;
inline constexpr int kBankMaps = 3744;
inline constexpr int kBankMapLength = 32;

// Names of channels 1-220, 8 bytes each.
inline constexpr int kNames = 4096;
inline constexpr int kNameLength = 8;

// The option area.
namespace option
{
inline constexpr int kApo = 8192;
inline constexpr int kLtrkMode = 8193;
inline constexpr int kLtrkInterval = 8194;
inline constexpr int kBattSave = 8195;
inline constexpr int kBusyLockOut = 8196;
inline constexpr int kBeep = 8197;
inline constexpr int kBell = 8198;
inline constexpr int kCwId = 8199; // 6 bytes
inline constexpr int kCwIdLength = 6;
inline constexpr int kDtmfMode = 8208;
inline constexpr int kDtmfDelay = 8209;
inline constexpr int kDtmfSpeed = 8210;
inline constexpr int kEdgeBeep = 8211;
inline constexpr int kKeyLock = 8212;
inline constexpr int kLamp = 8213;
inline constexpr int kTxLed = 8214;
inline constexpr int kBusyLed = 8215;
inline constexpr int kMonTcall = 8216;
inline constexpr int kPriRvt = 8217;
inline constexpr int kResume = 8218;
inline constexpr int kRfSql = 8219;
inline constexpr int kScnLamp = 8220;
inline constexpr int kScramble = 8221;
inline constexpr int kCwIdOn = 8222;
inline constexpr int kCompander = 8223;
inline constexpr int kTxSave = 8225;
inline constexpr int kVfoSpl = 8226;
inline constexpr int kVox = 8227;
inline constexpr int kWfmRcv = 8228;
inline constexpr int kWxAlert = 8230;
inline constexpr int kTot = 8231;
inline constexpr int kPagerTx1 = 8232;
inline constexpr int kPagerTx2 = 8233;
inline constexpr int kPagerRx1 = 8234;
inline constexpr int kPagerRx2 = 8235;
inline constexpr int kPagerAck = 8236;
inline constexpr int kSqlLevel = 8237;
inline constexpr int kScanRange = 8238;
inline constexpr int kPasswordOn = 8240;
inline constexpr int kPassword = 8241; // 4 bytes
inline constexpr int kPasswordLength = 4;
inline constexpr int kDtmfMemories = 8288; // 9 x 16 bytes
inline constexpr int kDtmfMemoryLength = 16;
inline constexpr int kP1Mode = 8448;
inline constexpr int kP1Menu = 8449;
inline constexpr int kP2Mode = 8450;
inline constexpr int kP2Menu = 8451;
inline constexpr int kP3Mode = 8452;
inline constexpr int kP3Menu = 8453;
inline constexpr int kP4Mode = 8454;
inline constexpr int kP4Menu = 8455;
inline constexpr int kP1Channel = 8456;
inline constexpr int kP2Channel = 8457;
inline constexpr int kP3Channel = 8458;
inline constexpr int kP4Channel = 8459;
} // namespace option

// The two VFO-A records trade slots: 221 lives in slot 222 and 222 in 221.
constexpr int slotOfChannel(int channelNumber)
{
    if (channelNumber == 221)
        return 222;
    if (channelNumber == 222)
        return 221;
    return channelNumber;
}

constexpr int slotPosition(int slotNumber)
{
    return slotNumber <= kLastLowSlot ? kSlotLength * slotNumber
                                      : kPKeySlots + kSlotLength * (slotNumber - kLastLowSlot - 1);
}

constexpr int namePosition(int channelNumber)
{
    return kNames + kNameLength * (channelNumber - 1);
}
constexpr int dtmfMemoryPosition(int memoryIndex)
{
    return option::kDtmfMemories + option::kDtmfMemoryLength * memoryIndex;
}
constexpr int bankMapPosition(int bank)
{
    return kBankMaps + kBankMapLength * (bank - 1);
}

static_assert(slotPosition(slotOfChannel(221)) == 3552);
static_assert(slotPosition(slotOfChannel(222)) == 3536);
static_assert(slotPosition(232) + kSlotLength == 8528);
static_assert(namePosition(221) == 5856);
static_assert(dtmfMemoryPosition(9) == 8432);
static_assert(bankMapPosition(11) == 4064);

} // namespace image
