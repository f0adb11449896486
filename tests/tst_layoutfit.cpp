#include "app/MainForm.h"
#include "app/Shell.h"
#include "core/Session.h"
#include "expert/ui/ExpertView.h"
#include "platform/ui/QtWindows.h"
#include "satellites/SatelliteEditor.h"
#include "satellites/ui/SatelliteEditorView.h"
#include "support/TestApp.h"
#include "support/TestWindow.h"

#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

// Pictures of the satellite editor and of the Expert overview in both languages, taken offscreen,
// with the geometry that tells whether anything is clipped: each column heading fits its section,
// the overview's lines fit its box.
namespace
{

struct Program {
    QtWindows windows; // outlives the session that shows through it
    TestApp app;
    Session& s = *app.session;
    MainForm form{s};
    std::unique_ptr<TestWindow> window;

    explicit Program(int language)
    {
        registerSatelliteViews(windows);
        s.windows = &windows;
        form.Form_Load();
        window = std::make_unique<TestWindow>(s, form);
        windows.setParent(window.get());
        windows.setRunner([this](const FormBinder::Reaction& reaction) { window->react(reaction); });
        window->show();
        window->react([this] { form.Form_Activate(); });
        window->react([this, language] { shell::mLng_Click(s, language); });
    }
};

// KSW_SCREENSHOTS=folder keeps each picture to look at; the picture is taken in any case, so that
// painting the window is part of the test.
void keepPicture(QWidget* widget, const QString& name)
{
    const QImage picture = widget->grab().toImage();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), widget->size() * widget->devicePixelRatio());
    const QString folder = qEnvironmentVariable("KSW_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

const char* languageName(int language)
{
    return language == 0 ? "german" : "english";
}

} // namespace

class TestLayoutFit : public QObject
{
    Q_OBJECT
private slots:
    void satelliteEditor_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << 0;
        QTest::newRow("English") << 1;
    }
    // Every heading of the grid is shown whole: its widest line fits its section, its lines fit
    // the heading row; the transponder columns lie inside the grid's view.
    void satelliteEditor()
    {
        QFETCH(int, language);
        Program p(language);
        p.app.chooser.expect(p.app.appPath(QStringLiteral("Channellists/Hotbird 13.0E.txt")));
        p.window->react([&p] { p.form.mSatEdit_Click(); });
        auto* view = qobject_cast<SatelliteEditorView*>(p.windows.openView(SatelliteEditor::Name));
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QTRY_VERIFY(view->flgSAT->rowCount() > 10);
        QCoreApplication::processEvents();
        keepPicture(view, QStringLiteral("satellite-editor-") + languageName(language));

        QTableWidget* grid = view->flgSAT;
        QHeaderView* header = grid->horizontalHeader();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        QStringList clipped;
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QString text = grid->horizontalHeaderItem(c)->text();
            const QSize needed = header->fontMetrics().size(0, text);
            if (needed.width() + 2 * margin > header->sectionSize(c) || needed.height() > header->height())
                clipped << QStringLiteral("\"%1\" needs %2 x %3 px, has %4 x %5")
                               .arg(text)
                               .arg(needed.width() + 2 * margin)
                               .arg(needed.height())
                               .arg(header->sectionSize(c))
                               .arg(header->height());
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        QCOMPARE(grid->horizontalHeaderItem(2)->text().simplified(),
                 language == 0 ? QStringLiteral("Übertragungsart") : QStringLiteral("Transmission mode"));
        // The file has no program names: every heading is in view without scrolling, the last one
        // (centred in its section) too.
        const int last = grid->columnCount() - 1;
        const int textWidth = header->fontMetrics().size(0, grid->horizontalHeaderItem(last)->text()).width();
        const int end = header->sectionViewportPosition(last) + (header->sectionSize(last) + textWidth) / 2;
        QVERIFY2(end <= grid->viewport()->width(),
                 qPrintable(QStringLiteral("the last heading ends at %1 px, the view at %2")
                                .arg(end)
                                .arg(grid->viewport()->width())));
    }

    void expertOverview_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("size");
        QTest::newRow("German") << 0 << QSize();
        QTest::newRow("English") << 1 << QSize();
        QTest::newRow("English, 1600 x 1000") << 1 << QSize(1600, 1000);
    }
    // The overview's longest line fits its box: nothing is cut off at the right, no scrolling
    // across is needed.
    void expertOverview()
    {
        QFETCH(int, language);
        QFETCH(QSize, size);
        Program p(language);
        if (size.isValid())
            p.window->resize(size);
        QTabBar* bar = p.window->tabStrip()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QCoreApplication::processEvents();
        ExpertView* expert = p.window->expertView();
        QVERIFY(expert->isVisible());
        keepPicture(p.window.get(), QStringLiteral("expert-") + languageName(language) +
                                        (size.isValid() ? QStringLiteral("-large") : QString()));

        QPlainTextEdit* overview = expert->txtExpOvw;
        QVERIFY(overview->toPlainText().startsWith(QStringLiteral("TP 1:")));
        int widest = 0;
        for (const QString& line : overview->toPlainText().split(QLatin1Char('\n')))
            widest = std::max(widest, overview->fontMetrics().horizontalAdvance(line));
        const int room =
            overview->viewport()->width() - 2 * static_cast<int>(overview->document()->documentMargin());
        QVERIFY2(widest <= room,
                 qPrintable(QStringLiteral("the longest line needs %1 px, has %2").arg(widest).arg(room)));
        QCOMPARE(overview->horizontalScrollBar()->maximum(), 0);
        QVERIFY(overview->geometry().right() < expert->width());
    }
};

QTEST_MAIN(TestLayoutFit)
#include "tst_layoutfit.moc"
