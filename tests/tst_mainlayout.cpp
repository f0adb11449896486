#include "app/ui/MainLayout.h"
#include "app/ui/MainWindow.h"
#include "expert/ui/ExpertView.h"
#include "plan/ui/StandardView.h"
#include "platform/ui/Twips.h"
#include "support/StartedProgram.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace
{

// One pixel: every place passes through whole pixels on its way to the screen.
const int Pixel = twips::fromPixels(1);

// The program in its shown window, the first-show set-up done (the tab strip shows).
struct Fixture : StartedProgram {
    Fixture() : StartedProgram({.window = Window::Shown}) {}

    // Gives the window this outer size (twips), frame included.
    void resizeTo(int width, int height)
    {
        const QSize frame = window->frameGeometry().size() - window->size();
        window->resize(twips::size(width, height) - frame);
        QCoreApplication::processEvents();
    }
    MainLayout::Places places() const { return window->mainLayout().read(); }
};

#define QCOMPARE_NEAR(actual, expected, tolerance)                                                           \
    do {                                                                                                     \
        const auto a_ = (actual);                                                                            \
        const auto e_ = (expected);                                                                          \
        if (std::abs(a_ - e_) > (tolerance))                                                                 \
            QFAIL(qPrintable(QStringLiteral("%1 is %2, expected %3").arg(#actual).arg(a_).arg(e_)));         \
    } while (false)

} // namespace

class TestMainLayout : public QObject
{
    Q_OBJECT
private slots:
    void layOutAtSize_data()
    {
        QTest::addColumn<QSize>("asked");    // outer size, twips
        QTest::addColumn<QSize>("expected"); // outer size after the rules
        QTest::newRow("design") << QSize(11895, 8625) << QSize(11895, 9000);
        QTest::newRow("large") << QSize(24000, 16500) << QSize(24000, 16500);
        QTest::newRow("too narrow") << QSize(9000, 12000) << QSize(11400, 12000);
        QTest::newRow("too low") << QSize(15000, 6000) << QSize(15000, 9000);
        QTest::newRow("too small") << QSize(6000, 4500) << QSize(11400, 9000);
    }

    void layOutAtSize()
    {
        QFETCH(QSize, asked);
        QFETCH(QSize, expected);
        Fixture f;
        f.resizeTo(asked.width(), asked.height());
        const MainLayout::Places p = f.places();

        // The minimum size snaps each direction on its own.
        QCOMPARE(QSize(p.outerWidth, p.outerHeight), expected);

        // Tab strip and page boxes follow the client area.
        QCOMPARE_NEAR(p.tbMode.width, 0.98 * p.innerWidth, Pixel);
        QCOMPARE_NEAR(p.tbMode.height, 0.97 * p.innerHeight, Pixel);
        QCOMPARE_NEAR(p.picStd.width, 0.98 * p.tbMode.width, Pixel);
        QCOMPARE_NEAR(p.picStd.top, 0.065 * p.tbMode.height, Pixel);
        QCOMPARE(p.picExp, p.picStd);

        // The input columns spread with the channel list: column i lies i fifths of g right of column 0.
        const int page = MainLayout::standardInnerWidth(p);
        const int g = p.Rtb.width - p.cbxSat[0].width;
        QCOMPARE_NEAR(p.cbxSat[0].left, 0.03 * page, Pixel);
        QCOMPARE_NEAR(p.cbxSat[3].left - p.cbxSat[0].left, 3.0 * g / 5, Pixel);
        for (int i = 0; i < device::InputCount; ++i) {
            QCOMPARE_NEAR(p.cbxSat[i].left - p.cbxSat[0].left, i * g / 5.0, Pixel);
            for (const MainLayout::Place& same :
                 {p.cbxSatBd[i], p.cbxDiseqc[i], p.lblSAT[i], p.lblSatBd[i], p.lblDiseqc[i]})
                QCOMPARE(same.left, p.cbxSat[i].left);
        }

        // The assignment row is centred in its frame with 500 between its controls.
        const QList<MainLayout::Place> row{p.cbxLnbSel, p.txtInFreq, p.cbxUCh,
                                           p.cmdAdd,    p.cmdRemove, p.cmdCreate};
        for (int k = 1; k < row.size(); ++k)
            QCOMPARE_NEAR(row[k].left - row[k - 1].right(), MainLayout::RowGap, Pixel);
        QCOMPARE_NEAR(p.cbxLnbSel.left, p.frSettings.width - p.cmdCreate.right(), 2 * Pixel);
        QCOMPARE(p.cbxInFreq.left, p.txtInFreq.left);
        QCOMPARE(p.lblLnbSel.left, p.cbxLnbSel.left);
        QCOMPARE(p.lblUTp.left, p.cbxUCh.left);
        QCOMPARE_NEAR(p.lblInFreq.left + p.lblInFreq.width / 2.0, p.txtInFreq.left + p.txtInFreq.width / 2.0,
                      Pixel);

        // The channel list fills the page below the settings frame, as wide as the frame.
        QCOMPARE(p.Rtb.left, p.frSettings.left);
        QCOMPARE(p.Rtb.width, p.frSettings.width);
        QCOMPARE_NEAR(p.frSettings.width, 0.94 * page, Pixel);
        QCOMPARE_NEAR(p.Rtb.top, p.frSettings.bottom() + 250, Pixel);
        QCOMPARE_NEAR(p.Rtb.bottom(), 0.97 * (p.picStd.height - p.pageBorder), 2 * Pixel);

        // The working-mode block: one fifth of g right of the last column, the picture beside its
        // scroll bar and reaching down to the DiSEqC lists, inside the page.
        QCOMPARE_NEAR(p.cbxCfg.left, p.cbxDiseqc[3].left + 0.02 * page + g / 5.0, Pixel);
        QCOMPARE(p.lblCfg.left, p.cbxCfg.left);
        QCOMPARE(p.picCfg.left, p.cbxCfg.left);
        QCOMPARE_NEAR(p.picCfg.width, p.cbxCfg.width - p.vscrCfg.width - 50, Pixel);
        QCOMPARE_NEAR(p.picCfg.height, p.cbxDiseqc[0].top - p.cbxCfg.top, Pixel);
        QCOMPARE_NEAR(p.vscrCfg.left, p.picCfg.right() - p.pictureBorder + 100, Pixel);
        QVERIFY(p.vscrCfg.right() <= page);
        QVERIFY(!f.window->standardView()->picCfg->pixmap().isNull());

        // The page boxes begin below the tabs, which stay clickable.
        QTabBar* tabs = f.window->tabStrip()->tabBar();
        const QPoint expertTab = tabs->tabRect(1).center();
        QWidget* client = f.window->centralWidget();
        QCOMPARE(client->childAt(tabs->mapTo(client, expertTab)), tabs);
        QVERIFY(tabs->mapTo(client, QPoint(0, tabs->height())).y() <= f.window->standardView()->y());
    }

    void minimisingOnlyHidesTheInputAgcAndSizesTheModePicture()
    {
        Fixture f;
        f.resizeTo(15000, 10500);
        const MainLayout::Places laidOut = f.places();
        StandardView* page = f.window->standardView();
        ExpertView* expert = f.window->expertView();

        f.window->showMinimized();
        QVERIFY(f.window->isMinimized());
        // Disturb the page: only the picture box and the input AGC are put right while minimised.
        page->cbxSat[3]->move(0, page->cbxSat[3]->y());
        page->Rtb->resize(10, 10);
        page->picCfg->resize(10, 10);
        expert->lblExpInAgc->show();
        expert->cbxExpInAgc->setEnabled(true);
        f.window->mainLayout().apply();

        MainLayout::Places p = f.places();
        QCOMPARE(p.cbxSat[3].left, 0);
        QCOMPARE(page->Rtb->size(), QSize(10, 10));
        QCOMPARE(p.picCfg, laidOut.picCfg);
        QVERIFY(expert->lblExpInAgc->isHidden());
        QVERIFY(expert->cbxExpInAgc->isHidden() && !expert->cbxExpInAgc->isEnabled());

        // Restoring lays everything out again.
        f.window->showNormal();
        QCoreApplication::processEvents();
        p = f.places();
        QCOMPARE(p.cbxSat[3], laidOut.cbxSat[3]);
        QCOMPARE(p.Rtb, laidOut.Rtb);
    }

    void maximisedWindowIsNeverSnapped()
    {
        // A maximised window keeps the size it was given, whatever the minimum.
        MainLayout::Places p;
        p.outerWidth = 9000;
        p.outerHeight = 6000;
        p.innerWidth = 9000;
        p.innerHeight = 5600;
        MainLayout::layOut(p, MainLayout::WindowState::Maximised);
        QCOMPARE(QSize(p.outerWidth, p.outerHeight), QSize(9000, 6000));
        QCOMPARE(p.tbMode.width, 8820);
        MainLayout::layOut(p, MainLayout::WindowState::Normal);
        QCOMPARE(QSize(p.outerWidth, p.outerHeight), QSize(11400, 9000));
        QCOMPARE(QSize(p.innerWidth, p.innerHeight), QSize(11400, 8600));
        QCOMPARE(p.tbMode.width, 11172);
    }
};

QTEST_MAIN(TestMainLayout)
#include "tst_mainlayout.moc"
