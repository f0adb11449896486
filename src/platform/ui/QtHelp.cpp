#include "platform/ui/QtHelp.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

QtHelp::~QtHelp()
{
    closeAll();
}

void QtHelp::showContents()
{
    showPage(QStringLiteral("index.html"));
}

void QtHelp::showTopic(int topic)
{
    showPage(QString::number(topic) + QStringLiteral(".html"));
}

void QtHelp::closeAll()
{
    if (m_window)
        delete m_window.data();
}

void QtHelp::showPage(const QString& page)
{
    if (!m_window) {
        m_window = new QTextBrowser;
        m_window->setObjectName(QStringLiteral("helpWindow"));
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->setOpenLinks(true);
        m_window->resize(640, 480);
    }
    const QString path = m_folder + QLatin1Char('/') + page;
    if (QFileInfo::exists(path)) {
        m_window->setSource(QUrl::fromLocalFile(path));
    } else {
        m_window->setPlainText(QStringLiteral("No help page ") + QDir::toNativeSeparators(path));
    }
    m_window->setWindowTitle(m_window->documentTitle().isEmpty() ? page : m_window->documentTitle());
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
