/*
 * Keeps the File menu's recent-file list in the stored settings, one text per place, each a kind
 * tag, a bar and the path. read parses the places in order and drops unreadable texts and later
 * repeats of a file already listed. add and remove read the store again, change the list, and
 * write every place back, with blanks after the last entry. items turns the entries into numbered
 * menu captions, showing the whole path only where two file names clash.
 */
#include "app/RecentFiles.h"

#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace
{

// The tags name the kind in the stored text; entryOf accepts only these two.
const QLatin1String ProjectTag("Project");
const QLatin1String DataFileTag("DataFile");

// Places count from 0 but keys from 1: place 0 is "RecentFile1", place 7 (Limit - 1) is
// "RecentFile8".
QString keyOf(int place)
{
    return QStringLiteral("RecentFile") + QString::number(place + 1);
}

// "Project|/home/user/Plant.cfg": the kind, a bar, the path (which may hold bars of its own).
QString storedText(const RecentFiles::Entry& e)
{
    return (e.kind == RecentFiles::Kind::Project ? ProjectTag : DataFileTag) + QLatin1Char('|') + e.path;
}

// Split at the first bar only, so bars inside the path stay: "DataFile|a|b.hex" gives DataFile and
// "a|b.hex". No bar, a bar at the end, or an unknown tag gives nothing, and read passes that place
// over.
std::optional<RecentFiles::Entry> entryOf(const QString& text)
{
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    if (bar < 0 || bar + 1 == text.size())
        return std::nullopt;
    const QStringView tag = QStringView(text).left(bar);
    if (tag == ProjectTag)
        return RecentFiles::Entry{RecentFiles::Kind::Project, text.mid(bar + 1)};
    if (tag == DataFileTag)
        return RecentFiles::Entry{RecentFiles::Kind::DataFile, text.mid(bar + 1)};
    return std::nullopt;
}

// Two names of one file: the same absolute path, letter case aside where file names ignore it.
bool sameFile(const QString& a, const QString& b)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    constexpr Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    // Both paths are made absolute and cleaned before comparing, so "dir/../Plant.cfg" and
    // "Plant.cfg" match when the current folder is dir's parent.
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath())
               .compare(QDir::cleanPath(QFileInfo(b).absoluteFilePath()), cs) == 0;
}

} // namespace

void RecentFiles::read(const Settings& settings, const QString& application)
{
    // Cleared first, so the list holds exactly what the store holds now.
    m_entries.clear();
    for (int place = 0; place < Limit; ++place) {
        const std::optional<QString> stored = settings.value(application, keyOf(place));
        if (!stored)
            continue;
        const std::optional<Entry> e = entryOf(*stored);
        if (!e)
            continue;
        // The first place wins, so of two stored names of one file, the more recent one is kept.
        const bool listed = std::any_of(m_entries.cbegin(), m_entries.cend(),
                                        [&e](const Entry& other) { return sameFile(other.path, e->path); });
        if (!listed)
            m_entries.append(*e);
    }
}

void RecentFiles::add(Settings& settings, const QString& application, Kind kind, const QString& path)
{
    // An empty path is never remembered, and the store stays untouched.
    if (path.isEmpty())
        return;
    read(settings, application);
    // Every earlier entry of the file goes, by any spelling sameFile accepts, so the file appears
    // once, at the top, with its new kind.
    m_entries.removeIf([&path](const Entry& e) { return sameFile(e.path, path); });
    m_entries.prepend(Entry{kind, path});
    // Trims the oldest entries so that at most Limit are stored.
    while (m_entries.size() > Limit)
        m_entries.removeLast();
    store(settings, application);
}

void RecentFiles::remove(Settings& settings, const QString& application, const QString& path)
{
    read(settings, application);
    m_entries.removeIf([&path](const Entry& e) { return sameFile(e.path, path); });
    store(settings, application);
}

void RecentFiles::store(Settings& settings, const QString& application) const
{
    // All Limit places are written, blank past the last entry, so a removed or trimmed file does
    // not linger at a higher place; a blank has no bar and read passes it over.
    for (int place = 0; place < Limit; ++place)
        settings.setValue(application, keyOf(place),
                          place < m_entries.size() ? storedText(m_entries.at(place)) : QString());
}

QList<RecentFiles::Item> RecentFiles::items() const
{
    QList<Item> items;
    for (int k = 0; k < m_entries.size(); ++k) {
        const QString& path = m_entries.at(k).path;
        const QString name = QFileInfo(path).fileName();
        // Other entries are compared by their exact path text, not by sameFile. With /a/Plant.cfg
        // and /b/Plant.cfg both listed, both captions show their whole native paths.
        const bool nameShared = std::any_of(m_entries.cbegin(), m_entries.cend(), [&](const Entry& other) {
            return other.path != path && QFileInfo(other.path).fileName() == name;
        });
        const QString shown = nameShared ? QDir::toNativeSeparators(path) : name;
        // An ampersand of the name is shown as one, not taken as the item's access key.
        items.append(Item{QLatin1Char('&') + QString::number(k + 1) + QLatin1Char(' ') +
                              QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")),
                          QDir::toNativeSeparators(path), QFileInfo::exists(path)});
    }
    return items;
}
