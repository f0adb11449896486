#include "app/MainForm.h"
#include "app/Shell.h"
#include "core/Session.h"
#include "expert/ui/ExpertView.h"
#include "plan/ui/StandardView.h"
#include "platform/Settings.h"
#include "platform/ui/QtWindows.h"
#include "satellites/SatelliteEditor.h"
#include "satellites/ui/SatelliteEditorView.h"
#include "support/TestApp.h"
#include "support/TestWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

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

    explicit Program(int language, const QStringList& recentFiles = {})
    {
        registerSatelliteViews(windows);
        s.windows = &windows;
        for (int k = 0; k < recentFiles.size(); ++k)
            s.settings->setValue(QStringLiteral("KSW410 _Duvizivire"),
                                 QStringLiteral("RecentFile%1").arg(k + 1), recentFiles.at(k));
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

// Relative luminance of a colour and the contrast ratio of two, as the accessibility guidelines
// define them (1 to 21; 4.5 is enough for text).
double luminance(QColor c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast between the background of `rect` in `image` (its left edge's colour) and
// any pixel inside: the contrast of its text.
double textContrast(const QImage& image, const QRect& rect)
{
    const QColor background = image.pixelColor(rect.left() + 1, rect.center().y());
    double strongest = 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            strongest = std::max(strongest, contrast(background, image.pixelColor(x, y)));
    return strongest;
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

    void modePicture_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << 0;
        QTest::newRow("English") << 1;
    }
    // The working mode's picture lies whole inside the Standard page, and no other control of the
    // page lies on it.
    void modePicture()
    {
        QFETCH(int, language);
        Program p(language);
        QCoreApplication::processEvents();
        StandardView* page = p.window->standardView();
        QLabel* picture = page->picCfg;
        keepPicture(page, QStringLiteral("standard-") + languageName(language));
        QVERIFY(page->contentsRect().contains(picture->geometry()));
        QVERIFY(picture->hasScaledContents()); // the whole picture, drawn to the box's size
        QVERIFY(!picture->pixmap().isNull());
        QStringList over;
        for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w != picture && w->isVisible() && w->geometry().intersects(picture->geometry()))
                over << w->objectName();
        }
        QVERIFY2(over.isEmpty(), qPrintable(over.join(QStringLiteral(", "))));
    }

    // The File menu on the window blue: the highlighted item reads well, an item that cannot be
    // chosen (a recent file that is no longer there) is plainly paler than the others.
    void menuColours()
    {
        QTemporaryDir folder;
        const QString there = folder.filePath(QStringLiteral("plan.hex"));
        QFile file(there);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        Program p(1, {QStringLiteral("DataFile|") + there,
                      QStringLiteral("Project|") + folder.filePath(QStringLiteral("gone.cfg"))});
        auto* menu = p.window->findChild<QMenu*>(QStringLiteral("mFile"));
        menu->popup(p.window->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction* highlighted = p.window->findChild<QAction*>(QStringLiteral("mSPrj"));
        QAction* plain = p.window->findChild<QAction*>(QStringLiteral("mRecent0"));
        QAction* greyed = p.window->findChild<QAction*>(QStringLiteral("mRecent1"));
        QVERIFY(plain->isEnabled());
        QVERIFY(!greyed->isEnabled());
        menu->setActiveAction(highlighted);
        QCoreApplication::processEvents();
        const QImage image = menu->grab().toImage();
        keepPicture(menu, QStringLiteral("file-menu"));
        const double scale = menu->devicePixelRatio();
        auto area = [menu, scale](QAction* a) {
            const QRect r = menu->actionGeometry(a);
            return QRect(r.topLeft() * scale, r.size() * scale);
        };
        const double highlightedText = textContrast(image, area(highlighted));
        const double plainText = textContrast(image, area(plain));
        const double greyedText = textContrast(image, area(greyed));
        QVERIFY2(highlightedText >= 4.5, qPrintable(QString::number(highlightedText)));
        QVERIFY2(greyedText < plainText * 0.7,
                 qPrintable(QStringLiteral("greyed %1, plain %2").arg(greyedText).arg(plainText)));
        menu->close();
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
