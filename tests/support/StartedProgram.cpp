/*
 * Builds a running program for a test in a fixed order: files in the application folder first,
 * then the clock, then Form_Load, then the first-show set-up, run the way the chosen window mode
 * runs it.
 */
#include "support/StartedProgram.h"

#include <QDir>
#include <QTest>

StartedProgram::StartedProgram(const Options& options) : app(options.data), form(*app.session)
{
    // Only .txt files are removed, so the requested fixtures copied next are the only lists left.
    if (options.onlyTheseLists) {
        QDir lists(app.appPath(QStringLiteral("Channellists")));
        for (const QString& name : lists.entryList({QStringLiteral("*.txt")}, QDir::Files))
            lists.remove(name);
    }
    for (const QString& list : options.satelliteLists)
        app.addFixture(list, QStringLiteral("Channellists/") + list);
    for (const auto& [relative, bytes] : options.files)
        app.writeFile(relative, bytes);
    if (options.clock)
        app.clock.set(*options.clock);

    // Loading runs after the files and the clock are set, so anything it reads already exists.
    if (options.loaded)
        form.Form_Load();
    switch (options.window) {
    case Window::None:
        if (options.firstShown)
            form.Form_Activate();
        break;
    case Window::Created:
        window = std::make_unique<TestWindow>(s(), form);
        if (options.firstShown)
            window->react([this] { form.Form_Activate(); });
        break;
    case Window::Shown:
        window = std::make_unique<TestWindow>(s(), form);
        window->show();
        // qFail records the failure but the constructor goes on, so the object is still fully
        // built.
        if (!QTest::qWaitForWindowExposed(window.get()))
            QTest::qFail("The main window never showed", __FILE__, __LINE__);
        // The window runs its first-show set-up itself once the event loop has painted it.
        if (!QTest::qWaitFor([this] { return s().setupDone; }))
            QTest::qFail("The first-show set-up never ran", __FILE__, __LINE__);
        break;
    }
}

// Both scripts are checked in the destructor body, while the session and the window still exist.
StartedProgram::~StartedProgram()
{
    app.prompter.verifyDone();
    app.chooser.verifyDone();
}
