#pragma once

#include "platform/ui/FormBinder.h"

#include <QList>
#include <QString>
#include <functional>
#include <vector>

class MainForm;
class MenuColours;
class QAction;
class QMainWindow;
class QMenu;
class QObject;
class Session;

// The main window's menu bar: File, Edit, Frequency Step, View, Satellites, Device, Language and ?. Each
// item shows its mirror of the main form and runs its reaction; the raster items and the recent
// files come and go with their mirrors.
class MainMenus
{
public:
    // runner: runs a reaction as every user action is run (Exit's reaction ends the program unless
    // the user chose to stay).
    MainMenus(QMainWindow& window, Session& session, MainForm& form, FormBinder& binder,
              FormBinder::Runner runner);

    // Binds every item to its mirror or reaction; the binder then shows the menus with the rest.
    void bind();
    // The captions in the language shown.
    void applyCaptions();

private:
    struct MenuCaption {
        QObject* item; // QAction or QMenu
        int number;    // catalogue number; 0 for a fixed text
        QString designText;
    };

    void build();
    void buildFileMenu();
    void buildOtherMenus();
    QMenu* addMenu(const QString& name);
    void addCaption(QMenu* menu, int number, const QString& designText);
    QAction* addItem(QMenu* menu, const QString& name, int number, const QString& designText);
    void bindDeviceMenu();
    void bindCommands();
    // A menu item without a mirror of its own: choosing it runs `reaction`.
    void connectItem(const QString& name, const std::function<void()>& reaction);
    void syncRasterMenu();
    void syncRecentFiles();
    void syncEditMenu();

    QMainWindow& m_window;
    Session& m_session;
    MainForm& m_form;
    FormBinder& m_binder;
    FormBinder::Runner m_react;

    MenuColours* m_colours = nullptr; // owned by the menu bar
    QMenu* m_rasterMenu = nullptr;
    QAction* m_rasterSeparator = nullptr;
    QList<QAction*> m_rasterItems;
    QMenu* m_fileMenu = nullptr;
    QAction* m_recentSeparator = nullptr;
    QList<QAction*> m_recentItems;
    QMenu* m_deviceMenu = nullptr;
    std::vector<MenuCaption> m_menuCaptions;
};
