#include "app/ui/MainWindow.h"

#include <QTimer>

#include <cstdio>

#include "app/HelpMenu.h"
#include "app/Shell.h"
#include "app/ui/AppViews.h"
#include "plan/ui/StandardView.h"
#include "platform/ui/ContextHelp.h"
#include "platform/ui/DesignFont.h"

#include "plan/PlanCheck.h"
#include "plan/PlanWindow.h"
#include "plan/StandardPage.h"
#include "plan/ui/ChannelListView.h"
#include "plan/ui/PlanView.h"
#include <QGroupBox>
#include <QPushButton>

#include "app/MainForm.h"
#include "app/ui/MainLayout.h"
#include "core/AppError.h"
#include "core/DeviceTables.h"
#include "core/FileSystem.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "documents/DocumentCommands.h"
#include "expert/ui/ExpertView.h"
#include "expert/ui/ExpertViews.h"
#include "plan/ui/StandardView.h"
#include "platform/Clock.h"
#include "platform/Help.h"
#include "platform/ui/BgrColour.h"
#include "platform/ui/Captions.h"
#include "platform/ui/DesignPlace.h"
#include "platform/ui/QtClipboard.h"
#include "platform/ui/QtFileChooser.h"
#include "platform/ui/QtHelp.h"
#include "platform/ui/QtPrinting.h"
#include "platform/ui/QtPrompter.h"
#include "platform/ui/QtSettings.h"
#include "platform/ui/QtWindows.h"
#include "platform/ui/Twips.h"
#include "raster/ui/RasterEditorView.h"
#include "satellites/ui/SatelliteEditorView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <exception>

namespace
{

constexpr int DesignWidth = 11895;
constexpr int DesignHeight = 8625;
// Runtime number of a failure that no handler expected ("Internal error").
constexpr int InternalError = 51;

QString cssColour(std::uint32_t bgr)
{
    return colourFromBgr(bgr).name();
}

} // namespace

MainWindow::MainWindow(Session& session, MainForm& form, QWidget* parent)
    : QMainWindow(parent), m_session(session), m_form(form),
      m_binder([this](const FormBinder::Reaction& reaction) { react(reaction); })
{
    setObjectName(QStringLiteral("frmMain"));
    useProgramFont();
    buildFrame();
    buildMenus();
    bindFrame();
    m_standard->bind(m_binder, m_session, [this] { m_form.cmdCreate_Click(); });
    m_expert->bind(m_binder, m_session, [this] { m_form.cmdCreate_Click(); });
    m_channelList =
        new ChannelListView(m_session, m_binder, m_standard->Rtb, m_standard->cbxInFreq, m_txtPrgInf, this);
    m_contextHelp = new ContextHelp(
        m_session, [this](int topic) { react([this, topic] { m_session.help->showTopic(topic); }); }, this);
    m_contextHelp->watch(m_standard->frSettings, standard::frSettingsHelpTopic);
    m_contextHelp->watch(m_standard->cmdCreate, standard::cmdCreateHelpTopic);
    // Files dropped anywhere on the window open; the text boxes would otherwise take their names.
    setAcceptDrops(true);
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->acceptDrops())
            child->installEventFilter(this);
    }
    syncFromSession();
    // From now on every box and dialog finds this window showing its mirrors.
    m_events = std::make_unique<QtWindowEvents>([this] { refreshWindows(); });
    m_previousEvents = m_session.events;
    m_session.events = m_events.get();
    m_layout = std::make_unique<MainLayout>(*this, *m_tbMode, *m_standard, *m_expert, m_session);

    const QString icon = m_session.appPath(QStringLiteral("Icon/Hardware.ico"));
    if (QFile::exists(icon))
        setWindowIcon(QIcon(icon));
    resize(twips::size(DesignWidth, DesignHeight));
}

MainWindow::~MainWindow()
{
    if (m_session.events == m_events.get())
        m_session.events = m_previousEvents;
}

void MainWindow::buildFrame()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, colourFromBgr(bgr::WindowBlue));
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    m_tbMode = placeAt<QTabWidget>(client, QStringLiteral("tbMode"), 720, 720, 11535, 8295);
    m_tbMode->setPalette(platformPalette());
    m_tbMode->addTab(new QWidget, QStringLiteral("Standard"));
    m_tbMode->addTab(new QWidget, QStringLiteral("Expert"));

    // The page boxes lie on top of the tab strip, not inside it.
    m_standard = new StandardView(client);
    m_standard->setGeometry(twips::rect(240, 120, 11265, 7665));
    m_expert = new ExpertView(client);
    m_expert->setGeometry(twips::rect(240, 4680, 11265, 7665));
    m_standard->raise();
    m_expert->raise();

    m_txtPrgInf = placeAt<QPlainTextEdit>(client, QStringLiteral("txtPrgInf"), 960, 0, 615, 495);
    QPalette yellow = platformPalette();
    yellow.setColor(QPalette::Base, colourFromBgr(bgr::LightYellow));
    m_txtPrgInf->setPalette(yellow);
    m_txtPrgInf->raise();
}

QMenu* MainWindow::addMenu(const QString& name)
{
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* MainWindow::addItem(QMenu* menu, const QString& name, int number, const QString& designText)
{
    QAction* action = menu->addAction(designText);
    action->setObjectName(name);
    m_menuCaptions.push_back({action, number, designText});
    return action;
}

void MainWindow::buildMenus()
{
    const QString white = cssColour(bgr::White);
    const QString blue = cssColour(bgr::WindowBlue);
    menuBar()->setStyleSheet(QStringLiteral("QMenuBar, QMenu { background-color: %1; color: %2; }"
                                            "QMenuBar::item { background: transparent; }"
                                            "QMenuBar::item:selected, QMenu::item:selected "
                                            "{ background-color: %2; color: %1; }")
                                 .arg(blue, white));
    auto menuCaption = [this](QMenu* menu, int number, const QString& designText) {
        m_menuCaptions.push_back({menu, number, designText});
    };

    QMenu* file = addMenu(QStringLiteral("mFile"));
    menuCaption(file, 4000, QStringLiteral("&File"));
    addItem(file, QStringLiteral("mLPrj"), 4001, QStringLiteral("Load Project"));
    addItem(file, QStringLiteral("mSPrj"), 4002, QStringLiteral("Save Project"));
    file->addSeparator();
    addItem(file, QStringLiteral("mOpen"), 4003, QStringLiteral("&Load ZRL-HEX-File"));
    addItem(file, QStringLiteral("mSave"), 4004, QStringLiteral("&Save ZRL-HEX-File"));
    file->addSeparator();
    addItem(file, QStringLiteral("mExp"), 4005, QStringLiteral("Export as RichTextFile"));
    addItem(file, QStringLiteral("mExpPdf"), 4009, QStringLiteral("Export as PDF..."));
    file->addSeparator();
    addItem(file, QStringLiteral("mPrint2"), 4006, QStringLiteral("Print"));
    addItem(file, QStringLiteral("mPrintPrv"), 4008, QStringLiteral("Print Preview..."));
    file->addSeparator();
    addItem(file, QStringLiteral("mCheckPlan"), 4062, QStringLiteral("Check Plan..."));
    file->addSeparator();
    // The recent files come in before this separator.
    m_fileMenu = file;
    m_recentSeparator = file->addSeparator();
    file->setToolTipsVisible(true);
    connect(file, &QMenu::aboutToShow, this, [this] { syncRecentFiles(); });
    QAction* end = addItem(file, QStringLiteral("mEnd"), 4007, QStringLiteral("&Exit"));
    connect(end, &QAction::triggered, this, [this] {
        react([this] { m_form.mEnd_Click(); });
        if (!m_endStatus)
            endProgram(0);
    });

    m_rasterMenu = addMenu(QStringLiteral("mRMain"));
    menuCaption(m_rasterMenu, 4010, QStringLiteral("Frequency &Step"));
    m_rasterSeparator = m_rasterMenu->addSeparator();
    addItem(m_rasterMenu, QStringLiteral("mRAdd"), 4011, QStringLiteral("&Create Step"));
    addItem(m_rasterMenu, QStringLiteral("mREdit"), 4012, QStringLiteral("&Edit Step"));
    addItem(m_rasterMenu, QStringLiteral("mRDel"), 4013, QStringLiteral("&Delete Step"));

    QMenu* view = addMenu(QStringLiteral("mViewMain"));
    menuCaption(view, 4060, QStringLiteral("&View"));
    addItem(view, QStringLiteral("mPlan"), 4061, QStringLiteral("Frequency Plan"));

    QMenu* satellites = addMenu(QStringLiteral("mSatMain"));
    menuCaption(satellites, 4030, QStringLiteral("&Satellites"));
    addItem(satellites, QStringLiteral("mSatAdd"), 4031, QStringLiteral("&Create"));
    addItem(satellites, QStringLiteral("mSatEdit"), 4032, QStringLiteral("&Edit"));
    addItem(satellites, QStringLiteral("mSatDel"), 4033, QStringLiteral("&Delete"));

    m_deviceMenu = addMenu(QStringLiteral("mDevMain"));
    menuCaption(m_deviceMenu, 4025, QStringLiteral("&Device"));
    addItem(m_deviceMenu, arrayName("mDevKSW", 0), 4026, QStringLiteral("KSW410"));
    addItem(m_deviceMenu, arrayName("mDevKSW", 1), 4027, QStringLiteral("KSW418"));

    QMenu* languages = addMenu(QStringLiteral("mLngMain"));
    menuCaption(languages, 4020, QStringLiteral("&Language"));
    addItem(languages, arrayName("mLng", 0), 0, QStringLiteral("&Deutsch"));
    addItem(languages, arrayName("mLng", 1), 0, QStringLiteral("&English"));
    addItem(languages, arrayName("mLng", 2), 0, QStringLiteral("&Czech"));

    QMenu* help = addMenu(QStringLiteral("mAbout"));
    menuCaption(help, 0, QStringLiteral("?"));
    QAction* helpItem = addItem(help, QStringLiteral("mHHelp"), 4041, QStringLiteral("&Help"));
    helpItem->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    addItem(help, QStringLiteral("mHAbout"), 4044, QStringLiteral("&About"));
}

void MainWindow::bindFrame()
{
    MainFormControls& f = m_session.form;
    m_binder.addSync(
        [this, &f] { setWindowTitle(f.caption.isEmpty() ? device::ApplicationTitle : f.caption); });

    m_binder.addSync([this] { syncRasterMenu(); });
    m_binder.addSync([this] { syncRecentFiles(); });
    m_binder.addSync([this, &f] {
        QAction* title = m_deviceMenu->menuAction();
        if (!f.mDevMain.caption.isEmpty())
            title->setText(f.mDevMain.caption);
        title->setVisible(f.mDevMain.visible);
        title->setEnabled(f.mDevMain.enabled);
    });
    for (int k = 0; k < static_cast<int>(f.mDevKSW.size()); ++k) {
        m_binder.bindMenu(findChild<QAction*>(arrayName("mDevKSW", k)), f.mDevKSW[k],
                          [this, k] { m_form.mDevKSW_Click(k); });
    }
    for (int k = 0; k < static_cast<int>(f.mLng.size()); ++k)
        m_binder.bindMenu(findChild<QAction*>(arrayName("mLng", k)), f.mLng[k],
                          [this, k] { shell::mLng_Click(m_session, k); });
    m_binder.bindMenu(findChild<QAction*>(QStringLiteral("mPrint2")), f.mPrint2,
                      [this] { documents::mPrint2_Click(m_session); });
    connectItem(QStringLiteral("mPrintPrv"), [this] { documents::mPrintPrv_Click(m_session); });
    connectItem(QStringLiteral("mExp"), [this] { documents::mExp_Click(m_session); });
    connectItem(QStringLiteral("mExpPdf"), [this] { documents::mExpPdf_Click(m_session); });
    connectItem(QStringLiteral("mLPrj"), [this] { m_form.mLPrj_Click(); });
    connectItem(QStringLiteral("mSPrj"), [this] { m_form.mSPrj_Click(); });
    connectItem(QStringLiteral("mOpen"), [this] { m_form.mOpen_Click(); });
    connectItem(QStringLiteral("mSave"), [this] { m_form.mSave_Click(); });
    connectItem(QStringLiteral("mRAdd"), [this] { m_form.mRAdd_Click(); });
    connectItem(QStringLiteral("mREdit"), [this] { m_form.mREdit_Click(); });
    connectItem(QStringLiteral("mRDel"), [this] { m_form.mRDel_Click(); });
    connectItem(QStringLiteral("mSatAdd"), [this] { m_form.mSatAdd_Click(); });
    connectItem(QStringLiteral("mSatEdit"), [this] { m_form.mSatEdit_Click(); });
    connectItem(QStringLiteral("mSatDel"), [this] { m_form.mSatDel_Click(); });
    connectItem(QStringLiteral("mCheckPlan"), [this] { plancheck::mCheckPlan_Click(m_session); });
    connectItem(QStringLiteral("mPlan"), [this] { planview::mPlan_Click(m_session); });
    connectItem(QStringLiteral("mHHelp"), [this] { helpmenu::mHHelp_Click(m_session); });
    connectItem(QStringLiteral("mHAbout"), [this] { helpmenu::mHAbout_Click(m_session); });

    m_binder.addSync([this, &f] {
        FormBinder::showControl(m_tbMode, f.tbMode);
        const QSignalBlocker blocker(m_tbMode);
        m_tbMode->setCurrentIndex(f.tbModeIndex);
    });
    connect(m_tbMode, &QTabWidget::currentChanged, this, [this, &f](int index) {
        f.tbModeIndex = index;
        react([this] { m_form.tbMode_Click(); });
    });
    m_binder.bindControl(m_standard, f.picStd);
    m_binder.bindControl(m_expert, f.picExp);
    m_binder.bindText(m_txtPrgInf, f.txtPrgInf);
}

void MainWindow::connectItem(const QString& name, const std::function<void()>& reaction)
{
    connect(findChild<QAction*>(name), &QAction::triggered, this, [this, reaction] { react(reaction); });
}

void MainWindow::syncRasterMenu()
{
    const QList<MenuItem>& items = m_session.form.mRZrl;
    while (m_rasterItems.size() < items.size()) {
        const int k = static_cast<int>(m_rasterItems.size());
        auto* action = new QAction(m_rasterMenu);
        action->setObjectName(arrayName("mRZrl", k));
        m_rasterMenu->insertAction(m_rasterSeparator, action);
        connect(action, &QAction::triggered, this,
                [this, k] { react([this, k] { m_form.mRZrl_Click(k); }); });
        m_rasterItems.append(action);
    }
    while (m_rasterItems.size() > items.size())
        delete m_rasterItems.takeLast();
    for (int k = 0; k < items.size(); ++k)
        FormBinder::showMenu(m_rasterItems.at(k), items.at(k));
}

// Whether a file is missing is looked at each time the menu opens, too.
void MainWindow::syncRecentFiles()
{
    const QList<RecentFiles::Item> items = m_form.recentFiles().items();
    while (m_recentItems.size() < items.size()) {
        const int k = static_cast<int>(m_recentItems.size());
        auto* action = new QAction(m_fileMenu);
        action->setObjectName(arrayName("mRecent", k));
        m_fileMenu->insertAction(m_recentSeparator, action);
        connect(action, &QAction::triggered, this,
                [this, k] { react([this, k] { m_form.mRecent_Click(k); }); });
        m_recentItems.append(action);
    }
    // An item may go while its own command runs (the stored list was emptied meanwhile).
    while (m_recentItems.size() > items.size()) {
        QAction* gone = m_recentItems.takeLast();
        m_fileMenu->removeAction(gone);
        gone->deleteLater();
    }
    for (int k = 0; k < items.size(); ++k) {
        QAction* action = m_recentItems.at(k);
        action->setText(items.at(k).caption);
        action->setToolTip(items.at(k).toolTip);
        action->setEnabled(items.at(k).enabled);
    }
    m_recentSeparator->setVisible(!items.isEmpty());
}

void MainWindow::applyCaptions()
{
    for (const MenuCaption& entry : m_menuCaptions) {
        const QString text =
            entry.number ? caption(m_session, entry.number, entry.designText) : entry.designText;
        if (auto* menu = qobject_cast<QMenu*>(entry.item))
            menu->setTitle(text);
        else if (auto* action = qobject_cast<QAction*>(entry.item))
            action->setText(text);
    }
    m_standard->applyCaptions(m_session);
    m_expert->applyCaptions(m_session);
}

void MainWindow::syncFromSession()
{
    applyCaptions();
    m_binder.sync();
    applyFocus();
}

// The program moved the focus (a reaction's setFocus): the named control takes it once, if it can.
void MainWindow::applyFocus()
{
    if (m_appliedFocusSerial == m_session.form.focusSerial)
        return;
    m_appliedFocusSerial = m_session.form.focusSerial;
    auto* target = findChild<QWidget*>(m_session.form.focus);
    if (target && target->isEnabled() && target->isVisibleTo(this))
        target->setFocus(Qt::OtherFocusReason);
}

void MainWindow::refreshWindows()
{
    if (m_endStatus)
        return;
    syncFromSession();
    if (auto* windows = dynamic_cast<QtWindows*>(m_session.windows))
        windows->refresh();
}

void MainWindow::react(const std::function<void()>& reaction)
{
    if (m_endStatus || !reaction)
        return;
    ++m_reactionDepth;
    try {
        reaction();
    } catch (const ProgramEnd& end) {
        --m_reactionDepth;
        endProgram(end.status);
        return;
    } catch (const AppError& error) {
        report(error);
    } catch (const std::exception& error) {
        report(AppError{InternalError, QStringLiteral("Main Form"), QString::fromLocal8Bit(error.what())});
    } catch (...) {
        report(AppError{InternalError, QStringLiteral("Main Form"), QStringLiteral("Unknown error")});
    }
    --m_reactionDepth;
    // The open dialogs too: a command of the frame may have changed what they show.
    refreshWindows();
}

void MainWindow::report(const AppError& error)
{
    try {
        reports::ShowSystemError(m_session, error);
    } catch (const ProgramEnd& end) {
        endProgram(end.status);
    } catch (...) {
        // Nothing may leave a reaction; a report that fails itself is dropped.
    }
}

void MainWindow::endProgram(int status)
{
    if (m_endStatus)
        return;
    m_endStatus = status;
    hide();
    quitApplication(status);
}

void MainWindow::quitApplication(int status)
{
    QCoreApplication::exit(status);
}

bool MainWindow::event(QEvent* event)
{
    // Activation runs Form_Activate; activations while a reaction's own box closes are not the
    // window becoming active again.
    if (event->type() == QEvent::WindowActivate)
        activated();
    return QMainWindow::event(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Without a window manager no activation comes until the first click: the first-show set-up
    // runs once the window is shown, as soon as the event loop has painted it.
    if (!m_session.setupDone)
        QTimer::singleShot(0, this, [this] { activated(); });
}

void MainWindow::activated()
{
    if (m_reactionDepth != 0 || m_endStatus)
        return;
    const bool wasSetUp = m_session.setupDone;
    react([this] { m_form.Form_Activate(); });
    if (m_quitWhenShown && !wasSetUp && m_session.setupDone) {
        // Tells a measuring parent process that the first-show set-up is done.
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_layout)
        m_layout->apply();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_layout)
        m_layout->apply();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_endStatus) {
        react([this] { m_form.closeBox(); });
        endProgram(0);
    }
    event->accept();
}

bool MainWindow::takeFileDrop(QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QList<QUrl> urls = drop->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return false;
    const QString path = urls.first().toLocalFile();
    if (MainForm::droppedFileKind(path) == MainForm::Dropped::Nothing)
        return false;
    drop->acceptProposedAction();
    // The command asks its questions once the drop is over: the program the file came from is
    // not kept waiting behind them.
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, [this, path] { react([this, path] { m_form.fileDropped(path); }); });
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!takeFileDrop(event))
        event->ignore();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (!takeFileDrop(event))
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    if (!takeFileDrop(event))
        event->ignore();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (takeFileDrop(event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

namespace
{
bool s_quitWhenShown = false;
}

int MainWindow::runUntilFirstShown(QApplication& app)
{
    s_quitWhenShown = true;
    return run(app);
}

int MainWindow::run(QApplication& app)
{
    // Before the first widget: a font set later travels through every widget that exists.
    useProgramFont();
    QtPrompter prompter;
    QtFileChooser chooser;
    SystemClock clock;
    QString why;
    const std::unique_ptr<QTemporaryDir> runFolder = fs::makeRunFolder(&why);
    if (!runFolder) {
        QMessageBox::critical(nullptr, reports::applicationTitle(),
                              QStringLiteral("No folder for temporary files in %1: %2")
                                  .arg(QDir::toNativeSeparators(QDir::tempPath()), why));
        return 1;
    }
    Session session(QCoreApplication::applicationDirPath(), runFolder->path(), prompter, chooser, clock);
    QtSettings settings(QStringLiteral("Kest"));
    QtHelp help(session.appPath(QStringLiteral("Help")));
    QtPrinting printing;
    QtClipboard clipboard;
    QtWindows windows;
    registerExpertViews(windows);
    session.settings = &settings;
    session.help = &help;
    session.printing = &printing;
    session.clipboard = &clipboard;
    session.windows = &windows;
    MainForm form(session);
    try {
        form.Form_Load();
    } catch (const ProgramEnd& end) {
        return end.status;
    } catch (const std::exception& error) {
        reports::ShowSystemError(session, AppError{InternalError, QStringLiteral("Main Form"),
                                                   QString::fromLocal8Bit(error.what())});
        return 1;
    }

    MainWindow window(session, form);
    window.m_quitWhenShown = s_quitWhenShown;
    prompter.setParent(&window);
    chooser.setParent(&window);
    printing.setParent(&window);
    windows.setParent(&window);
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
