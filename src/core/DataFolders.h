#pragma once

#include <QString>
#include <QStringList>

// Where the program finds its installation data and where it writes.
//
// The installation folder holds what the program only reads (HW.cfg, the pictures, the help, the
// rasters and satellite lists it comes with). The user folder receives everything the program
// writes: the channel plan store and its lock under Data/, and the rasters and satellite lists the
// user creates or edits. A portable copy or the build folder is both at once, as it always was.
// An installed program's folder belongs to the system: the user folder is then a folder of the
// user's own, and the rasters and lists of both are offered together, a user's file winning over
// an installation file of the same name. The installation's own files are never deleted or
// overwritten from there.
class DataFolders
{
public:
    // Both in one folder.
    explicit DataFolders(const QString& folder = QString());
    DataFolders(const QString& installation, const QString& user);

    // The folders of a program started from `programDir`, with `userData` the user's own data folder
    // (QStandardPaths). The installation is the program's folder when it holds the installation
    // data, else ../share/ksw410 beside it when that does; without either it stays the program's
    // folder, whose start-up then reports what is missing. The program's own folder is written when
    // it can be; an installation under share/ is the system's and never is. A separate user folder
    // is created at the first start with the folders the program writes into.
    static DataFolders locate(const QString& programDir, const QString& userData);
    // The file whose presence makes a folder an installation.
    static QString marker() { return QStringLiteral("HW.cfg"); }
    // The user's own data folder of this program (QStandardPaths): ~/.local/share/ksw410 on Linux.
    static QString standardUserFolder();

    QString installation() const { return m_installation; }
    QString user() const { return m_user; }
    // Whether what the program writes goes to a folder apart from the installation.
    bool separate() const { return m_user != m_installation; }

    // `relative` in the user folder when the user has it, else in the installation.
    QString readPath(const QString& relative) const;
    // `relative` in the user folder, where every write goes.
    QString writePath(const QString& relative) const;
    // The names in the folder `relative` ("" for the top) matching `pattern`, of the installation
    // and the user together, each once, sorted by name without regard to case.
    QStringList fileNames(const QString& relative, const QString& pattern) const;

    // Whether `relative` names a file of the installation that the user has no file of the same
    // name for: a write or delete would touch the installation. Never for a folder of one's own.
    bool isInstallationFile(const QString& relative) const;
    // Whether `path` (any absolute path) lies in the installation folder while writes go elsewhere.
    bool isInInstallation(const QString& path) const;
    // Where a change to the file `path` is written: its place in the user folder when it lies in
    // the installation (an edited installation file becomes the user's own), else `path` itself.
    QString writePathFor(const QString& path) const;

private:
    QString m_installation;
    QString m_user;
};
