/*
 * Shows the HTML help pages of one folder in a single HelpBrowser window, created on first use and
 * deleted when it closes, which the QPointer notices by going null. Topic numbers map to
 * <topic>.html, and a third-language topic without its own page falls back to the English one. The
 * browser replaces a missing local page with a bilingual not-found page linking to the contents,
 * and saves its place on a hide the program causes; closeAll saves the place and deletes the
 * window directly.
 */
#include "platform/ui/QtHelp.h"

#include "platform/ui/WindowPlaces.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHideEvent>
#include <QKeySequence>
#include <QTextBrowser>
#include <QUrl>

namespace
{

// The help window. A page that is not there, whether asked for by the program or by a link,
// shows a page that says so: the window is never left empty.
class HelpBrowser : public QTextBrowser
{
public:
    HelpBrowser(QString folder, WindowPlaces* places) : m_folder(std::move(folder)), m_places(places)
    {
        auto* closing = new QAction(this);
        closing->setObjectName(QStringLiteral("helpClose"));
        closing->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
        // WindowShortcut makes Escape and Ctrl+W work wherever the focus is inside the help
        // window.
        closing->setShortcutContext(Qt::WindowShortcut);
        connect(closing, &QAction::triggered, this, &QWidget::close);
        addAction(closing);
    }

protected:
    void hideEvent(QHideEvent* event) override
    {
        // Closing hides the window before WA_DeleteOnClose deletes it, so the place is saved on
        // every close the program or the user asks for.
        if (m_places && !event->spontaneous())
            m_places->save(this, QtHelp::WindowName);
        QTextBrowser::hideEvent(event);
    }

    void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override
    {
        const QString path = url.toLocalFile();
        // Only local files are checked; any other link goes to the base browser unchanged.
        if (url.isLocalFile() && !QFileInfo(path).isFile())
            setHtml(notFoundPage(path));
        else
            QTextBrowser::doSetSource(url, type);
        const QString title = documentTitle();
        // The title comes from the page's <title>, else its file name: a 210.html without a title
        // shows "210.html".
        setWindowTitle(title.isEmpty() ? QFileInfo(path).fileName() : title);
    }

private:
    QString notFoundPage(const QString& path) const
    {
        const QString shown = QDir::toNativeSeparators(path).toHtmlEscaped();
        QString html = QStringLiteral("<html><head><title>Page not found</title></head><body>"
                                      "<h2>Page not found</h2><p>The help page %1 is not there.</p>"
                                      "<h2>Seite nicht gefunden</h2><p>Die Hilfeseite %1 fehlt.</p>")
                           .arg(shown);
        const QString contents = m_folder + QStringLiteral("/index.html");
        // The contents link is left out when the contents page is missing or is the missing page
        // itself, since it would only lead back here.
        if (QFileInfo(contents).isFile() && QFileInfo(path) != QFileInfo(contents)) {
            html += QStringLiteral("<p><a href=\"%1\">Contents / Inhalt</a></p>")
                        .arg(QUrl::fromLocalFile(contents).toString().toHtmlEscaped());
        }
        return html + QStringLiteral("</body></html>");
    }

    QString m_folder;
    WindowPlaces* m_places = nullptr;
};

// The third language has no pages of its own: its topics (3xx) show the English page (2xx).
constexpr int ThirdLanguageTopics = 300;
constexpr int LanguageTopicStep = 100;

} // namespace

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
    QString page = QString::number(topic) + QStringLiteral(".html");
    // Topic 312 shows 312.html when that file exists, else 212.html; topics outside 300 to 399 are
    // never changed.
    if (topic >= ThirdLanguageTopics && topic < ThirdLanguageTopics + LanguageTopicStep &&
        !QFileInfo(pagePath(page)).isFile())
        page = QString::number(topic - LanguageTopicStep) + QStringLiteral(".html");
    showPage(page);
}

void QtHelp::closeAll()
{
    if (!m_window)
        return;
    // The place is saved only while the window is visible.
    if (m_places && m_window->isVisible())
        m_places->save(m_window, WindowName);
    // Deleting clears the QPointer, so the next showPage builds a new window.
    delete m_window.data();
}

QString QtHelp::pagePath(const QString& page) const
{
    return m_folder + QLatin1Char('/') + page;
}

void QtHelp::showPage(const QString& page)
{
    if (!m_window) {
        m_window = new HelpBrowser(m_folder, m_places);
        m_window->setObjectName(WindowName);
        // Closing destroys the window, and m_window goes null with it.
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->setOpenLinks(true);
        // The default size comes first, so a kept place restored next overrides it.
        m_window->resize(720, 540);
        if (m_places)
            m_places->restore(m_window, WindowName);
    }
    // setSource goes through doSetSource, so a missing page shows the not-found page instead of an
    // empty window.
    m_window->setSource(QUrl::fromLocalFile(pagePath(page)));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
