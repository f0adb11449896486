#include "platform/ui/WindowPlaces.h"

#include "platform/Settings.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <optional>

WindowPlaces::WindowPlaces(Settings& settings, std::function<QString()> application)
    : m_settings(settings), m_application(std::move(application))
{
}

QString WindowPlaces::key(const QString& name)
{
    return QStringLiteral("Desktop/Windows/") + name;
}

bool WindowPlaces::restore(QWidget* window, const QString& name) const
{
    const std::optional<QString> stored = m_settings.value(m_application(), key(name));
    if (!stored || stored->isEmpty())
        return false;
    const QByteArray geometry = QByteArray::fromBase64(stored->toLatin1());
    const QRect before = window->geometry();
    if (!window->restoreGeometry(geometry))
        return false;
    // A screen that has gone since (a projector unplugged) must not take the window with it.
    const QRect frame = window->frameGeometry();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(frame))
            return true;
    }
    if (!QGuiApplication::screens().isEmpty()) {
        window->setGeometry(before);
        return false;
    }
    return true;
}

void WindowPlaces::save(const QWidget* window, const QString& name)
{
    // A failed write is not reported: the place then simply is not remembered.
    m_settings.setValue(m_application(), key(name), QString::fromLatin1(window->saveGeometry().toBase64()));
}
