#pragma once

#include "platform/Help.h"

#include <QPointer>
#include <QString>

#include <QTextBrowser>

// The program's help pages, HTML in <App>/Help: index.html for the contents and <topic>.html for
// a topic, shown in one help window of the program's own. A missing page shows "Page not found".
class QtHelp : public Help
{
public:
    explicit QtHelp(QString helpFolder) : m_folder(std::move(helpFolder)) {}
    ~QtHelp() override;
    void showContents() override;
    void showTopic(int topic) override;
    void closeAll() override;

    QTextBrowser* window() const { return m_window; }

private:
    QString pagePath(const QString& page) const;
    void showPage(const QString& page);

    QString m_folder;
    QPointer<QTextBrowser> m_window;
};
