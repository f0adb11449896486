#include "core/FileDialogs.h"

#include "core/Session.h"

#include <QStringList>

#include <algorithm>

namespace filedialog
{

QString qtFilter(const QString& pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern = parts[i + 1].trimmed();
        QString description = parts[i].trimmed();
        // "*.hex (Data-Files)" names its pattern already: Qt adds it, so it is shown once.
        if (description.startsWith(pattern)) {
            description = description.mid(pattern.size()).trimmed();
            if (description.startsWith(QLatin1Char('(')) && description.endsWith(QLatin1Char(')')))
                description = description.mid(1, description.size() - 2).trimmed();
        }
        entries << (description.isEmpty() ? pattern : description) + QStringLiteral(" (") + pattern +
                       QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

void rememberPath(Session& s, const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    s.lastFolder = path.left(cut + 1);
    s.lastFileName = path.mid(cut + 1);
}

} // namespace filedialog
