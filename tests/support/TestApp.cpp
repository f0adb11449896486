/*
 * Fills a temporary application folder according to the chosen data set, then creates the session
 * on it with the test's prompter, file chooser and clock. testDataPath finds fixtures under the
 * build's test data folder.
 */
#include "support/TestApp.h"

#include "core/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString testDataPath(const QString& name)
{
    return QStringLiteral(KSW_TEST_DATA) + '/' + name;
}

TestApp::TestApp(Data data)
{
    // Small gives only the test raster, the installed HW.cfg and an empty Data folder.
    if (data == Data::Small) {
        QFile::copy(testDataPath(QStringLiteral("ZRL640.map")), appPath(QStringLiteral("ZRL640.map")));
        QFile::copy(QStringLiteral(KSW_INSTALL_DATA) + QStringLiteral("/HW.cfg"),
                    appPath(QStringLiteral("HW.cfg")));
        QDir().mkpath(appPath(QStringLiteral("Data")));
    }
    if (data == Data::Installation || data == Data::FullInstallation)
        fs::copyTree(QStringLiteral(KSW_INSTALL_DATA), m_app.path());
    // Installation keeps the installed files but swaps every raster map for the test raster
    // ZRL640; FullInstallation keeps the installed maps.
    if (data == Data::Installation) {
        for (const QString& name : QDir(m_app.path()).entryList({QStringLiteral("*.map")}, QDir::Files))
            QFile::remove(m_app.path() + '/' + name);
        QFile::copy(testDataPath(QStringLiteral("ZRL640.map")), m_app.path() + QStringLiteral("/ZRL640.map"));
    }
    // The session is made last, so it starts on a folder that is already filled.
    session = std::make_unique<Session>(m_app.path(), m_temp.path(), prompter, chooser, clock);
}

void TestApp::addFixture(const QString& fixture, const QString& target)
{
    const QString dest = appPath(target);
    QDir().mkpath(QFileInfo(dest).absolutePath());
    // The old file is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(dest);
    QFile::copy(testDataPath(fixture), dest);
    // Owner read and write are set so that the copy can be changed even when the fixture itself is
    // read-only.
    QFile::setPermissions(dest, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestApp::writeFile(const QString& relative, const QByteArray& bytes)
{
    const QString dest = appPath(relative);
    QDir().mkpath(QFileInfo(dest).absolutePath());
    QFile f(dest);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}
