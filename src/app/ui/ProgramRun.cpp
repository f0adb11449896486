#include "app/ui/ProgramRun.h"

#include "app/MainForm.h"
#include "app/ui/AppViews.h"
#include "app/ui/MainWindow.h"
#include "core/AppError.h"
#include "core/DataFolders.h"
#include "core/FileSystem.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "expert/ui/ExpertViews.h"
#include "plan/PlanWindow.h"
#include "plan/ui/PlanView.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/ui/AskingWindow.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/PrintingOnDemand.h"
#include "platform/ui/QtClipboard.h"
#include "platform/ui/QtFileChooser.h"
#include "platform/ui/QtHelp.h"
#include "platform/ui/QtPrompter.h"
#include "platform/ui/QtSettings.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/QtWindows.h"
#include "platform/ui/WindowPlaces.h"
#include "raster/RasterEditor.h"
#include "raster/ui/RasterEditorView.h"
#include "satellites/SatelliteEditor.h"
#include "satellites/ui/SatelliteEditorView.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <exception>
#include <memory>
#include <optional>

namespace programrun
{

namespace
{

// The folder of this run's temporary files; none when it cannot be made (the box has been shown).
std::unique_ptr<QTemporaryDir> makeRunFolder()
{
    QString why;
    std::unique_ptr<QTemporaryDir> runFolder = fs::makeRunFolder(&why);
    if (!runFolder) {
        QMessageBox::critical(nullptr, reports::applicationTitle(),
                              QStringLiteral("No folder for temporary files in %1: %2")
                                  .arg(QDir::toNativeSeparators(QDir::tempPath()), why));
    }
    return runFolder;
}

// Loads the main form; the status to end with when the program ends while loading.
std::optional<int> loadForm(Session& session, MainForm& form)
{
    try {
        form.Form_Load();
    } catch (const ProgramEnd& end) {
        return end.status;
    } catch (const std::exception& error) {
        reports::ShowSystemError(session, AppError{ErrNo::InternalError, QStringLiteral("Main Form"),
                                                   QString::fromLocal8Bit(error.what())});
        return 1;
    }
    return std::nullopt;
}

int run(QApplication& app, bool quitWhenShown, const std::function<void()>& atFirstShow)
{
    // Before the first widget: a font set later travels through every widget that exists.
    useProgramFont();
    QtPrompter prompter;
    QtFileChooser chooser;
    SystemClock clock;
    const std::unique_ptr<QTemporaryDir> runFolder = makeRunFolder();
    if (!runFolder)
        return 1;
    // Installed, the program reads its installation and writes into the user's own data folder.
    const DataFolders folders =
        DataFolders::locate(QCoreApplication::applicationDirPath(), DataFolders::standardUserFolder());
    Session session(folders.installation(), runFolder->path(), prompter, chooser, clock);
    session.folders = folders;
    QtSettings settings(QStringLiteral("Kest"));
    // A window closed and opened again in the same run comes back where it stood. Places are kept
    // for the run only: the language is the only setting that outlives it, and the main window's
    // first place is the system's choice.
    MemorySettings runPlaces;
    WindowPlaces places(runPlaces, [&session] { return session.settingsApplication(); });
    QtTranslations translations;
    QtHelp help(session.appPath(QStringLiteral("Help")));
    help.keepPlace(&places);
    PrintingOnDemand printing(
        PrintingOnDemand::modulePath(QCoreApplication::applicationDirPath()), [](const QString& why) {
            QMessageBox::critical(AskingWindow::current(nullptr), reports::applicationTitle(), why);
        });
    QtClipboard clipboard;
    QtWindows windows;
    registerExpertViews(windows);
    session.settings = &settings;
    session.help = &help;
    session.printing = &printing;
    session.clipboard = &clipboard;
    session.windows = &windows;
    MainForm form(session);
    if (const std::optional<int> ended = loadForm(session, form))
        return *ended;
    translations.follow(session.language);

    MainWindow window(session, form);
    // Qt's own dialogs and buttons change language with the program's.
    window.binder().addSync([&translations, &session] { translations.follow(session.language); });
    window.keepPlace(places);
    if (quitWhenShown)
        window.quitWhenShown(atFirstShow);
    prompter.setParent(&window);
    chooser.setParent(&window);
    printing.setParent(&window);
    windows.setParent(&window);
    windows.keepPlaces(&places, {RasterEditor::Name, SatelliteEditor::Name, PlanWindow::Name});
    windows.setRunner([&window](const FormBinder::Reaction& reaction) { window.react(reaction); });
    registerRasterViews(windows);
    registerSatelliteViews(windows);
    registerAppViews(windows);
    registerPlanViews(windows);
    window.show();
    // A program end during the first activation may come before the event loop runs.
    if (window.endStatus())
        return *window.endStatus();
    return app.exec();
}

} // namespace

int run(QApplication& app)
{
    return run(app, false, {});
}

int runUntilFirstShown(QApplication& app, const std::function<void()>& atFirstShow)
{
    return run(app, true, atFirstShow);
}

} // namespace programrun
