#pragma once

#include "datafile/DataFileCodec.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// Readable forms of a device data file for the command-line companion.
namespace tool
{

// One named field of a file, "channel 3 inputIf" with its value as text.
struct Field {
    QString name;
    QString value;
};

// Takes a file apart the way the companion shows it: the device name length is found by the
// header's "-02 CHL" mark, or the KSW410's when the mark is damaged.
datafile::DataFileContent decodeForInspection(const QByteArray& bytes);

// Every field by name, in the file's order; `diff` compares these.
QList<Field> fieldsOf(const datafile::DataFileContent& content);
// What `info` prints, for a technician to read at a glance: header, raster, working mode and
// checksum on top, then the four inputs and the nine output channels as tables, one row each.
QStringList readableInfo(const datafile::DataFileContent& content);
// The same as one JSON object.
QJsonObject jsonOf(const datafile::DataFileContent& content);
// One line per value out of its range and for a wrong checksum; empty for a sound file.
QStringList problemsOf(const datafile::DataFileContent& content);
// One line per field that differs: "name: value in a -> value in b".
QStringList differences(const datafile::DataFileContent& a, const datafile::DataFileContent& b);

} // namespace tool
