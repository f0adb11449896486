/*
 * Splits Windows-1252 files into lines and lines into comma-separated fields, then reads whole
 * numbers from fields with the classic error numbers. readInteger parses through a double, so
 * decimals and exponents are accepted and rounded before the range test.
 */
#include "core/FieldReader.h"

#include "core/Cp1252.h"
#include "core/Numbers.h"

#include <cmath>

namespace fields
{

QStringList splitFields(const QString& line)
{
    QStringList out;
    const int n = static_cast<int>(line.size());
    int i = 0;
    // A blank line gives no fields, while "," gives two empty ones.
    if (line.trimmed().isEmpty())
        return out;
    while (true) {
        while (i < n && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
            ++i;
        QString value;
        // After a closing quote, anything before the next comma is dropped: "ab"x,1 gives "ab" and
        // "1". A quote that never closes takes the rest of the line.
        if (i < n && line[i] == QLatin1Char('"')) {
            const int close = line.indexOf(QLatin1Char('"'), i + 1);
            if (close < 0) {
                value = line.mid(i + 1);
                i = n;
            } else {
                value = line.mid(i + 1, close - i - 1);
                i = close + 1;
            }
            const int comma = line.indexOf(QLatin1Char(','), i);
            out << value;
            if (comma < 0)
                break;
            i = comma + 1;
        } else {
            const int comma = line.indexOf(QLatin1Char(','), i);
            // A trailing comma yields a final empty field: "a," gives "a" and "".
            if (comma < 0) {
                out << line.mid(i).trimmed();
                break;
            }
            out << line.mid(i, comma - i).trimmed();
            i = comma + 1;
        }
    }
    return out;
}

QStringList splitLines(const QByteArray& bytes)
{
    QString text = cp1252::decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Only one empty last line is dropped, so "a\n\n" gives "a" and "".
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

int readInteger(const QString& field, qint64 min, qint64 max, qint64* value)
{
    const QString text = field.trimmed();
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (!ok || !std::isfinite(d)) {
        // A numeral that no double takes ("1e999") is too large, not mistyped.
        constexpr numbers::NumberForm Numeral{true, false, true, false};
        return numbers::isNumber(text, Numeral) ? fields::Overflow : fields::TypeMismatch;
    }
    // The range is checked on the rounded value, and `value` stays untouched on any failure.
    const long long v = numbers::roundHalfEven(d);
    if (v < min || v > max)
        return fields::Overflow;
    *value = v;
    return 0;
}

bool toInteger(const QString& field, qint64 min, qint64 max, qint64* value)
{
    return readInteger(field, min, max, value) == 0;
}

} // namespace fields
