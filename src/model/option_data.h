// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace option
{
inline constexpr int kCwIdLength = 6;
inline constexpr int kPasswordLength = 4;
inline constexpr int kDtmfMemoryCount = 9;
inline constexpr int kDtmfMemoryLength = 16;
inline constexpr int kReservedFieldCount = 17;
inline constexpr int kScrambleMenuCode = 39;
// ScanRange: 0 scans the band, 5-14 the PMS pairs 1-10.
inline constexpr int16_t kScanRangeBand = 0;
inline constexpr int16_t kScanRangeFirstPms = 5;
} // namespace option

// The radio's set-mode settings. Every numeric field is a list index or a
// 0/1 flag. The member initialisers are the defaults of a new document.
struct OptionData {
    int16_t Apo = 0;
    int16_t LtrkMode = 0;
    int16_t LtrkInterval = 0;
    int16_t BattSave = 0;
    int16_t BusyLockOut = 0;
    int16_t Beep = 0;
    int16_t Bell = 0;
    int16_t Compander = 0;
    int16_t CwIdOn = 0;
    std::string CwId = std::string(option::kCwIdLength, ' ');
    int16_t DtmfMode = 0;
    int16_t DtmfDelay = 0;
    int16_t DtmfSpeed = 0;
    int16_t EdgeBeep = 0;
    int16_t KeyLock = 0;
    int16_t Lamp = 0;
    int16_t TxLed = 0;
    int16_t BusyLed = 0;
    int16_t MonTcall = 0;
    int16_t PriRvt = 0;
    int16_t Resume = 0;
    int16_t RfSql = 0;
    int16_t ScnLamp = 0;
    int16_t Scramble = 0;
    int16_t TxSave = 0;
    int16_t VfoSpl = 0;
    int16_t Vox = 0;
    int16_t WfmRcv = 1;
    int16_t WxAlert = 0;
    int16_t Tot = 0;
    int16_t PagerTx1 = 0;
    int16_t PagerTx2 = 0;
    int16_t PagerRx1 = 0;
    int16_t PagerRx2 = 0;
    int16_t PagerAck = 0;
    int16_t PasswordOn = 0;
    std::string Password = std::string(option::kPasswordLength, ' ');
    std::array<std::string, option::kDtmfMemoryCount> DtmfMem = defaultDtmfMemories();
    int16_t SqlLevel = 0;
    int16_t ScanRange = 0;
    int16_t P1Mode = 0;
    int16_t P1Menu = 21; // "PAGER"
    int16_t P2Mode = 0;
    int16_t P2Menu = 29; // "SQL TYPE"
    int16_t P3Mode = 1;
    int16_t P3Menu = 21;
    int16_t P4Mode = 0;
    int16_t P4Menu = 0;
    int16_t P1Channel = 0;
    int16_t P2Channel = 0;
    int16_t P3Channel = 0;
    int16_t P4Channel = 0;
    // Fields no operation reads; they travel unchanged through the data file.
    std::array<int16_t, option::kReservedFieldCount> reserved {};

    bool operator==(const OptionData&) const = default;

    static std::array<std::string, option::kDtmfMemoryCount> defaultDtmfMemories()
    {
        std::array<std::string, option::kDtmfMemoryCount> memories;
        memories.fill(std::string(option::kDtmfMemoryLength, ' '));
        return memories;
    }
};

// A numeric field of the record, as the dialogs and the checks address it.
using OptionField = int16_t OptionData::*;

// Programmable key modes (P1Mode .. P4Mode).
enum class PKeyMode : int16_t { Menu = 0, Frequency = 1, Channel = 2 };
