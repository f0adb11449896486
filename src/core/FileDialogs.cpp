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
    for (int i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    return entries.join(QStringLiteral(";;"));
}

void rememberPath(Session& s, const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    s.lastFolder = path.left(cut + 1);
    s.lastFileName = path.mid(cut + 1);
}

} // namespace filedialog
