#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QEvent;
class QWidget;

// Files dropped onto the main window: one project, device data file or satellite list opens as
// from its menu item; any other drop is refused. The window's text boxes would otherwise take the
// file's name as text, so the drops on them are taken first.
class FileDrops : public QObject
{
    Q_OBJECT
public:
    using Open = std::function<void(const QString& path)>;

    // Watches every control of `window` that takes drops; `open` opens a dropped file.
    FileDrops(QWidget& window, Open open);

    // Takes a drag or drop of one file the window opens; false (the event untouched) otherwise.
    bool take(QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Open m_open;
};
