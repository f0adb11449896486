/*
 * Checks the satellite list code piece by piece: the band split of single lines and whole files,
 * the look-up's line reading, the 84-byte record store behind the bands, the main window's
 * satellite list and frequency choice, the writer's bytes, and the imports of scan tables and VDR
 * channels.conf files. The helpers build list files as Windows-1252 with CRLF and set the main
 * window's selection state through the session's form controls. TestApp supplies the folders and a
 * prompter that records message boxes. BuildSatelliteList runs before LoadSatelliteBands and
 * FillInputFrequencyChoice, because those take a satellite by its index in SatelliteList.
 */
#include "core/Cp1252.h"
#include "core/DeviceTables.h"
#include "core/MessageCatalogue.h"
#include "core/Reports.h"
#include "satellites/BandStore.h"
#include "satellites/DvbScanTableConverter.h"
#include "satellites/SatelliteBands.h"
#include "satellites/SatelliteList.h"
#include "satellites/SatelliteListReader.h"
#include "satellites/SatelliteListWriter.h"
#include "satellites/VdrChannelsConverter.h"
#include "support/TestApp.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

namespace
{

// Every line, the last included, ends in CRLF, and cp1252::encode turns each character into a
// single byte.
QByteArray crlf(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += cp1252::encode(line) + "\r\n";
    return bytes;
}

// A satellite list file as the editor writes it: comments, header, transponders with programs.
QByteArray listFile(const QStringList& transponderLines)
{
    // Two comment lines and the writer's header come first. Each transponder line then gets the
    // same two program lines, the second with a non-ASCII letter.
    QStringList lines{QStringLiteral("# Test satellite"), QStringLiteral("#"),
                      SatelliteListWriter::HeaderLine};
    for (const QString& t : transponderLines) {
        lines << t << QStringLiteral("\t\t\tDas Erste") << QString::fromUtf8("\t\t\tZDF Präsent");
    }
    return crlf(lines);
}

// A missing or unreadable file yields an empty array, so comparisons need no separate existence
// check.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Puts the main window's selection lists into the state start-up leaves them in.
void setUpInputs(Session& s)
{
    // Every input gets the full satellite and band lists at index 0, which in SatelliteList is
    // "unused".
    s.form.cbxLnbSel.items = device::lnbNames();
    s.form.cbxLnbSel.index = 0;
    for (int i = 0; i < device::InputCount; ++i) {
        s.form.cbxSat[i].items = s.SatelliteList;
        s.form.cbxSat[i].index = 0;
        s.form.cbxSatBd[i].items = device::bandNames();
        s.form.cbxSatBd[i].index = 0;
    }
}

// The LNB index selects the current input and also picks which entries of the per-input arrays
// change.
void selectInput(Session& s, int lnb, int sat, int band)
{
    s.form.cbxLnbSel.index = lnb;
    s.form.cbxSat[lnb].index = sat;
    s.form.cbxSatBd[lnb].index = band;
}

} // namespace

class TestSatellites : public QObject
{
    Q_OBJECT
private slots:
    // --- the satellite list file as the band split reads it -------------------------------------

    void bandEntryOfLine_data()
    {
        QTest::addColumn<QString>("line"); // without its LF; a CR stays in the line
        QTest::addColumn<int>("band");     // -1: the line is skipped
        QTest::addColumn<QString>("text");
        const QString none;
        // The CR follows the last TAB, so the polarisation is a plain H. 11778 is above 11700 and
        // H, which gives band 3, H high.
        QTest::newRow("full line") << "11778\tH\tDVB-S\t27500\t3/4\t65\t\r" << 3 << "11778";
        // Dot and comma are dropped, and a lower-case letter is accepted. 10743 is at most 11700
        // and H, which gives band 1, H low.
        QTest::newRow("dot separator, lower h") << "10.743\th\tDVB-S\t22000\t5/6\t1\t\r" << 1 << "10743";
        QTest::newRow("comma separator") << "12,750\tv\tDVB-S2\t27500\t2/3\t\t\r" << 2 << "12750";
        // 11700 is the last low frequency: V low is band 0, and V high, from 11701, is band 2.
        QTest::newRow("11700 is low") << "11700\tV\t" << 0 << "11700";
        QTest::newRow("11701 is high") << "11701\tV\t" << 2 << "11701";
        // The dot is dropped, not read as a decimal point, so the number is 117275, which is high.
        // The band split checks no range.
        QTest::newRow("decimal fraction") << "11727.5\tH\t" << 3 << "117275";
        // The CR lands in the polarisation field, and "V\r" matches neither letter.
        QTest::newRow("polarisation ends the line") << "11778\tV\r" << -1 << none;
        QTest::newRow("polarisation last, no CR") << "11778\tV" << 2 << "11778";
        QTest::newRow("no polarisation field") << "11778\r" << -1 << none;
        QTest::newRow("other polarisation") << "11778\tL\t" << -1 << none;
        QTest::newRow("empty polarisation") << "11778\t\tDVB-S\t" << -1 << none;
        QTest::newRow("comment") << "#11778\tH\t" << -1 << none;
        // A line starting with a TAB is a program line, whatever its text looks like.
        QTest::newRow("program line with a number") << "\t\t\t11778\tH\t" << -1 << none;
        QTest::newRow("one character") << "5" << -1 << none;
        QTest::newRow("CR only") << "\r" << -1 << none;
        QTest::newRow("empty") << "" << -1 << none;
        // Only a frequency above zero counts, so 0, 0.0 and negative values are skipped.
        QTest::newRow("frequency 0") << "0\tH\t" << -1 << none;
        QTest::newRow("frequency 0.0") << "0.0\tH\t" << -1 << none;
        QTest::newRow("negative frequency") << "-11778\tH\t" << -1 << none;
        QTest::newRow("not a number") << "Astra\tH\t" << -1 << none;
        QTest::newRow("number with unit") << "11778MHz\tH\t" << -1 << none;
        QTest::newRow("separators only") << ".,\tH\t" << -1 << none;
        // Numbers no field takes stay texts; they fall in no band below, and the frequency choice
        // refuses them as out of range.
        QTest::newRow("1e300") << "1e300\tH\t" << 3 << "1e300";
        QTest::newRow("-1e300") << "-1e300\tH\t" << -1 << none;
        // 2^32 keeps its text instead of wrapping round; as a V frequency above 11700 it goes to
        // band 2.
        QTest::newRow("4294967296") << "4294967296\tV\t" << 2 << "4294967296";
        // Only the dot is removed; the exponent form stays in the text.
        QTest::newRow("9.2e18") << "9.2e18\tH\t" << 3 << "92e18";
    }
    void bandEntryOfLine()
    {
        QFETCH(QString, line);
        QFETCH(int, band);
        QFETCH(QString, text);
        // No value means the line makes no band entry. Otherwise the entry carries the band index
        // and the frequency text without separators.
        const auto entry = SatelliteListReader::bandEntryOf(line);
        if (band < 0) {
            // On failure, the message shows the text of the entry that should not exist.
            QVERIFY2(!entry, qPrintable(entry ? entry->text : QString()));
            return;
        }
        QVERIFY(entry);
        QCOMPARE(entry->band, band);
        QCOMPARE(entry->text, text);
    }

    void readBandsKeepsFileOrderPerBand()
    {
        // The comments, header, program lines and empty line go into no band, while the last line,
        // which has no line end, still counts.
        const QByteArray bytes =
            listFile({"12188\tH\tDVB-S\t27500\t3/4\t1\t", "10744\tH\tDVB-S\t22000\t5/6\t2\t",
                      "11.954\tH\tDVB-S\t27500\t3/4\t3\t", "10729\tV\tDVB-S2\t22000\t2/3\t4\t",
                      "12604\tH\tDVB-S\t22000\t5/6\t5\t"}) +
            "\r\n" + "11000\tV"; // an empty line, and a last line without line end
        const BandSplit split = SatelliteListReader::readBands(bytes);
        QVERIFY(!split.error);
        // Each band keeps file order and is not sorted, as band 3 shows with 12188 before 11954.
        QCOMPARE(split.bands[0], QStringList({"10729", "11000"}));
        QCOMPARE(split.bands[1], QStringList({"10744"}));
        QCOMPARE(split.bands[2], QStringList());
        QCOMPARE(split.bands[3], QStringList({"12188", "11954", "12604"}));

        // The QIODevice overload must give the same split for the same bytes.
        QBuffer buffer;
        buffer.setData(bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(SatelliteListReader::readBands(buffer).bands, split.bands);

        // A missing file is reported through the error number.
        QCOMPARE(SatelliteListReader::readBands(QStringLiteral("/nonexistent/x.txt")).error.number,
                 ErrNo::FileNotFound);
    }

    void lineReadingForTheLookup()
    {
        QBuffer buffer;
        buffer.setData("11778\tH\t\r\n\t\t\tName\twith\ttabs\r\nlast");
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // readLine drops the LF and keeps the CR, and readProgramLine also drops every TAB after
        // the first three.
        QCOMPARE(SatelliteListReader::readLine(buffer), QString("11778\tH\t\r"));
        QCOMPARE(SatelliteListReader::readProgramLine(buffer), QString("\t\t\tNamewithtabs\r"));
        // The last line, which has no LF, comes back whole.
        QCOMPARE(SatelliteListReader::readLine(buffer), QString("last"));
        // In these four cases the first character sets the kind: "#" a comment, TAB a program,
        // nothing an empty line, a digit a transponder.
        QCOMPARE(SatelliteListReader::kindOf("#x"), SatelliteLineKind::Comment);
        QCOMPARE(SatelliteListReader::kindOf("\tx"), SatelliteLineKind::Program);
        QCOMPARE(SatelliteListReader::kindOf(""), SatelliteLineKind::Empty);
        QCOMPARE(SatelliteListReader::kindOf("1"), SatelliteLineKind::Transponder);
    }

    void transponderLookup_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QStringList>("found");
        const QStringList none;
        // The key of "11,778" is 11778. The blank line after "Two" ends the list.
        QTest::newRow("with programs, three TABs kept")
            << "11778" << QStringList{"11,778\tH\t\r", "\t\t\tOnewithtabs\r", "\t\t\tTwo\r"};
        // The line "\t\r" is returned and ends the list, so "\t\t\tNot" is left out.
        QTest::newRow("a short program line is the last") << "12188" << QStringList{"12188\tV\t\r", "\t\r"};
        // The next line is a transponder, so the result is the transponder line alone.
        QTest::newRow("without programs") << "10743" << QStringList{"10743\tH\r"};
        // The first six characters of "11727.5" give 11727, and this last line has no line end.
        QTest::newRow("key of the first six characters, last line") << "11727" << QStringList{"11727.5\tH"};
        // Comments and program lines are never matched, whatever digits they hold.
        QTest::newRow("a comment is no transponder") << "11000" << none;
        QTest::newRow("a program line is no transponder") << "12000" << none;
        QTest::newRow("not in the list") << "11111" << none;
    }
    void transponderLookup()
    {
        QFETCH(QString, digits);
        QFETCH(QStringList, found);
        QBuffer buffer;
        buffer.setData("#11000\tH\r\n\t12000\tH\r\n"
                       "11,778\tH\t\r\n\t\t\tOne\twith\ttabs\r\n\t\t\tTwo\r\n"
                       "\r\n"
                       "12188\tV\t\r\n\t\r\n\t\t\tNot\r\n"
                       "10743\tH\r\n11727.5\tH");
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(SatelliteListReader::findTransponder(buffer, digits), found);
        // Only the digits of the first six characters count: "1a2.3," gives 123.
        QCOMPARE(SatelliteListReader::frequencyKeyOf("1a2.3,45678"), QStringLiteral("123"));
    }

    // --- the per-band store -----------------------------------------------------------------------

    void storeRecordLayout()
    {
        TestApp app(TestApp::Data::Empty);
        // BandStore::of places the store by the session, here at Test.db in the temporary folder.
        BandStore store = BandStore::of(*app.session);
        QCOMPARE(store.path(), app.tempDir() + "/Test.db");
        // Each record is 84 bytes: a little-endian 32-bit record index, then four 20-byte fields
        // at offsets 4, 24, 44 and 64, for V0, H0, V22 and H22.
        store.setEntry(BandStore::H0, 0, "10744");
        store.setEntry(BandStore::H22, 1, "12188");
        store.setEntry(BandStore::H22, 0, QString("1234567890123456789012345")); // cut to 20

        const QByteArray bytes = fileBytes(store.path());
        QCOMPARE(bytes.size(), 2 * BandStore::RecordSize);
        QCOMPARE(qFromLittleEndian<qint32>(bytes.constData()), 0);
        QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + 84), 1);
        QCOMPARE(bytes.mid(4, 20), QByteArray(20, '\0'));                // V0 never written
        QCOMPARE(bytes.mid(24, 20), QByteArray("10744               ")); // H0 padded with spaces
        QCOMPARE(bytes.mid(44, 20), QByteArray(20, '\0'));
        QCOMPARE(bytes.mid(64, 20), QByteArray("12345678901234567890"));
        QCOMPARE(bytes.mid(84 + 24, 20), QByteArray(20, '\0'));
        QCOMPARE(bytes.mid(84 + 64, 20), QByteArray("12188               "));

        // recordCount counts records, but entryCount counts only written fields. H0 has one,
        // because record 1's H0 field is still zero bytes.
        QCOMPARE(store.recordCount(), 2);
        QCOMPARE(store.entryCount(BandStore::V0), 0);
        QCOMPARE(store.entryCount(BandStore::H0), 1);
        QCOMPARE(store.entryCount(BandStore::V22), 0);
        QCOMPARE(store.entryCount(BandStore::H22), 2);
        // entry returns the text without its padding spaces.
        QCOMPARE(store.entry(BandStore::H0, 0), QString("10744"));
        QCOMPARE(store.entry(BandStore::H22, 0), QString("12345678901234567890"));
        QCOMPARE(store.entry(BandStore::V0, 0), QString()); // never written
        QCOMPARE(store.entry(BandStore::H0, 5), QString()); // past the end

        // Rewriting one band's field keeps the others of the record.
        store.setEntry(BandStore::H0, 1, "11000");
        QCOMPARE(store.entry(BandStore::H22, 1), QString("12188"));
        // entries(band) lists a band's fields in record order. V0 was never written, so it gives
        // an empty list.
        QCOMPARE(store.entries(0), QStringList());
        QCOMPARE(store.entries(1), QStringList({"10744", "11000"}));

        // clear deletes the file, after which every count is 0 and every entry is empty.
        store.clear();
        QVERIFY(!QFile::exists(store.path()));
        QCOMPARE(store.recordCount(), 0);
        QCOMPARE(store.entryCount(BandStore::H22), 0);
        QCOMPARE(store.entry(BandStore::H22, 0), QString());
    }

    void storeBatchWriteEqualsSingleWrites()
    {
        TestApp app(TestApp::Data::Empty);
        // Band 3 has five entries, so there are five records, and the shorter bands leave zero
        // bytes in the rest.
        const std::array<QStringList, 4> bands{QStringList{"10729", "11000", "11700"}, QStringList{},
                                               QStringList{"12000"},
                                               QStringList{"12188", "11954", "12604", "12200", "12300"}};
        // This store is written field by field with setEntry, as the reference for the batch.
        BandStore one(app.tempDir() + "/one.db");
        for (int b = 0; b < 4; ++b) {
            for (int i = 0; i < bands[b].size(); ++i)
                QVERIFY(one.setEntry(b, i, bands[b].at(i)));
        }
        BandStore batch(app.tempDir() + "/batch.db");
        QVERIFY(batch.writeBands(bands));
        // writeBands must produce the single writes' file byte for byte.
        QCOMPARE(fileBytes(batch.path()), fileBytes(one.path()));
        for (int b = 0; b < 4; ++b)
            QCOMPARE(batch.entries(b), bands[b]);

        BandStore empty(app.tempDir() + "/empty.db");
        // With no entries at all, writeBands succeeds and writes nothing.
        QVERIFY(empty.writeBands({}));
        QVERIFY(!QFile::exists(empty.path())); // the file comes with its first entry
    }

    // --- satellite list and band split of the main window ----------------------------------------

    void satelliteListOrder()
    {
        TestApp app(TestApp::Data::Empty);
        // Only names ending in lower-case ".txt" count, so "c.TXT", "notes.doc", "x.txt.bak" and
        // the folder "folder.txt" are left out.
        for (const char* name :
             {"b.txt", "Zeta.txt", "A.txt", "alpha.txt", "c.TXT", "notes.doc", "x.txt.bak"})
            app.writeFile(QStringLiteral("Channellists/") + name, "#\r\n");
        QDir().mkpath(app.appPath("Channellists/folder.txt"));
        BuildSatelliteList(*app.session);
        // The two fixed entries come first, then the names without ".txt", sorted ignoring case.
        QCOMPARE(app.session->SatelliteList,
                 QStringList({"unused", "user-defined", "A", "alpha", "b", "Zeta"}));

        // Without any list file, only the two fixed entries remain.
        TestApp bare(TestApp::Data::Empty);
        BuildSatelliteList(*bare.session);
        QCOMPARE(bare.session->SatelliteList, QStringList({"unused", "user-defined"}));
    }

    void shippedSatelliteLists()
    {
        // The default data set brings the shipped satellite lists.
        TestApp app;
        BuildSatelliteList(*app.session);
        QVERIFY(app.session->SatelliteList.size() >= 6);
        QVERIFY(app.session->SatelliteList.contains("Astra 19.2E"));
        QVERIFY(app.session->SatelliteList.contains("Hotbird 13.0E"));
        // Starting at satellites::FirstListed skips the fixed entries, so each k names a shipped
        // file.
        for (int k = satellites::FirstListed; k < app.session->SatelliteList.size(); ++k) {
            const QString name = app.session->SatelliteList.at(k);
            const QByteArray bytes = fileBytes(satellites::satelliteFilePath(*app.session, name));
            // Every LF must be part of a CRLF.
            QVERIFY2(!bytes.contains("\n") || bytes.count("\n") == bytes.count("\r\n"), qPrintable(name));
            QVERIFY(cp1252::decode(bytes).contains(SatelliteListWriter::HeaderLine + "\r\n"));
            int transponders = 0;
            // Each transponder line must make a band entry with a frequency from 10700 to 12750
            // MHz.
            for (const QString& line : cp1252::decode(bytes).split("\r\n")) {
                if (SatelliteListReader::kindOf(line) != SatelliteLineKind::Transponder)
                    continue;
                ++transponders;
                const auto entry = SatelliteListReader::bandEntryOf(line);
                QVERIFY2(entry, qPrintable(name + ": " + line));
                QVERIFY(entry->text.toInt() >= 10700 && entry->text.toInt() <= 12750);
            }
            QVERIFY2(transponders >= 30, qPrintable(name));
        }
    }

    void loadSatelliteBandsSplitsIntoStore()
    {
        TestApp app(TestApp::Data::Empty);
        QStringList lines;
        // "10.7%1" with 20, 40 and 60 gives the V low texts 10720, 10740 and 10760.
        for (int i = 0; i < 3; ++i)
            lines << QString("10.7%1\tv\tDVB-S\t22000\t5/6\t%2\t").arg(20 + 20 * i).arg(i);
        // This gives ten H high entries, 12100 to 12280 in steps of 20.
        for (int i = 0; i < 10; ++i)
            lines << QString("12.%1\tH\tDVB-S2\t27500\t3/4\t%2\t").arg(100 + 20 * i).arg(10 + i);
        // crlf adds its own CRLF, so the polarisation reads "V\r\r" and makes no entry.
        lines << "11778\tV\r"; // polarisation with the CR: no band
        app.writeFile("Channellists/Test.txt", listFile(lines));
        BuildSatelliteList(*app.session);

        BandStore store = BandStore::of(*app.session);
        // There is a stale entry at record 40, yet only 10 records remain after the load, so the
        // load replaces the file instead of adding to it.
        store.setEntry(BandStore::V22, 40, "99999"); // a previous satellite's bands
        // Index 2 is Test, after "unused" and "user-defined".
        LoadSatelliteBands(*app.session, 2);
        QCOMPARE(store.recordCount(), 10);
        QCOMPARE(store.entryCount(BandStore::V0), 3);
        QCOMPARE(store.entryCount(BandStore::H0), 0);
        QCOMPARE(store.entryCount(BandStore::V22), 0);
        QCOMPARE(store.entryCount(BandStore::H22), 10);
        QCOMPARE(store.entries(0), QStringList({"10720", "10740", "10760"}));
        QCOMPARE(store.entry(BandStore::H22, 9), QString("12280"));
        // Record 9 holds H22 only, so its V0 field stays zero bytes.
        QCOMPARE(fileBytes(store.path()).mid(9 * 84 + 4, 20), QByteArray(20, '\0'));

        // "unused" and "user-defined" leave the store as it is.
        LoadSatelliteBands(*app.session, 0);
        LoadSatelliteBands(*app.session, 1);
        QCOMPARE(store.recordCount(), 10);
    }

    void fillInputFrequencyChoice()
    {
        TestApp app(TestApp::Data::Empty);
        app.writeFile("Channellists/Astra.txt",
                      listFile({"10744\tH\t", "11.954\tH\t", "12.188\tH\t", "12604\tH\t", "10729\tV\t"}));
        app.writeFile("Channellists/Empty.txt", listFile({}));
        Session& s = *app.session;
        BuildSatelliteList(s);
        QCOMPARE(s.SatelliteList, QStringList({"unused", "user-defined", "Astra", "Empty"}));
        setUpInputs(s);
        MainFormControls& f = s.form;

        // LNB1 on Astra, Horizontal High
        selectInput(s, 0, 2, 3);
        // Astra is index 2, and band 3 is H high, giving 11954, 12188 and 12604. 10744 is H low
        // and 10729 is V.
        FillInputFrequencyChoice(s);
        QVERIFY(!f.txtInFreq.visible);
        QVERIFY(f.cbxInFreq.visible);
        QCOMPARE(f.cbxInFreq.items, QStringList({"11954", "12188", "12604"}));
        QCOMPARE(f.cbxInFreq.index, 0);

        // LNB2 "user-defined": enabled text field, the store stays as it was
        selectInput(s, 1, 1, 0);
        // "user-defined" gives an enabled free text field and hides the combo box, and the three
        // H22 entries from the Astra load stay in the store.
        FillInputFrequencyChoice(s);
        QVERIFY(f.txtInFreq.visible);
        QVERIFY(f.txtInFreq.enabled);
        QVERIFY(!f.cbxInFreq.visible);
        QCOMPARE(BandStore::of(s).entryCount(BandStore::H22), 3);

        // LNB3 "unused": disabled text field
        selectInput(s, 2, 0, 0);
        // "unused" shows the text field but disables it.
        FillInputFrequencyChoice(s);
        QVERIFY(f.txtInFreq.visible);
        QVERIFY(!f.txtInFreq.enabled);
        QVERIFY(!f.cbxInFreq.visible);
        QCOMPARE(BandStore::of(s).entryCount(BandStore::H22), 3);

        // LNB4 on the same satellite, Horizontal Low: the list is refilled, the surplus removed
        selectInput(s, 3, 2, 1);
        // H low holds only 10744, and the three earlier items are replaced.
        FillInputFrequencyChoice(s);
        QVERIFY(f.cbxInFreq.visible);
        QCOMPARE(f.cbxInFreq.items, QStringList({"10744"}));
        QCOMPARE(f.cbxInFreq.index, 0);

        // Back to LNB1: the list grows again
        f.cbxLnbSel.index = 0;
        // Only the LNB index changes, and the list is refilled from LNB1's own satellite and band.
        FillInputFrequencyChoice(s);
        QCOMPARE(f.cbxInFreq.items, QStringList({"11954", "12188", "12604"}));

        // A band without transponders: message 3047 and an empty list
        selectInput(s, 0, 2, 2);
        // Astra's band 2, V high, is empty. One box is expected, answered with OK.
        app.prompter.expect(BoxAnswer::Ok);
        FillInputFrequencyChoice(s);
        QCOMPARE(app.prompter.shown().size(), 1);
        QCOMPARE(app.prompter.last().text, GetMessageText(s, 3047));
        QCOMPARE(app.prompter.last().title, reports::applicationTitle());
        QVERIFY(app.prompter.last().icon == BoxIcon::Information);
        // The combo box is emptied with no selection, index -1, but stays visible.
        QCOMPARE(f.cbxInFreq.count(), 0);
        QCOMPARE(f.cbxInFreq.index, -1);
        QVERIFY(f.cbxInFreq.visible);

        // A satellite file without transponders at all gives the same
        selectInput(s, 0, 3, 0);
        // Index 3 is the Empty list, and with no band entries no store file is written.
        app.prompter.expect(BoxAnswer::Ok);
        FillInputFrequencyChoice(s);
        QCOMPARE(app.prompter.shown().size(), 2);
        QCOMPARE(f.cbxInFreq.count(), 0);
        QVERIFY(!QFile::exists(BandStore::of(s).path()));
    }

    void satelliteFileDeletedAfterStartUp()
    {
        TestApp app(TestApp::Data::Empty);
        app.writeFile("Channellists/Gone.txt", listFile({"10744\tH\t", "11954\tH\t"}));
        Session& s = *app.session;
        BuildSatelliteList(s);
        setUpInputs(s);
        selectInput(s, 0, 2, 1);
        FillInputFrequencyChoice(s);
        QCOMPARE(s.form.cbxInFreq.items, QStringList({"10744"}));

        // After the file is removed, the next call reads it again instead of keeping the old
        // entries: it shows message 3047 and leaves no store file.
        QVERIFY(QFile::remove(app.appPath("Channellists/Gone.txt")));
        app.prompter.expect(BoxAnswer::Ok);
        FillInputFrequencyChoice(s);
        QCOMPARE(app.prompter.shown().size(), 1);
        QCOMPARE(app.prompter.last().text, GetMessageText(s, 3047));
        QVERIFY(!QFile::exists(BandStore::of(s).path()));
        QCOMPARE(s.form.cbxInFreq.count(), 0);
    }

    // --- writing and importing ----------------------------------------------------------------------

    void writerBytes()
    {
        // One program name is empty, and the entry without a frequency holds a program.
        TransponderEntry t{
            "11954", "H", "DVB-S", "27500", "3/4", "63", {"ZDF", "", QString::fromUtf8("3sat Ö")}};
        TransponderEntry noFrequency{"", "V", "DVB-S", "22000", "5/6", "", {"lost"}};
        const QByteArray bytes = SatelliteListWriter::toBytes("Astra\r\nline two", {t, noFrequency});
        // Each description line gets "# ", then come a "#" line and the header. A transponder line
        // ends in a TAB and program lines start with three TABs. The empty name is left out, the
        // entry without a frequency is written with none of its programs, and "Ö" becomes one
        // Windows-1252 byte.
        QCOMPARE(bytes, QByteArray("# Astra\r\n# line two\r\n#\r\n"
                                   "#Frequenz (MHz)\tPol.\t\xdc"
                                   "bertragungsart\tSR\tFEC\tTpNo.\tSendername\r\n"
                                   "11954\tH\tDVB-S\t27500\t3/4\t63\t\r\n"
                                   "\t\t\tZDF\r\n"
                                   "\t\t\t3sat \xd6\r\n"));
        // An empty description writes just the "#" line before the header.
        QVERIFY(SatelliteListWriter::toBytes(QString(), {}).startsWith("#\r\n#Frequenz"));
    }

    void dvbScanTableImport()
    {
        DvbScanTableConverter converter;
        QVERIFY(!converter.addTable(testDataPath("dvb/sample-19.2E.conf")));
        const QList<TransponderEntry> list = converter.transponders();
        // Four transponders remain, each with an empty transponder number and no programs.
        QCOMPARE(list.size(), 4);
        QCOMPARE(list.at(0), (TransponderEntry{"10714", "V", "DVB-S2", "22000", "", "", {}}));
        QCOMPARE(list.at(1), (TransponderEntry{"11700", "V", "DVB-S2", "29700", "9/10", "", {}}));
        QCOMPARE(list.at(2), (TransponderEntry{"12188", "H", "DVB-S", "27500", "3/4", "", {}}));
        QCOMPARE(list.at(3), (TransponderEntry{"12192", "H", "DVB-S2", "3600", "2/3", "", {}}));
        QCOMPARE(converter.skipped(), 3);    // circular, terrestrial, Ka band
        QCOMPARE(converter.duplicates(), 1); // 12187 H repeats 12188 H

        // What the import writes is read back by the band split.
        const BandSplit split =
            SatelliteListReader::readBands(SatelliteListWriter::toBytes("Astra 19.2E", list));
        // Written out and split again, 10714 and 11700 land in V low, since 11700 is still low,
        // and 12188 and 12192 in H high.
        QCOMPARE(split.bands[0], QStringList({"10714", "11700"}));
        QCOMPARE(split.bands[3], QStringList({"12188", "12192"}));
        QCOMPARE(split.total(), 4);
    }

    // Frequencies far beyond the satellite bands are skipped, also those that would wrap round
    // into one when made a whole number (2^32 MHz + 11778 MHz).
    void dvbHugeFrequenciesAreSkipped()
    {
        DvbScanTableConverter converter;
        // The first five lines are skipped. The last one counts: its symbol rate of 1e300 does not
        // skip it, and its 12188000 becomes 12188.
        converter.addTable(QByteArray("S 4294979074000 V 27500000 3/4\n"
                                      "S 1e300 H 27500000 3/4\n"
                                      "S -1e300 H 27500000 3/4\n"
                                      "S 9.2e18 H 27500000 3/4\n"
                                      "S 4294967296 V 27500000 3/4\n"
                                      "S 12188000 H 1e300 3/4\n"));
        const QList<TransponderEntry> list = converter.transponders();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).frequency, QStringLiteral("12188"));
        QCOMPARE(converter.skipped(), 5);
    }

    void dvbSpellings_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("modulation");
        QTest::addColumn<QString>("mode");
        QTest::newRow("DVBS") << "DVBS"
                              << "QPSK"
                              << "DVB-S";
        QTest::newRow("DVB-S2") << "DVB-S2"
                                << ""
                                << "DVB-S2";
        QTest::newRow("SYS_DVBS2") << "SYS_DVBS2"
                                   << ""
                                   << "DVB-S2";
        // When the system is given, it decides over the modulation.
        QTest::newRow("system wins over modulation") << "DVBS"
                                                     << "PSK/8"
                                                     << "DVB-S";
        // Without a system, the modulation decides: 8PSK forms and APSK give DVB-S2, and QPSK
        // gives DVB-S.
        QTest::newRow("PSK/8") << ""
                               << "PSK/8"
                               << "DVB-S2";
        QTest::newRow("8PSK") << ""
                              << "8PSK"
                              << "DVB-S2";
        QTest::newRow("QPSK") << ""
                              << "QPSK"
                              << "DVB-S";
        QTest::newRow("APSK/32") << ""
                                 << "APSK/32"
                                 << "DVB-S2";
        // A terrestrial system or a QAM modulation gives an empty mode.
        QTest::newRow("DVBT") << "DVBT"
                              << "QPSK"
                              << "";
        QTest::newRow("QAM") << ""
                             << "QAM/AUTO"
                             << "";
    }
    void dvbSpellings()
    {
        QFETCH(QString, system);
        QFETCH(QString, modulation);
        QFETCH(QString, mode);
        QCOMPARE(DvbScanTableConverter::transmissionModeOf(system, modulation), mode);
    }

    // --- VDR channels.conf ---------------------------------------------------------------------

    // An excerpt of Debian's channels.conf.sat: each service a program under its transponder,
    // services of one transponder merged, group lines left out.
    void vdrChannelsConfImport()
    {
        // importTable tells the format from the content, and with only one source it takes that
        // one without being told.
        const DvbScanTableConverter::Import table =
            DvbScanTableConverter::importTable(testDataPath("vdr/channels.conf.sat"));
        QVERIFY(!table.error);
        QCOMPARE(table.format, DvbScanTableConverter::Import::Format::ChannelsConf);
        QCOMPARE(table.sources, QStringList{"S19.2E"});
        QCOMPARE(table.source, QStringLiteral("S19.2E"));
        QCOMPARE(table.skipped, 0);
        const QList<TransponderEntry> expected{
            {"10773", "H", "DVB-S2", "22000", "3/4", "", {"ANIXE HD"}},
            {"10891", "H", "DVB-S2", "22000", "2/3", "", {"hr-fernsehen HD"}},
            {"10920", "H", "DVB-S", "22000", "7/8", "", {"Family TV"}},
            {"11347", "V", "DVB-S2", "22000", "2/3", "", {"3sat HD", "ZDFinfo HD", "KiKA HD"}},
            {"11362", "H", "DVB-S2", "22000", "2/3", "", {"ZDF HD"}},
            {"11493", "H", "DVB-S2", "22000", "2/3", "", {"Das Erste HD"}},
            {"11582", "H", "DVB-S2", "22000", "2/3", "", {"BR Fernsehen Sued HD"}},
            {"11626", "V", "DVB-S", "22000", "5/6", "", {"CNN Int."}},
            {"11973", "V", "DVB-S", "27500", "3/4", "", {"Nickelodeon"}},
            {"12187", "H", "DVB-S", "27500", "3/4", "", {"RTL Television", "RTL2"}},
            {"12304", "H", "DVB-S2", "27500", "9/10", "", {"Sky Sport News HD"}},
            {"12544", "H", "DVB-S", "22000", "5/6", "", {"SAT.1", "ProSieben"}},
        };
        QCOMPARE(table.transponders, expected);

        // Written as the editor writes a list, the programs stand under their transponder and the
        // band split takes every transponder.
        const QByteArray bytes = SatelliteListWriter::toBytes(QString(), table.transponders);
        // An empty description still writes the full header before the transponders.
        QVERIFY(bytes.contains("11347\tV\tDVB-S2\t22000\t2/3\t\t\r\n\t\t\t3sat HD\r\n\t\t\tZDFinfo HD\r\n"
                               "\t\t\tKiKA HD\r\n11362\t"));
        // Every imported transponder lands in one of the four bands.
        QCOMPARE(SatelliteListReader::readBands(bytes).total(), expected.size());
    }

    // A file of two satellites is read for the one asked for; the same orbital position may be
    // spelled S13E or S13.0E. Circular and out-of-band services of it are skipped.
    void vdrSatelliteSources()
    {
        const QString path = testDataPath("vdr/channels-two-satellites.conf");
        DvbScanTableConverter::Import table = DvbScanTableConverter::importTable(path);
        QCOMPARE(table.sources, QStringList({"S19.2E", "S13.0E"}));
        QVERIFY(table.source.isEmpty()); // several, none chosen: nothing taken
        QVERIFY(table.transponders.isEmpty());
        // noSatelliteService stays false, because the file does have satellite services, just from
        // more than one source.
        QVERIFY(!table.noSatelliteService());

        table = DvbScanTableConverter::importTable(path, "S13E");
        // The source is reported as S13.0E, although it was asked for as "S13E".
        QCOMPARE(table.source, QStringLiteral("S13.0E"));
        QCOMPARE(
            table.transponders,
            (QList<TransponderEntry>{{"10992", "V", "DVB-S2", "29900", "2/3", "", {"Rai 1 HD", "Rai 2 HD"}},
                                     {"11137", "H", "DVB-S", "27500", "3/4", "", {"TV5MONDE Europe"}}}));
        QCOMPARE(table.skipped, 3);

        // The source is matched regardless of case.
        table = DvbScanTableConverter::importTable(path, "s19.2e");
        QCOMPARE(table.transponders.size(), 2); // 12187 H and 12544 H

        // A source the file does not hold takes nothing and names no source.
        table = DvbScanTableConverter::importTable(path, "S28.2E");
        QVERIFY(table.source.isEmpty());
        QVERIFY(table.transponders.isEmpty());
    }

    // Two services a MHz apart keep the frequencies the file gives them.
    void vdrServicesApartStayApart()
    {
        const VdrChannelsConverter conf(
            "WDR HD "
            "Koeln;ARD:12422:HC34M2S0:S19.2E:27500:5501=27:5502=deu@3,5503=mis@3;5506=deu@106:5504;5505=deu:"
            "0:28325:1:1201:0\n"
            "Radio Bremen TV;ARD:12421:HC34M2S0:S19.2E:27500:1201=2:1202=deu@3:1204:0:28385:1:1201:0\n");
        // 12422 and 12421 stay two transponders, whereas the scan table import merged 12187 H into
        // 12188 H. The result is ordered by frequency, so the second line comes first.
        const VdrChannelsConverter::Result r = conf.convert("S19.2E");
        QCOMPARE(r.transponders.size(), 2);
        QCOMPARE(r.transponders.at(0).frequency, QStringLiteral("12421"));
        QCOMPARE(r.transponders.at(0).programs, QStringList{"Radio Bremen TV"});
        // The name field "WDR HD Koeln;ARD" gives the program without what follows ";".
        QCOMPARE(r.transponders.at(1).programs, QStringList{"WDR HD Koeln"});
    }

    void vdrWithoutSatelliteServiceIsRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("cable") << "vdr/channels.conf.cable";
        QTest::newRow("terrestrial") << "vdr/channels.conf.terr";
    }
    void vdrWithoutSatelliteServiceIsRefused()
    {
        QFETCH(QString, file);
        const DvbScanTableConverter::Import table =
            DvbScanTableConverter::importTable(testDataPath(file), "S19.2E");
        QVERIFY(!table.error);
        // Cable and terrestrial files read without error but report that no satellite service was
        // found.
        QVERIFY(table.noSatelliteService());
        QVERIFY(table.transponders.isEmpty());
    }

    // The scan tables are still told from a channels.conf by their content.
    void scanTablesAreNoChannelsConf()
    {
        for (const char* name :
             {"dvb/sample-19.2E.conf", "dvb/Badr-5-26.0E.legacy", "dvb/Belintersat-1-51.5E"}) {
            const DvbScanTableConverter::Import table =
                DvbScanTableConverter::importTable(testDataPath(name));
            QCOMPARE(table.format, DvbScanTableConverter::Import::Format::ScanTable);
            QVERIFY(!table.transponders.isEmpty());
        }
    }

    void vdrFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QStringList>("expected"); // program, polarisation, mode, FEC
        // What follows "," and ";" is not part of the program name. "H" gives the polarisation,
        // "C34" gives FEC 3/4 and "S0" gives DVB-S.
        QTest::newRow("short name and provider")
            << "RTL Television,RTL;CBC"
            << "HC34M2S0" << QStringList{"RTL Television", "H", "DVB-S", "3/4"};
        QTest::newRow("provider only") << "SAT.1;ProSiebenSat.1"
                                       << "VC56M2S0" << QStringList{"SAT.1", "V", "DVB-S", "5/6"};
        // "|" stands for ":" in the name; "C910" gives 9/10 and "S1" gives DVB-S2.
        QTest::newRow("colon written as bar")
            << "Time|Out"
            << "HC910M2O35P0S1" << QStringList{"Time:Out", "H", "DVB-S2", "9/10"};
        // A lower-case "v" is accepted, "C0" gives an empty FEC, and with no "S" parameter the
        // mode is DVB-S.
        QTest::newRow("old lower-case, automatic rate") << "Old"
                                                        << "vC0" << QStringList{"Old", "V", "DVB-S", ""};
        // "L" gives no polarisation, while the mode and FEC are still read.
        QTest::newRow("circular") << "Round"
                                  << "LC34" << QStringList{"Round", "", "DVB-S", "3/4"};
    }
    void vdrFields()
    {
        QFETCH(QString, name);
        QFETCH(QString, parameters);
        QFETCH(QStringList, expected);
        QCOMPARE((QStringList{VdrChannelsConverter::programNameOf(name),
                              VdrChannelsConverter::polarisationOf(parameters),
                              VdrChannelsConverter::transmissionModeOf(parameters),
                              VdrChannelsConverter::fecOf(parameters)}),
                 expected);
    }
};

QTEST_GUILESS_MAIN(TestSatellites)
#include "tst_satellites.moc"
