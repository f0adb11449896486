#pragma once

#include <QList>
#include <QString>

class Settings;

// The File menu's recent files: the projects and device data files last loaded or saved, most
// recent first, at most eight. The list is kept in the stored settings beside the language, one
// value per place ("RecentFile1" to "RecentFile8"), so that the next run finds it again.
class RecentFiles
{
public:
    enum class Kind { Project, DataFile };
    struct Entry {
        Kind kind = Kind::Project;
        QString path;
        bool operator==(const Entry&) const = default;
    };
    // An entry as the menu shows it.
    struct Item {
        QString caption;     // "&1 Plant.cfg"; the whole path where two entries share a file name
        QString toolTip;     // the whole path
        bool enabled = true; // false while the file is missing
    };

    static constexpr int Limit = 8;

    // Takes the stored list; places that hold nothing readable are passed over.
    void read(const Settings& settings, const QString& application);
    // A file loaded or saved: it goes to the top, from wherever it stood, and the list is stored.
    // The stored list is read first, so that what another run of the program added stays.
    // A failed write is not reported: the file then simply is not remembered.
    void add(Settings& settings, const QString& application, Kind kind, const QString& path);
    // A file taken off the list, which is stored again (read first, as add does).
    void remove(Settings& settings, const QString& application, const QString& path);

    const QList<Entry>& entries() const { return m_entries; }
    // One item per entry, in order; whether a file is missing is looked at now.
    QList<Item> items() const;

private:
    void store(Settings& settings, const QString& application) const;

    QList<Entry> m_entries;
};
