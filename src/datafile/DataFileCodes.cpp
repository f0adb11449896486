/*
 * Converts between plan values and the byte codes of the device data file. These cover level codes
 * as rows of set bits, working modes and their codes, big-endian words, the running byte sum
 * behind the checksum, the time-based list number and Windows-1252 text slices.
 */
#include "datafile/DataFileCodes.h"

#include "core/Cp1252.h"
#include "core/Numbers.h"

namespace datafile
{

int ThermometerCode(int n)
{
    // n = 3 gives 7 (binary 111), and n = 8 gives 255.
    return n <= 0 ? 0 : static_cast<int>((1LL << n) - 1);
}

int ThermometerLevel(int code)
{
    int level = 0;
    // Counts shifts until nothing is left, which is the bit length: 7 gives 3, and 5 (binary 101)
    // also gives 3, so isThermometerCode re-encodes and compares.
    for (unsigned v = static_cast<unsigned>(code); v != 0; v >>= 1)
        ++level;
    return level;
}

bool isThermometerCode(int code)
{
    return code >= 0 && code <= 255 && ThermometerCode(ThermometerLevel(code)) == code;
}

int ModeCode(int workingMode)
{
    // Some modes share a code: 1 and 3 both give 1, and 0 and 5 both give 0.
    switch (workingMode) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 1;
    case 4:
        return 6;
    case 5:
        return 0;
    case 6:
        return 14;
    default:
        return workingMode;
    }
}

int WorkingModeOfCode(int code)
{
    switch (code) {
    case 0:
    case 1:
    case 2:
        return code;
    case 5:
        return 3;
    case 6:
        return 4;
    case 8:
    case 14:
        return 6;
    default:
        return 0;
    }
}

QByteArray FrequencyBytes(qint64 v)
{
    QByteArray out;
    quint64 rest = static_cast<quint64>(v);
    // The do-while makes 0 still yield one byte. 10700 gives 41, 204, and a negative value becomes
    // eight bytes through its unsigned form.
    do {
        out.prepend(static_cast<char>(rest & 0xFF));
        rest >>= 8;
    } while (rest != 0);
    while (out.size() < 2)
        out.prepend('\0');
    return out;
}

int ByteSum(const QByteArray& bytes, int start)
{
    int sum = start;
    for (const char c : bytes)
        sum = (sum + static_cast<unsigned char>(c)) % 256;
    return sum;
}

int checksumOf(const QByteArray& bytes)
{
    return 255 - ByteSum(bytes.left(404), 0);
}

int ListNumber(double secondsSinceMidnight)
{
    // 45296.5 seconds rounds (half to even) to 45296, and 45296 mod 4096 = 240. A negative
    // remainder is moved into 0..4095.
    const long long n = numbers::roundHalfEven(secondsSinceMidnight) % 4096;
    return static_cast<int>(n < 0 ? n + 4096 : n);
}

QString BytesToText(const QByteArray& bytes, int a, int b)
{
    return cp1252::decode(bytes.mid(a, b + 1));
}

} // namespace datafile
