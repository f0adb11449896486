// The project file: the initialisation-file reader and every value of a project read by the
// rules a project's values are read with.
#include "core/Numbers.h"
#include "project/IniFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const IniFile ini =
        IniFile::fromBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    QString section;
    for (const QString& line : ini.lines()) {
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString value = ini.value(section, line.left(eq));
        if (numbers::isNumber(value, numbers::ProjectValue))
            numbers::roundHalfEven(numbers::numberOfText(value));
    }
    ini.toBytes();
    return 0;
}
