/*
 * Describes each field of the device data file by a table row: its name, its range, and one
 * allowed value outside that range. Every query looks up the field's row. inRange and rangeText
 * read the row's bounds. valueOf reads a store record's value for a channel field. firstOutOfRange
 * combines the two to check a record field by field. valueDoesNotFit builds the error that callers
 * return when a value fails.
 */
#include "datafile/DataFileRanges.h"

#include "core/DeviceTables.h"

#include <algorithm>
#include <iterator>

namespace datafile
{

namespace
{

// clang-format off
constexpr FieldRange Ranges[] = {
    {Field::InputNumber, "number", 0, device::InputCount},
    {Field::Band, "band", 0, device::BandCount - 1},
    {Field::Diseqc, "diseqc", 0, device::DiseqcCount - 1},
    {Field::Lnb, "lnb", 0, device::InputCount},
    {Field::InputIf, "inputIf", device::IfLow, device::DataFileIfHigh, 0},
    {Field::InputAgc, "inputAgc", 0, 31},
    {Field::InputAmplifier, "inputAmplifier", 0, 8},
    {Field::OutputIf, "outputIf", device::IfLow, device::DataFileIfHigh, 0},
    {Field::OutputAgc, "outputAgc", 0, 31},
    {Field::AmplifierStep, "amplifierStep", 0, 5},
    {Field::Kind, "kind", device::KindUserBand, device::KindChannel},
    {Field::Enabled, "enabled", 0, 1},
};
// clang-format on

} // namespace

// The table has exactly one row for each Field value, so the search always finds that field's row.
const FieldRange& rangeOf(Field field)
{
    return *std::find_if(std::begin(Ranges), std::end(Ranges),
                         [field](const FieldRange& r) { return r.field == field; });
}

bool inRange(Field field, qint64 value)
{
    const FieldRange& r = rangeOf(field);
    // A value passes when it lies within low to high, or when it equals `alone` and `alone` is
    // set. A field's 0 for "none" passes this way, even though it lies below the range.
    return (value >= r.low && value <= r.high) || (r.alone >= 0 && value == r.alone);
}

QString rangeText(Field field)
{
    const FieldRange& r = rangeOf(field);
    // With only two values, " or " joins the bounds. For example, Enabled (0, 1) gives "0 or 1",
    // while AmplifierStep (0, 5) gives "0 to 5".
    const QString span = QString::number(r.low) +
                         (r.high == r.low + 1 ? QStringLiteral(" or ") : QStringLiteral(" to ")) +
                         QString::number(r.high);
    return r.alone >= 0 ? QString::number(r.alone) + QStringLiteral(" or ") + span : span;
}

QString fieldName(Field field)
{
    return QLatin1String(rangeOf(field).name);
}

qint64 valueOf(const ChannelRecord& r, Field field, bool userBandCapable)
{
    switch (field) {
    case Field::Lnb:
        return r.lnb;
    case Field::InputIf:
        return r.inputIf;
    case Field::InputAgc:
        return r.inputAgc;
    case Field::InputAmplifier:
        return r.inputAmplifier;
    case Field::OutputIf:
        return r.outputIf;
    case Field::OutputAgc:
        return r.outputAgc;
    case Field::AmplifierStep:
        return r.amplifierStep;
    case Field::Kind:
        // Without the user-band capability the kind counts as a channel, so a stored user-band
        // kind never fails the check then.
        return userBandCapable ? r.kind : device::KindChannel;
    case Field::Enabled:
        return r.enabled;
    // The input-block fields have no place in a channel record and give 0.
    default:
        return 0;
    }
}

std::optional<Field> firstOutOfRange(const ChannelRecord& record, bool userBandCapable,
                                     std::span<const Field> fields)
{
    // Fields are checked in the order given, and the first one that fails is returned. An empty
    // list returns nothing.
    for (const Field f : fields) {
        if (!inRange(f, valueOf(record, f, userBandCapable)))
            return f;
    }
    return std::nullopt;
}

AppError valueDoesNotFit(const QString& where, const QString& field, qint64 value, const QString& after)
{
    return AppError{ErrValueDoesNotFit, QStringLiteral("Main Form"),
                    where + QStringLiteral(": value ") + QString::number(value) + QStringLiteral(" of ") +
                        field + QStringLiteral(" does not fit into the data file") + after};
}

} // namespace datafile
