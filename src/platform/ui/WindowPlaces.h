#pragma once

#include <QString>
#include <functional>

class QWidget;
class Settings;

// Where the program's windows stood and how large they were when they last closed, kept in the
// settings it is given (a group of its own, "Desktop/Windows") so that the next opening finds them
// there again. The program gives it settings that last for the run only.
class WindowPlaces
{
public:
    // application: where the settings live at the moment of each access (it follows the device name).
    WindowPlaces(Settings& settings, std::function<QString()> application);

    // Puts the window where `name` last stood; false (and the window as it is) when nothing is
    // stored, or when the stored place would leave no part of it on any screen.
    bool restore(QWidget* window, const QString& name) const;
    // Keeps the window's place and size as those of `name`.
    void save(const QWidget* window, const QString& name);

    static QString key(const QString& name);

private:
    Settings& m_settings;
    std::function<QString()> m_application;
};
