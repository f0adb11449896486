/*
 * Checks numbers::isNumber in its three modes against one table, and numbers::roundHalfEven,
 * including values past the range of long long. Of the three modes, TypedFrequency is the widest:
 * it also accepts thousands commas, and it shares "d" and "D" exponents with
 * SatelliteListFrequency. ProjectValue rejects commas and "d" exponents. SatelliteListFrequency
 * rejects CR, LF, the no-break space and decimal points. Leading and trailing blanks and tabs pass
 * in every mode. The last test checks that texts holding huge numbers normalise to 0.
 */
#include "core/Numbers.h"

#include <QTest>
#include <limits>

// The one rule of whether a text is a number, in the three forms its callers use: the input
// frequency typed on the Standard page, a project file value, a satellite list frequency.
class TestNumbers : public QObject
{
    Q_OBJECT
private slots:
    void isNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typed");   // numbers::TypedFrequency
        QTest::addColumn<bool>("project"); // numbers::ProjectValue
        QTest::addColumn<bool>("list");    // numbers::SatelliteListFrequency
        QTest::newRow("digits") << "11778" << true << true << true;
        QTest::newRow("signs") << "-5" << true << true << true;
        QTest::newRow("plus") << "+5" << true << true << true;
        QTest::newRow("empty") << "" << false << false << false;
        QTest::newRow("blanks only") << " \t " << false << false << false;
        QTest::newRow("sign only") << "-" << false << false << false;
        QTest::newRow("spaces and tabs around") << " \t12\t " << true << true << true;
        QTest::newRow("CR after") << "12\r" << true << true << false;
        QTest::newRow("LF before") << "\n12" << true << true << false;
        QTest::newRow("no-break space after") << QStringLiteral("12") + QChar(0xA0) << true << true << false;
        QTest::newRow("blank inside") << "1 2" << false << false << false;
        // Commas pass only in the typed mode, and only after a first digit and before any point:
        // "10,960", "1,,0", "1," and "1,e2" pass, while ",1", "-,1" and "1.5,0" fail.
        QTest::newRow("thousands comma") << "10,960" << true << false << false;
        QTest::newRow("commas in a row") << "1,,0" << true << false << false;
        QTest::newRow("comma last") << "1," << true << false << false;
        QTest::newRow("comma first") << ",1" << false << false << false;
        QTest::newRow("comma after sign") << "-,1" << false << false << false;
        QTest::newRow("comma after the point") << "1.5,0" << false << false << false;
        QTest::newRow("decimal") << "11727.5" << true << true << false;
        QTest::newRow("point last") << "5." << true << true << false;
        QTest::newRow("point first") << ".5" << true << true << false;
        QTest::newRow("point only") << "." << false << false << false;
        QTest::newRow("two points") << "1.2.3" << false << false << false;
        QTest::newRow("exponent e") << "1e3" << true << true << true;
        QTest::newRow("exponent E with sign") << "1E-3" << true << true << true;
        // "d" and "D" work as exponent letters in the typed and satellite-list modes, but not in
        // project values.
        QTest::newRow("exponent d") << "1d3" << true << false << true;
        QTest::newRow("exponent D with sign") << "-1D+3" << true << false << true;
        QTest::newRow("exponent without digits") << "1e" << false << false << false;
        QTest::newRow("exponent sign without digits") << "1e+" << false << false << false;
        QTest::newRow("exponent alone") << "e3" << false << false << false;
        QTest::newRow("exponent after point") << "1.e2" << true << true << false;
        QTest::newRow("exponent after comma") << "1,e2" << true << false << false;
        QTest::newRow("unit") << "11778MHz" << false << false << false;
        QTest::newRow("hexadecimal") << "&H1F" << false << false << false;
        // U+0661 is a digit outside ASCII, and it is rejected in every mode.
        QTest::newRow("other digits") << QString(QChar(0x0661)) << false << false << false;
        QTest::newRow("letters") << "Astra" << false << false << false;
    }
    void isNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, typed);
        QFETCH(bool, project);
        QFETCH(bool, list);
        QCOMPARE(numbers::isNumber(text, numbers::TypedFrequency), typed);
        QCOMPARE(numbers::isNumber(text, numbers::ProjectValue), project);
        QCOMPARE(numbers::isNumber(text, numbers::SatelliteListFrequency), list);
    }

    // Rounding is defined for every double: values past the ends of long long stop at the ends,
    // so that no caller's range check is fooled by a value that wrapped round.
    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qlonglong>("whole");
        constexpr qlonglong most = std::numeric_limits<qlonglong>::max();
        constexpr qlonglong least = std::numeric_limits<qlonglong>::min();
        // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
        QTest::newRow("half to even down") << 2.5 << 2LL;
        QTest::newRow("half to even up") << 3.5 << 4LL;
        QTest::newRow("negative half") << -2.5 << -2LL;
        QTest::newRow("2^32") << 4294967296.0 << 4294967296LL;
        // 9.2e18 is below 2^63 (about 9.223e18), so it converts exactly. -2^63 equals the least
        // long long, while 2^63 is one past the greatest and stops there.
        QTest::newRow("9.2e18") << 9.2e18 << 9200000000000000000LL;
        QTest::newRow("-2^63") << -9223372036854775808.0 << least;
        QTest::newRow("2^63") << 9223372036854775808.0 << most;
        QTest::newRow("1e300") << 1e300 << most;
        QTest::newRow("-1e300") << -1e300 << least;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << most;
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << least;
        // NaN has no ends to stop at and gives 0.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0LL;
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(qlonglong, whole);
        QCOMPARE(numbers::roundHalfEven(value), whole);
    }

    // Huge numbers in a text fit no frequency range.
    void hugeFrequencies()
    {
        // Covers a number with a unit, huge values of either sign, 2^32 (just past 32 bits) and
        // 9.2e18. numberOfText followed by NormaliseToIf must give 0 for each of them.
        for (const char* text : {"1e300MHz", "-1e300", "4294967296", "9.2e18"})
            QCOMPARE(numbers::NormaliseToIf(numbers::numberOfText(QString::fromLatin1(text))), 0);
    }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
