// SPDX-License-Identifier: MIT
#include "files/document_changes.h"

#include "files/language_texts.h"
#include "model/channel_label.h"
#include "model/document.h"
#include "model/field_names.h"
#include "model/key_codes.h"
#include "model/option_controls.h"

namespace
{

// Check controls and PasswordOn are worded through this list: a stored 0 shows as "Off" and 1 as
// "On", each looked up as an index by listItemOfIndex.
const ItemList kOffOn { "Off", "On" };

// The grid's step items keep the unit as the radio's manual spells it; a
// list of changes is the program's own text and writes "kHz".
ItemList inKiloHertz(ItemList items)
{
    // Only the first "KHz" in each item is touched, and only its first letter is replaced, so
    // "12.5KHz" becomes "12.5kHz"; items without that spelling pass through unchanged.
    for (std::string& item : items) {
        if (const std::size_t unit = item.find("KHz"); unit != std::string::npos)
            item.replace(unit, 1, "k");
    }
    return items;
}

void compareChannel(const Document& before, const Document& after, int number,
    const ChangeTexts& texts, std::vector<ChannelChange>& out)
{
    // A channel present in neither document gives no entry at all; otherwise both rows are worded,
    // the absent side included, and fields are still listed only where the two texts differ.
    const bool was = before.channels.find(number).has_value();
    const bool is = after.channels.find(number).has_value();
    if (!was && !is)
        return;
    const RowTexts old = channelRowTexts(before, number, texts.lists);
    const RowTexts now = channelRowTexts(after, number, texts.lists);
    // The kind follows from presence: missing before gives Added, missing after gives Removed,
    // present in both gives Changed.
    ChannelChange change { number, channelLabel(number),
        !was ? ChannelChangeKind::Added
             : (!is ? ChannelChangeKind::Removed : ChannelChangeKind::Changed),
        {} };
    for (const ChannelColumn& column : channelColumns()) {
        // rowTextIndex maps the column's field to its slot in RowTexts, the same slot
        // ChangeTexts::headers uses, so the header and both values line up.
        const std::size_t i = rowTextIndex(column.field);
        // Bank membership is listed on its own.
        if (column.field == ChannelField::Banks || old[i] == now[i])
            continue;
        change.fields.push_back({ std::string(column.key), texts.headers[i], old[i], now[i] });
    }
    // A Changed channel whose shown fields all match is dropped; an added or removed channel is
    // kept even when no field text differs.
    if (change.kind != ChannelChangeKind::Changed || !change.fields.empty())
        out.push_back(std::move(change));
}

// Holds both option records and the output list; each method reads one int field of both records
// through a pointer to member and appends a FieldChange only when they differ, worded as the
// set-mode dialog shows it.
class OptionComparer
{
public:
    OptionComparer(const OptionData& before, const OptionData& after, std::vector<FieldChange>& out)
        : before_(before)
        , after_(after)
        , out_(out)
    {
    }

    void list(
        const std::string& key, const std::string& label, const ItemList& items, OptionField field)
    {
        // The stored value is an item index; listItemOfIndex turns it into the item's text for the
        // before and after columns.
        const int was = before_.*field;
        const int is = after_.*field;
        if (was != is)
            out_.push_back({ key, label, listItemOfIndex(items, was), listItemOfIndex(items, is) });
    }
    void list(const OptionListControl& control, const std::string& key)
    {
        list(key, control.label, control.items, control.field);
    }
    void check(const OptionCheckControl& control, const std::string& key)
    {
        // A check is a list of two items, Off and On; its caption is passed through cleanText
        // before it becomes the label.
        list(key, cleanText(control.label), kOffOn, control.field);
    }
    void number(const std::string& key, OptionField field)
    {
        const int was = before_.*field;
        const int is = after_.*field;
        // Plain numbers have no caption, so the key doubles as the label and both values are
        // written in decimal.
        if (was != is)
            out_.push_back({ key, key, std::to_string(was), std::to_string(is) });
    }
    void text(const std::string& key, const std::string& label, const std::string& was,
        const std::string& is)
    {
        // The cleaned texts are compared and recorded, so two values that differ only in what
        // cleanText removes count as equal.
        if (cleanText(was) != cleanText(is))
            out_.push_back({ key, label, cleanText(was), cleanText(is) });
    }

private:
    const OptionData& before_;
    const OptionData& after_;
    std::vector<FieldChange>& out_;
};

// The key of an option is its field name in the data file and the JSON dump.
std::string keyOf(OptionField field)
{
    return std::string(optionFieldName(field));
}

// A P-key menu holds a set-mode code, not an index; an unmatched code is shown as its number, so
// code 99 with no item becomes "99".
std::string menuItemOfCode(int code)
{
    for (const SetModeItem& item : setModeItems())
        if (item.code == code)
            return std::string(item.name);
    return std::to_string(code);
}

// The order of the calls below fixes the order of `out`: column lists, LTRK lists, column checks,
// CW ID, pager, VFO scan, P-keys, password and DTMF settings, with the DTMF memories last.
void compareOptions(
    const OptionData& before, const OptionData& after, std::vector<FieldChange>& out)
{
    OptionComparer compare(before, after, out);
    for (const OptionListControl& control : columnLists())
        compare.list(control, keyOf(control.field));
    for (const OptionListControl& control : ltrkLists())
        compare.list(control, keyOf(control.field));
    for (const OptionCheckControl& control : columnChecks())
        compare.check(control, keyOf(control.field));
    compare.check(cwIdCheck(), "CwIdOn");
    compare.text("CwId", "CW ID", before.CwId, after.CwId);
    compare.check(pagerAckCheck(), "PagerAck");
    for (const PagerPair& pair : pagerPairs()) {
        // Pager tone fields have no caption of their own, so each one's field name serves as both
        // key and label.
        compare.list(keyOf(pair.first), keyOf(pair.first), pagerToneItems(), pair.first);
        compare.list(keyOf(pair.second), keyOf(pair.second), pagerToneItems(), pair.second);
    }
    compare.list("ScanRange", "VFO Scan", vfoScanFullItems(), &OptionData::ScanRange);
    for (const PKeyControls& key : pKeyControls()) {
        compare.list(keyOf(key.mode), key.modeLabel, pKeyModeItems(), key.mode);
        // The menu field is compared directly and worded by menuItemOfCode, because its value is a
        // code that cannot be looked up by index.
        if (before.*key.menu != after.*key.menu)
            out.push_back({ keyOf(key.menu), key.menuLabel, menuItemOfCode(before.*key.menu),
                menuItemOfCode(after.*key.menu) });
        compare.list(keyOf(key.channel), keyOf(key.channel), pKeyChannelItems(), key.channel);
    }
    compare.list("PasswordOn", "Password", kOffOn, &OptionData::PasswordOn);
    compare.text("Password", "Password", before.Password, after.Password);
    compare.number("DtmfMode", &OptionData::DtmfMode);
    compare.number("DtmfDelay", &OptionData::DtmfDelay);
    compare.number("DtmfSpeed", &OptionData::DtmfSpeed);
    // Memories are numbered from 1 in keys and labels: index 2 gives key "DtmfMem3" and label
    // "DTMF 3".
    for (std::size_t i = 0; i < before.DtmfMem.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        compare.text("DtmfMem" + number, "DTMF " + number, before.DtmfMem[i], after.DtmfMem[i]);
    }
}

} // namespace

// Builds the grid's item lists from the language texts, rewrites the step units, then fills each
// column header. A header with no text in the language file falls back to the column key, so an
// empty or missing file still gives labels.
ChangeTexts ChangeTexts::fromTexts(const LanguageTexts& texts)
{
    ChangeTexts result;
    result.lists = ChannelItemLists::fromTexts(texts);
    // Only the step list is reworded; every other list stays as the grid shows it.
    ItemList& steps = result.lists.lists[static_cast<std::size_t>(ItemListKind::Step)];
    steps = inKiloHertz(std::move(steps));
    for (const ChannelColumn& column : channelColumns()) {
        std::string& header = result.headers[rowTextIndex(column.field)];
        header = texts.text(column.headerTextId);
        if (header.empty())
            header = column.key;
    }
    return result;
}

DocumentChanges compareDocuments(
    const Document& before, const Document& after, const ChangeTexts& texts)
{
    DocumentChanges changes;
    // Every channel number from kFirst to kLast is compared in turn, so the channel changes come
    // out in channel order.
    for (int number = channel::kFirst; number <= channel::kLast; ++number)
        compareChannel(before, after, number, texts, changes.channels);
    // Bank membership is compared for each bank and each member channel, giving entries ordered by
    // bank and then by channel; `added` is true when the channel is a member only afterwards.
    for (int bank = 1; bank <= BankTable::kBankCount; ++bank) {
        for (int number = 1; number <= BankTable::kLastMemberChannel; ++number) {
            const bool was = before.head.banks.contains(number, bank);
            const bool is = after.head.banks.contains(number, bank);
            if (was != is)
                changes.banks.push_back({ bank, number, channelLabel(number), is });
        }
    }
    // Of the header, only the banks above and Option are compared here.
    compareOptions(before.head.Option, after.head.Option, changes.options);
    return changes;
}
