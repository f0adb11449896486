#pragma once

#include <QList>
#include <QString>

class DataFolders;

// A program of a satellite list with the transponder that carries it.
struct ProgramHit {
    QString program;
    QString satellite;    // the list's name: its file name without ".txt"
    int frequency = 0;    // downlink in MHz
    QString polarisation; // "H" or "V"
    int band = -1;        // band index 0 Vertical Low .. 3 Horizontal High; -1 for another polarisation
    QString symbolRate;   // ks/s as the list writes it
    QString file;         // the list file it was found in

    bool operator==(const ProgramHit&) const = default;
};

// Finds programs by part of their name in every satellite list of the installation and of the
// user (the user's list wins over an installation list of the same name, as the inputs offer them).
namespace programsearch
{

// The programs whose name contains `text` without regard to case, by satellite (in the order the
// inputs list them) and then in file order. An empty text finds nothing. A list is read as the
// satellite editor reads it: up to a transponder it would refuse.
QList<ProgramHit> find(const DataFolders& folders, const QString& text);

} // namespace programsearch
