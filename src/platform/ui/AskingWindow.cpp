/*
 * Construction pushes the widget's top-level window onto one stack and destruction pops the last
 * entry, so AskingWindow objects must end in the reverse order of their creation, as nested scopes
 * do.
 */
#include "platform/ui/AskingWindow.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace
{
// One user-interface thread: one stack of asking windows.
QList<QPointer<QWidget>>& asking()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}
} // namespace

AskingWindow::AskingWindow(QWidget* window)
{
    // A null window is pushed too, so every pop has its push.
    asking().append(window ? window->window() : nullptr);
}

AskingWindow::~AskingWindow()
{
    asking().removeLast();
}

QWidget* AskingWindow::current(QWidget* fallback)
{
    const QList<QPointer<QWidget>>& windows = asking();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        // A QPointer is null once its window is deleted, so such entries are skipped, and so are
        // hidden windows.
        if (*it && (*it)->isVisible())
            return it->data();
    }
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (fallback)
        return fallback;
    return QApplication::activeWindow();
}

void AskingWindow::giveBackFocus(QWidget* window)
{
    if (!window || !window->isVisible())
        return;
    window->raise();
    window->activateWindow();
}
