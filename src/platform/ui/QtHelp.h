#pragma once

#include "platform/Help.h"

#include <QPointer>
#include <QString>

#include <QTextBrowser>

class WindowPlaces;

// The program's help pages, HTML in <App>/Help: index.html for the contents and <topic>.html for
// a topic, shown in one help window of the program's own. A missing page shows "Page not found".
// Escape and Ctrl+W close the window, so that it can be closed without a window manager.
class QtHelp : public Help
{
public:
    explicit QtHelp(QString helpFolder) : m_folder(std::move(helpFolder)) {}
    ~QtHelp() override;
    void showContents() override;
    void showTopic(int topic) override;
    void closeAll() override;

    QTextBrowser* window() const { return m_window; }
    // The help window opens where it last stood, and keeps its place whenever it closes.
    void keepPlace(WindowPlaces* places) { m_places = places; }
    static inline const QString WindowName = QStringLiteral("helpWindow");

private:
    QString pagePath(const QString& page) const;
    void showPage(const QString& page);

    QString m_folder;
    QPointer<QTextBrowser> m_window;
    WindowPlaces* m_places = nullptr;
};
