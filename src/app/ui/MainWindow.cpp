#include "app/ui/MainWindow.h"

#include "app/MainForm.h"
#include "app/ui/FileDrops.h"
#include "app/ui/MainLayout.h"
#include "app/ui/MainMenus.h"
#include "app/ui/TabStrip.h"
#include "core/AppError.h"
#include "core/DeviceTables.h"
#include "core/MainFormControls.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "expert/ui/ExpertView.h"
#include "plan/StandardPage.h"
#include "plan/ui/ChannelListView.h"
#include "plan/ui/StandardView.h"
#include "platform/Help.h"
#include "platform/ui/BgrColour.h"
#include "platform/ui/ContextHelp.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/DesignPlace.h"
#include "platform/ui/QtWindows.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowPlaces.h"
#include "raster/RasterSelection.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <exception>

namespace
{

constexpr int DesignWidth = 11895;
constexpr int DesignHeight = 8625;

} // namespace

MainWindow::MainWindow(Session& session, MainForm& form, QWidget* parent)
    : QMainWindow(parent), m_session(session), m_form(form),
      m_binder([this](const FormBinder::Reaction& reaction) { react(reaction); })
{
    setObjectName(QStringLiteral("frmMain"));
    useProgramFont();
    buildFrame();
    m_menus = std::make_unique<MainMenus>(*this, m_session, m_form, m_binder,
                                          [this](const FormBinder::Reaction& reaction) { react(reaction); });
    bindFrame();
    m_standard->bind(m_binder, m_session, [this] { m_form.cmdCreate_Click(); });
    m_channelList =
        new ChannelListView(m_session, m_binder, m_standard->Rtb, m_standard->cbxInFreq, m_txtPrgInf, this);
    m_contextHelp = new ContextHelp(
        m_session, [this](int topic) { react([this, topic] { m_session.help->showTopic(topic); }); }, this);
    m_contextHelp->watch(m_standard->frSettings, standard::frSettingsHelpTopic);
    m_contextHelp->watch(m_standard->cmdCreate, standard::cmdCreateHelpTopic);
    m_drops = new FileDrops(
        *this, [this](const QString& path) { react([this, path] { m_form.fileDropped(path); }); });
    syncFromSession();
    // From now on every box and dialog finds this window showing its mirrors.
    m_events = std::make_unique<QtWindowEvents>([this] { refreshWindows(); });
    m_previousEvents = m_session.events;
    m_session.events = m_events.get();
    m_layout = std::make_unique<MainLayout>(*this, *m_tbMode, *m_standard, m_expert, m_session);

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

    m_tbMode = placeAt<TabStrip>(client, QStringLiteral("tbMode"), 720, 720, 11535, 8295);
    m_tbMode->setPalette(platformPalette());
    m_tbMode->addTab(new QWidget, QStringLiteral("Standard"));
    m_tbMode->addTab(new QWidget, QStringLiteral("Expert"));

    // The page boxes lie on top of the tab strip, not inside it.
    m_standard = new StandardView(client);
    m_standard->setGeometry(twips::rect(240, 120, 11265, 7665));
    m_standard->raise();

    m_txtPrgInf = placeAt<QPlainTextEdit>(client, QStringLiteral("txtPrgInf"), 960, 0, 615, 495);
    QPalette yellow = platformPalette();
    yellow.setColor(QPalette::Base, colourFromBgr(bgr::LightYellow));
    m_txtPrgInf->setPalette(yellow);
    m_txtPrgInf->raise();
    buildStatusBar();
}

void MainWindow::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("stsMain"));
    bar->setSizeGripEnabled(true);
    auto label = [bar](const char* name, int stretch) {
        auto* l = new QLabel(bar);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        // A little room after each part, so that the three read apart.
        l->setContentsMargins(4, 0, 12, 0);
        bar->addWidget(l, stretch);
        return l;
    };
    m_stsRaster = label("stsRaster", 0);
    m_stsMode = label("stsMode", 0);
    m_stsFile = label("stsFile", 1);
}

QString MainWindow::fileStatusFor(const QString& planFile, bool changed)
{
    // The title stays the device name; the status bar says where the plan came from and marks it
    // once it has changed since.
    const QString mark = changed ? QStringLiteral("*") : QString();
    return QDir::toNativeSeparators(planFile) + mark;
}

void MainWindow::bindFrame()
{
    MainFormControls& f = m_session.form;
    m_binder.addSync([this, &f] {
        setWindowTitle(f.caption.isEmpty() ? device::ApplicationTitle : f.caption);
        m_stsRaster->setText(GetMessageText(m_session, msg::FrequencyStepHeading).trimmed() +
                             QLatin1Char(' ') + raster::CurrentRasterName(m_session));
        m_stsMode->setText(GetMessageText(m_session, msg::WorkingModeLabel) + QLatin1Char(' ') +
                           f.cbxCfg.text());
        m_stsFile->setText(fileStatusFor(m_form.planFile(), m_form.planChanged()));
        m_stsFile->setToolTip(QDir::toNativeSeparators(m_form.planFile()));
    });

    m_menus->bind();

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
    m_binder.bindText(m_txtPrgInf, f.txtPrgInf);
}

void MainWindow::applyCaptions()
{
    m_menus->applyCaptions();
    m_standard->applyCaptions(m_session);
    if (m_expert)
        m_expert->applyCaptions(m_session);
}

ExpertView* MainWindow::expertView()
{
    if (m_expert)
        return m_expert;
    // Built when first shown: a start that stays on the Standard page does without it. It lies on
    // top of the tab strip like the Standard page, below the program-name pop-up.
    m_expert = new ExpertView(centralWidget());
    m_expert->setGeometry(twips::rect(240, 4680, 11265, 7665));
    m_expert->raise();
    m_txtPrgInf->raise();
    m_expert->applyCaptions(m_session);
    m_expert->bind(m_binder, m_session, [this] { m_form.cmdCreate_Click(); });
    m_binder.bindControl(m_expert, m_session.form.picExp);
    if (m_layout) {
        m_layout->setExpertView(m_expert);
        // A window not shown yet keeps the design places until its first layout.
        if (isVisible())
            m_layout->apply();
    }
    return m_expert;
}

void MainWindow::syncFromSession()
{
    if (m_session.form.picExp.visible)
        expertView();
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
        // Every user command runs here: its change of the plan can be undone.
        m_form.history().run(m_session, reaction);
    } catch (const ProgramEnd& end) {
        --m_reactionDepth;
        endProgram(end.status);
        return;
    } catch (const AppError& error) {
        report(error);
    } catch (const std::exception& error) {
        report(AppError{ErrNo::InternalError, QStringLiteral("Main Form"),
                        QString::fromLocal8Bit(error.what())});
    } catch (...) {
        report(AppError{ErrNo::InternalError, QStringLiteral("Main Form"), QStringLiteral("Unknown error")});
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

void MainWindow::keepPlace(WindowPlaces& places)
{
    m_places = &places;
    places.restore(this, PlaceName);
}

void MainWindow::endProgram(int status)
{
    if (m_endStatus)
        return;
    m_endStatus = status;
    if (m_places && isVisible())
        m_places->save(this, PlaceName);
    if (auto* windows = dynamic_cast<QtWindows*>(m_session.windows))
        windows->keepOpenPlaces();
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
    if (!wasSetUp && m_session.setupDone) {
        // The icon's reader comes with the image plug-ins: loaded once the window is up, so that
        // they do not stand between the start and the first look at the window.
        QTimer::singleShot(0, this, [this] { showIcon(); });
    }
    if (m_quitWhenShown && !wasSetUp && m_session.setupDone) {
        // Tells a measuring parent process that the first-show set-up is done.
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        if (m_atFirstShow)
            m_atFirstShow();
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
        // A plan changed since its file was written is not lost without a question.
        bool mayEnd = false;
        react([this, &mayEnd] { mayEnd = m_form.queryUnload(); });
        if (!mayEnd && !m_endStatus) {
            event->ignore();
            return;
        }
    }
    if (!m_endStatus) {
        react([this] { m_form.closeBox(); });
        endProgram(0);
    }
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!m_drops->take(event))
        event->ignore();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (!m_drops->take(event))
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    if (!m_drops->take(event))
        event->ignore();
}

void MainWindow::showIcon()
{
    const QString icon = m_session.appPath(QStringLiteral("Icon/Hardware.ico"));
    if (QFile::exists(icon))
        setWindowIcon(QIcon(icon));
}

void MainWindow::quitWhenShown(std::function<void()> atFirstShow)
{
    m_quitWhenShown = true;
    m_atFirstShow = std::move(atFirstShow);
}
