#pragma once

#include "core/Session.h"
#include "platform/Clock.h"
#include "platform/Help.h"
#include "support/ScriptedPrompter.h"

#include <QTemporaryDir>
#include <memory>

// A temporary application folder (a copy of the installation data, or empty) and a temporary
// folder, with a session on them whose boxes and dialogs are scripted.
class TestApp
{
public:
    // Installation: the installation data with one raster, tests/data/ZRL640.map (a broadband
    // raster), so that tests do not depend on the set of shipped rasters.
    // FullInstallation: the installation data as shipped. Small: ZRL640.map, the installation's
    // HW.cfg and an empty Data folder, nothing else. Empty: nothing.
    enum class Data { Installation, FullInstallation, Small, Empty };
    explicit TestApp(Data data = Data::Installation);

    QString appDir() const { return m_app.path(); }
    QString tempDir() const { return m_temp.path(); }
    QString appPath(const QString& relative) const { return m_app.path() + '/' + relative; }

    // Copies a fixture from tests/data into the application folder under `target`.
    void addFixture(const QString& fixture, const QString& target);
    void writeFile(const QString& relative, const QByteArray& bytes);

    ScriptedPrompter prompter;
    ScriptedFileChooser chooser;
    FixedClock clock{36000.0, QDate(2026, 12, 13)};
    std::unique_ptr<Session> session;

private:
    QTemporaryDir m_app;
    QTemporaryDir m_temp;
};

QString testDataPath(const QString& name);

// What the session's help was asked to show (the session's stand-in records it).
inline RecordingHelp& recordedHelp(Session& session)
{
    return *dynamic_cast<RecordingHelp*>(session.help);
}
