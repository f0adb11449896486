#pragma once

#include "platform/ui/FormBinder.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

struct AppError;
class ChannelListView;
class ContextHelp;
class ExpertView;
class FileDrops;
class MainForm;
class MainLayout;
class MainMenus;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QtWindowEvents;
class Session;
class WindowEvents;
class StandardView;
class WindowPlaces;

// The main window `frmMain`: menu bar, tab strip and the two page boxes lying on top of it. It
// shows the headless main form's mirrors and forwards every user action to its reactions.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow(Session& session, MainForm& form, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs a reaction as every user action is run: a ProgramEnd ends the program with its status,
    // any other failure is shown as a system error; then every control shows its mirror again.
    // Nothing is run once the program is ending.
    void react(const std::function<void()>& reaction);
    // Shows every mirror of the session: captions, menus, tab strip, pages and their controls.
    void syncFromSession();
    // Brings the main window and every open dialog in line with their mirrors (before any box).
    void refreshWindows();

    Session& session() { return m_session; }
    MainForm& form() { return m_form; }
    FormBinder& binder() { return m_binder; }
    StandardView* standardView() const { return m_standard; }
    // The Expert page, built on first use.
    ExpertView* expertView();
    QTabWidget* tabStrip() const { return m_tbMode; }
    ChannelListView* channelList() const { return m_channelList; }
    ContextHelp* contextHelp() const { return m_contextHelp; }
    MainLayout& mainLayout() const { return *m_layout; }

    // The window opens where it stood when it last closed, and keeps its place when it closes.
    void keepPlace(WindowPlaces& places);
    static inline const QString PlaceName = QStringLiteral("frmMain");

    // The status bar's file part: the file the plan was last loaded from or saved to, and a "*"
    // when the plan changed since ("/job/Plant.hex*", "*" before any file).
    static QString fileStatusFor(const QString& planFile, bool changed);

    // The status the program ends with, once it is ending.
    std::optional<int> endStatus() const { return m_endStatus; }
    // For measuring the start: the window closes as soon as the first-show set-up is done, and
    // says so on the standard output.
    void quitWhenShown(std::function<void()> atFirstShow = {});

protected:
    // Leaves the event loop with `status` (the window is hidden already).
    virtual void quitApplication(int status);

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Every size change, minimising and restoring lay the window out again.
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A project, device data file or satellite list dropped onto the window opens as from its
    // menu item (FileDrops); any other drop is refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildFrame();
    void bindFrame();
    void buildStatusBar();
    void applyCaptions();
    void endProgram(int status);
    // The window became active, or was shown for the first time: the first-show set-up runs.
    void activated();
    void showIcon();
    void report(const AppError& error);
    void applyFocus();

    Session& m_session;
    MainForm& m_form;
    FormBinder m_binder;

    QTabWidget* m_tbMode = nullptr;
    StandardView* m_standard = nullptr;
    ExpertView* m_expert = nullptr;
    QPlainTextEdit* m_txtPrgInf = nullptr;
    ChannelListView* m_channelList = nullptr;
    ContextHelp* m_contextHelp = nullptr;
    std::unique_ptr<MainLayout> m_layout;
    std::unique_ptr<MainMenus> m_menus;
    FileDrops* m_drops = nullptr;
    // The status bar: raster, working mode and the file of the plan.
    QLabel* m_stsRaster = nullptr;
    QLabel* m_stsMode = nullptr;
    QLabel* m_stsFile = nullptr;
    WindowPlaces* m_places = nullptr;

    std::unique_ptr<QtWindowEvents> m_events;
    WindowEvents* m_previousEvents = nullptr;

    int m_reactionDepth = 0;
    int m_appliedFocusSerial = 0;
    bool m_quitWhenShown = false;
    std::function<void()> m_atFirstShow;
    std::optional<int> m_endStatus;
};
