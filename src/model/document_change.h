// SPDX-License-Identifier: MIT
#pragma once

#include "model/fre_data.h"

#include <bitset>

struct DocumentContent;

// What a change did to a document: the channel numbers whose grid row now
// reads differently (their record, or their bank memberships), and which
// parts beyond the channel records changed. A view that shows the document
// renews what the change touched and nothing else.
struct DocumentChange {
    std::bitset<channel::kCount + 1> channels; // indexed by channel number
    bool options = false; // set-mode options, DTMF memories, P keys, identity
    bool banks = false;
    bool bandPlan = false; // the region changed: every row's shading may differ
    bool everything = false; // a whole new document

    static DocumentChange wholeDocument();

    bool touchesChannel(int channelNumber) const;
    bool empty() const;
};

// The difference between two contents of one document, as a view sees it.
DocumentChange changeBetween(const DocumentContent& before, const DocumentContent& after);
