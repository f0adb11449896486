#pragma once

#include "app/MainForm.h"
#include "support/TestApp.h"
#include "support/TestWindow.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <utility>

// The program as a user meets it: a temporary application folder, the session on it with scripted
// boxes and file dialogs, the main form loaded and, unless asked otherwise, the first-show set-up
// done. With a window, the main window is built on the session (and shown, when asked).
// At its end every box and file dialog the test expected must have shown.
class StartedProgram
{
public:
    enum class Window {
        None,    // headless: the first-show set-up runs as the form's own reaction
        Created, // built but hidden: the set-up runs as a reaction of the window
        Shown,   // shown: the set-up runs the way the window runs it when first shown
    };

    // Files by their path relative to the application folder, with their bytes.
    using Files = QList<std::pair<QString, QByteArray>>;

    struct Options {
        TestApp::Data data = TestApp::Data::Installation;
        // Fixtures of tests/data copied into the application folder's Channellists/.
        QStringList satelliteLists{};
        // The installation's own satellite lists are removed first, leaving only those above.
        bool onlyTheseLists = false;
        // More files of the application folder, e.g. rasters.
        Files files{};
        // The clock's seconds since midnight at the start.
        std::optional<double> clock{};
        // False: the session keeps the controls' design state, Form_Load does not run.
        bool loaded = true;
        bool firstShown = true;
        Window window = Window::None;
    };

    StartedProgram() : StartedProgram(Options{}) {}
    explicit StartedProgram(const Options& options);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    Session& s() const { return *app.session; }
    // A file in a folder of the user's own (projects, device data files), apart from the program's.
    QString workDir() const { return m_work.path(); }
    QString workPath(const QString& name) const { return m_work.filePath(name); }

    TestApp app;
    MainForm form;
    std::unique_ptr<TestWindow> window;

private:
    QTemporaryDir m_work;
};
