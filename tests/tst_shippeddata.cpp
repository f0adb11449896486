/*
 * Starts the program on the full installation data and checks what it ships: the raster menu, the
 * satellite list and, for each raster, its nine positions, its store records and the working modes
 * it fits. Each test row picks a raster by its menu caption and selects it through rasterchoice.
 * It then reads back the in-memory raster, the store records and RasterFitsWorkingMode for every
 * mode from 0 to 6.
 */
#include "core/Session.h"
#include "plan/ChannelStore.h"
#include "plan/RasterChoice.h"
#include "raster/RasterSelection.h"
#include "support/StartedProgram.h"

#include <QTest>

// The installation data as shipped: the program starts with it without a single box, and every
// raster suits the working modes it is made for.
class TestShippedData : public QObject
{
    Q_OBJECT
private slots:
    void startsWithTheBroadbandRaster()
    {
        StartedProgram p({.data = TestApp::Data::FullInstallation});
        const Session& s = p.s();
        QCOMPARE(raster::CurrentRasterName(s), QStringLiteral("Broadband"));
        QStringList captions;
        // The expected captions are in alphabetical order, so the compare pins both which rasters
        // exist and the order the menu lists them in.
        for (const MenuItem& item : s.form.mRZrl)
            captions << item.caption;
        QCOMPARE(captions, QStringList({"Broadband", "Lower band", "OneCable 2UB lower", "OneCable 2UB upper",
                                        "OneCable 4UB", "OneCable 8UB EN50494", "Upper band"}));
        QVERIFY(s.SatelliteList.size() >= 6);
        // The two fixed entries lead the list, and the shipped satellites follow from index 2 on.
        QCOMPARE(s.SatelliteList.mid(0, 2), QStringList({"unused", "user-defined"}));
        QVERIFY(s.SatelliteList.contains("Astra 19.2E"));
        QCOMPARE(s.form.cbxSat[3].items, s.SatelliteList);
    }

    void rastersFitTheirModes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("fittingModes");
        QTest::addColumn<QList<int>>("userBandIfs");
        // fittingModes lists the working modes, out of 0 to 6, that the raster fits. userBandIfs
        // lists, in position order, the IFs of the positions of kind 6: the 4UB raster, for
        // example, has four such positions at 1210, 1420, 1680 and 2040 and fits only mode 0.
        QTest::newRow("Broadband") << "Broadband" << QList<int>{0} << QList<int>{};
        QTest::newRow("Lower band") << "Lower band" << QList<int>{0, 1, 3, 5} << QList<int>{};
        QTest::newRow("Upper band") << "Upper band" << QList<int>{0, 2, 4, 6} << QList<int>{};
        QTest::newRow("OneCable 4UB")
            << "OneCable 4UB" << QList<int>{0} << QList<int>{1210, 1420, 1680, 2040};
        QTest::newRow("OneCable 8UB") << "OneCable 8UB EN50494" << QList<int>{0}
                                      << QList<int>{1284, 1400, 1516, 1632, 1748, 1864, 1980, 2096};
        QTest::newRow("OneCable 2UB lower")
            << "OneCable 2UB lower" << QList<int>{0, 1, 3, 5} << QList<int>{1210, 1420};
        QTest::newRow("OneCable 2UB upper")
            << "OneCable 2UB upper" << QList<int>{0, 2, 4, 6} << QList<int>{1680, 2040};
    }
    void rastersFitTheirModes()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, fittingModes);
        QFETCH(QList<int>, userBandIfs);
        StartedProgram p({.data = TestApp::Data::FullInstallation});
        Session& s = p.s();
        int k = -1;
        // The last position with a matching caption wins; if the caption is missing, k stays -1
        // and the test fails.
        for (int i = 0; i < s.form.mRZrl.size(); ++i) {
            if (s.form.mRZrl[i].caption == name)
                k = i;
        }
        QVERIFY(k >= 0);
        rasterchoice::SelectRaster(s, k); // no box: the raster fits broadband and reads cleanly
        QList<int> userBands;
        // Every raster has nine positions numbered 1 to 9, each at an IF of at least 950, and
        // selecting it writes that IF into the matching store record, channel p + 1.
        for (int p = 0; p < 9; ++p) {
            QCOMPARE(s.raster[p].channelNumber, p + 1);
            QVERIFY(raster::positionIf(s.raster[p]) >= 950);
            if (s.raster[p].kind == 6)
                userBands << raster::positionIf(s.raster[p]);
            QCOMPARE(store::ReadRecord(s, p + 1).outputIf, raster::positionIf(s.raster[p]));
        }
        QCOMPARE(userBands, userBandIfs);
        for (int mode = 0; mode < 7; ++mode) {
            // WorkingMode is set directly so that only the fit check runs; for Lower band, modes
            // 0, 1, 3 and 5 must fit and 2, 4 and 6 must not.
            s.WorkingMode = mode;
            QCOMPARE(raster::RasterFitsWorkingMode(s), fittingModes.contains(mode));
        }
    }
};

QTEST_GUILESS_MAIN(TestShippedData)
#include "tst_shippeddata.moc"
