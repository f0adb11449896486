#pragma once

#include "core/DeviceTables.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

class Session;

// The per-band transponder store "Test.db" in the temporary folder: fixed records of 84 bytes,
// record n (from 1) holding entry n-1 of each of the four bands side by side:
//   offset 0  int32 little-endian  entry number n-1
//   offset 4  20 bytes             V0  (Vertical Low)    frequency text, padded with spaces
//   offset 24 20 bytes             H0  (Horizontal Low)
//   offset 44 20 bytes             V22 (Vertical High)
//   offset 64 20 bytes             H22 (Horizontal High)
// A band field never written is 20 zero bytes. The file is opened and closed within every
// operation and never held open in between; a missing file is a store without entries.
class BandStore
{
public:
    static constexpr int RecordSize = 84;
    static constexpr int FieldWidth = 20;
    static constexpr int IndexSize = 4;

    explicit BandStore(const QString& path);
    // The program's store: "Test.db" in the session's temporary folder.
    static BandStore of(const Session& session);

    const QString& path() const { return m_path; }

    // The bands by index, in the order of their fields in a record.
    enum Band : int { V0 = 0, H0 = 1, V22 = 2, H22 = 3 };

    int recordCount() const; // file length / 84
    void clear();            // deletes the store file

    // Entry `index` (from 0) of a band (0..3, see Band): the field of record index+1 without its
    // trailing spaces; an empty text when the store holds fewer records, the field was never
    // written or there is no such band.
    QString entry(int band, int index) const;
    // Stores `text` (cut or padded to 20 characters) as entry `index`; the other bands' fields of
    // that record are kept.
    bool setEntry(int band, int index, const QString& text);
    // Number of records whose field of that band does not begin with a zero byte.
    int entryCount(int band) const;

    // Entries 0 to entryCount(band)-1 of a band, read in one operation.
    QStringList entries(int band) const;
    // Stores bands[b][i] as entry i of band b for every band and entry, in one operation; the same
    // result as writing them one by one.
    bool writeBands(const std::array<QStringList, device::BandCount>& bands);

    // The bytes of one band field for a text: cut to 20 characters, padded with spaces.
    static QByteArray fieldBytes(const QString& text);

private:
    QByteArray readAll() const;
    static int fieldOffset(int band) { return IndexSize + band * FieldWidth; }
    static bool validBand(int band) { return band >= 0 && band < device::BandCount; }
    static int countIn(const QByteArray& image, int band);
    static QString fieldText(const QByteArray& image, int record, int band);
    static void putEntry(QByteArray& image, int band, int index, const QString& text);

    QString m_path;
};
