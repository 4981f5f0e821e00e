// SPDX-License-Identifier: MIT
#include "model/channel_edit.h"
#include "model/document.h"
#include "model/problems.h"

namespace
{

// Visitor that std::visit runs over the ProblemFix edit variant; each alternative maps to exactly
// one write into the document it holds.
struct FixEdit {
    Document& document;

    EditNotices operator()(const SetChannelChoice& edit) const
    {
        return setChannelField(document, edit.channel, edit.index, edit.column);
    }
    EditNotices operator()(const SetChannelText& edit) const
    {
        return setChannelField(document, edit.channel, edit.text, edit.column);
    }
    EditNotices operator()(const SetOptionValue& edit) const
    {
        // Writes through the member pointer, so one alternative serves every numeric option field;
        // option edits raise no notices.
        document.head.Option.*edit.option = edit.value;
        return {};
    }
    EditNotices operator()(const ClearBankSlot& edit) const
    {
        // Writes 0 into the slot; the argument order is slot then bank, the same order
        // BankTable::at takes.
        document.head.banks.set(edit.slot, edit.bank, 0);
        return {};
    }
};

} // namespace

EditNotices applyProblemFix(Document& document, const ProblemFix& fix)
{
    return std::visit(FixEdit { document }, fix.edit);
}
