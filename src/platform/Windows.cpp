/*
 * Modal dialogs go to onModal and are unloaded afterwards; modeless dialogs are kept by name, and
 * every lookup first forgets those that unloaded.
 */
#include "platform/Windows.h"

void HeadlessWindows::showModal(Dialog& dialog)
{
    if (onModal)
        onModal(dialog);
    // Unloaded whether or not onModal closed it, so it ends as a closed window does.
    dialog.unload();
}

Dialog* HeadlessWindows::showModeless(const QString& name, const Factory& make)
{
    if (Dialog* open = openDialog(name)) {
        ++broughtToFront;
        return open;
    }
    // A missing factory, or one that returns null, opens nothing.
    std::unique_ptr<Dialog> dialog = make ? make() : nullptr;
    if (!dialog)
        return nullptr;
    Dialog* shown = dialog.get();
    m_open[name] = std::move(dialog);
    return shown;
}

Dialog* HeadlessWindows::openDialog(const QString& name) const
{
    // A dialog that unloaded itself is closed: forget it.
    for (auto it = m_open.begin(); it != m_open.end();) {
        if (it->second->unloaded())
            it = m_open.erase(it);
        else
            ++it;
    }
    const auto it = m_open.find(name);
    return it == m_open.end() ? nullptr : it->second.get();
}
