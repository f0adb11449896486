#pragma once

#include "core/AppError.h"
#include "core/DeviceTables.h"
#include "core/Records.h"
#include "datafile/DataFileCodes.h"
#include "datafile/DataFileRanges.h"

#include <QByteArray>
#include <QString>
#include <array>

class QIODevice;

// The device data file: 408 bytes that program the converter. Words are big-endian, texts one
// Windows-1252 byte per character, lines end in CR LF.
namespace datafile
{

constexpr int FileSize = 408;
constexpr int HeaderSize = 30;
constexpr int MaxDeviceNameLength = 13;
constexpr int RasterOffset = 32;
constexpr int NameFieldLength = 30;
constexpr int InputBlockOffset = 64;
constexpr int InputEntrySize = 6;
constexpr int ModeOffset = 90;
constexpr int InputSideOffset = 94;
constexpr int OutputSideOffset = 184;
constexpr int ChannelEntrySize = 10;
constexpr int SatelliteNamesOffset = 276;
constexpr int SatelliteEntrySize = 32;
constexpr int ChecksumOffset = 405;

// What is written for one input: the selections of its three lists.
struct InputSettings {
    int band = 0;
    int diseqc = 0;
    QString satellite; // the text shown in the input's satellite list
};

// Everything a device data file is written from.
struct DataFilePlan {
    QString deviceName;
    int listNumber = 0;
    Version version = ProgramVersion;
    QString rasterName;
    int workingMode = 0;
    std::array<InputSettings, device::InputCount> inputs{};
    std::array<ChannelRecord, device::ChannelCount> records{}; // records 1 to 9
    bool userBandCapable = true;
};

// Error 2024 (source "Main Form") naming the first value of the plan that does not fit its place
// in the file: a header value that its bytes cannot hold (a device name longer than 13
// characters), a band, DiSEqC command or channel field outside the ranges of DataFileRanges.h.
// No error when everything fits: the file written from the plan passes the companion's check.
AppError checkPlan(const DataFilePlan& plan);

// The 408 bytes of a plan that passed checkPlan, checksum included.
QByteArray encode(const DataFilePlan& plan);
// Writes those bytes onto an open device; a failure carries `source`.
AppError write(QIODevice& device, const DataFilePlan& plan, const QString& source);
// Writes them to `path` through the save helper: an existing file stays intact until the new one
// is complete.
AppError save(const QString& path, const DataFilePlan& plan, const QString& source);

// The identification text of a file: the header up to "REV" and the version, "KSW410 -02 CHL0123REV1.1.6".
QString identification(const DataFilePlan& plan);

// One input as read back.
struct FileInput {
    int number = 0;
    int band = 0;
    int diseqc = 0;
    QString satellite; // without trailing blanks
};

// One output channel as read back: its input-side and output-side entries.
struct FileChannel {
    int lnb = 0;
    int inputIf = 0;
    int inputAgc = 0;
    int inputAmplifierCode = 0;
    int inputEnabled = 0;
    int outputLnb = 0;
    int outputIf = 0;
    int outputAgc = 0;
    int amplifierCode = 0;
    int kind = 0;
    int enabled = 0;

    int inputAmplifier() const { return ThermometerLevel(inputAmplifierCode); }
    int amplifierStep() const { return ThermometerLevel(amplifierCode); }
};

// The fields of a 408-byte file.
struct DataFileContent {
    QByteArray bytes;
    int deviceNameLength = 0; // where the header was taken apart
    QString deviceName;
    QString listNumberText; // the four characters after " CHL"
    int listNumber = -1;    // -1 when they are not four digits
    Version version;
    QString identification; // header text up to "REV" followed by the version
    QString raster;         // without trailing blanks
    int workingModeCode = 0;
    std::array<FileInput, device::InputCount> inputs{};
    std::array<FileChannel, device::ChannelCount> channels{}; // channels 1 to 9
    int checksum = 0;
    bool checksumOk = false;

    int workingMode() const { return WorkingModeOfCode(workingModeCode); }
};

// Takes 408 bytes apart. The header is split after `deviceNameLength` characters of device name,
// as the program does with its own device name.
DataFileContent decode(const QByteArray& bytes, int deviceNameLength);

// The device name length a file was written with, found by its "-02 CHL" mark; -1 without it.
int deviceNameLengthOf(const QByteArray& bytes);

} // namespace datafile
