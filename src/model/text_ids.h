// SPDX-License-Identifier: MIT
#pragma once

// The ids of the texts in language/english.ini that code names directly.
// Tables of ids (the action table, the column table, the problem rules,
// the item lists) keep their ids beside the rest of each row.
namespace TextId
{
// The caption font.
inline constexpr int FontName = 20;
inline constexpr int FontSize = 21;

// Buttons every dialog shares.
inline constexpr int Ok = 101;
inline constexpr int Cancel = 102;

// The window, its menus and the set-mode options.
inline constexpr int ChannelsMenu = 1011;
inline constexpr int About = 1052;
inline constexpr int SerialPortTitle = 1401;
inline constexpr int PortLabel = 1402;
inline constexpr int SetModeTitle = 1701;

// Messages of the window and the radio link.
inline constexpr int OutOfBand = 2001;
inline constexpr int PortNotOpened = 2002;
inline constexpr int RadioDoesNotAnswer = 2003;
inline constexpr int ReadDone = 2004;
inline constexpr int WriteDone = 2005;
inline constexpr int ReadFailed = 2006;
inline constexpr int WriteFailed = 2007;
inline constexpr int FileWord = 2012;

// About and system information.
inline constexpr int ProgramDescription = 2101;
inline constexpr int Version = 2200;
inline constexpr int SystemInfoButton = 2201;
inline constexpr int SystemInfoTitle = 2202;
inline constexpr int OperatingSystem = 2203;
inline constexpr int QtVersion = 2204;
inline constexpr int SerialPorts = 2205;
inline constexpr int NoPortFound = 2206;

// The grid and its edits.
inline constexpr int Channel = 3006;
inline constexpr int Undo = 3510;
inline constexpr int Redo = 3511;
inline constexpr int UndoNamed = 3512;
inline constexpr int RedoNamed = 3513;
inline constexpr int NothingTakenFromPaste = 3543;

// The program.
inline constexpr int ProgramTitle = 8900;

// Section MSG (every other id is in section OTHER).
inline constexpr int UnsavedChangesQuestion = 9001;

// Reads and writes of the radio.
inline constexpr int ReadingTitle = 10001;
inline constexpr int WritingTitle = 10002;
inline constexpr int ProgressLabel = 10003;
inline constexpr int ReadPrompt = 10004;
inline constexpr int WritePrompt = 10005;
inline constexpr int ClonePromptHint = 10006;
inline constexpr int OtherRadioModel = 10007;
inline constexpr int UnsupportedFirmware = 10008;
inline constexpr int OtherRegion = 10009;

// Files.
inline constexpr int ConfirmNewDocument = 10012;
inline constexpr int FileFailure = 10013;
inline constexpr int SaveQuestion = 10014;
inline constexpr int UnsavedBeforeOpen = 10015;
inline constexpr int DataFileFilter = 10016;
inline constexpr int BankSlotsCleared = 10017;
inline constexpr int RecentFileGone = 10030;

// Channel lists and printing.
inline constexpr int CsvFileFilter = 10105;
inline constexpr int PdfFileFilter = 10106;
inline constexpr int ChannelListImport = 10107;
inline constexpr int CopyButton = 10108;
inline constexpr int PlaceRows = 10110;
inline constexpr int PlaceByLocation = 10111;
inline constexpr int PlaceFromChannel = 10112;
inline constexpr int PageOfPages = 10113;
inline constexpr int ChannelListExport = 10114;
inline constexpr int NotAChannelList = 10115;

// Backups and the changes a write makes.
inline constexpr int BackupsTitle = 10201;
inline constexpr int OpenButton = 10208;
inline constexpr int SaveAsButton = 10209;
inline constexpr int WriteToRadioButton = 10210;
inline constexpr int ShowChangesButton = 10211;
inline constexpr int DeleteButton = 10212;
inline constexpr int Close = 10213;
inline constexpr int DeleteBackupQuestion = 10214;
inline constexpr int BackupUnreadable = 10215;
inline constexpr int ChangesBeforeWriteTitle = 10216;
inline constexpr int ComparedWithRead = 10217;
inline constexpr int NoEarlierRead = 10218;
inline constexpr int WriteChangesNothing = 10219;
inline constexpr int VerifyWriteBox = 10220;
inline constexpr int WriteButton = 10221;
inline constexpr int ChangesChannelHeader = 10222;
inline constexpr int ChangesFieldHeader = 10223;
inline constexpr int ChangesBeforeHeader = 10224;
inline constexpr int ChangesAfterHeader = 10225;
inline constexpr int AddedWord = 10226;
inline constexpr int RemovedWord = 10227;
inline constexpr int ChangedWord = 10228;
inline constexpr int BankWord = 10229;
inline constexpr int OptionWord = 10230;
inline constexpr int ShowChangesEveryWrite = 10231;
inline constexpr int ReadCancelled = 10232;
inline constexpr int StopWriteQuestion = 10233;
inline constexpr int WriteCancelled = 10234;
inline constexpr int VerifyPrompt = 10235;
inline constexpr int WriteVerified = 10236;
inline constexpr int VerifyMismatch = 10237;
inline constexpr int VerifyUnread = 10238;
inline constexpr int BackupFailed = 10239;
inline constexpr int ChangesFromBackupTitle = 10240;
inline constexpr int BackupSameAsDocument = 10241;
inline constexpr int MemberWord = 10242;

// Channel list placement.
inline constexpr int LocationsFromZero = 10320;
inline constexpr int LocationsFromOne = 10321;
inline constexpr int PlaceAllChannels = 10322;

// Pasting and moving channels.
inline constexpr int CopiedNotFitted = 10400;
inline constexpr int KeepOneChannel = 10401;
inline constexpr int PasteSkippedLines = 10402;
inline constexpr int ReceiveNotNumber = 10404;
inline constexpr int OffsetNotNumber = 10405;
inline constexpr int NotAChoice = 10406;
inline constexpr int PastedNotFitted = 10407;
inline constexpr int MoreLines = 10410;
inline constexpr int NoReceiveFrequency = 10411;

// Edit notices, imports and exports.
inline constexpr int OffsetLimited = 10440;
inline constexpr int FrequencyFirst = 10441;
inline constexpr int VerifyCancelled = 10444;
inline constexpr int ComparedWithWrite = 10445;
inline constexpr int ImportChannelListDialog = 10446;
inline constexpr int ExportChannelListDialog = 10447;
inline constexpr int ExportPdfDialog = 10448;

// Rearranging and sorting channels.
inline constexpr int MoveOfChannel = 10555;
inline constexpr int MoveOfChannels = 10556;
inline constexpr int InsertionAtChannel = 10557;
inline constexpr int DeleteShiftOfChannel = 10558;
inline constexpr int DeleteShiftOfChannels = 10559;
inline constexpr int SortOfMemoryChannels = 10560;
inline constexpr int NoEmptyRowBelow = 10561;
inline constexpr int SortTitle = 10565;
inline constexpr int SortBy = 10566;
inline constexpr int SortByFrequency = 10567;
inline constexpr int SortByName = 10568;
inline constexpr int SortByLabel = 10569;
inline constexpr int SortOrder = 10570;
inline constexpr int Ascending = 10571;
inline constexpr int Descending = 10572;
inline constexpr int SortRows = 10573;
inline constexpr int SortSelected = 10574;
inline constexpr int SortAllMemory = 10575;
inline constexpr int SortCloseGaps = 10576;

// Finding channels, the user guide and the key list.
inline constexpr int GoToChannelTitle = 10604;
inline constexpr int GoToChannelPrompt = 10605;
inline constexpr int NoSuchChannel = 10606;
inline constexpr int FindBarLabel = 10607;
inline constexpr int NoMatch = 10608;
inline constexpr int UserGuideTitle = 10611;
inline constexpr int ShortcutsTitle = 10612;
inline constexpr int ShortcutsCommandHeader = 10613;
inline constexpr int ShortcutsKeysHeader = 10614;
inline constexpr int UserGuideNotFound = 10615;
inline constexpr int UserGuideFind = 10616;
inline constexpr int CloseFindBar = 10617;
inline constexpr int FindPrevious = 10618;
inline constexpr int FindNext = 10619;

// Names assistive tools read for controls whose caption says too little.
inline constexpr int PagerReceiveToneName = 10800;
inline constexpr int PagerTransmitToneName = 10801;
inline constexpr int PKeyChannelName = 10802;
inline constexpr int AddToBank = 10803;
inline constexpr int RemoveFromBank = 10804;
inline constexpr int CellEditorName = 10805;
inline constexpr int CwIdTextName = 10806;

// Fixes the document check offers.
inline constexpr int FixSetSquelchType = 11050;
inline constexpr int FixUseOtherTone = 11051;
inline constexpr int FixSetOffset = 11052;
inline constexpr int FixSwitchOffsetOff = 11053;
inline constexpr int FixScanWholeBand = 11054;
inline constexpr int FixRemoveFromBank = 11055;
inline constexpr int FixSwitchPasswordOff = 11056;
inline constexpr int FixFirstChoice = 11057;

// Where a problem lies.
inline constexpr int BankNumber = 11100;
inline constexpr int PKeyNumber = 11101;

// What happened to a file or a transfer, when it is more than it seems.
inline constexpr int SettingsNotRead = 10700;
inline constexpr int OutOfRangeNotice = 10701;
inline constexpr int OutOfRangeLine = 10702;
inline constexpr int ChannelFault = 10703;
inline constexpr int PartlyWritten = 10704;
inline constexpr int BadChecksum = 10705;
inline constexpr int OwnDataFile = 10706;

// The channel list import, the guide, pastes and the commands of the memory channels.
inline constexpr int ImportOtherChannels = 10900;
inline constexpr int ImportIntoNumbers = 10901;
inline constexpr int ImportWholeList = 10902;
inline constexpr int ImportIntoNumbersDetail = 10903;
inline constexpr int ImportWholeListDetail = 10904;
inline constexpr int ImportEffectIntro = 10905;
inline constexpr int ImportReplacedCount = 10906;
inline constexpr int ImportFilledCount = 10907;
inline constexpr int ImportEmptiedCount = 10908;
inline constexpr int ImportLeftCount = 10909;
inline constexpr int ImportQuestion = 10910;
inline constexpr int ImportEmptiedReport = 10911;
inline constexpr int GuideContents = 10912;
inline constexpr int GuideBack = 10913;
inline constexpr int GuideNoMatch = 10914;
inline constexpr int PasteRefusedLine = 12800;
inline constexpr int PasteOneLineNotFitted = 12801;
inline constexpr int PasteChangedValues = 12802;
inline constexpr int PasteChangedValue = 12803;
inline constexpr int PasteOneMoreLine = 12804;
inline constexpr int PasteOneChannelNotFitted = 12805;
inline constexpr int MemoryChannelsOnly = 12810;
// Bulk edit: one value for many channels, and Fill Down.
inline constexpr int BulkStep = 13000;
inline constexpr int SetForChannels = 13001;
inline constexpr int SetForChannel = 13002;
inline constexpr int FillDown = 13003;
inline constexpr int SetDialogTitle = 13004;
inline constexpr int SetDialogTitleOne = 13005;
inline constexpr int SetDialogValue = 13006;
inline constexpr int BulkRefusedIntro = 13010;
inline constexpr int BulkRefusedEmptyRow = 13011;
inline constexpr int BulkRefusedBroadcast = 13012;
inline constexpr int BulkRefusedNotOnChannel = 13013;
inline constexpr int BulkRefusedChannelOne = 13014;
inline constexpr int BulkRefusedLastChannel = 13015;
// The problems panel, its count in the status bar, and the problems before a write.
inline constexpr int SeverityError = 11102;
inline constexpr int SeverityWarning = 11103;
inline constexpr int SeverityNote = 11104;
inline constexpr int ProblemsMenuItem = 13100;
inline constexpr int ProblemsTitle = 13101;
inline constexpr int FixButtonWith = 13102;
inline constexpr int FixButton = 13103;
inline constexpr int NoProblems = 13104;
inline constexpr int ProblemCounts = 13105;
inline constexpr int ProblemCountTip = 13106;
inline constexpr int ProblemSeverityHeader = 13107;
inline constexpr int ProblemPlaceHeader = 13108;
inline constexpr int ProblemFieldHeader = 13109;
inline constexpr int ProblemMessageHeader = 13110;
inline constexpr int ProblemFixHeader = 13111;
inline constexpr int CloseProblems = 13112;
inline constexpr int FixStep = 13113;
inline constexpr int ProblemsBeforeWrite = 13114;
inline constexpr int NoErrorsBeforeWrite = 13115;
inline constexpr int AcceptErrors = 13116;
} // namespace TextId
