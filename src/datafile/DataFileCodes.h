#pragma once

#include <QByteArray>
#include <QString>

#include "core/Version.h"

// The small codes of the device data file: level codes, working-mode codes, words and sums.
namespace datafile
{

using ::ProgramVersion;
using ::Version;

// 0 for n = 0, otherwise 2^n - 1: a level written as a row of set bits.
int ThermometerCode(int n);
// Undoes ThermometerCode: 0 for 0, otherwise the number of the highest set bit counted from 1.
int ThermometerLevel(int code);
// True when `code` is 2^n - 1 for some n from 0 to 8.
bool isThermometerCode(int code);

// The working mode as the converter knows it; an index outside the table is written unchanged.
int ModeCode(int workingMode);
// The working mode a code read from a file stands for (unknown codes give mode 0).
int WorkingModeOfCode(int code);

// v as big-endian bytes, as few as needed but at least two.
QByteArray FrequencyBytes(qint64 v);
// (start + the sum of all byte values) modulo 256.
int ByteSum(const QByteArray& bytes, int start);
// The checksum byte of a file whose bytes 0 to 403 are given: 255 - (their sum modulo 256).
int checksumOf(const QByteArray& bytes);

// The list number of a file written at this time of day: the seconds since midnight, rounded to a
// whole number, modulo 4096.
int ListNumber(double secondsSinceMidnight);

// Text of the bytes a to a + b, one Windows-1252 character each (b + 1 characters).
QString BytesToText(const QByteArray& bytes, int a, int b);

} // namespace datafile
