/*
 * Checks the device tables and the Windows-1252 codec. Band names and local-oscillator values are
 * looked up by index. Each mode's IF window and its frequency-dependent satellite window are
 * compared against a data table. A round trip shows that decoding and encoding with the codec give
 * back the same bytes.
 */
#include "core/Cp1252.h"
#include "core/DeviceTables.h"

#include <QTest>

using namespace device;

class TestDeviceTables : public QObject
{
    Q_OBJECT
private slots:
    // Only band indexes 0 to 3 have names; indexes 4 and -1 give an empty string.
    void bandNames()
    {
        QCOMPARE(BandName(0), QString("Vertical Low"));
        QCOMPARE(BandName(3), QString("Horizontal High"));
        QCOMPARE(BandName(4), QString());
        QCOMPARE(BandName(-1), QString());
        QCOMPARE(bandLo(1), 9750);
        QCOMPARE(bandLo(2), 10600);
    }

    // The satellite limits depend on f as well as on the mode: in mode 2, f 11700 gives a low
    // limit of 11350 and f 11701 gives 12200.
    void modeWindows_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("f");
        QTest::addColumn<int>("ifLow");
        QTest::addColumn<int>("ifHigh");
        QTest::addColumn<int>("satLow");
        QTest::addColumn<int>("satHigh");
        QTest::newRow("broadband") << 0 << 11000.0 << 950 << 2150 << 10700 << 12750;
        QTest::newRow("upper 11700") << 2 << 11700.0 << 1600 << 2150 << 11350 << 12750;
        QTest::newRow("upper 11701") << 2 << 11701.0 << 1600 << 2150 << 12200 << 12750;
        QTest::newRow("lower 11700") << 1 << 11700.0 << 950 << 1500 << 10700 << 11250;
        QTest::newRow("lower 11750") << 1 << 11750.0 << 950 << 1500 << 10700 << 12100;
        QTest::newRow("onecable 9-16") << 4 << 12000.0 << 1600 << 2150 << 12200 << 12750;
        QTest::newRow("onecable SAT-A") << 5 << 11000.0 << 950 << 1500 << 10700 << 11250;
        // Modes outside the table give 0 for all four limits.
        QTest::newRow("mode 7") << 7 << 11000.0 << 0 << 0 << 0 << 0;
        QTest::newRow("mode -1") << -1 << 11000.0 << 0 << 0 << 0 << 0;
    }
    void modeWindows()
    {
        QFETCH(int, mode);
        QFETCH(double, f);
        QFETCH(int, ifLow);
        QFETCH(int, ifHigh);
        QFETCH(int, satLow);
        QFETCH(int, satHigh);
        QCOMPARE(ModeIfLow(mode), ifLow);
        QCOMPARE(ModeIfHigh(mode), ifHigh);
        QCOMPARE(ModeSatLow(mode, f), satLow);
        QCOMPARE(ModeSatHigh(mode, f), satHigh);
    }

    void cp1252RoundTrip()
    {
        // The explicit length keeps the array at exactly the eleven bytes written.
        const QByteArray bytes("Ger\xe4t \x80 \x96 \x9f", 11);
        const QString text = cp1252::decode(bytes);
        QCOMPARE(text, QString::fromUtf8("Gerät € – Ÿ"));
        QCOMPARE(cp1252::encode(text), bytes);
        // A character that Windows-1252 cannot hold is encoded as "?".
        QCOMPARE(cp1252::encode(QString::fromUtf8("Ω")), QByteArray("?"));
    }
};

QTEST_GUILESS_MAIN(TestDeviceTables)
#include "tst_devicetables.moc"
