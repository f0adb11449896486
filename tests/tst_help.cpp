/*
 * Help tests on two levels. Through Program, a TestApp session with a loaded MainForm and its
 * TestWindow, menu actions, F1 and pop-up entries are checked by the topic numbers the recording
 * help receives, with Contents and CloseAll as entries of their own. QtHelp is then run directly
 * on the installed Help folder and on temporary folders, checking window reuse, titles, language
 * fallback and the not-found page. The last tests read the shipped HTML with links and title to
 * check that topics, contents and language pairs match up.
 */
#include "app/MainForm.h"
#include "app/ui/MainWindow.h"
#include "expert/ui/ExpertView.h"
#include "plan/ui/ChannelListView.h"
#include "plan/ui/StandardView.h"
#include "platform/Help.h"
#include "platform/ui/ContextHelp.h"
#include "platform/ui/QtHelp.h"
#include "support/Files.h"
#include "support/TestApp.h"
#include "support/TestWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

// The help: ? > Help, F1 and the pop-up "Help" entries through the main window, the help window
// with its pages, and the pages shipped with the program.
namespace
{

// Members are initialised in declaration order, so app must come before s, and s before form,
// which is given the session.
struct Program {
    TestApp app;
    Session& s = *app.session;
    MainForm form{s};
    std::unique_ptr<TestWindow> window;

    Program()
    {
        form.Form_Load();
        // The window is built only after Form_Load, so it is made from a loaded form.
        window = std::make_unique<TestWindow>(s, form);
    }
    // Returns the live list, so a comparison sees every help request made so far on this Program.
    QList<int>& helpCalls() { return recordedHelp(s).calls; }
};

QString shippedHelp()
{
    // KSW_INSTALL_DATA must expand to a string literal, as QStringLiteral needs one.
    return QStringLiteral(KSW_INSTALL_DATA) + QStringLiteral("/Help");
}

QStringList links(const QString& page)
{
    // Captures each href value up to a quote or '#': anchors are cut off, and a link that is only
    // '#fragment' does not match at all, as at least one other character is needed. Static, so it
    // is compiled once.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)"));
    QStringList found;
    const QString html = QString::fromUtf8(readAll(page));
    for (auto it = href.globalMatch(html); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

QString title(const QString& page)
{
    static const QRegularExpression tag(QStringLiteral("<title>([^<]*)</title>"));
    // Only the first title element counts; a page without one gives an empty string, which
    // pagesAreLinkedBothWays treats as a failure.
    return tag.match(QString::fromUtf8(readAll(page))).captured(1).trimmed();
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT
private slots:
    void helpMenuShowsTheContents()
    {
        Program p;
        // Triggering the action found by object name runs the same slot as choosing it in the
        // menu.
        p.window->findChild<QAction*>("mHHelp")->trigger();
        QCOMPARE(p.helpCalls(), QList<int>{RecordingHelp::Contents});
    }

    // F1 opens the contents whichever control of the main window has the focus.
    void f1AnywhereShowsTheContents_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("channel list") << "Rtb";
        QTest::newRow("satellite list") << "cbxSat2";
        QTest::newRow("output channel") << "cbxUCh";
        QTest::newRow("add button") << "cmdAdd";
        QTest::newRow("tab strip") << "tbMode";
    }

    void f1AnywhereShowsTheContents()
    {
        QFETCH(QString, control);
        Program p;
        // F1 reaches the focused widget only in an active window, so the test waits for activation
        // before sending the key.
        p.window->show();
        p.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.window.get()));
        auto* widget = p.window->findChild<QWidget*>(control);
        QVERIFY(widget);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_F1);
        QCOMPARE(p.helpCalls(), QList<int>{RecordingHelp::Contents});
    }

    void f1OnTheExpertPage()
    {
        Program p;
        p.window->show();
        p.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.window.get()));
        // Index 1 is the Expert tab; checking that its view is visible makes sure the key goes to
        // a shown page.
        p.window->tabStrip()->setCurrentIndex(1);
        QVERIFY(p.window->expertView()->isVisible());
        auto* field = p.window->findChild<QWidget*>("txtExpInFreq");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F1);
        QCOMPARE(p.helpCalls(), QList<int>{RecordingHelp::Contents});
    }

    // Every pop-up "Help" entry opens its topic in the current language.
    void popupHelpTopicsByLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("topic");
        const struct {
            const char* place;
            int topic;
        } places[] = {{"frSettings", 30}, {"cmdCreate", 22}, {"mRMRtbHelp", 24}};
        // Indexes 0 to 2 are the values set on the session's language; the names only label the
        // rows.
        const char* languages[] = {"German", "English", "third"};
        for (int language = 0; language < 3; ++language) {
            for (const auto& place : places) {
                QTest::addRow("%s %s", languages[language], place.place)
                    << language << place.place << (language + 1) * 100 + place.topic;
            }
        }
    }

    void popupHelpTopicsByLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, place);
        QFETCH(int, topic);
        Program p;
        p.s.language = language;
        // The channel list's Help entry lives in its own pop-up menu, so its action is triggered
        // directly; the other places go through a right click and ContextHelp.
        if (place == "mRMRtbHelp") {
            p.window->channelList()->popupMenu()->findChild<QAction*>("mRMRtbHelp")->trigger();
        } else {
            auto* control = p.window->findChild<QWidget*>(place);
            // The right click sets the topic for the control under the cursor; it is checked
            // before the entry runs.
            QTest::mousePress(control, Qt::RightButton, {}, QPoint(5, 5));
            ContextHelp* help = p.window->contextHelp();
            QCOMPARE(help->topic(), topic);
            // The menu's first action is its Help entry; hiding the menu afterwards keeps it from
            // staying open for the next row.
            help->menu()->actions().first()->trigger();
            help->menu()->hide();
        }
        QCOMPARE(p.helpCalls(), QList<int>{topic});
    }

    void closingTheMainWindowClosesTheHelp()
    {
        Program p;
        p.window->show();
        p.window->findChild<QAction*>("mHHelp")->trigger();
        // Closing the main window adds CloseAll after the Contents request, in that order.
        p.window->close();
        QCOMPARE(p.helpCalls(), QList<int>({RecordingHelp::Contents, RecordingHelp::CloseAll}));
    }

    // The help window on the shipped pages: contents, a topic in each language, the third
    // language on the English page, and one window for all of them until it is closed.
    void helpWindowShowsTheShippedPages()
    {
        // Runs against the pages in the folder shippedHelp names, so they must be installed for
        // this test.
        QtHelp help(shippedHelp());
        help.showContents();
        // QPointer turns null when the window is deleted, which the check after closeAll relies
        // on.
        QPointer<QTextBrowser> window = help.window();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QString("KSW410 Help - Contents / Inhalt"));
        QVERIFY(window->toPlainText().contains("The channel list and its menu"));
        QVERIFY(window->toPlainText().contains("Die Kanalliste und ihr Menü"));

        help.showTopic(124);
        // The same window is reused for a topic instead of a new one being opened.
        QCOMPARE(help.window(), window.data());
        QCOMPARE(window->windowTitle(), QString("Die Kanalliste und ihr Menü"));
        QVERIFY(window->toPlainText().contains("Zeile löschen"));
        help.showTopic(224);
        QCOMPARE(window->windowTitle(), QString("The channel list and its menu"));
        // Topic 330 is shown from the English 230.html, as the source URL shows.
        help.showTopic(330);
        QCOMPARE(window->windowTitle(), QString("The assignment row (Settings)"));
        QCOMPARE(window->source(), QUrl::fromLocalFile(shippedHelp() + "/230.html"));

        // A link followed in the window.
        help.showContents();
        // setSource stands for a followed link; the title follows the loaded page.
        window->setSource(QUrl::fromLocalFile(shippedHelp() + "/de_expert.html"));
        QCOMPARE(window->windowTitle(), QString("Die Expertenseite"));

        help.closeAll();
        QVERIFY(!window);
    }

    // A page that is not there says so in the help window, also when a link leads to it.
    void missingPageSaysSo()
    {
        QTemporaryDir folder;
        QVERIFY(writeAll(folder.filePath("index.html"),
                         "<html><head><title>Contents</title></head><body><a href=\"gone.html\">Gone</a>"
                         "</body></html>"));
        // The folder holds the contents and one third-language page, to test both a page of its
        // own and the fallback.
        QVERIFY(writeAll(folder.filePath("330.html"),
                         "<html><head><title>Third</title></head><body>Own page</body></html>"));
        QtHelp help(folder.path());

        // 999 has no page; the not-found text is given in English and German and names the native
        // path of the page looked for.
        help.showTopic(999);
        QTextBrowser* window = help.window();
        QCOMPARE(window->windowTitle(), QString("Page not found"));
        QVERIFY(window->toPlainText().contains("Page not found"));
        QVERIFY(window->toPlainText().contains("Seite nicht gefunden"));
        QVERIFY(window->toPlainText().contains(QDir::toNativeSeparators(folder.filePath("999.html"))));

        help.showContents();
        // A link to a page that is not there gives the same text, naming the link's file.
        window->setSource(QUrl::fromLocalFile(folder.filePath("gone.html")));
        QVERIFY(window->toPlainText().contains("Page not found"));
        QVERIFY(window->toPlainText().contains("gone.html"));

        help.showTopic(330); // a page of the third language's own is shown
        QCOMPARE(window->windowTitle(), QString("Third"));
        // 324 falls back to the English 224.html, which this folder lacks too, so the text names
        // that fallback file.
        help.showTopic(324); // none of its own and no English page either
        QVERIFY(window->toPlainText().contains("224.html"));

        // A help folder that does not exist still opens a window, for the contents too.
        QtHelp nowhere(folder.filePath("missing"));
        nowhere.showContents();
        QVERIFY(nowhere.window()->toPlainText().contains("Page not found"));
    }

    // Each topic the program opens has its page in German and in English, and the contents
    // link to them.
    void everyTopicHasItsPage_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("title");
        QTest::newRow("122") << 122 << "Gerätedateien (Liste erstellen)";
        QTest::newRow("124") << 124 << "Die Kanalliste und ihr Menü";
        QTest::newRow("130") << 130 << "Die Zuordnungszeile (Einstellungen)";
        QTest::newRow("222") << 222 << "Device data files (Create Channellist)";
        QTest::newRow("224") << 224 << "The channel list and its menu";
        QTest::newRow("230") << 230 << "The assignment row (Settings)";
    }

    void everyTopicHasItsPage()
    {
        QFETCH(int, topic);
        QFETCH(QString, title);
        const QString page = QString::number(topic) + ".html";
        // The local title hides the helper function, hence ::title.
        QCOMPARE(::title(shippedHelp() + '/' + page), title);
        // links() strips anchors, so a contents link to the page with '#...' still counts.
        QVERIFY(links(shippedHelp() + "/index.html").contains(page));
    }

    // Every page is reachable from the contents, has a title and a counterpart in the other
    // language, and every link leads to a page that is there.
    void pagesAreLinkedBothWays()
    {
        const QDir folder(shippedHelp());
        // Only file names come back, so every check below resolves them against folder.
        const QStringList pages = folder.entryList({"*.html"}, QDir::Files);
        // More than ten pages guards against an empty or wrong folder passing the loops without
        // checking anything.
        QVERIFY(pages.size() > 10);
        const QStringList contents = links(folder.filePath("index.html"));
        for (const QString& page : pages) {
            QVERIFY2(!title(folder.filePath(page)).isEmpty(), qPrintable(page));
            if (page != "index.html")
                QVERIFY2(contents.contains(page), qPrintable(page));
            for (const QString& link : links(folder.filePath(page)))
                QVERIFY2(folder.exists(link), qPrintable(page + " -> " + link));
        }
        // Numbered topic pages are checked by everyTopicHasItsPage; here only en_ and de_ pages
        // are paired, by swapping the three-character prefix.
        for (const QString& page : pages) {
            if (page.startsWith("en_"))
                QVERIFY2(pages.contains("de_" + page.mid(3)), qPrintable(page));
            if (page.startsWith("de_"))
                QVERIFY2(pages.contains("en_" + page.mid(3)), qPrintable(page));
        }
    }
};

// QTEST_MAIN creates a full application, which the widgets, key and mouse events need.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
