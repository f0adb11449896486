#pragma once

#include "core/AppError.h"
#include "core/Records.h"

#include <QString>
#include <optional>
#include <span>

// The ranges of the device data file's fields: what the converter takes. The writer refuses a
// plan with a value outside them, the readers of plans refuse such values before anything is
// written, and the companion's check reports them in a file.
namespace datafile
{

enum class Field {
    InputNumber,    // input block: the input's number
    Band,           // input block: band index
    Diseqc,         // input block: DiSEqC command
    Lnb,            // channel: input number, 0 = none
    InputIf,        // channel: input IF in MHz, 0 = none
    InputAgc,       // channel: input AGC
    InputAmplifier, // channel: input amplifier level (written as a level code)
    OutputIf,       // channel: output IF in MHz, 0 = none
    OutputAgc,      // channel: output AGC
    AmplifierStep,  // channel: output amplifier step (written as a level code)
    Kind,           // channel: 6 user band, 7 channel
    Enabled,        // channel: 0 or 1
};

// A range: low to high, and `alone` besides them when it is not -1.
struct FieldRange {
    Field field;
    const char* name; // as info and check name the field
    int low;
    int high;
    int alone = -1;
};

// Every field with its range, in the order of the file.
const FieldRange& rangeOf(Field field);
inline constexpr Field ChannelFields[] = {
    Field::Lnb,       Field::InputIf,       Field::InputAgc, Field::InputAmplifier, Field::OutputIf,
    Field::OutputAgc, Field::AmplifierStep, Field::Kind,     Field::Enabled};

bool inRange(Field field, qint64 value);
// "0 to 4", "0 or 1", "0 or 950 to 2200".
QString rangeText(Field field);
QString fieldName(Field field);

// The channel fields of a store record as the file takes them (the kind is written as 7 without
// the user-band capability).
qint64 valueOf(const ChannelRecord& record, Field field, bool userBandCapable = true);

// The first channel field of `record` outside its range, among `fields`.
std::optional<Field> firstOutOfRange(const ChannelRecord& record, bool userBandCapable,
                                     std::span<const Field> fields = ChannelFields);

// The program error for a plan with a value that its place in the file cannot take.
constexpr int ErrValueDoesNotFit = 2024;

// Error 2024 (source "Main Form"): "<where>: value <value> of <field> does not fit into the data
// file" followed by `after` (".", CR LF, "Data not saved." unless told otherwise).
AppError valueDoesNotFit(const QString& where, const QString& field, qint64 value,
                         const QString& after = QStringLiteral(".\r\nData not saved."));

} // namespace datafile
