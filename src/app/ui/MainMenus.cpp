/*
 * Builds the main window's menu bar and connects each item to the main form. The constructor's
 * build() creates every menu and fixed item with its design text and records each caption for
 * applyCaptions(), which later swaps in catalogue texts. bind(), which needs the items build()
 * named, registers sync callbacks with the binder and connects items to their reactions, nearly
 * all of which go through the runner m_react. The frequency-step items and recent-file items are
 * created or removed on each sync so that they match their lists, always inserted just above a
 * separator kept for them.
 */
#include "app/ui/MainMenus.h"

#include "app/HelpMenu.h"
#include "app/MainForm.h"
#include "app/RecentFiles.h"
#include "app/Shell.h"
#include "app/ui/MenuColours.h"
#include "core/Controls.h"
#include "core/MainFormControls.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Session.h"
#include "documents/DocumentCommands.h"
#include "plan/PlanCheck.h"
#include "plan/PlanWindow.h"
#include "platform/ui/Captions.h"
#include "platform/ui/DesignPlace.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

namespace
{

// A click on a greyed item of `menu` that `handled` takes: the menu closes and the item's
// reaction runs once it has. Qt gives a disabled item no click of its own.
class GreyedItemClicks : public QObject
{
public:
    // Parented to the menu, so it lives exactly as long as the menu it watches.
    GreyedItemClicks(QMenu* menu, std::function<bool(QAction*)> handled)
        : QObject(menu), m_menu(menu), m_handled(std::move(handled))
    {
        menu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a release on the watched menu itself counts; everything else goes on to Qt
        // untouched.
        if (watched != m_menu || event->type() != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        QAction* action = m_menu->actionAt(mouse->position().toPoint());
        // Enabled items keep Qt's own triggering, and a release over no item or with another
        // button is left alone.
        if (mouse->button() != Qt::LeftButton || !action || action->isEnabled())
            return false;
        // The menu is closed before the handler runs; returning the handler's answer as true
        // swallows the release.
        m_menu->close();
        return m_handled(action);
    }

private:
    QMenu* m_menu;
    std::function<bool(QAction*)> m_handled;
};

} // namespace

MainMenus::MainMenus(QMainWindow& window, Session& session, MainForm& form, FormBinder& binder,
                     FormBinder::Runner runner)
    : m_window(window), m_session(session), m_form(form), m_binder(binder), m_react(std::move(runner))
{
    build();
}

QMenu* MainMenus::addMenu(const QString& name)
{
    // The title starts empty and gets its text from applyCaptions(); the colours must already
    // exist here, which build() ensures.
    QMenu* menu = m_window.menuBar()->addMenu(QString());
    m_colours->apply(menu);
    menu->setObjectName(name);
    // The menu and its title action both carry the name.
    menu->menuAction()->setObjectName(name);
    return menu;
}

void MainMenus::addCaption(QMenu* menu, int number, const QString& designText)
{
    // Only recorded; the title is set when applyCaptions() runs.
    m_menuCaptions.push_back({menu, number, designText});
}

QAction* MainMenus::addItem(QMenu* menu, const QString& name, int number, const QString& designText)
{
    // The design text shows until applyCaptions() replaces it, and the item is recorded for that.
    QAction* action = menu->addAction(designText);
    action->setObjectName(name);
    m_menuCaptions.push_back({action, number, designText});
    return action;
}

void MainMenus::build()
{
    // Created before any menu, since addMenu() dereferences m_colours; the menu bar owns it.
    m_colours = new MenuColours(m_window.menuBar());
    m_colours->apply(m_window.menuBar());
    buildFileMenu();
    buildOtherMenus();
}

void MainMenus::buildFileMenu()
{
    QMenu* file = addMenu(QStringLiteral("mFile"));
    addCaption(file, msg::MenuFile, QStringLiteral("&File"));
    addItem(file, QStringLiteral("mLPrj"), msg::MenuLoadProject, QStringLiteral("Load Project"));
    addItem(file, QStringLiteral("mSPrj"), msg::MenuSaveProject, QStringLiteral("Save Project"));
    file->addSeparator();
    addItem(file, QStringLiteral("mOpen"), msg::MenuLoadHexFile, QStringLiteral("&Load ZRL-HEX-File"));
    addItem(file, QStringLiteral("mSave"), msg::MenuSaveHexFile, QStringLiteral("&Save ZRL-HEX-File"));
    file->addSeparator();
    addItem(file, QStringLiteral("mExp"), msg::MenuExportRtf, QStringLiteral("Export as RichTextFile"));
    addItem(file, QStringLiteral("mExpPdf"), msg::MenuExportPdf, QStringLiteral("Export as PDF..."));
    file->addSeparator();
    addItem(file, QStringLiteral("mPrint2"), msg::MenuPrint, QStringLiteral("Print"));
    addItem(file, QStringLiteral("mPrintPrv"), msg::MenuPrintPreview, QStringLiteral("Print Preview..."));
    file->addSeparator();
    addItem(file, QStringLiteral("mCheckPlan"), msg::MenuCheckPlan, QStringLiteral("Check Plan..."));
    file->addSeparator();
    // The recent files come in before this separator.
    m_fileMenu = file;
    // Recent-file items are inserted before this separator, so they sit between the Check Plan
    // separator and Exit.
    m_recentSeparator = file->addSeparator();
    file->setToolTipsVisible(true);
    // Syncing on every opening re-checks which recent files are missing.
    QObject::connect(file, &QMenu::aboutToShow, &m_window, [this] { syncRecentFiles(); });
    // A file that is no longer there is greyed, and a click on it says why and offers to forget it.
    new GreyedItemClicks(file, [this](QAction* action) {
        // indexOf gives -1 for a greyed item that is not a recent file; returning false then lets
        // the release through.
        const int k = static_cast<int>(m_recentItems.indexOf(action));
        if (k < 0)
            return false;
        // The zero-delay timer runs the reaction after the menu has closed and the click has
        // returned to the event loop; k is fixed at the time of the click.
        QTimer::singleShot(0, &m_window, [this, k] { m_react([this, k] { m_form.mRecent_Click(k); }); });
        return true;
    });
    QAction* end = addItem(file, QStringLiteral("mEnd"), msg::MenuExit, QStringLiteral("&Exit"));
    QObject::connect(end, &QAction::triggered, &m_window,
                     [this] { m_react([this] { m_form.mEnd_Click(); }); });
}

void MainMenus::buildOtherMenus()
{
    QMenu* edit = addMenu(QStringLiteral("mEditMain"));
    addCaption(edit, msg::MenuEdit, QStringLiteral("&Edit"));
    QAction* undo = addItem(edit, QStringLiteral("mUndo"), msg::MenuUndo, QStringLiteral("&Undo"));
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* redo = addItem(edit, QStringLiteral("mRedo"), msg::MenuRedo, QStringLiteral("&Redo"));
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addSeparator();
    QAction* find =
        addItem(edit, QStringLiteral("mFind"), msg::MenuFindProgram, QStringLiteral("&Find Program..."));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    QObject::connect(edit, &QMenu::aboutToShow, &m_window, [this] { syncEditMenu(); });

    m_rasterMenu = addMenu(QStringLiteral("mRMain"));
    addCaption(m_rasterMenu, msg::MenuFrequencyStep, QStringLiteral("Frequency &Step"));
    // The separator comes first, so the frequency-step items inserted before it appear above
    // Create Step.
    m_rasterSeparator = m_rasterMenu->addSeparator();
    addItem(m_rasterMenu, QStringLiteral("mRAdd"), msg::MenuCreateStep, QStringLiteral("&Create Step"));
    addItem(m_rasterMenu, QStringLiteral("mREdit"), msg::MenuEditStep, QStringLiteral("&Edit Step"));
    addItem(m_rasterMenu, QStringLiteral("mRDel"), msg::MenuDeleteStep, QStringLiteral("&Delete Step"));

    QMenu* view = addMenu(QStringLiteral("mViewMain"));
    addCaption(view, msg::MenuView, QStringLiteral("&View"));
    addItem(view, QStringLiteral("mPlan"), msg::MenuFrequencyPlan, QStringLiteral("Frequency Plan"));

    QMenu* satellites = addMenu(QStringLiteral("mSatMain"));
    addCaption(satellites, msg::MenuSatellite, QStringLiteral("&Satellites"));
    addItem(satellites, QStringLiteral("mSatAdd"), msg::MenuCreateSatellite, QStringLiteral("&Create"));
    addItem(satellites, QStringLiteral("mSatEdit"), msg::MenuEditSatellite, QStringLiteral("&Edit"));
    addItem(satellites, QStringLiteral("mSatDel"), msg::MenuDeleteSatellite, QStringLiteral("&Delete"));

    m_deviceMenu = addMenu(QStringLiteral("mDevMain"));
    addCaption(m_deviceMenu, msg::MenuDevice, QStringLiteral("&Device"));
    addItem(m_deviceMenu, arrayName("mDevKSW", 0), msg::MenuDeviceKsw410, QStringLiteral("KSW410"));
    addItem(m_deviceMenu, arrayName("mDevKSW", 1), msg::MenuDeviceKsw418, QStringLiteral("KSW418"));

    QMenu* languages = addMenu(QStringLiteral("mLngMain"));
    addCaption(languages, msg::MenuLanguage, QStringLiteral("&Language"));
    // Number 0: the language names keep their design text in every language.
    addItem(languages, arrayName("mLng", 0), 0, QStringLiteral("&Deutsch"));
    addItem(languages, arrayName("mLng", 1), 0, QStringLiteral("&English"));
    addItem(languages, arrayName("mLng", 2), 0, QStringLiteral("&Czech"));

    QMenu* help = addMenu(QStringLiteral("mAbout"));
    // The ? menu's title is a fixed text too.
    addCaption(help, 0, QStringLiteral("?"));
    QAction* helpItem = addItem(help, QStringLiteral("mHHelp"), msg::MenuHelp, QStringLiteral("&Help"));
    helpItem->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    addItem(help, QStringLiteral("mHAbout"), msg::MenuAbout, QStringLiteral("&About"));
}

void MainMenus::bind()
{
    // The dynamic parts of the menus are refreshed on every binder sync, not only when a menu
    // opens.
    m_binder.addSync([this] { syncRasterMenu(); });
    m_binder.addSync([this] { syncRecentFiles(); });
    m_binder.addSync([this] { syncEditMenu(); });
    bindDeviceMenu();
    MainFormControls& f = m_session.form;
    // One binding per language mirror, each finding its item by the indexed name build() gave it.
    for (int k = 0; k < static_cast<int>(f.mLng.size()); ++k)
        m_binder.bindMenu(m_window.findChild<QAction*>(arrayName("mLng", k)), f.mLng[k],
                          [this, k] { shell::mLng_Click(m_session, k); });
    m_binder.bindMenu(m_window.findChild<QAction*>(QStringLiteral("mPrint2")), f.mPrint2,
                      [this] { documents::mPrint2_Click(m_session); });
    bindCommands();
}

void MainMenus::bindDeviceMenu()
{
    MainFormControls& f = m_session.form;
    // An empty mirror caption leaves the title applyCaptions() set; visibility and enabling always
    // follow the mirror.
    m_binder.addSync([this, &f] {
        QAction* title = m_deviceMenu->menuAction();
        if (!f.mDevMain.caption.isEmpty())
            title->setText(f.mDevMain.caption);
        title->setVisible(f.mDevMain.visible);
        title->setEnabled(f.mDevMain.enabled);
    });
    // The device items show the catalogue's captions of the language (the German second item has
    // none); the mirrors keep the device names, by which a loaded project finds its device.
    for (int k = 0; k < static_cast<int>(f.mDevKSW.size()); ++k) {
        QAction* action = m_window.findChild<QAction*>(arrayName("mDevKSW", k));
        m_binder.addSync([action, &item = f.mDevKSW[k]] {
            // A copy is cleared, so the mirror keeps its device name while the shown text stays
            // the catalogue's.
            MenuItem shown = item;
            shown.caption.clear();
            FormBinder::showMenu(action, shown);
        });
        // Device choices go through the binder's forward() rather than m_react.
        QObject::connect(action, &QAction::triggered, &m_window,
                         [this, k] { m_binder.forward([this, k] { m_form.mDevKSW_Click(k); }); });
    }
}

void MainMenus::bindCommands()
{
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
    connectItem(QStringLiteral("mUndo"), [this] { m_form.mUndo_Click(); });
    connectItem(QStringLiteral("mRedo"), [this] { m_form.mRedo_Click(); });
    connectItem(QStringLiteral("mFind"), [this] { m_form.mFind_Click(); });
}

void MainMenus::connectItem(const QString& name, const std::function<void()>& reaction)
{
    // The reaction is captured by value, since the reference passed in does not outlive this call.
    QObject::connect(m_window.findChild<QAction*>(name), &QAction::triggered, &m_window,
                     [this, reaction] { m_react(reaction); });
}

void MainMenus::syncRasterMenu()
{
    const QList<MenuItem>& items = m_session.form.mRZrl;
    // New actions are added at the end of the list and inserted before the separator, so index k
    // in m_rasterItems matches mirror k and the menu order.
    while (m_rasterItems.size() < items.size()) {
        const int k = static_cast<int>(m_rasterItems.size());
        auto* action = new QAction(m_rasterMenu);
        action->setObjectName(arrayName("mRZrl", k));
        m_rasterMenu->insertAction(m_rasterSeparator, action);
        QObject::connect(action, &QAction::triggered, &m_window,
                         [this, k] { m_react([this, k] { m_form.mRZrl_Click(k); }); });
        m_rasterItems.append(action);
    }
    // Surplus items are deleted from the end; with 5 actions and 3 mirrors, indices 4 and then 3
    // go, and deleting an action also takes it out of the menu.
    while (m_rasterItems.size() > items.size())
        delete m_rasterItems.takeLast();
    // Text and state of every remaining item come from its mirror each time.
    for (int k = 0; k < items.size(); ++k)
        FormBinder::showMenu(m_rasterItems.at(k), items.at(k));
}

// Whether a file is missing is looked at each time the menu opens, too.
void MainMenus::syncRecentFiles()
{
    // A copy of the list, so the loop below is unaffected if the stored list changes.
    const QList<RecentFiles::Item> items = m_form.recentFiles().items();
    while (m_recentItems.size() < items.size()) {
        const int k = static_cast<int>(m_recentItems.size());
        auto* action = new QAction(m_fileMenu);
        action->setObjectName(arrayName("mRecent", k));
        m_fileMenu->insertAction(m_recentSeparator, action);
        QObject::connect(action, &QAction::triggered, &m_window,
                         [this, k] { m_react([this, k] { m_form.mRecent_Click(k); }); });
        m_recentItems.append(action);
    }
    // An item may go while its own command runs (the stored list was emptied meanwhile).
    while (m_recentItems.size() > items.size()) {
        QAction* gone = m_recentItems.takeLast();
        m_fileMenu->removeAction(gone);
        // deleteLater rather than delete, since the removed item's own triggered signal may still
        // be running.
        gone->deleteLater();
    }
    for (int k = 0; k < items.size(); ++k) {
        QAction* action = m_recentItems.at(k);
        const RecentFiles::Item& item = items.at(k);
        action->setText(item.caption);
        // A missing file keeps its tool tip and gets the catalogue's missing-file line below it.
        action->setToolTip(item.enabled ? item.toolTip
                                        : item.toolTip + QLatin1Char('\n') +
                                              GetMessageText(m_session, msg::RecentFileMissing));
        // A disabled item still receives clicks through GreyedItemClicks on the File menu.
        action->setEnabled(item.enabled);
    }
    // With no recent files the separator is hidden, so no two separators stand together above
    // Exit.
    m_recentSeparator->setVisible(!items.isEmpty());
}

void MainMenus::applyCaptions()
{
    for (const MenuCaption& entry : m_menuCaptions) {
        // Entries with number 0 keep their design text; the others are looked up with the design
        // text passed along.
        const QString text =
            entry.number ? caption(m_session, entry.number, entry.designText) : entry.designText;
        // A menu is checked for first and gets its title; any other entry is an item and gets its
        // text.
        if (auto* menu = qobject_cast<QMenu*>(entry.item))
            menu->setTitle(text);
        else if (auto* action = qobject_cast<QAction*>(entry.item))
            action->setText(text);
    }
}

// Undo and Redo are offered while the history has a step that way.
void MainMenus::syncEditMenu()
{
    // Called both when the Edit menu opens and on every binder sync, so the keyboard shortcuts
    // also follow the history's state.
    m_window.findChild<QAction*>(QStringLiteral("mUndo"))->setEnabled(m_form.history().canUndo());
    m_window.findChild<QAction*>(QStringLiteral("mRedo"))->setEnabled(m_form.history().canRedo());
}
