// The look-up of one transponder in a satellite list, as the channel list makes it for each channel.
#include "satellites/SatelliteListReader.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SatelliteListReader::findTransponder(buffer, QStringLiteral("11778"));
    return 0;
}
