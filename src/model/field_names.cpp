// SPDX-License-Identifier: MIT
#include "model/field_names.h"

#include <array>

namespace
{

struct NamedOption {
    OptionField field;
    std::string_view name;
};

constexpr std::array kOptionNames { NamedOption { &OptionData::Apo, "Apo" },
    NamedOption { &OptionData::LtrkMode, "LtrkMode" },
    NamedOption { &OptionData::LtrkInterval, "LtrkInterval" },
    NamedOption { &OptionData::BattSave, "BattSave" },
    NamedOption { &OptionData::BusyLockOut, "BusyLockOut" },
    NamedOption { &OptionData::Beep, "Beep" }, NamedOption { &OptionData::Bell, "Bell" },
    NamedOption { &OptionData::Compander, "Compander" },
    NamedOption { &OptionData::CwIdOn, "CwIdOn" },
    NamedOption { &OptionData::DtmfMode, "DtmfMode" },
    NamedOption { &OptionData::DtmfDelay, "DtmfDelay" },
    NamedOption { &OptionData::DtmfSpeed, "DtmfSpeed" },
    NamedOption { &OptionData::EdgeBeep, "EdgeBeep" },
    NamedOption { &OptionData::KeyLock, "KeyLock" }, NamedOption { &OptionData::Lamp, "Lamp" },
    NamedOption { &OptionData::TxLed, "TxLed" }, NamedOption { &OptionData::BusyLed, "BusyLed" },
    NamedOption { &OptionData::MonTcall, "MonTcall" },
    NamedOption { &OptionData::PriRvt, "PriRvt" }, NamedOption { &OptionData::Resume, "Resume" },
    NamedOption { &OptionData::RfSql, "RfSql" }, NamedOption { &OptionData::ScnLamp, "ScnLamp" },
    NamedOption { &OptionData::Scramble, "Scramble" },
    NamedOption { &OptionData::TxSave, "TxSave" }, NamedOption { &OptionData::VfoSpl, "VfoSpl" },
    NamedOption { &OptionData::Vox, "Vox" }, NamedOption { &OptionData::WfmRcv, "WfmRcv" },
    NamedOption { &OptionData::WxAlert, "WxAlert" }, NamedOption { &OptionData::Tot, "Tot" },
    NamedOption { &OptionData::PagerTx1, "PagerTx1" },
    NamedOption { &OptionData::PagerTx2, "PagerTx2" },
    NamedOption { &OptionData::PagerRx1, "PagerRx1" },
    NamedOption { &OptionData::PagerRx2, "PagerRx2" },
    NamedOption { &OptionData::PagerAck, "PagerAck" },
    NamedOption { &OptionData::PasswordOn, "PasswordOn" },
    NamedOption { &OptionData::SqlLevel, "SqlLevel" },
    NamedOption { &OptionData::ScanRange, "ScanRange" },
    NamedOption { &OptionData::P1Mode, "P1Mode" }, NamedOption { &OptionData::P1Menu, "P1Menu" },
    NamedOption { &OptionData::P2Mode, "P2Mode" }, NamedOption { &OptionData::P2Menu, "P2Menu" },
    NamedOption { &OptionData::P3Mode, "P3Mode" }, NamedOption { &OptionData::P3Menu, "P3Menu" },
    NamedOption { &OptionData::P4Mode, "P4Mode" }, NamedOption { &OptionData::P4Menu, "P4Menu" },
    NamedOption { &OptionData::P1Channel, "P1Channel" },
    NamedOption { &OptionData::P2Channel, "P2Channel" },
    NamedOption { &OptionData::P3Channel, "P3Channel" },
    NamedOption { &OptionData::P4Channel, "P4Channel" } };

} // namespace

std::string_view optionFieldName(OptionField field)
{
    for (const NamedOption& named : kOptionNames) {
        if (named.field == field)
            return named.name;
    }
    return {};
}
