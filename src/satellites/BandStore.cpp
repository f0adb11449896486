/*
 * Reads and writes the fixed 84-byte records of the band store file, opening the file anew in each
 * public call and caching nothing in between. Whole-file reads through readAll feed the static
 * helpers countIn and fieldText, which work on a byte image. putEntry writes one field into an
 * image and grows it with zero bytes as needed. It serves both setEntry, on a one-record image,
 * and writeBands, on the whole file. Every result therefore reflects the file as it stands on disk
 * at that call.
 */
#include "satellites/BandStore.h"

#include "core/Cp1252.h"
#include "core/Session.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

BandStore::BandStore(const QString& path) : m_path(path) {}

BandStore BandStore::of(const Session& session)
{
    return BandStore(session.tempPath(QStringLiteral("Test.db")));
}

int BandStore::recordCount() const
{
    const QFileInfo info(m_path);
    // Integer division drops a trailing partial record: a 170-byte file counts as 2 records.
    return info.exists() ? static_cast<int>(info.size() / RecordSize) : 0;
}

void BandStore::clear()
{
    if (QFile::exists(m_path))
        QFile::remove(m_path);
}

QByteArray BandStore::readAll() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QByteArray BandStore::fieldBytes(const QString& text)
{
    // The cut is made on the encoded bytes, and the padding fills up to 20: "11727" gives 5 bytes
    // followed by 15 spaces.
    QByteArray bytes = cp1252::encode(text).left(FieldWidth);
    bytes.append(FieldWidth - bytes.size(), ' ');
    return bytes;
}

int BandStore::countIn(const QByteArray& image, int band)
{
    // Only the first byte of each band's field is tested, so a field written with an empty text
    // (20 spaces) still counts as an entry.
    const int records = static_cast<int>(image.size() / RecordSize);
    int n = 0;
    for (int r = 0; r < records; ++r) {
        if (image.at(r * RecordSize + fieldOffset(band)) != '\0')
            ++n;
    }
    return n;
}

QString BandStore::fieldText(const QByteArray& image, int record, int band)
{
    // A record that does not lie whole within the image gives an empty text; entry() relies on
    // this when its read past the end of the file comes back short.
    if (record < 0 || (static_cast<qsizetype>(record) + 1) * RecordSize > image.size())
        return QString();
    QByteArray field = image.mid(static_cast<qsizetype>(record) * RecordSize + fieldOffset(band), FieldWidth);
    // A field that was never written is zero bytes: it holds no text.
    const qsizetype zero = field.indexOf('\0');
    if (zero >= 0)
        field.truncate(zero);
    // These spaces are the padding from fieldBytes, so a text stored with its own trailing spaces
    // comes back without them.
    while (field.endsWith(' '))
        field.chop(1);
    return cp1252::decode(field);
}

void BandStore::putEntry(QByteArray& image, int band, int index, const QString& text)
{
    const qsizetype start = static_cast<qsizetype>(index) * RecordSize;
    // The image is grown with zero bytes up to the end of record `index`, so skipped records and
    // the other bands' fields stay unwritten.
    if (image.size() < start + RecordSize)
        image.append(start + RecordSize - image.size(), '\0');
    qToLittleEndian<qint32>(index, image.data() + start);
    image.replace(start + fieldOffset(band), FieldWidth, fieldBytes(text));
}

QString BandStore::entry(int band, int index) const
{
    if (!validBand(band) || index < 0)
        return QString();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(static_cast<qint64>(index) * RecordSize))
        return QString();
    // The single record read is record 0 of its own image.
    return fieldText(file.read(RecordSize), 0, band);
}

bool BandStore::setEntry(int band, int index, const QString& text)
{
    if (!validBand(band) || index < 0)
        return false;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const qint64 start = static_cast<qint64>(index) * RecordSize;
    QByteArray record;
    // An existing record is read first so that the other bands' fields survive; a record beyond
    // the end of the file starts as 84 zero bytes.
    if (file.size() >= start + RecordSize && file.seek(start))
        record = file.read(RecordSize);
    if (record.size() != RecordSize)
        record = QByteArray(RecordSize, '\0');
    // putEntry stamps index 0 into the one-record image; the real index is written over it on the
    // next line.
    putEntry(record, band, 0, text);
    qToLittleEndian<qint32>(index, record.data());
    // Records between the end of the file and this one stay zero bytes.
    if (file.size() < start && !file.resize(start))
        return false;
    return file.seek(start) && file.write(record) == RecordSize;
}

int BandStore::entryCount(int band) const
{
    return validBand(band) ? countIn(readAll(), band) : 0;
}

QStringList BandStore::entries(int band) const
{
    QStringList list;
    if (!validBand(band))
        return list;
    const QByteArray image = readAll();
    const int count = countIn(image, band);
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list.append(fieldText(image, i, band));
    return list;
}

bool BandStore::writeBands(const std::array<QStringList, device::BandCount>& bands)
{
    bool any = false;
    for (const QStringList& list : bands)
        any = any || !list.isEmpty();
    if (!any)
        return true; // the file comes into being with its first entry
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // The whole file is patched in memory and written back from offset 0; putEntry only ever grows
    // the image, so the file never shrinks and needs no resize.
    QByteArray image = file.readAll();
    for (int band = 0; band < device::BandCount; ++band) {
        for (int i = 0; i < bands[band].size(); ++i)
            putEntry(image, band, i, bands[band].at(i));
    }
    return file.seek(0) && file.write(image) == image.size();
}
