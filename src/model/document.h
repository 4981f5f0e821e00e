// SPDX-License-Identifier: MIT
#pragma once

#include "model/band_plan.h"
#include "model/channel_table.h"
#include "model/channel_view.h"
#include "model/doc_head.h"

#include <array>
#include <string>
#include <vector>

// Identity of the radio a document belongs to, and of the last radio heard.
struct RadioIdentity {
    std::string RadioId { kDefaultRadioId }; // identification of the document
    std::string RadioIdRead { kDefaultRadioId }; // identification last received from a radio
    std::string ModelName = "ZR-40";
    int16_t RegionCode = 0; // region of the document
    int16_t RegionCodeRead = 0; // region last received from a radio
    std::string FirmwareVersion = "V100";
    int16_t RadioVariant = 0; // offset unit and scramble rules; set only by a radio
    std::string BandText { kRegion0BandText };
    BandPlan band;
};

// Where the channel editor stands.
struct EditPosition {
    int currentChannel = 0;
    int editColumn = 0;
    ChannelView channelView = ChannelView::Normal;
};

// The document as last saved, opened, read or created.
struct SavedDoc {
    DocHead head;
    ChannelTable channels;
};

inline constexpr int kPKeyCount = 4;
inline constexpr std::string_view kNewDocPath = "new.dat";

// The program's one document and the program-wide state around it. Nothing
// else in the program holds mutable state that outlives a command.
class Document
{
public:
    DocHead head;
    ChannelTable channels; // its count is the FreCount of the file header
    FreData freClip; // the channel editor's clipboard
    bool freClipFilled = false;
    // The rows of the last copy or cut, in order (Used 0 for an empty row);
    // freClip holds the first of them.
    std::vector<FreData> freClipRows;

    RadioIdentity radio;
    std::string comPortName; // the system name of the chosen port, empty for none

    std::string docPath { kNewDocPath };
    bool docUntitled = true;
    SavedDoc saved;
    // Stand-by frequency memories of the P keys, from the factory defaults file.
    std::array<FreData, kPKeyCount> pKeyStore {};
    EditPosition editing;

    // Steps of a new document that need no file: the clipboard is emptied,
    // the options take their defaults, the banks are cleared and the table
    // holds the thirteen default channels. The factory defaults file is laid
    // over this by the file layer.
    void resetToBuiltInDefaults();

    // The document takes the identity and region of the radio just read.
    void adoptRadioIdentity();
    // Sets the band text of the region and re-reads the band edges; false
    // when the region has no readable band plan (the edges stay).
    bool applyRegion(int16_t regionCode);
};
