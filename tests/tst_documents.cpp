#include "app/MainForm.h"
#include "core/Cp1252.h"
#include "core/Session.h"
#include "datafile/DataFileCommands.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentTexts.h"
#include "documents/RtfWriter.h"
#include "plan/ChannelList.h"
#include "platform/Windows.h"
#include "platform/ui/PdfPrinting.h"
#include "platform/ui/QtPrinting.h"
#include "project/ProjectLoad.h"
#include "support/Files.h"
#include "support/TestApp.h"
#include "support/TestWindow.h"
#include "tool/ToolCommands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/resource.h>

// The channel list as an RTF file and a PDF file, the channel list and the Expert overview on
// paper and in the preview, the menu items that run them, and the companion's export.
namespace
{

const QString Dashes77(77, '-');
const QString Dashes75(75, '-');

// A satellite whose transponders carry many programs with German names: the channel list of a
// full plan on it runs over more than one printed page.
QByteArray umlautSatelliteList()
{
    QString text = "# Umlaut-Satellit\r\n#\r\n";
    for (int t = 0; t < 8; ++t) {
        text +=
            QString::number(10744 + 20 * t) + "\th\tDVB-S\t22000\t5/6\t" + QString::number(t + 1) + "\t\r\n";
        for (int k = 1; k <= 12; ++k)
            text += QString("\t\t\tSüdwest Öffnung %1.%2 Grüße\r\n").arg(t + 1).arg(k);
    }
    return cp1252::encode(text);
}

struct Started {
    TestApp app;
    std::unique_ptr<MainForm> form;
    Started()
    {
        app.writeFile("Channellists/Umlaut.txt", umlautSatelliteList());
        form = std::make_unique<MainForm>(*app.session);
        form->Form_Load();
    }
    Session& s() { return *app.session; }
    QString path(const QString& name) const { return app.tempDir() + '/' + name; }

    // Channel 1 a user band, channels 2 to 9 transponders of the Umlaut satellite with their programs.
    void fillPlan()
    {
        Session& ss = s();
        ss.raster[0] = RasterChannel{"1210MHz", 1, 1, 6};
        ss.channel(1) = OutputChannel{1, 1200, 10950, 1, 0, 0, 6};
        const auto sat = static_cast<int16_t>(ss.SatelliteList.indexOf("Umlaut"));
        for (int n = 2; n <= 9; ++n) {
            const auto f = static_cast<int16_t>(10744 + 20 * (n - 2));
            ss.channel(n) = OutputChannel{1, static_cast<int16_t>(f - 9750), f, sat, 1, 0, 7};
        }
        channellist::RebuildChannelList(ss);
    }
};

// Channels 1 to 4 on transponders of the shipped Hotbird 13.0E list: DVB-S with FEC, and DVB-S2
// rows whose FEC is empty, so that every column but the first ends somewhere in the list.
void fillHotbirdPlan(Session& s)
{
    const auto sat = static_cast<int16_t>(s.SatelliteList.indexOf("Hotbird 13.0E"));
    QVERIFY(sat >= 2);
    const int16_t downlinks[] = {10719, 11258, 10775, 11432};
    for (int n = 1; n <= 4; ++n) {
        const int16_t f = downlinks[n - 1];
        s.channel(n) =
            OutputChannel{1, static_cast<int16_t>(f - (f > 11700 ? 10600 : 9750)), f, sat, 1, 0, 7};
    }
    channellist::RebuildChannelList(s);
}

// Where each TAB-separated entry of the list's column heading and transponder lines stands in a
// reader's text of the document: every entry after the first must start in the column of its
// heading, give or take `slack` characters.
// `document` is the reader's text, lines as the reader laid them out; an empty result means every
// value stands under its heading.
QStringList valuesOffTheirHeadings(const QString& document, const QString& list, int slack = 0)
{
    const QStringList shown = documents::linesOf(list);
    const QStringList headings = shown.filter("\tPol.\t");
    if (headings.size() != 1)
        return {"no column heading in the list"};
    const QString heading = headings.first();
    const QStringList docLines = document.split('\n');
    // The start of each cell of `line` (cells after the first) in the reader's line that holds it.
    auto columnsOf = [&docLines](const QString& line, QString* problem) {
        const QStringList cells = line.split('\t');
        QList<int> columns(cells.size(), -1);
        // Readers run blanks together; the line is found by its start.
        const QString start = cells.first().simplified().left(12);
        for (const QString& docLine : docLines) {
            if (!docLine.simplified().startsWith(start))
                continue;
            int at = static_cast<int>(cells.first().simplified().size());
            for (int c = 1; c < cells.size(); ++c) {
                if (cells.at(c).isEmpty())
                    continue;
                const int found = static_cast<int>(docLine.indexOf(cells.at(c), at));
                if (found < 0) {
                    *problem = "not found: " + cells.at(c) + " in " + docLine;
                    return columns;
                }
                columns[c] = found;
                at = found + static_cast<int>(cells.at(c).size());
            }
            return columns;
        }
        *problem = "no line for: " + line;
        return columns;
    };
    QStringList problems;
    QString problem;
    const QList<int> headingColumns = columnsOf(heading, &problem);
    if (!problem.isEmpty() || headingColumns.size() < 7)
        return {"heading: " + problem};
    int rows = 0;
    for (const QString& line : shown) {
        if (!line.startsWith("Ch") || line.count('\t') < 5)
            continue;
        ++rows;
        const QList<int> columns = columnsOf(line, &problem);
        if (!problem.isEmpty())
            return {problem};
        for (int c = 1; c < columns.size() && c < headingColumns.size(); ++c) {
            if (columns.at(c) >= 0 && std::abs(columns.at(c) - headingColumns.at(c)) > slack)
                problems << QString("%1 of \"%2\" in column %3, its heading in %4")
                                .arg(line.split('\t').at(c), line.left(16))
                                .arg(columns.at(c))
                                .arg(headingColumns.at(c));
        }
    }
    if (rows < 4)
        problems << QString("only %1 transponder lines").arg(rows);
    return problems;
}

// The paragraphs of unrtf's text output, TABs included: unrtf ends each TAB's blanks with a line
// break of its own, and a paragraph with a plain line break.
QString unrtfParagraphs(const QString& output)
{
    QString text;
    for (const QString& line : output.split('\n')) {
        if (line.endsWith(' '))
            text += QStringView(line).trimmed().toString() + '\t';
        else
            text += line + '\n';
    }
    return text;
}

// The text of an RTF file as its TABs put it on paper: the \tx stops of the document (twips) turned
// into character columns of its fixed-pitch font, each TAB of the reader's text moving to the next.
// (The reader itself lays TABs out every eight characters, whatever the document's stops.)
QString expandedAtRtfStops(const QByteArray& rtf, const QString& text, double pointSize)
{
    QList<int> stops;
    static const QRegularExpression tx("\\\\tx(\\d+)");
    const double charTwips = pointSize * 20 * 1229.0 / 2048.0;
    for (auto it = tx.globalMatch(QString::fromLatin1(rtf)); it.hasNext();)
        stops << qRound(it.next().captured(1).toInt() / charTwips);
    QStringList out;
    for (const QString& line : text.split('\n')) {
        QString expanded;
        for (const QChar c : line) {
            if (c != '\t') {
                expanded += c;
                continue;
            }
            const auto next = std::find_if(stops.cbegin(), stops.cend(),
                                           [&expanded](int stop) { return stop > expanded.size(); });
            expanded += QString(next == stops.cend() ? 1 : *next - expanded.size(), ' ');
        }
        out << expanded;
    }
    return out.join('\n');
}

// Answers print, preview and PDF requests as told and keeps the jobs.
struct ScriptedPrinting : Printing {
    PrintOutcome::Status answer = PrintOutcome::Status::Printed;
    QList<PrintJob> printed;
    QList<PrintJob> previewed;
    QList<PrintJob> made;
    PrintOutcome outcome() const
    {
        return PrintOutcome{answer, answer == PrintOutcome::Status::Failed ? "paper jam" : QString()};
    }
    PrintOutcome print(const PrintJob& job) override
    {
        printed << job;
        return outcome();
    }
    PrintOutcome preview(const PrintJob& job) override
    {
        previewed << job;
        return outcome();
    }
    PrintOutcome pdf(const PrintJob& job, QByteArray* pdf) override
    {
        made << job;
        *pdf = "%PDF-scripted";
        return outcome();
    }
};

// The output of a reader program, or a failed test when it is missing.
QString readerOutput(const QString& program, const QStringList& args, const char* encoding = "utf-8")
{
    const QString reader = QStandardPaths::findExecutable(program);
    if (reader.isEmpty())
        qFatal("%s is missing: scripts/install-deps.sh installs it", qPrintable(program));
    QProcess p;
    p.start(reader, args);
    if (!p.waitForFinished(60000))
        return QString();
    const QByteArray out = p.readAllStandardOutput();
    return QByteArray(encoding) == "latin1" ? QString::fromLatin1(out) : QString::fromUtf8(out);
}

// The pages of a PDF file as pdftotext lays them out.
QStringList pdfPages(const QString& path)
{
    QStringList pages = readerOutput("pdftotext", {"-layout", path, "-"}).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Where the words of each page lie, in points: left, top, right and bottom of all of them, and the
// page's size.
struct InkBox {
    double left = 1e9, top = 1e9, right = 0, bottom = 0, width = 0, height = 0;
};
QList<InkBox> inkBoxes(const QString& path)
{
    const QString html = readerOutput("pdftotext", {"-bbox", path, "-"});
    QList<InkBox> boxes;
    static const QRegularExpression tag(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">)re");
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            boxes.append(InkBox{});
            boxes.last().width = m.captured(1).toDouble();
            boxes.last().height = m.captured(2).toDouble();
        } else if (!boxes.isEmpty()) {
            InkBox& b = boxes.last();
            b.left = std::min(b.left, m.captured(3).toDouble());
            b.top = std::min(b.top, m.captured(4).toDouble());
            b.right = std::max(b.right, m.captured(5).toDouble());
            b.bottom = std::max(b.bottom, m.captured(6).toDouble());
        }
    }
    return boxes;
}

// The left edges, in points, of the words of a PDF's first page, line by line (by their top).
QMap<int, QList<std::pair<double, QString>>> wordsByLine(const QString& path)
{
    const QString html = readerOutput("pdftotext", {"-bbox", "-l", "1", path, "-"});
    static const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    QMap<int, QList<std::pair<double, QString>>> lines;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        lines[qRound(m.captured(2).toDouble())].append({m.captured(1).toDouble(), m.captured(3)});
    }
    return lines;
}

// True when every line of `lines` (blanks run together) is found in `text` after the one before.
bool inOrder(const QString& text, const QStringList& lines, QString* missing)
{
    const QString flat = text.simplified();
    qsizetype at = 0;
    for (const QString& line : lines) {
        const QString wanted = line.simplified();
        if (wanted.isEmpty())
            continue;
        const qsizetype found = flat.indexOf(wanted, at);
        if (found < 0) {
            *missing = line;
            return false;
        }
        at = found + wanted.size();
    }
    return true;
}

// Runs `body` with writes beyond `bytes` bytes refused by the file system.
void withFileSizeLimit(rlim_t bytes, const std::function<void()>& body)
{
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    small.rlim_cur = bytes;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    body();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
}

// The satellite lists of the fixture projects: TestSat alone (projects keep satellite indexes).
void onlyTestSat(TestApp& app)
{
    QDir lists(app.appPath("Channellists"));
    for (const QString& name : lists.entryList({"*.txt"}, QDir::Files))
        lists.remove(name);
    app.addFixture("TestSat.txt", "Channellists/TestSat.txt");
}

QAction* actionIn(QWidget* window, const QString& menu, const QString& item)
{
    auto* m = window->findChild<QMenu*>(menu);
    if (!m)
        return nullptr;
    for (QAction* a : m->actions()) {
        if (a->objectName() == item)
            return a;
    }
    return nullptr;
}

} // namespace

class TestDocuments : public QObject
{
    Q_OBJECT
private slots:
    // --- the RTF writer ------------------------------------------------------------------------

    void rtfParagraphText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("ASCII") << "Ch1 (10760MHz): LNB1" << QByteArray("Ch1 (10760MHz): LNB1");
        QTest::newRow("RTF's own characters") << "{a}\\b" << QByteArray("\\{a\\}\\\\b");
        QTest::newRow("TAB") << "TestSat\t11.778" << QByteArray("TestSat\\tab 11.778");
        QTest::newRow("Latin-1 part of Windows-1252") << "Grüße Öl" << QByteArray("Gr\\'fc\\'dfe \\'d6l");
        QTest::newRow("Windows-1252 above 0x7F outside Latin-1")
            << "\u20ac \u201eZweites\u201c" << QByteArray("\\'80 \\'84Zweites\\'93");
        QTest::newRow("outside Windows-1252") << "\u03a9 \u2265" << QByteArray("\\u937? \\u8805?");
        QTest::newRow("signed above 32767") << "\uff21" << QByteArray("\\u-223?");
        QTest::newRow("outside the BMP: one value per UTF-16 unit")
            << QString::fromUcs4(U"\U0001D11E") << QByteArray("\\u-10188?\\u-8930?");
        QTest::newRow("control character") << QString("a\x01z") << QByteArray("a\\'01z");
    }
    void rtfParagraphText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, rtf);
        QCOMPARE(rtf::escaped(text), rtf);
    }

    void rtfDocumentFrame()
    {
        QCOMPARE(rtf::document({"KSW410", "", "Gr\u00fc\u00dfe"}, "Courier New", 8.25),
                 QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n"
                            "{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}}\r\n"
                            "\\pard\\plain\\f0\\fs17 \r\n"
                            "KSW410\\par \r\n"
                            "\\par \r\n"
                            "Gr\\'fc\\'dfe\\par \r\n"
                            "}\r\n"));
        QVERIFY(rtf::document({}, "Courier New", 10).contains("\\fs20 "));
    }

    // --- headings and page layouts --------------------------------------------------------------

    void headings_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("exported");
        QTest::addColumn<QString>("overview");
        QTest::newRow("English") << 1 << "KSW410  - Configuration settings\r\nDate: 12-13-2026\r\n"
                                 << "KSW410  - Expert-Configuration settings\r\nDate: 12-13-2026\r\n";
        QTest::newRow("German") << 0 << "KSW410  - Konfigurationseinstellungen\r\nDatum: 12-13-2026\r\n"
                                << "KSW410  - Experten-Konfigurationseinstellungen\r\nDatum: 12-13-2026\r\n";
    }
    void headings()
    {
        QFETCH(int, language);
        QFETCH(QString, exported);
        QFETCH(QString, overview);
        TestApp app;
        Session& s = *app.session;
        s.DeviceName = "KSW410 ";
        s.language = language;
        QCOMPARE(documents::exportHeading(s), exported + Dashes77 + "\r\n\r\n");
        QCOMPARE(documents::listHeading(s), exported + Dashes77 + "\r\n\r\n");
        QCOMPARE(documents::overviewHeading(s), overview + Dashes75 + "\r\n\r\n");
        QCOMPARE(documents::dateText(QDate(2027, 1, 5)), QString("01-05-2027"));
    }

    void printLayouts()
    {
        TestApp app;
        Session& s = *app.session;
        s.DeviceName = "KSW410 ";
        s.form.Rtb.text = "Ch1: --\n\nCh2: --\n";
        s.form.txtExpOvw.text = "TP 1: LNB 1\r\n     aktiv\r\n";
        const PrintJob list = documents::channelListJob(s);
        QCOMPARE(list.lines, QStringList({"KSW410  - Configuration settings", "Date: 12-13-2026", Dashes77,
                                          "", "Ch1: --", "", "Ch2: --"}));
        QCOMPARE(list.flow, PrintJob::Flow::Wrapped);
        QCOMPARE(list.marginsMm, QMarginsF(20.32, 20.32, 20.32, 20.32));
        QCOMPARE(list.fontFamily, QString("Courier New"));
        QCOMPARE(list.pointSize, 10.0);
        const PrintJob overview = documents::overviewJob(s);
        QCOMPARE(overview.lines, QStringList({"KSW410  - Expert-Configuration settings", "Date: 12-13-2026",
                                              Dashes75, "", "TP 1: LNB 1", "     aktiv"}));
        QCOMPARE(overview.flow, PrintJob::Flow::Lines);
        QCOMPARE(overview.marginsMm, QMarginsF(20, 20, 0, 0));
        QCOMPARE(overview.pointSize, 10.0);
    }

    // --- the RTF export --------------------------------------------------------------------------

    // A word processor's reader finds the heading and every line of the list, umlauts and the user
    // band included; the list box is as it was.
    void exportedListReadsBack()
    {
        Started run;
        Session& s = run.s();
        run.fillPlan();
        const QString shown = s.form.Rtb.text;
        QVERIFY(shown.contains("-- SatCR Transponder UserBand: 1  Freq: 1210"));
        QVERIFY(shown.contains("Südwest Öffnung 8.12 Grüße"));
        run.app.chooser.expect(run.path("plan"));
        run.app.prompter.expect(BoxAnswer::Ok, "Channel list saved successfull.");
        QVERIFY(documents::ExportChannelList(s));
        QCOMPARE(run.app.prompter.last().title, QString("KSW410 "));
        QCOMPARE(s.form.Rtb.text, shown);

        const QByteArray bytes = readAll(run.path("plan.rtf"));
        QVERIFY(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
        QVERIFY(bytes.contains("{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}}"));
        // The list's tab stops come with the paragraph format.
        QVERIFY(QRegularExpression("\\\\pard\\\\plain\\\\f0\\\\fs17(\\\\tx\\d+)+ \r\nKSW410  - Configuration "
                                   "settings\\\\par \r\n")
                    .match(QString::fromLatin1(bytes))
                    .hasMatch());
        QVERIFY(bytes.contains("Date: 12-13-2026\\par \r\n" + Dashes77.toLatin1() +
                               "\\par \r\n\\par \r\nFile information:  \\par \r\n"));

        // unrtf writes Latin-1 and runs blanks together.
        const QString text = readerOutput("unrtf", {"--text", run.path("plan.rtf")}, "latin1");
        QString missing;
        const QStringList expected = documents::linesOf(documents::exportHeading(s) + shown);
        QVERIFY(expected.size() > 100);
        QVERIFY2(inOrder(text, expected, &missing), qPrintable("missing: " + missing + "\n" + text));
    }

    // Each column of the exported list is as wide as its widest entry: read back by an RTF reader
    // and laid out at the document's tab stops, every value stands under its heading, the
    // satellite's name and the DVB-S2 rows without FEC included; the list keeps its TABs.
    void exportedColumnsLineUp_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 1;
        QTest::newRow("German") << 0;
    }
    void exportedColumnsLineUp()
    {
        QFETCH(int, language);
        Started run;
        Session& s = run.s();
        s.language = language;
        fillHotbirdPlan(s);
        const QString shown = s.form.Rtb.text;
        QVERIFY(shown.contains("Hotbird 13.0E\t11258\tH\tDVB-S2\t27500\t\t"));
        run.app.chooser.expect(run.path("plan"));
        run.app.prompter.expect(BoxAnswer::Ok,
                                language ? "Channel list saved" : "Transponderliste erfolgreich");
        QVERIFY(documents::ExportChannelList(s));
        QCOMPARE(s.form.Rtb.text, shown);

        const QByteArray rtf = readAll(run.path("plan.rtf"));
        const QString text =
            unrtfParagraphs(readerOutput("unrtf", {"--text", run.path("plan.rtf")}, "latin1"));
        QVERIFY2(text.contains("Hotbird 13.0E\t11258\tH\tDVB-S2\t27500\t"), qPrintable(text));
        const QString onPaper = expandedAtRtfStops(rtf, text, 8.25);
        const QStringList problems = valuesOffTheirHeadings(onPaper, shown);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n') + "\n" + onPaper));
    }

    void tabStops_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("stops");
        QTest::newRow("no TAB") << QStringList{"KSW410", ""} << QList<int>{};
        QTest::newRow("widest entry of each column")
            << QStringList{"Output\tF-In\tPol.", "Ch1 (10720MHz): LNB1   Hotbird 13.0E\t10719\tV\tDVB-S"}
            << QList<int>{38, 45, 48};
        // What follows the last TAB of a line runs on: the program names under a transponder.
        QTest::newRow("last entry of a line")
            << QStringList{"a\tbb\tc", "\t\t\tSüdwest Öffnung 1.1 Grüße"} << QList<int>{3, 7, 9};
    }
    void tabStops()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, stops);
        QCOMPARE(documents::tabStops(lines), stops);
    }

    void exportNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no ending") << "list"
                                   << "list.rtf";
        QTest::newRow("upper case ending") << "list.RTF"
                                           << "list.RTF";
        QTest::newRow("mixed case ending") << "LIST.Rtf"
                                           << "LIST.Rtf";
        QTest::newRow("another ending") << "list.txt"
                                        << "list.txt.rtf";
    }
    void exportNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        Started run;
        run.app.chooser.expect(run.path(typed));
        run.app.prompter.expect(BoxAnswer::Ok, "Channel list saved successfull.");
        QVERIFY(documents::ExportChannelList(run.s()));
        QCOMPARE(QDir(run.app.tempDir())
                     .entryList({"*.*"}, QDir::Files)
                     .filter(typed.left(4), Qt::CaseInsensitive),
                 QStringList{written});
        QCOMPARE(run.s().lastFolder, run.app.tempDir() + '/');
        QCOMPARE(run.s().lastFileName, written); // the name of the file written
    }

    // The dialog shares its file name field with every file command: a device data file's name is
    // proposed without its extension.
    void exportDialogProposesTheLastName()
    {
        Started run;
        Session& s = run.s();
        run.app.chooser.expect(run.path("KSW410CL.HEX"));
        run.app.prompter.expect(BoxAnswer::Ok, "Data saved successfull.");
        datafile::SaveHexFile(s);
        run.app.chooser.expect(std::nullopt);
        documents::ExportChannelList(s);
        const FileDialogRequest& request = run.app.chooser.requests().last();
        QCOMPARE(request.fileName, QString("KSW410CL"));
        QCOMPARE(request.title, QString("Save Channel List"));
        QCOMPARE(request.filter, QString("Channel list (*.rtf);;all Files (*.*)"));
        QCOMPARE(request.folder, run.app.tempDir() + '/');
        QCOMPARE(request.mode, FileDialogRequest::Mode::Save);
    }

    // The file dialog's and the overwrite question's answers, and the errors of writing; the
    // RTF export and the PDF export alike.
    void exportPaths_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("name");   // empty: the dialog is cancelled; "old": a file that exists
        QTest::addColumn<int>("overwrite");  // the answer to "File exists! Overwrite it?"; -1: not asked
        QTest::addColumn<QString>("report"); // the box after the question; empty: none
        const QString saved = "Channel list saved successfull.";
        const QString yes = QString::number(int(BoxAnswer::Yes));
        for (const bool pdf : {false, true}) {
            const char* kind = pdf ? "pdf" : "rtf";
            QTest::addRow("%s: dialog cancelled", kind) << pdf << "" << -1 << "";
            QTest::addRow("%s: overwrite Yes", kind) << pdf << "old" << int(BoxAnswer::Yes) << saved;
            QTest::addRow("%s: overwrite Cancel", kind) << pdf << "old" << int(BoxAnswer::Cancel) << "";
            QTest::addRow("%s: folder missing", kind) << pdf << "missing/list" << -1 << "Main Form\r\n";
        }
        QTest::addRow("pdf: no PDF made")
            << true << "list" << -1 << "57Main Form\r\npaper jam.  Saving channel list canceled.";
    }
    void exportPaths()
    {
        QFETCH(bool, pdf);
        QFETCH(QString, name);
        QFETCH(int, overwrite);
        QFETCH(QString, report);
        Started run;
        Session& s = run.s();
        ScriptedPrinting printing;
        s.printing = &printing;
        if (QString(QTest::currentDataTag()).contains("no PDF made"))
            printing.answer = PrintOutcome::Status::Failed;
        const QString target = run.path(name + (pdf ? ".pdf" : ".rtf"));
        if (name == "old")
            QVERIFY(writeAll(target, "the old file"));
        s.lastFileName = "before.cfg";
        run.app.chooser.expect(name.isEmpty() ? std::nullopt : std::optional<QString>(target));
        if (overwrite >= 0)
            run.app.prompter.expect(BoxAnswer(overwrite), "File exists! Overwrite it?");
        if (!report.isEmpty())
            run.app.prompter.expect(BoxAnswer::Ok, report);

        const bool written = pdf ? documents::ExportChannelListPdf(s) : documents::ExportChannelList(s);
        QCOMPARE(written, report.startsWith("Channel list saved"));
        QCOMPARE(run.app.prompter.pending(), 0);
        QCOMPARE(run.app.prompter.shown().size(), (overwrite >= 0 ? 1 : 0) + (report.isEmpty() ? 0 : 1));
        QCOMPARE(s.dialogCancelled, name.isEmpty());
        if (written)
            QCOMPARE(readAll(target).left(4), QByteArray(pdf ? "%PDF" : "{\\rt"));
        else if (name == "old")
            QCOMPARE(readAll(target), QByteArray("the old file"));
        else
            QVERIFY(!QFile::exists(target));
        if (!written && !report.isEmpty()) {
            // The error report: information icon, the caption with " - [Error]", number and source
            // without a blank, the name forgotten.
            const MessageBoxRequest& box = run.app.prompter.last();
            QCOMPARE(box.icon, BoxIcon::Information);
            QCOMPARE(box.title, QString("KSW410  - [Error]"));
            QVERIFY2(QRegularExpression("^\\d+Main Form\r\n.+\\.  Saving channel list canceled\\.$",
                                        QRegularExpression::DotMatchesEverythingOption)
                         .match(box.text)
                         .hasMatch(),
                     qPrintable(box.text));
            QVERIFY(s.lastFileName.isEmpty());
        } else if (!written) {
            QCOMPARE(s.lastFileName,
                     name.isEmpty() ? QString("before.cfg") : QString("old") + (pdf ? ".pdf" : ".rtf"));
        }
    }

    // The busy pointer shows while the document is made and written, and is gone before any box
    // (the report of success or of an error) and on every way out.
    void exportShowsTheBusyPointer_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("name"); // empty: the dialog is cancelled
        QTest::addColumn<bool>("works");   // the document is made
        QTest::addColumn<QString>("report");
        for (const bool pdf : {false, true}) {
            const char* kind = pdf ? "pdf" : "rtf";
            QTest::addRow("%s: saved", kind) << pdf << "list" << true << "Channel list saved successfull.";
            QTest::addRow("%s: folder missing", kind) << pdf << "missing/list" << true << "Main Form\r\n";
            QTest::addRow("%s: dialog cancelled", kind) << pdf << "" << false << "";
        }
        QTest::addRow("pdf: no PDF made") << true << "list" << true << "paper jam";
    }
    void exportShowsTheBusyPointer()
    {
        QFETCH(bool, pdf);
        QFETCH(QString, name);
        QFETCH(bool, works);
        QFETCH(QString, report);
        struct BusyEvents : WindowEvents {
            int depth = 0;
            int begun = 0;
            QList<int> atBoxes; // the depth whenever a box or dialog is about to show
            void refresh() override { atBoxes << depth; }
            void letEventsRun() override {}
            void beginBusy() override { ++depth, ++begun; }
            void endBusy() override { --depth; }
        } events;
        struct WatchedPrinting : ScriptedPrinting {
            const BusyEvents* events = nullptr;
            int depthWhileMaking = -1;
            PrintOutcome pdf(const PrintJob& job, QByteArray* pdf) override
            {
                depthWhileMaking = events->depth;
                return ScriptedPrinting::pdf(job, pdf);
            }
        } printing;
        printing.events = &events;
        Started run;
        Session& s = run.s();
        s.events = &events;
        s.printing = &printing;
        if (QString(QTest::currentDataTag()).contains("no PDF made"))
            printing.answer = PrintOutcome::Status::Failed;
        run.app.chooser.expect(
            name.isEmpty() ? std::nullopt : std::optional<QString>(run.path(name + (pdf ? ".pdf" : ".rtf"))));
        if (!report.isEmpty())
            run.app.prompter.expect(BoxAnswer::Ok, report);
        pdf ? documents::ExportChannelListPdf(s) : documents::ExportChannelList(s);
        QCOMPARE(events.begun, works ? 1 : 0);
        QCOMPARE(events.depth, 0);
        QVERIFY(!events.atBoxes.isEmpty());
        for (const int depth : events.atBoxes)
            QCOMPARE(depth, 0);
        if (pdf && works)
            QCOMPARE(printing.depthWhileMaking, 1);
    }

    // No shows the dialog again with the name just chosen; the second answer is written.
    void overwriteNoAsksAgain()
    {
        Started run;
        const QString old = run.path("old.rtf");
        QVERIFY(writeAll(old, "the old file"));
        run.app.chooser.expect(old);
        run.app.prompter.expect(BoxAnswer::No, "File exists! Overwrite it?");
        run.app.chooser.expect(run.path("new"));
        run.app.prompter.expect(BoxAnswer::Ok, "Channel list saved successfull.");
        QVERIFY(documents::ExportChannelList(run.s()));
        QCOMPARE(run.app.chooser.requests().size(), 2);
        QCOMPARE(run.app.chooser.requests().at(1).fileName, QString("old.rtf"));
        QCOMPARE(readAll(old), QByteArray("the old file"));
        QVERIFY(readAll(run.path("new.rtf")).startsWith("{\\rtf1"));
    }

    // Yes to the overwrite question replaces the old file only with a complete new one: a write
    // that fails leaves the old file as it was, and no partial file beside it.
    void failedWriteKeepsTheOldFile()
    {
        Started run;
        Session& s = run.s();
        const QString target = run.path("kept.rtf");
        QVERIFY(writeAll(target, "the old file"));
        run.app.chooser.expect(target);
        run.app.prompter.expect(BoxAnswer::Yes, "File exists! Overwrite it?");
        run.app.prompter.expect(BoxAnswer::Ok, "57Main Form\r\n");
        withFileSizeLimit(100, [&s] { QVERIFY(!documents::ExportChannelList(s)); });
        QVERIFY2(run.app.prompter.last().text.endsWith(".  Saving channel list canceled."),
                 qPrintable(run.app.prompter.last().text));
        QCOMPARE(readAll(target), QByteArray("the old file"));
        QCOMPARE(QDir(run.app.tempDir()).entryList({"kept*"}, QDir::Files), QStringList{"kept.rtf"});
        QVERIFY(s.lastFileName.isEmpty());
    }

    // --- printing ---------------------------------------------------------------------------------

    // A list longer than a page goes on over further pages within 0.8 inch margins; the heading
    // is printed once, at the top of the first page; every line of the list is printed.
    void printedListPages()
    {
        Started run;
        Session& s = run.s();
        run.fillPlan();
        const QString shown = s.form.Rtb.text;
        const QString pdf = run.path("list.pdf");
        PdfPrinting printing(pdf);
        s.printing = &printing;
        documents::mPrint2_Click(s);
        QCOMPARE(run.app.prompter.shown().size(), 0);
        QCOMPARE(s.form.Rtb.text, shown);

        const QStringList pages = pdfPages(pdf);
        if (qEnvironmentVariableIsSet("KSW_KEEP_PDF"))
            QFile::copy(pdf, qEnvironmentVariable("KSW_KEEP_PDF"));
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        QVERIFY(pages.first().trimmed().startsWith("KSW410 - Configuration settings"));
        QVERIFY(pages.first().contains("Date: 12-13-2026"));
        QVERIFY(pages.first().contains(Dashes77));
        for (int i = 1; i < pages.size(); ++i)
            QVERIFY(!pages.at(i).contains("Configuration settings") && !pages.at(i).contains("Date:"));
        QString missing;
        const QStringList expected = documents::linesOf(documents::listHeading(s) + shown);
        QVERIFY2(inOrder(pages.join('\n'), expected, &missing), qPrintable("missing: " + missing));
        // Every program line once: a line at a page's edge is not printed on both pages.
        QCOMPARE(pages.join('\n').count(QString("Grüße")), 8 * 12);
        // Each line fits the width with its TABs at the list's stops: it stays one line on paper.
        QSet<QString> printedLines;
        for (const QString& line : pages.join('\n').split('\n'))
            printedLines.insert(line.simplified());
        for (const QString& line : expected)
            QVERIFY2(printedLines.contains(line.simplified()), qPrintable("not one line: " + line));

        // 0.8 inch = 57.6 points from every edge of the paper; the text uses the page's height.
        const QList<InkBox> boxes = inkBoxes(pdf);
        QCOMPARE(boxes.size(), pages.size());
        QVERIFY2(boxes.first().top < 57.6 + 6, qPrintable(QString::number(boxes.first().top)));
        for (const InkBox& b : boxes) {
            QVERIFY2(qAbs(b.left - 57.6) < 1.5, qPrintable(QString::number(b.left)));
            QVERIFY2(b.top >= 57.6 - 0.5, qPrintable(QString::number(b.top)));
            QVERIFY(b.right <= b.width - 57.6 + 0.5);
            QVERIFY2(b.bottom <= b.height - 57.6 + 0.5, qPrintable(QString::number(b.bottom)));
        }
        QVERIFY(boxes.first().bottom > boxes.first().height - 57.6 - 30);
    }

    // The printed list (and so the preview and the PDF export) has the columns of the exported
    // one: pdftotext finds every value under its heading, in both languages.
    void printedColumnsLineUp_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 1;
        QTest::newRow("German") << 0;
    }
    void printedColumnsLineUp()
    {
        QFETCH(int, language);
        Started run;
        Session& s = run.s();
        s.language = language;
        fillHotbirdPlan(s);
        const QString pdf = run.path("list.pdf");
        PdfPrinting printing(pdf);
        s.printing = &printing;
        documents::mPrint2_Click(s);
        // The reader's layout places words by its own estimate of a character's width.
        const QString page = pdfPages(pdf).value(0);
        const QStringList problems = valuesOffTheirHeadings(page, s.form.Rtb.text, 2);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n') + "\n" + page));

        // On paper each value starts exactly where its heading starts.
        const QStringList shown = documents::linesOf(s.form.Rtb.text);
        const QStringList headingCells = shown.filter("\tPol.\t").value(0).split('\t');
        QCOMPARE(headingCells.size(), 7);
        QList<double> headingX;
        QList<QList<double>> rowsX;
        for (const auto& line : wordsByLine(pdf)) {
            QList<double> starts;
            for (const auto& [x, text] : line)
                starts << x;
            if (line.first().second == "Output" || line.first().second == "Ausg.")
                headingX = starts.mid(starts.size() - 6);
            else if (line.first().second.startsWith("Ch") && line.size() > 6)
                rowsX << starts;
        }
        QCOMPARE(headingX.size(), 6);
        QCOMPARE(rowsX.size(), 4);
        for (const QList<double>& row : rowsX) {
            // The values after the satellite's name: frequency, polarisation, type, rate (FEC).
            const QList<double> values = row.mid(5); // after "Ch1 (10760MHz): LNB1 Hotbird 13.0E"
            QVERIFY(values.size() >= 4);
            for (int c = 0; c < values.size(); ++c)
                QVERIFY2(qAbs(values.at(c) - headingX.at(c)) < 0.5,
                         qPrintable(QString("value %1 at %2 pt, its heading at %3 pt")
                                        .arg(c + 1)
                                        .arg(values.at(c))
                                        .arg(headingX.at(c))));
        }
    }

    void printedOverview()
    {
        Started run;
        Session& s = run.s();
        run.fillPlan();
        s.form.tbModeIndex = 1;
        run.form->tbMode_Click();
        QVERIFY(s.form.txtExpOvw.text.startsWith("TP 1:"));
        const QString pdf = run.path("overview.pdf");
        PdfPrinting printing(pdf);
        s.printing = &printing;
        documents::mRMExpTxtPrn_Click(s);
        QCOMPARE(run.app.prompter.shown().size(), 0);

        const QStringList pages = pdfPages(pdf);
        QVERIFY(!pages.isEmpty());
        const QStringList lines = pages.first().split('\n');
        QVERIFY(lines.first().trimmed().startsWith("KSW410 - Expert-Configuration settings"));
        QVERIFY(pages.first().contains(Dashes75));
        QVERIFY(!pages.first().contains(Dashes77));
        QString missing;
        QVERIFY2(inOrder(pages.join('\n'), documents::linesOf(s.form.txtExpOvw.text), &missing),
                 qPrintable("missing: " + missing));
        // 20 mm = 56.69 points from the left and the top of the (whole) printable area of a PDF page.
        const InkBox first = inkBoxes(pdf).first();
        QVERIFY2(qAbs(first.left - 56.69) < 1.5, qPrintable(QString::number(first.left)));
        QVERIFY2(first.top >= 56.69 - 0.5 && first.top < 56.69 + 6, qPrintable(QString::number(first.top)));
    }

    // Empty texts, the cancelled print dialog and a failing printer, for each command that prints.
    void printRefusalsAndCancels_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("box"); // empty: none
        QTest::addColumn<int>("jobs");
        const int cancelled = int(PrintOutcome::Status::Cancelled);
        const int failed = int(PrintOutcome::Status::Failed);
        const int printed = int(PrintOutcome::Status::Printed);
        const QString empty = "Control window is empty, print can't start!";
        for (const char* command : {"mPrint2", "mRMRtbPrint", "mRMExpTxtPrn"}) {
            QTest::addRow("%s: empty", command) << command << true << printed << empty << 0;
            QTest::addRow("%s: dialog cancelled", command)
                << command << false << cancelled << "Print process canceled!" << 1;
            QTest::addRow("%s: printer fails", command) << command << false << failed << "" << 1;
            QTest::addRow("%s: printed", command) << command << false << printed << "" << 1;
        }
        for (const char* command : {"mPrintPrv", "mRMExpTxtPrv"}) {
            QTest::addRow("%s: empty", command) << command << true << printed << empty << 0;
            QTest::addRow("%s: closed", command) << command << false << cancelled << "" << 1;
        }
    }
    void printRefusalsAndCancels()
    {
        QFETCH(QString, command);
        QFETCH(bool, empty);
        QFETCH(int, answer);
        QFETCH(QString, box);
        QFETCH(int, jobs);
        TestApp app;
        Session& s = *app.session;
        s.DeviceName = "KSW410 ";
        s.form.caption = "KSW410 ";
        ScriptedPrinting printing;
        printing.answer = PrintOutcome::Status(answer);
        s.printing = &printing;
        const bool overview = command.startsWith("mRMExp");
        s.form.Rtb.text = empty || overview ? QString() : "Ch1: --\n";
        s.form.txtExpOvw.text = empty || !overview ? QString() : "TP 1: LNB 1\r\n";
        const QString listBefore = s.form.Rtb.text;
        if (!box.isEmpty())
            app.prompter.expect(BoxAnswer::Ok, box);
        const QHash<QString, std::function<void(Session&)>> run{
            {"mPrint2", documents::mPrint2_Click},
            {"mRMRtbPrint", documents::mRMRtbPrint_Click},
            {"mRMExpTxtPrn", documents::mRMExpTxtPrn_Click},
            {"mPrintPrv", documents::mPrintPrv_Click},
            {"mRMExpTxtPrv", documents::mRMExpTxtPrv_Click}};
        run[command](s);
        QCOMPARE(app.prompter.shown().size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty())
            QCOMPARE(app.prompter.last().title, QString("KSW410 "));
        const QList<PrintJob>& asked = command.endsWith("Prv") ? printing.previewed : printing.printed;
        QCOMPARE(asked.size(), jobs);
        QCOMPARE(printing.printed.size() + printing.previewed.size(), jobs);
        if (jobs)
            QVERIFY(
                asked.first().lines.first().contains(overview ? "Expert-Configuration" : " Configuration"));
        QCOMPARE(s.form.Rtb.text, listBefore);
    }

    // The print dialog sent the pages to a file that cannot be written: an error report naming the
    // file's error number and the file, with "Print process canceled!", in the window's caption.
    void printToAFileThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("target"); // below the test's folder
        QTest::addColumn<int>("number");
        QTest::newRow("folder missing") << "missing/list.pdf" << 76;
        QTest::newRow("folder is a file") << "file/list.pdf" << 76;
        QTest::newRow("folder without the right to write") << "locked/list.pdf" << 70;
    }
    void printToAFileThatCannotBeWritten()
    {
        QFETCH(QString, target);
        QFETCH(int, number);
        Started run;
        Session& s = run.s();
        QVERIFY(writeAll(run.path("file"), "a file, not a folder"));
        QVERIFY(QDir(run.app.tempDir()).mkdir("locked"));
        QVERIFY(QFile::setPermissions(run.path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        if (target.startsWith("locked") && QFileInfo(run.path("locked")).isWritable())
            QSKIP("the folder stays writable for this user (root)");
        const QString path = run.path(target);
        PdfPrinting printing(path);
        s.printing = &printing;
        run.app.prompter.expect(BoxAnswer::Ok, "Print process canceled!");
        documents::mPrint2_Click(s);
        QFile::setPermissions(run.path("locked"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const MessageBoxRequest& box = run.app.prompter.last();
        QCOMPARE(box.kind, BoxKind::ErrorReport);
        QCOMPARE(box.message, 3025);
        QCOMPARE(box.icon, BoxIcon::Information);
        QCOMPARE(box.buttons, BoxButtons::Ok);
        QCOMPARE(box.title, QString("KSW410  - [Error]"));
        const QString start = QString::number(number) + ": Error in Main Form\r\n" + path + ": ";
        QVERIFY2(box.text.startsWith(start) && box.text.endsWith("\r\nPrint process canceled!"),
                 qPrintable(box.text));
        QVERIFY(!QFile::exists(path));
    }

    // The printer's font: "Courier New" where the system has it, else its metric twin, else the
    // printer's default font; 10 points in every case.
    void printerFontFallsBack()
    {
        QTemporaryDir folder;
        for (const QString& family : {QString("Courier New"), QString("No Such Family 4711")}) {
            const QString pdf = folder.filePath(QString::number(qHash(family)) + ".pdf");
            PdfPrinting printing(pdf);
            PrintJob job;
            job.lines = QStringList{"Ch1 (10760MHz): LNB1"};
            job.fontFamily = family;
            job.pointSize = 10;
            job.flow = PrintJob::Flow::Lines;
            QCOMPARE(printing.print(job).status, PrintOutcome::Status::Printed);
            const QString fonts = readerOutput("pdffonts", {pdf});
            if (family == "Courier New")
                QVERIFY2(fonts.contains("Courier") || fonts.contains("LiberationMono"), qPrintable(fonts));
            else
                QVERIFY2(!fonts.contains("Courier") && !fonts.contains("LiberationMono"), qPrintable(fonts));
            // 10 points: the line's ink is about 10 points high, whatever the font.
            const InkBox b = inkBoxes(pdf).first();
            QVERIFY2(b.bottom - b.top > 8 && b.bottom - b.top < 14,
                     qPrintable(QString::number(b.bottom - b.top)));
        }
    }

    // "Export as PDF..." writes what the printer would print.
    void pdfExportIsThePrintout()
    {
        Started run;
        Session& s = run.s();
        run.fillPlan();
        QtPrinting printing;
        s.printing = &printing;
        run.app.chooser.expect(run.path("plan"));
        run.app.prompter.expect(BoxAnswer::Ok, "Channel list saved successfull.");
        QVERIFY(documents::ExportChannelListPdf(s));
        QCOMPARE(run.app.chooser.requests().last().filter, QString("Channel list (*.pdf);;all Files (*.*)"));
        const QStringList exported = pdfPages(run.path("plan.pdf"));

        PdfPrinting paper(run.path("printed.pdf"));
        s.printing = &paper;
        documents::mPrint2_Click(s);
        QCOMPARE(exported, pdfPages(run.path("printed.pdf")));
    }

    // --- the window ---------------------------------------------------------------------------------

    void menuItemsRunTheirCommands_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("outcome"); // "dialog", "printed list", "printed overview", "preview ..."
        QTest::newRow("File > Export") << "mFile"
                                       << "mExp"
                                       << "dialog";
        QTest::newRow("File > Export as PDF") << "mFile"
                                              << "mExpPdf"
                                              << "dialog";
        QTest::newRow("File > Print") << "mFile"
                                      << "mPrint2"
                                      << "printed list";
        QTest::newRow("File > Print Preview") << "mFile"
                                              << "mPrintPrv"
                                              << "previewed list";
        QTest::newRow("list > Save as Rtf") << "mRMRtbMain"
                                            << "mRMRtbSvRtf"
                                            << "dialog";
        QTest::newRow("list > Print") << "mRMRtbMain"
                                      << "mRMRtbPrint"
                                      << "printed list";
        QTest::newRow("overview > Print") << "mRMExpTxtMain"
                                          << "mRMExpTxtPrn"
                                          << "printed overview";
        QTest::newRow("overview > Print Preview") << "mRMExpTxtMain"
                                                  << "mRMExpTxtPrv"
                                                  << "previewed overview";
    }
    void menuItemsRunTheirCommands()
    {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, outcome);
        TestApp app;
        Session& s = *app.session;
        MainForm form(s);
        TestWindow window(s, form);
        ScriptedPrinting printing;
        s.printing = &printing;
        s.form.Rtb.text = "Ch1: --\n";
        s.form.txtExpOvw.text = "TP 1: LNB 1\r\n";
        window.expertView(); // the Expert page is built when first used
        window.refreshWindows();
        QAction* action = actionIn(&window, menu, item);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        if (outcome == "dialog")
            app.chooser.expect(std::nullopt);
        action->trigger();
        QCOMPARE(app.chooser.requests().size(), outcome == "dialog" ? 1 : 0);
        const QList<PrintJob>& jobs = outcome.startsWith("printed") ? printing.printed : printing.previewed;
        if (outcome != "dialog") {
            QCOMPARE(jobs.size(), 1);
            QCOMPARE(jobs.first().flow,
                     outcome.endsWith("overview") ? PrintJob::Flow::Lines : PrintJob::Flow::Wrapped);
        }
        QCOMPARE(app.prompter.shown().size(), 0);
    }

    void newCaptionsInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("pdf");
        QTest::newRow("German") << 0 << "Druck&vorschau..."
                                << "Als &PDF exportieren...";
        QTest::newRow("English") << 1 << "Print Pre&view..."
                                 << "Export as P&DF...";
        QTest::newRow("third language") << 2 << "Print Pre&view..."
                                        << "Export as P&DF...";
    }
    void newCaptionsInEveryLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, preview);
        QFETCH(QString, pdf);
        TestApp app;
        Session& s = *app.session;
        MainForm form(s);
        TestWindow window(s, form);
        s.language = language;
        window.refreshWindows();
        QCOMPARE(actionIn(&window, "mFile", "mPrintPrv")->text(), preview);
        QCOMPARE(actionIn(&window, "mFile", "mExpPdf")->text(), pdf);
    }

    // --- the companion -------------------------------------------------------------------------------

    // The companion's RTF is the program's own export of the same project (but for the date);
    // its PDF holds the same list.
    void companionExports()
    {
        TestApp inst;
        onlyTestSat(inst);
        const QString project = testDataPath("project/Plant.cfg");
        QtPrinting printing;
        auto runTool = [&printing](const QStringList& args, QString* err) {
            QString out;
            QTextStream o(&out);
            QTextStream e(err);
            const int status = tool::runTool(args, o, e, &printing);
            e.flush();
            return status;
        };
        const QString rtfOut = inst.tempDir() + "/tool.rtf";
        QString err;
        QCOMPARE(runTool({"export", project, "-o", rtfOut, "--app", inst.appDir()}, &err), 0);
        QVERIFY2(err.endsWith("KSW410 : Channel list saved successfull.\n"), qPrintable(err));
        QVERIFY2(!err.contains("not found"), qPrintable(err));

        TestApp program;
        onlyTestSat(program);
        MainForm form(*program.session);
        form.Form_Load();
        form.Form_Activate();
        program.chooser.expect(project);
        program.prompter.expect(BoxAnswer::Ok, "Settings loaded successfull.");
        QVERIFY(project::LoadProject(*program.session));
        program.chooser.expect(program.tempDir() + "/program.rtf");
        program.prompter.expect(BoxAnswer::Ok, "Channel list saved successfull.");
        QVERIFY(documents::ExportChannelList(*program.session));
        static const QRegularExpression date("Date: \\d\\d-\\d\\d-\\d\\d\\d\\d");
        QString toolRtf = QString::fromLatin1(readAll(rtfOut));
        QString programRtf = QString::fromLatin1(readAll(program.tempDir() + "/program.rtf"));
        QVERIFY(toolRtf.contains(date));
        toolRtf.replace(date, "Date");
        programRtf.replace(date, "Date");
        QCOMPARE(toolRtf, programRtf);

        const QString pdfOut = inst.tempDir() + "/tool.pdf";
        err.clear();
        QCOMPARE(
            runTool({"export", testDataPath("full-plan.hex"), "-o", pdfOut, "--app", inst.appDir()}, &err),
            0);
        const QString text = pdfPages(pdfOut).join('\n');
        QVERIFY2(text.contains("KSW410 - Configuration settings") && text.contains("Ch9"), qPrintable(text));

        // Wrong use.
        err.clear();
        QCOMPARE(runTool({"export", project, "-o", inst.tempDir() + "/x.txt", "--app", inst.appDir()}, &err),
                 2);
        QVERIFY(err.contains("OUTPUT ends in .rtf or .pdf"));
        err.clear();
        QCOMPARE(runTool({"export", rtfOut, "-o", pdfOut, "--app", inst.appDir()}, &err), 2);
        // Without a printer there is no PDF output.
        QString out;
        err.clear();
        QTextStream o(&out);
        QTextStream e(&err);
        QCOMPARE(tool::runTool({"export", project, "-o", pdfOut, "--app", inst.appDir()}, o, e), 2);
        e.flush();
        QVERIFY(err.contains("PDF output is not available"));
    }

#ifdef KSW_TOOL_PATH
    // The built companion writes PDF files without a screen.
    void companionProgramWritesPdf()
    {
        TestApp inst;
        onlyTestSat(inst);
        const QString pdfOut = inst.tempDir() + "/program.pdf";
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.remove("DISPLAY");
        tool.setProcessEnvironment(env);
        tool.start(KSW_TOOL_PATH,
                   {"export", testDataPath("project/Plant.cfg"), "-o", pdfOut, "--app", inst.appDir()});
        QVERIFY(tool.waitForFinished(60000));
        QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
        QVERIFY(pdfPages(pdfOut).join('\n').contains("KSW410 - Configuration settings"));
    }
#endif
};

QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"
