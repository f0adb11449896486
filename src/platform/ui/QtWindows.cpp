/*
 * Shows headless dialogs in widget windows. createView takes the view a factory registered for the
 * dialog's name, or a plain DialogView, then applies kept places and syncs it. Modal views exist
 * only within showModal; modeless ones are kept by name in m_open and delete themselves on close.
 * refresh syncs both kinds.
 */
#include "platform/ui/QtWindows.h"

#include "platform/ui/AskingWindow.h"
#include "platform/ui/DialogView.h"

#include <QApplication>
#include <QCoreApplication>

QtWindows::~QtWindows()
{
    // Views already closed are null here, and deleting null does nothing.
    for (const QPointer<DialogView>& view : std::as_const(m_open))
        delete view.data();
}

void QtWindows::registerView(const QString& dialogName, ViewFactory factory)
{
    m_factories.insert(dialogName, std::move(factory));
}

void QtWindows::keepPlaces(WindowPlaces* places, const QStringList& dialogNames)
{
    m_places = places;
    m_placed = dialogNames;
}

DialogView* QtWindows::createView(Dialog& dialog, QWidget* parent)
{
    const auto it = m_factories.constFind(dialog.name());
    // A factory that returns null also falls back to the plain view.
    DialogView* view = it != m_factories.cend() ? (*it)(dialog, parent) : nullptr;
    if (!view)
        view = new DialogView(dialog, m_runner, parent);
    if (m_places && m_placed.contains(dialog.name()))
        view->keepPlace(*m_places);
    view->sync();
    return view;
}

void QtWindows::showModal(Dialog& dialog)
{
    // A modal dialog belongs to the window that asked for it, which it outlives by nothing.
    DialogView* view = createView(dialog, AskingWindow::current(m_parent));
    // Listed so that refresh syncs the modal view while exec runs.
    m_modal.append(view);
    view->setWindowModality(Qt::ApplicationModal);
    // A dialog already unloaded is not shown, but its view is still removed and deleted, and
    // unload is still called.
    if (!dialog.unloaded())
        view->exec();
    m_modal.removeAll(view);
    delete view;
    dialog.unload();
}

Dialog* QtWindows::showModeless(const QString& name, const Factory& make)
{
    // A dialog already open is only brought to the front; make is not called and the same dialog
    // is returned.
    if (DialogView* view = openView(name)) {
        view->show();
        view->raise();
        view->activateWindow();
        return &view->dialog();
    }
    std::unique_ptr<Dialog> dialog = make ? make() : nullptr;
    if (!dialog)
        return nullptr;
    Dialog* shown = dialog.get();
    // A modeless window lives on after the window that opened it: it belongs to the main window.
    DialogView* view = createView(*shown, m_parent);
    view->takeOwnership(std::move(dialog));
    // The view deletes itself on close; its QPointer in m_open then turns null, so openView
    // reports the name as not open.
    view->setAttribute(Qt::WA_DeleteOnClose);
    m_open.insert(name, view);
    view->show();
    view->raise();
    view->activateWindow();
    return shown;
}

DialogView* QtWindows::openView(const QString& name) const
{
    const QPointer<DialogView> view = m_open.value(name);
    // A hidden or unloaded view counts as not open, so showModeless makes a new one.
    if (!view || view->dialog().unloaded() || !view->isVisible())
        return nullptr;
    return view.data();
}

Dialog* QtWindows::openDialog(const QString& name) const
{
    DialogView* view = openView(name);
    return view ? &view->dialog() : nullptr;
}

void QtWindows::refresh() const
{
    for (const QPointer<DialogView>& view : std::as_const(m_open)) {
        if (view)
            view->sync();
    }
    for (const QPointer<DialogView>& view : std::as_const(m_modal)) {
        if (view)
            view->sync();
    }
}

void QtWindows::keepOpenPlaces() const
{
    for (const QPointer<DialogView>& view : std::as_const(m_open)) {
        if (view && view->isVisible())
            view->keepPlaceNow();
    }
}

void QtWindowEvents::refresh()
{
    // A window shown again may itself ask for a box; it is brought up to date once.
    if (m_refreshing || !m_refresh)
        return;
    m_refreshing = true;
    m_refresh();
    m_refreshing = false;
}

void QtWindowEvents::letEventsRun()
{
    QCoreApplication::processEvents();
}

void QtWindowEvents::beginBusy()
{
    // Qt stacks override cursors, so each beginBusy needs its own endBusy.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtWindowEvents::endBusy()
{
    QApplication::restoreOverrideCursor();
}
