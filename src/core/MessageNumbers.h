#pragma once

// The catalogue numbers the code asks for, named after what the entry says or where it shows.
// The catalogue itself (MessageCatalogue.cpp) keeps the numbers: each name is written with its
// number, so a reader can find the entry there. A plain enum, since the catalogue and the boxes
// take the number as an int.
//
// Names: a message of a box says what it says (FileExistsOverwrite); a file dialog's title ends in
// Title, a document's heading in Heading; captions are named after their place: Menu... for the
// menu bar, ListPopup... and OverviewPopup... for the pop-up menus, ...Label, ...Button, ...Tip and
// ...Column for the controls of a page or dialog; Check... are the texts of the plan check.
namespace msg
{

enum Number : int {
    // Standard page: changes of the inputs, Add and Remove.
    ChangedLnbInputInUse = 3001,          // "Changed LNB input was used in channel list. Delete ...?"
    ChangedBandInUse = 3002,              // "Changed satellite band was used in channel list. ..."
    LnbInputNotUsed = 3003,               // "LNB input is not used! Please select an other one! ..."
    InputFrequencyNotANumber = 3004,      // "Input frequency isn't a number, retry input!"
    InputFrequencyOutOfRangeRetry = 3005, // "Input frequency is out of range, retry input!"
    LastChannelReached = 3006,            // "Last channel reached choose another one."
    TransponderNotApplicable = 3007,      // "Selected Tranponder not applicable, choose another one."

    // Files.
    FileExistsOverwrite = 3008,          // "File exists! Overwrite it?"
    FileMissingLookElsewhere = 3010,     // "File doesn't exists! Look somewhere else?"
    FileDeleted = 3011,                  // "File deleted successfull."
    ChannelListSaved = 3013,             // "Channel list saved successfull."
    SavingChannelListCanceled = 3014,    // "Saving channel list canceled."
    ChannelListNotEmptyOverwrite = 3015, // "Channel list is not empty! Overwrite it?"
    SettingsLoaded = 3016,               // "Settings loaded successfull."
    LoadingSettingsCanceled = 3017,      // "Loading settings canceled."
    SettingsSaved = 3018,                // "Settings saved successfull."
    SavingSettingsCanceled = 3019,       // "Saving settings canceled."
    WrongFile = 3020,                    // "Wrong File, choose another one!"
    NoEntrySelected = 3021,              // "No entry selected. Action canceled!"
    DataSaved = 3022,                    // "Data saved successfull."
    SavingDataCanceled = 3023,           // "Saving data canceled."
    NothingToPrint = 3024,               // "Control window is empty, print can't start!"
    PrintCanceled = 3025,                // "Print process canceled!"

    // The parts of the file error report.
    ErrorIn = 3026,          // ": Error in "
    ErrorTitleSuffix = 3027, // " - [Error]"

    // Frequencies, rasters and the Expert page.
    InputFrequencyOutOfRange = 3028,           // "Input frequency out of range!"
    FrequencyOutOfRange = 3029,                // "Frequency out of range!"
    InputFrequencyOutOfRangeCannotSave = 3030, // "Input frequency out of range! Can't save!"
    WorkingModeNotApplicable = 3031,           // "Current operation mode not applicable! ..."
    TransponderMissingNoExpertUpdate = 3032,   // "Transponder doesn't exist! No Expert-update"
    TranspondersOutOfRangeNotFilled = 3033,    // "Some transponders are out of range ..."
    TransponderTooClose = 3034,                // "Transponder to close to other Change Value!"
    FrequencyStepTooSmall = 3035,              // "Frequency step too small, choose another one!"
    NoRasterNameNotSaved = 3036,               // "No Map-File name! File not saved!"
    NoFileSelected = 3037,                     // "No File selected!"
    DataChangedUpdateStored = 3038,            // "Data has been changed! Update stored data?"
    InvalidRasterName = 3039,                  // "Invalid map name! The name must not contain ..."
    HardwareSettingsDiffer = 3044,             // "Hardware settings stored in file are different! ..."
    RasterNotFoundUsingDefault = 3045,         // "Frequency step not found. Set step to default."
    NoDeviceUsingDefault = 3046,               // "No device specified. Using default."
    SatelliteFileUnreadable = 3047,            // "Error in satellite file. Can't read information. ..."
    FirstRecordReached = 3050,                 // "First recordset reached"
    LastRecordReached = 3051,                  // "Last recordset reached"
    RecordNotAvailable = 3052,                 // "Recordset not available"
    SatCrModeNotAvailable = 3060,              // "SatCR-Mode not available."
    FrequencyNotANumber = 3061,                // "Frequency is not a number. Redo input."
    FrequencyTooLow = 3062,                    // "Frequency is to low. Redo input."
    FrequencyTooHigh = 3063,                   // "Frequency is to high. Redo input."
    ErrorInFileReadingAborted = 3064,          // "Error in file. Reading aborted."
    TranspondersImported = 3065,               // "%1 transponders imported, %2 skipped"
    DamagedFileLoadAnyway = 3066,              // "The file is damaged: ... Load it anyway?"
    DeleteFileQuestion = 3067,                 // "Delete the file %1?"
    NotASatelliteList = 3068,                  // "%1 is not a satellite list. The file is not deleted."
    NotARasterFile = 3069,                     // "%1 is not a frequency step file. ..."
    ChannelsDroppedByRaster = 3070,            // "These channels have no place in the new frequency step ..."
    InstallationFileNotDeleted = 3072,         // "%1 belongs to the program's installation ... not deleted."
    InstallationFileNotOverwritten = 3073,     // "%1 belongs to the program's installation ... other name."
    RecentFileMissing = 3074,                  // "The file is no longer there: moved, renamed or deleted."
    RecentFileMissingRemove = 3075, // "%1 is no longer there: ... Remove it from the list of recent files?"
    SavePlanBeforeExit = 3080,      // "The channel plan has been changed ... Save the device data file?"

    // Edit menu, Find Program and the channels.conf import.
    MenuEdit = 3090,                  // "&Edit"
    MenuUndo = 3091,                  // "&Undo"
    MenuRedo = 3092,                  // "&Redo"
    MenuFindProgram = 3093,           // "&Find Program..."
    FindProgramTitle = 3094,          // "Find Program"
    FindProgramColumns = 3095,        // "Program" TAB "Satellite" TAB "Frequency (MHz)" ...
    InputSettingNeededSetFree = 3096, // "No LNB input is set to %1, %2. Set LNB%3 to it?"
    InputSettingNeeded = 3097,        // "No LNB input is set to %1, %2, and none is free. ..."
    NoSatelliteService = 3098,        // "%1 holds no satellite service ... Nothing imported."
    ChooseSatelliteTitle = 3099,      // "Choose Satellite"

    // File dialog titles.
    SaveChannelListTitle = 3100,     // "Save Channel List"
    OpenProjectTitle = 3101,         // "Open Config File"
    SaveProjectTitle = 3102,         // "Save Config File"
    OpenDataFileTitle = 3103,        // "Open Data File"
    SaveDataFileTitle = 3104,        // "Save Data File"
    SaveSatelliteFileTitle = 3105,   // "Save Satellite File"
    OpenSatelliteFileTitle = 3106,   // "Open Satellite File"
    DeleteSatelliteFileTitle = 3107, // "Delete Satellite File"

    // Headings of the channel list and its documents.
    ExportHeading = 3108,          // device name + " - Configuration settings" (the RTF file)
    DateHeading = 3109,            // "Date: "
    ChannelListColumns = 3110,     // "Output TP       LNB    Satellite" TAB "F-In" ...
    FileInformationHeading = 3111, // "File information:  "
    PrintHeading = 3112,           // device name + " - Configuration settings" (the printed list)
    FrequencyStepHeading = 3113,   // "Frequency steps:  "
    ExpertPrintHeading = 3114,     // device name + " - Expert-Configuration settings"

    // Menu bar.
    MenuFile = 4000,            // "&File"
    MenuLoadProject = 4001,     // "&Load Project"
    MenuSaveProject = 4002,     // "&Save Project"
    MenuLoadHexFile = 4003,     // "Load Hex - File"
    MenuSaveHexFile = 4004,     // "Save Hex - File"
    MenuExportRtf = 4005,       // "&Export to RichTextFile"
    MenuPrint = 4006,           // "&Print"
    MenuExit = 4007,            // "E&xit"
    MenuPrintPreview = 4008,    // "Print Pre&view..." (also the overview's pop-up menu)
    MenuExportPdf = 4009,       // "Export as P&DF..."
    MenuFrequencyStep = 4010,   // "Frequency &Step"
    MenuCreateStep = 4011,      // "&Create Step"
    MenuEditStep = 4012,        // "&Edit Step"
    MenuDeleteStep = 4013,      // "&Delete Step"
    MenuLanguage = 4020,        // "&Language"
    MenuDevice = 4025,          // "&Device"
    MenuDeviceKsw410 = 4026,    // "KSW410"
    MenuDeviceKsw418 = 4027,    // "KSW418"
    MenuSatellite = 4030,       // "Sa&tellite"
    MenuCreateSatellite = 4031, // "Create Satellite"
    MenuEditSatellite = 4032,   // "Edit Satellite"
    MenuDeleteSatellite = 4033, // "Delete Satellite"
    MenuHelp = 4041,            // "&Help"
    MenuAbout = 4044,           // "About"
    MenuView = 4060,            // "&View"
    MenuFrequencyPlan = 4061,   // "Frequency Plan"
    MenuCheckPlan = 4062,       // "Check Plan..."

    // Pop-up menus of the Expert page's overview and of the channel list.
    OverviewPopupSelectAll = 4045, // "Select all"
    OverviewPopupCopy = 4046,      // "Copy"
    OverviewPopupPrint = 4047,     // "Print"
    ListPopupDeleteAll = 4048,     // "Delete all"
    ListPopupDeleteLine = 4049,    // "Delete Line"
    ListPopupSaveAsRtf = 4050,     // "Save as Rtf"
    ListPopupPrint = 4051,         // "Print"
    ListPopupRefresh = 4052,       // "Refresh"
    ListPopupHelp = 4053,          // "Help"

    // Frequency plan window.
    PlanWindowTitle = 4063, // "Frequency Plan - output band 950 to 2150 MHz"
    PlanConflict = 4064,    // "Conflict"
    PlanModeWindow = 4065,  // "Window of the operation mode"

    // Standard page.
    SatelliteLnbLabel = 4140,       // "Satellite LNB"
    SatelliteBandLabel = 4141,      // "Satellite Band" (also the LNB input settings dialog)
    SettingsFrame = 4142,           // "Settings"
    OutputFrequencyLabel = 4143,    // "Output frequency"
    SelectedLnbLabel = 4144,        // "Selected LNB"
    InputFrequencyLabel = 4145,     // "Input frequency"
    DiseqcLabel = 4146,             // "DiSEqC-Cmd" (also the LNB input settings dialog)
    AddButton = 4150,               // "Add"
    RemoveButton = 4151,            // "Remove"
    CreateChannelListButton = 4152, // "Create Channellist"
    BandUnused = 4165,              // "Unused"
    WorkingModeLabel = 4170,        // "Operation mode:"
    WorkingModeBroadband = 4171,    // "Broadband"; the working modes 0 to 6 are 4171 to 4177
    SatelliteTip = 5000,            // "select Satellite for input LNB"
    SatelliteBandTip = 5001,        // "select Satellite Band for input LNB"
    DiseqcTip = 5002,               // "select Diseqc Command for input LNB"
    AddTip = 5003,                  // "add/change transponder to/in list"
    RemoveTip = 5004,               // "remove tranponder from list"
    CreateChannelListTip = 5005,    // "create channel list output file"
    InputFrequencyTip = 5006,       // "select input frequency"
    SelectedLnbTip = 5007,          // "select input LNB"
    OutputChannelTip = 5008,        // "select output transponder"
    WorkingModeTip = 5009,          // "select operation mode"

    // Raster editor.
    RasterEditorCreateTitle = 4300, // "Create Transponder Map"
    RasterEditorEditTitle = 4301,   // "Edit Transponder Map"
    RasterEditorDeleteTitle = 4302, // "Delete Transponder Map"
    RasterSaveAsButton = 4310,      // "Save as..."
    RasterSaveButton = 4311,        // "Save"
    RasterDeleteButton = 4312,      // "Delete"
    RasterCancelButton = 4313,      // "Cancel"
    RasterNameLabel = 4314,         // "Map name:"
    StartFrequencyLabel = 4315,     // "Start Frequency (MHz):"
    StepFrequencyLabel = 4316,      // "Step Frequency (MHz):"
    TransponderCountLabel = 4317,   // "No. Transponders:"
    AutoFillFrame = 4318,           // "AutoFill Transponder Map"
    IfOption = 4319,                // "IF"
    IfFrequencyColumn = 4320,       // "IF-Frequency"

    // LNB input settings dialog.
    LnbSettingsTitle = 4400,        // "LNB Input Settings"
    LnbSettingsInputLabel = 4401,   // "Input"
    LnbSettingsOkButton = 4410,     // "OK"
    LnbSettingsCancelButton = 4411, // "Cancel"

    // Expert page.
    ExpertSelectLnbLabel = 4500,       // "Select LNB-Input"
    ExpertPolarisationLabel = 4501,    // "Info: LNB-Polarization"
    ExpertDiseqcLabel = 4502,          // "Info: DiSEqC-Command"
    ExpertInputAgcLabel = 4503,        // "Set Input-AGC-Level"
    ExpertInputFrequencyLabel = 4504,  // "Set Input Frequency (MHz)"
    ExpertOutputFrequencyLabel = 4505, // "Info: Output Frequency (MHz)"
    ExpertOutputAgcLabel = 4506,       // "Set Output-AGC-Level"
    ExpertAmplifierLabel = 4507,       // "Set Power-Amplifier-Settings"
    ExpertSaveButton = 4510,           // "Save"
    ExpertCreateButton = 4511,         // "Create Channel list"
    ExpertConnectButton = 4512,        // "Connect to device"
    ExpertSendButton = 4513,           // "Send settings"
    ExpertEnabledCheck = 4514,         // "enabled"

    // Plan check.
    CheckEnabledWithoutInput = 4600, // "Enabled, but its input frequency is 0 MHz: ..."
    CheckInputUnused = 4601,         // "Takes its transponder from LNB%1, but that input is set ..."
    CheckSameTransponder = 4602,     // "Carries the same transponder of LNB%1 as channel %2."
    CheckOverlap = 4603,             // "Overlaps channel %1: ..."
    CheckOutsideWindow = 4604,       // "Its output frequency %1 MHz lies outside ..."
    CheckUserBandCarries = 4605,     // "Is a OneCable user band, but a transponder is ..."
    CheckInputBandChanged = 4606,    // "Its transponder was taken from the %1 band, but ..."
    CheckNotOfItsBand = 4607,        // "Its transponder at %1 MHz does not belong to ..."
    CheckLevelsFar = 4608,           // "Its levels are far from the recommended ones of HW.cfg ..."
    CheckErrorWord = 4609,           // "error"
    CheckWarningWord = 4610,         // "warning"
    CheckNoFindings = 4611,          // "Nothing wrong was found in the plan."
    CheckTitle = 4612,               // "Check Plan"
    CheckOutputAgcLevel = 4613,      // "output AGC %1 (%2)"
    CheckAmplifierStepLevel = 4614,  // "amplifier step %1 (%2)"
    CheckInputDiseqcChanged = 3071,  // "Its transponder was taken with the DiSEqC command %1, but ..."

    // Satellite editor.
    SatelliteEditorTitle = 5110,  // "Edit Satellite"
    AddRowButton = 5113,          // "Add Row"
    DeleteRowButton = 5114,       // "Delete Row"
    SatelliteCancelButton = 5115, // "Cancel"
    SortButton = 5116,            // "Sort"
    FrequencyColumn = 5117,       // "Frequency (MHz)"; the grid's columns are 5117 to 5123
    ImportButton = 5124,          // "Import..."
};

} // namespace msg
