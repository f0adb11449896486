// The VDR channels.conf files the satellite editor and the companion import.
#include "satellites/VdrChannelsConverter.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!VdrChannelsConverter::recognises(bytes))
        return 0;
    const VdrChannelsConverter conf(bytes);
    for (const QString& source : conf.satelliteSources())
        conf.convert(source);
    return 0;
}
