// The satellite list readers: the band split and the editor's document.
#include "satellites/SatelliteListDocument.h"
#include "satellites/SatelliteListReader.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SatelliteListReader::readBands(bytes);
    SatelliteListDocument::read(bytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SatelliteListReader::findTransponder(buffer, QStringLiteral("11778"));
    return 0;
}
