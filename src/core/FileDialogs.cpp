/*
 * Converts the program's pipe-separated filter lists into Qt filter strings and works out the
 * ending a saved file gets from the chosen filter. It also keeps the last-used folder and file
 * name in the Session, so that the next dialog opens there. savedPath reads entries in the form
 * that qtFilter produces.
 */
#include "core/FileDialogs.h"

#include "core/Session.h"
#include "platform/FileChooser.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace filedialog
{

QString qtFilter(const QString& pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList entries;
    // Pairs are taken two at a time, so a trailing description without a pattern is dropped:
    // "A|*.a|B" gives only "A (*.a)".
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

QString filterEnding(const QString& filterEntry)
{
    // The patterns stand in the last pair of brackets, or make up the whole entry.
    QString patterns = filterEntry.trimmed();
    // The last '(' is used so that "Data (v2) (*.txt)" yields "*.txt"; without a closing bracket
    // at the end, the whole entry is the pattern list.
    const qsizetype open = patterns.lastIndexOf(QLatin1Char('('));
    if (open >= 0 && patterns.endsWith(QLatin1Char(')')))
        patterns = patterns.mid(open + 1, patterns.size() - open - 2);
    const QString first = patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
    // A star, a dot and a run free of wildcards, brackets, dots and slashes: "*.hex" gives ".hex",
    // while "*.tar.gz" and "*.*" give nothing.
    static const QRegularExpression plainEnding(QStringLiteral("^\\*(\\.[^*?\\[\\]./\\\\]+)$"));
    const QRegularExpressionMatch match = plainEnding.match(first);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString savedPath(const QString& path, const FileDialogRequest& request, const QString& chosenFilter)
{
    const QString filter =
        chosenFilter.isEmpty() ? request.filter.section(QStringLiteral(";;"), 0, 0) : chosenFilter;
    const QString ending = filterEnding(filter);
    // Both separators are searched so that a backslash path also yields its name. With neither
    // present, cut is -1 and the whole path is the name.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString name = path.mid(cut + 1);
    if (ending.isEmpty() || name.isEmpty() || name.endsWith(ending, Qt::CaseInsensitive))
        return path;
    return path + ending;
}

namespace
{
qsizetype lastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}
} // namespace

void rememberPath(Session& s, const QString& path)
{
    const qsizetype cut = lastSeparator(path);
    // The folder keeps its trailing separator, so initialFolder returns it unchanged. A bare name
    // leaves the folder empty, and the next dialog falls back to the current directory.
    s.lastFolder = path.left(cut + 1);
    s.lastFileName = path.mid(cut + 1);
}

void rememberFileName(Session& s, const QString& path)
{
    s.lastFileName = path.mid(lastSeparator(path) + 1);
}

// The kind plays no part; only the session's folder decides.
QString initialFolder(const Session& s, FileDialogRequest::Kind, bool withSeparator)
{
    if (!s.lastFolder.isEmpty())
        return s.lastFolder;
    return QDir::currentPath() + (withSeparator ? QStringLiteral("/") : QString());
}

} // namespace filedialog
