/*
 * Feeds each row's bytes to the three readers of a satellite list and flattens every result into
 * one string, so a single table row fixes the band split, the editor's document and the look-up
 * for the same file. bandsOf joins the four bands, documentOf joins the parsed transponders or
 * names the refused line, and lookupOf wraps a copy of the bytes in a read-only QBuffer before
 * searching it. The data function declares five columns, and each row must stream its values in
 * that order.
 */
#include "satellites/SatelliteListDocument.h"
#include "satellites/SatelliteListReader.h"

#include <QBuffer>
#include <QTest>

namespace
{

// What the band split keeps: the four bands, "|" between them, "," between entries.
QString bandsOf(const QByteArray& bytes)
{
    const BandSplit split = SatelliteListReader::readBands(bytes);
    QStringList bands;
    for (const QStringList& band : split.bands)
        bands.append(band.join(QLatin1Char(',')));
    // Bands come in the order V low, H low, V high, H high, so "||12188|11778" means 12188 is in V
    // high and 11778 is in H high.
    return bands.join(QLatin1Char('|'));
}

// What the satellite editor reads: the description, then one line per transponder with its fields
// and, in brackets, its programs; or the line at which it refuses the file.
QString documentOf(const QByteArray& bytes)
{
    const SatelliteListDocument doc = SatelliteListDocument::read(bytes);
    // A refused file gives only the number of its first bad line, counted from 1, and none of its
    // fields.
    if (!doc.isRead())
        return QStringLiteral("refused at %1").arg(doc.refusedLine);
    QString text = doc.description;
    for (const TransponderEntry& t : doc.transponders) {
        // An empty field shows as "//". FEC values such as "3/4" add slashes of their own, and the
        // expected strings carry those too.
        text += QLatin1Char('\n') +
                QStringList{t.frequency,  t.polarisation, t.transmissionMode,
                            t.symbolRate, t.fec,          t.transponderNumber}
                    .join(QLatin1Char('/')) +
                QLatin1Char('[') + t.programs.join(QLatin1Char(';')) + QLatin1Char(']');
    }
    return text;
}

// What the channel list's look-up finds: the transponder line and its program lines, "\n" between.
QString lookupOf(const QByteArray& bytes, const QString& digits)
{
    // QBuffer needs a non-const QByteArray, hence the local copy, which is opened read-only.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const QStringList found = SatelliteListReader::findTransponder(buffer, digits);
    // "(none)" keeps an empty result apart from a found line that is itself empty.
    return found.isEmpty() ? QStringLiteral("(none)") : found.join(QLatin1Char('\n'));
}

} // namespace

// The three readers of a satellite list file take the same lines apart, each in its own form: the
// band split (CR kept, only H or V and a positive frequency count), the satellite editor (CR
// dropped, comments and program names read, a frequency outside 10700 to 12750 MHz refuses the
// file) and the channel list's look-up (CR kept, the key of the first six characters, program
// lines with their first three TABs). The same awkward files through all three, each result as the
// program has always read it.
class TestSatelliteLines : public QObject
{
    Q_OBJECT
private slots:
    void sameLinesThreeForms_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("digits");   // the frequency the look-up searches
        QTest::addColumn<QString>("bands");    // SatelliteListReader::readBands
        QTest::addColumn<QString>("document"); // SatelliteListDocument::read
        QTest::addColumn<QString>("lookup");   // SatelliteListReader::findTransponder
        // The header line goes into no band and no description. "12,188" loses its comma, and the
        // look-up returns lines as written, with their CR, up to the next transponder line.
        QTest::newRow("as the editor writes it")
            << QByteArray("# Astra\r\n#\r\n#Frequenz (MHz)\tPol.\t\xdc"
                          "bertragungsart\tSR\tFEC\tTpNo.\tSendername\r\n"
                          "11.778\tH\tDVB-S\t27500\t3/4\t65\t\r\n\t\t\tDas Erste\r\n\t\t\tZDF\r\n"
                          "12,188\tv\tDVB-S2\t27500\t2/3\t7\t\r\n")
            << "11778"
            << "||12188|11778"
            << "Astra\n11778/H/DVB-S/27500/3/4/65[Das Erste;ZDF]\n12188/v/DVB-S2/27500/2/3/7[]"
            << "11.778\tH\tDVB-S\t27500\t3/4\t65\t\r\n\t\t\tDas Erste\r\n\t\t\tZDF\r";
        // With LF alone no CR reaches any field. "12188\tV\t" still makes a band entry and a
        // transponder with four empty fields.
        QTest::newRow("LF line ends")
            << QByteArray("# c\n11778\tH\tDVB-S\t27500\t3/4\t1\t\n\t\t\tArte\n12188\tV\t\n") << "11778"
            << "||12188|11778"
            << "c\n11778/H/DVB-S/27500/3/4/1[Arte]\n12188/V////[]"
            << "11778\tH\tDVB-S\t27500\t3/4\t1\t\n\t\t\tArte";
        // Without an LF the whole file is one line. The bands see only 11778 H, the document takes
        // "Arte\r12188" as the sixth field and "V" as its only program, and the look-up returns
        // the line whole.
        QTest::newRow("CR line ends only") << QByteArray("11778\tH\t\r\t\t\tArte\r12188\tV\t\r") << "11778"
                                           << "|||11778"
                                           << "\n11778/H/\r///Arte\r12188[V]"
                                           << "11778\tH\t\r\t\t\tArte\r12188\tV\t\r";
        // Blank lines do not end the document's programs, so "One" still belongs to 11778. The
        // look-up, however, stops at the first blank line after the transponder.
        QTest::newRow("blank lines") << QByteArray(
                                            "\r\n\r\n11778\tV\t\r\n\r\n\t\t\tOne\r\n\n12188\tH\t\r\n\n")
                                     << "11778"
                                     << "||11778|12188"
                                     << "\n11778/V////[One]\n12188/H////[]"
                                     << "11778\tV\t\r";
        QTest::newRow("blank line ends the programs")
            << QByteArray("11778\tV\t\r\n\t\t\tOne\r\n\r\n\t\t\tTwo\r\n") << "11778"
            << "||11778|"
            << "\n11778/V////[One;Two]"
            << "11778\tV\t\r\n\t\t\tOne\r";
        QTest::newRow("line of blanks") << QByteArray("11778\tV\t\r\n \r\n\t\t\tOne\r\n") << "11778"
                                        << "||11778|"
                                        << "refused at 2"
                                        << "11778\tV\t\r";
        QTest::newRow("line of a CR") << QByteArray("11778\tH\t\r\n\r\r\n\t\t\tArte\r\n") << "11778"
                                      << "|||11778"
                                      << "refused at 2"
                                      << "11778\tH\t\r";
        // With an empty key, the look-up matches the first line whose first six characters hold no
        // digit. Here that is the CR line, returned with the program line after it.
        QTest::newRow("line of a CR has no digits") << QByteArray("11778\tH\t\r\n\r\r\n\t\t\tArte\r\n") << ""
                                                    << "|||11778"
                                                    << "refused at 2"
                                                    << "\r\r\n\t\t\tArte\r";
        // Only the last line, "11781\tV" with no CR, makes a band entry. The lines before it
        // either carry the CR in their polarisation or, like "11778", have no polarisation at all.
        QTest::newRow("fewer fields")
            << QByteArray("11778\r\n11779\tV\r\n11780\tH\r\n\t\t\tP\r\n11781\tV") << "11781"
            << "||11781|"
            << "\n11778/////[]\n11779/V////[]\n11780/H////[P]\n11781/V////[]"
            << "11781\tV";
        QTest::newRow("polarisation carries the CR") << QByteArray("11780\tH\r\n\t\t\tP\r\n") << "11780"
                                                     << "|||"
                                                     << "\n11780/H////[P]"
                                                     << "11780\tH\r\n\t\t\tP\r";
        // The document strips the leading TABs and keeps the name up to its next TAB, skipping
        // empty names. The look-up removes TABs beyond the third and ends after the short line
        // "\t\r".
        QTest::newRow("program lines")
            << QByteArray("11778\tH\t\r\n\t\tTwo\r\n\t\t\tThree\r\n\t\t\t\tFour\r\n\t\t\tName\twith\ttabs\r\n"
                          "\t\t\t\r\n\t\r\n\t\t\tAfter\r\n")
            << "11778"
            << "|||11778"
            << "\n11778/H////[Two;Three;Four;Name;After]"
            << "11778\tH\t\r\n\t\tTwo\r\n\t\t\tThree\r\n\t\t\tFour\r\n\t\t\tNamewithtabs\r\n\t\t\t\r\n\t\r";
        // A program line before any transponder joins the description after the comment lines,
        // with a CRLF between them.
        QTest::newRow("programs above the first transponder")
            << QByteArray("# c\r\n\t\t\tOrphan\r\n11778\tH\t\r\n\t\t\tMine\r\n") << "11778"
            << "|||11778"
            << "c\r\nOrphan\n11778/H////[Mine]"
            << "11778\tH\t\r\n\t\t\tMine\r";
        // "Inline" is not listed while a program line follows it, but "Only", with no program line
        // after it, becomes the program.
        QTest::newRow("program name on the transponder line")
            << QByteArray("11778\tH\tDVB-S\t27500\t3/4\t65\tInline\textra\r\n\t\t\tBelow\r\n"
                          "12188\tV\tDVB-S\t27500\t3/4\t66\tOnly\r\n")
            << "12188"
            << "||12188|11778"
            << "\n11778/H/DVB-S/27500/3/4/65[Below]\n12188/V/DVB-S/27500/3/4/66[Only]"
            << "12188\tV\tDVB-S\t27500\t3/4\t66\tOnly\r";
        // Blanks are kept as written. "H " and " H" are no polarisation to the band split, and the
        // look-up key of "11778 " is just its digits.
        QTest::newRow("trailing and leading blanks")
            << QByteArray("11778 \tH \tDVB-S \r\n11779\t H\t\r\n 11780\tV\t\r\n") << "11778"
            << "|| 11780|"
            << "\n11778 /H /DVB-S ///[]\n11779/ H////[]\n 11780/V////[]"
            << "11778 \tH \tDVB-S \r";
        // The document takes these frequencies as they stand, and the band split keeps their text
        // minus separators. The look-up key of "+11000" is 11000.
        QTest::newRow("numbers the editor takes")
            << QByteArray("11,778\th\t\r\n+11000\tV\t\r\n1075e1\tH\t\r\n12d3\tv\t\r\n") << "11000"
            << "+11000|1075e1|12d3|11778"
            << "\n11778/h////[]\n+11000/V////[]\n1075e1/H////[]\n12d3/v////[]"
            << "+11000\tV\t\r";
        // The separator is dropped, not read as a decimal point, so 11727.5 becomes 117275. That
        // is high H for the bands but outside 10700 to 12750 for the document, while the look-up
        // key of "11727." is 11727.
        QTest::newRow("decimal fraction") << QByteArray("11727.5\tH\t\r\n\t\t\tP\r\n") << "11727"
                                          << "|||117275"
                                          << "refused at 1"
                                          << "11727.5\tH\t\r\n\t\t\tP\r";
        // The document stops at the first line, "11778MHz". The band split skips that line along
        // with 0, -5 and ".,", but keeps 10743 in H low and "1e300" in V high.
        QTest::newRow("no numbers")
            << QByteArray("11778MHz\tH\t\r\n0\tV\t\r\n-5\tH\t\r\n.,\tH\t\r\n1e300\tV\t\r\n10743\tH\t\r\n")
            << "10743"
            << "|10743|1e300|"
            << "refused at 1"
            << "10743\tH\t\r";
        // The key of "1177\t8" is taken from the digits of its first six characters, giving 11778,
        // so this line matches before the real one. The bands skip it because "8" is no
        // polarisation.
        QTest::newRow("key of the first six characters")
            << QByteArray("1177\t8\tH\t\r\n11778\tH\t\r\n") << "11778"
            << "|||11778"
            << "refused at 1"
            << "1177\t8\tH\t\r";
        // The document and the look-up decode bytes above 127 alike, as Windows-1252.
        QTest::newRow("Windows-1252 names") << QByteArray("11778\tH\t\r\n\t\t\t\x80"
                                                          "uro \xe4\r\n\t\t\t\x81\x9f\r\n")
                                            << "11778"
                                            << "|||11778"
                                            << "\n11778/H////[\u20acuro \u00e4;\u0081\u0178]"
                                            << "11778\tH\t\r\n\t\t\t\u20acuro \u00e4\r\n\t\t\t\u0081\u0178\r";
        QTest::newRow("no line end at the end") << QByteArray("11778\tH\t\r\n\t\t\tLast") << "11778"
                                                << "|||11778"
                                                << "\n11778/H////[Last]"
                                                << "11778\tH\t\r\n\t\t\tLast";
        // An empty file is read, not refused: it gives an empty description and no transponders.
        QTest::newRow("empty file") << QByteArray() << "11778"
                                    << "|||"
                                    << ""
                                    << "(none)";
        // The document drops only one CR per line, so the second CR stays in the transmission mode
        // and in the program name.
        QTest::newRow("two CRs") << QByteArray("11778\tH\t\r\r\n\t\t\tA\r\r\n") << "11778"
                                 << "|||11778"
                                 << "\n11778/H/\r///[A\r]"
                                 << "11778\tH\t\r\r\n\t\t\tA\r\r";
        // The "#Frequenz" header is left out of the description. "#" and one following blank are
        // cut from the other comments, and a trailing empty comment is not kept.
        QTest::newRow("comments and header lines")
            << QByteArray("#Frequenz\tx\r\n#\r\n# a\r\n#b\r\n#  c\r\n#\r\n11778\tH\t\r\n") << "11778"
            << "|||11778"
            << "\r\na\r\nb\r\n c\n11778/H////[]"
            << "11778\tH\t\r";
        // The comment joins the description without ending the document's program list, while the
        // look-up stops at it.
        QTest::newRow("comment between programs")
            << QByteArray("11778\tH\t\r\n\t\t\tOne\r\n#x\r\n\t\t\tTwo\r\n") << "11778"
            << "|||11778"
            << "x\n11778/H////[One;Two]"
            << "11778\tH\t\r\n\t\t\tOne\r";
        QTest::newRow("lines of one character") << QByteArray("5\r\n7\n\t\nH\tV\n11778\tV") << "11778"
                                                << "||11778|"
                                                << "refused at 1"
                                                << "11778\tV";
    }
    void sameLinesThreeForms()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, digits);
        QFETCH(QString, bands);
        QFETCH(QString, document);
        QFETCH(QString, lookup);
        QCOMPARE(bandsOf(bytes), bands);
        QCOMPARE(documentOf(bytes), document);
        QCOMPARE(lookupOf(bytes, digits), lookup);
    }
};

QTEST_GUILESS_MAIN(TestSatelliteLines)
#include "tst_satellitelines.moc"
