/*
 * Checks the message catalogue and the report functions that turn catalogue entries and errors
 * into message boxes. The catalogue tests call GetMessageText, either with a number, a language
 * index (0 German, 1 English, 2 the third language) and a device name, or through a Session. They
 * compare the result character for character, including blanks, tabs and CR LF pairs. The report
 * tests build a TestApp with empty data, queue the expected boxes and answers on its prompter, and
 * call a reports function. They then check the MessageBoxRequest records the prompter kept: title,
 * icon, buttons, text, kind and catalogue number. The report cases live in one static list that
 * the data rows reach by index.
 */
#include "core/AppError.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "support/TestApp.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>

// Registers BoxIcon with the meta-type system so it can be a QTest column type:
// fileErrorReport_data adds a BoxIcon column and fileErrorReport reads it with QFETCH.
Q_DECLARE_METATYPE(BoxIcon)

namespace
{
// The device name used by most tests. Its trailing blank is why texts built from it show two
// blanks before " - ", as in "KSW410  - Configuration settings".
const QString KswName = QStringLiteral("KSW410 ");
// The fallback text the catalogue returns for an unknown number in English and in the third
// language. GermanDefault is the German fallback. Both must match the catalogue exactly.
const QString EnglishDefault = QStringLiteral("An unknown error occured!");
const QString GermanDefault = QString::fromUtf8("Ein unbekannter Fehler ist aufgetreten!");

// Shorthand for the number-based overload. The device name defaults to KswName, so tests that are
// not about device names see what a session with DeviceName set to KswName would see.
QString text(int number, int language, const QString& deviceName = KswName)
{
    return GetMessageText(number, language, deviceName);
}

// The numbers whose texts differ in the third language.
const QList<int> ThirdLanguageNumbers{3050, 3051, 3060, 3110, 4007, 4010, 4030, 4031, 4032, 4033, 4044};

// A report as a command shows it, with the kind and the catalogue number its box must carry.
struct ReportCase {
    const char* name;
    std::function<void(Session&)> show;
    BoxKind kind;
    // The catalogue number the box must carry. 0 means the box shows a fixed text or an error's
    // own text rather than a catalogue entry, and reportsCarryKindAndMessage then skips its word
    // check.
    int message;
};

// Built once, on the first call, as a function-local static. The lambdas capture title, notFound
// and own by value through [=], so they keep their copies after this function returns, even though
// those locals are rebuilt on every later call.
const QList<ReportCase>& reportCases()
{
    const QString title = QStringLiteral("T");
    // Error 53 lies in the range whose report keeps the cancellation message, so its case carries
    // 3017. Error 2027 lies in the program-defined range, whose box carries no catalogue number.
    const AppError notFound{53, QStringLiteral("src"), QStringLiteral("File not found")};
    const AppError own{2027, QStringLiteral("src"), QStringLiteral("Broken")};
    static const QList<ReportCase> cases{
        {"information", [=](Session& s) { reports::ShowInformation(s, msg::DataSaved, title); },
         BoxKind::Information, 3022},
        {"information, completed text",
         [=](Session& s) {
             // The caller fills the message's placeholders itself and passes both the number and
             // the finished text. The box can then carry 3065 while showing "3" and "1" in the
             // placeholders' places.
             const QString text = GetMessageText(s, msg::TranspondersImported).arg(3).arg(1);
             reports::ShowInformation(s, msg::TranspondersImported, text, title);
         },
         BoxKind::Information, 3065},
        {"information, fixed text",
         [=](Session& s) { reports::ShowInformation(s, QStringLiteral("x"), title); }, BoxKind::Information,
         0},
        {"question", [=](Session& s) { reports::AskQuestion(s, msg::HardwareSettingsDiffer, title); },
         BoxKind::Question, 3044},
        {"question, completed text",
         [=](Session& s) {
             // The same with one placeholder, but with an explicit icon, button set and default
             // answer, so these arguments are exercised too.
             const QString text = GetMessageText(s, msg::ChannelsDroppedByRaster).arg(QStringLiteral("Ch 1"));
             reports::AskQuestion(s, msg::ChannelsDroppedByRaster, text, title, BoxIcon::Exclamation,
                                  BoxButtons::OkCancel, BoxAnswer::Ok);
         },
         BoxKind::Question, 3070},
        {"question, fixed text", [=](Session& s) { reports::AskQuestion(s, QStringLiteral("sure?"), title); },
         BoxKind::Question, 0},
        {"confirm delete", [](Session& s) { reports::ConfirmDelete(s, QStringLiteral("/a/b.txt")); },
         BoxKind::Question, 3067},
        {"refuse delete",
         [](Session& s) { reports::RefuseDelete(s, msg::NotARasterFile, QStringLiteral("/a/b.map")); },
         BoxKind::Information, 3069},
        {"critical", [](Session& s) { reports::ShowCritical(s, QStringLiteral("Config-File not found.")); },
         BoxKind::Critical, 0},
        {"system error", [=](Session& s) { reports::ShowSystemError(s, own); }, BoxKind::ErrorReport, 0},
        {"file error with its cancellation",
         [=](Session& s) { reports::ShowFileError(s, notFound, msg::LoadingSettingsCanceled); },
         BoxKind::ErrorReport, 3017},
        {"file error of a program-defined number",
         [=](Session& s) { reports::ShowFileError(s, own, msg::LoadingSettingsCanceled); },
         BoxKind::ErrorReport, 0},
        {"file error of a program-defined number, plain",
         [=](Session& s) {
             // Even in Plain mode, a program-defined number gives a box without a catalogue
             // number. fileErrorReportForms shows that Plain also drops the critical icon.
             reports::ShowFileError(s, own, msg::LoadingSettingsCanceled, reports::OwnErrors::Plain);
         },
         BoxKind::ErrorReport, 0},
        {"error report of a command",
         [=](Session& s) {
             // The text is prebuilt by the caller and ends with the PrintCanceled message, so the
             // word check finds 3025's text inside the box text.
             reports::ShowErrorReport(
                 s, msg::PrintCanceled,
                 QStringLiteral("57: Error in Main Form\r\n") + GetMessageText(s, msg::PrintCanceled), title);
         },
         BoxKind::ErrorReport, 3025},
    };
    return cases;
}
} // namespace

// Each private slot is one test. A slot named X_data fills the table, and QTest runs X once per
// row of it.
class TestMessages : public QObject
{
    Q_OBJECT
private slots:
    // Entries whose exact characters matter: CR LF pairs, the blank line in 3044, tabs against
    // runs of spaces in the 3110 header, empty entries, and trailing blanks. The first and last
    // rows use 2000 and 5123.
    void specialEntries_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        const QString de3001 = QString::fromUtf8("Geänderter LNB-Eingang wurde in Kanalliste verwendet.\r\n"
                                                 "Betroffene Einträge löschen?");
        const QString en3001 =
            QStringLiteral("Changed LNB input was used in channel list.\r\nDelete involved entries?");
        QTest::newRow("3001 de") << 3001 << 0 << de3001;
        QTest::newRow("3001 en") << 3001 << 1 << en3001;
        // The third language has no own text for 3001 and returns the English one.
        QTest::newRow("3001 third") << 3001 << 2 << en3001;
        QTest::newRow("3044 en, blank line")
            << 3044 << 1
            << QStringLiteral("Hardware settings stored in file are different!\r\n\r\n"
                              "Overwrite with recommended settings?");
        QTest::newRow("3110 de") << 3110 << 0
                                 << QStringLiteral(
                                        "Ausg. TP         LNB    Satellit\tF-Eing.\tPol.\tTyp\tSR\tFEC\tTP");
        QTest::newRow("3110 en") << 3110 << 1
                                 << QStringLiteral(
                                        "Output TP       LNB    Satellite\tF-In\tPol.\tType\tSR\tFEC\tTP");
        QTest::newRow("3110 third") << 3110 << 2
                                    << QStringLiteral(
                                           "Output TP\t\tLNB\tSatellite\tF-In\tPol.\tType\tSR\tFEC\tTP\r\n");
        // 4162 has the same text in all three languages, German included.
        for (int language : {0, 1, 2})
            QTest::addRow("4162 lang %d", language) << 4162 << language << QStringLiteral("Horizontal Low");
        // 4027 is empty in German but has a text in English and the third language. An empty entry
        // is returned as empty, not replaced by the fallback.
        QTest::newRow("4027 de empty") << 4027 << 0 << QString();
        QTest::newRow("4027 en") << 4027 << 1 << QStringLiteral("KSW418");
        QTest::newRow("4027 third") << 4027 << 2 << QStringLiteral("KSW418");
        // 4026 keeps a trailing blank in German only, so the two rows differ by that one
        // character.
        QTest::newRow("4026 de trailing blank") << 4026 << 0 << QStringLiteral("KSW410 ");
        QTest::newRow("4026 en") << 4026 << 1 << QStringLiteral("KSW410");
        QTest::newRow("5111 de empty") << 5111 << 0 << QString();
        QTest::newRow("5111 en empty") << 5111 << 1 << QString();
        QTest::newRow("3026 de blanks") << 3026 << 0 << QStringLiteral(": Fehler in ");
        QTest::newRow("3027 en blanks") << 3027 << 1 << QStringLiteral(" - [Error]");
        QTest::newRow("3111 two trailing blanks") << 3111 << 1 << QStringLiteral("File information:  ");
        QTest::newRow("first entry") << 2000 << 0 << QStringLiteral("I2C Lesefehler");
        QTest::newRow("last entry") << 5123 << 1 << QStringLiteral("Program name");
        QTest::newRow("4512 en fixed") << 4512 << 1 << QStringLiteral("Connect to device");
        QTest::newRow("4512 third fixed") << 4512 << 2 << QStringLiteral("Connect to device");
    }
    void specialEntries()
    {
        QFETCH(int, number);
        QFETCH(int, language);
        QFETCH(QString, expected);
        const QString actual = text(number, language);
        QCOMPARE(actual, expected);
        QCOMPARE(actual.size(), expected.size());
    }

    // The German and English 3110 headers align their first columns with runs of spaces and use 6
    // tabs on a single line. The third language uses tabs throughout: counting "TP\t\t", then LNB,
    // Satellite, F-In, Pol., Type, SR and FEC gives 9 tabs, followed by a closing CR LF.
    void headerLineLayout()
    {
        for (int language : {0, 1}) {
            const QString header = text(3110, language);
            QCOMPARE(header.count(QLatin1Char('\t')), 6);
            QVERIFY(!header.contains(QLatin1Char('\r')));
            QVERIFY(!header.contains(QLatin1Char('\n')));
        }
        const QString third = text(3110, 2);
        QVERIFY(third.endsWith(QStringLiteral("\r\n")));
        QCOMPARE(third.count(QLatin1Char('\t')), 9);
    }

    // Unknown numbers are 0, a negative number, gaps inside the catalogue (2005, 3009, 4163) and
    // numbers past its end (9999, 32755). They get their language's fallback, and the third
    // language gets the English one.
    void unknownNumbersAndLanguages_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        for (int number : {0, -1, 2005, 3009, 4163, 9999, 32755}) {
            QTest::addRow("%d de", number) << number << 0 << GermanDefault;
            QTest::addRow("%d en", number) << number << 1 << EnglishDefault;
            QTest::addRow("%d third", number) << number << 2 << EnglishDefault;
        }
        // An unknown language index gives an empty string rather than a fallback. This holds for a
        // known number, an unknown one and a device-name entry alike.
        for (int language : {-1, 3, 100}) {
            QTest::addRow("known number, language %d", language) << 3001 << language << QString();
            QTest::addRow("unknown number, language %d", language) << 9999 << language << QString();
            QTest::addRow("device entry, language %d", language) << 4201 << language << QString();
        }
    }
    void unknownNumbersAndLanguages()
    {
        QFETCH(int, number);
        QFETCH(int, language);
        QFETCH(QString, expected);
        QCOMPARE(text(number, language), expected);
    }

    // These entries insert the device name as it is given. KswName's trailing blank therefore
    // doubles the blank that follows it. An empty device name leaves the surrounding words with
    // their own blanks, as in "Program to configure  System". 4512 uses the name only in German;
    // in English it is the fixed "Connect to device".
    void deviceNameEntries_data()
    {
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("3108 en") << KswName << 3108 << 1
                                 << QStringLiteral("KSW410  - Configuration settings");
        QTest::newRow("3108 de") << KswName << 3108 << 0
                                 << QStringLiteral("KSW410  - Konfigurationseinstellungen");
        QTest::newRow("3112 third") << KswName << 3112 << 2
                                    << QStringLiteral("KSW410  - Configuration settings");
        QTest::newRow("3114 en") << KswName << 3114 << 1
                                 << QStringLiteral("KSW410  - Expert-Configuration settings");
        QTest::newRow("3114 de") << KswName << 3114 << 0
                                 << QStringLiteral("KSW410  - Experten-Konfigurationseinstellungen");
        QTest::newRow("4201 en") << KswName << 4201 << 1
                                 << QStringLiteral("Program to configure KSW410  System");
        QTest::newRow("4201 de") << KswName << 4201 << 0
                                 << QStringLiteral("Programm zum Einstellen des KSW410  System");
        QTest::newRow("4512 de") << KswName << 4512 << 0 << QStringLiteral("Verbinde mit KSW410 ");
        QTest::newRow("other device 4201") << QStringLiteral("KSW418 ") << 4201 << 1
                                           << QStringLiteral("Program to configure KSW418  System");
        QTest::newRow("other device 4512 de")
            << QStringLiteral("KSW418 ") << 4512 << 0 << QStringLiteral("Verbinde mit KSW418 ");
        QTest::newRow("empty device 4201 en")
            << QString() << 4201 << 1 << QStringLiteral("Program to configure  System");
        QTest::newRow("empty device 4201 de")
            << QString() << 4201 << 0 << QStringLiteral("Programm zum Einstellen des  System");
        QTest::newRow("empty device 3108")
            << QString() << 3108 << 1 << QStringLiteral(" - Configuration settings");
        QTest::newRow("empty device 4512 de") << QString() << 4512 << 0 << QStringLiteral("Verbinde mit ");
        QTest::newRow("empty device 4512 en")
            << QString() << 4512 << 1 << QStringLiteral("Connect to device");
    }
    void deviceNameEntries()
    {
        QFETCH(QString, deviceName);
        QFETCH(int, number);
        QFETCH(int, language);
        QFETCH(QString, expected);
        // Through the session: the text follows a change of device without any other action.
        TestApp app(TestApp::Data::Empty);
        Session& session = *app.session;
        // Setting the language on the session makes the session overload read the same column as
        // text(number, language).
        session.language = language;
        session.DeviceName = KswName;
        const QString before = GetMessageText(session, number);
        session.DeviceName = deviceName;
        QCOMPARE(GetMessageText(session, number), expected);
        // Both overloads must give the same text for the same language and device name.
        QCOMPARE(text(number, language, deviceName), expected);
        // The first read used KswName, so it can equal the expected text only on rows whose device
        // is KswName.
        if (deviceName == KswName)
            QCOMPARE(before, expected);
    }

    // One row for each number of ThirdLanguageNumbers. Most differences are the position of the
    // ampersand that Qt uses to mark a menu text's shortcut letter, as in "E&xit" against "&Exit".
    void thirdLanguage_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("third");
        QTest::newRow("3050") << 3050 << "First recordset reached"
                              << "First Recordset reached";
        QTest::newRow("3051") << 3051 << "Last recordset reached"
                              << "Last Recordset reached";
        QTest::newRow("3060") << 3060 << "SatCR-Mode not available."
                              << "SatCR-Mode not available";
        QTest::newRow("3110") << 3110 << "Output TP       LNB    Satellite\tF-In\tPol.\tType\tSR\tFEC\tTP"
                              << "Output TP\t\tLNB\tSatellite\tF-In\tPol.\tType\tSR\tFEC\tTP\r\n";
        QTest::newRow("4007") << 4007 << "E&xit"
                              << "&Exit";
        QTest::newRow("4010") << 4010 << "Frequency &Step"
                              << "&Frequency Step";
        QTest::newRow("4030") << 4030 << "Sa&tellite"
                              << "&Satellite";
        QTest::newRow("4031") << 4031 << "Create Satellite"
                              << "&Create Satellite";
        QTest::newRow("4032") << 4032 << "Edit Satellite"
                              << "&Edit Satellite";
        QTest::newRow("4033") << 4033 << "Delete Satellite"
                              << "&Delete Satellite";
        QTest::newRow("4044") << 4044 << "About"
                              << "&About";
    }
    void thirdLanguage()
    {
        QFETCH(int, number);
        QFETCH(QString, english);
        QFETCH(QString, third);
        QCOMPARE(text(number, 1), english);
        QCOMPARE(text(number, 2), third);
    }

    // Every name of MessageNumbers.h stands for an entry of the catalogue, and the English words
    // its comment quotes are that entry's: a name cannot point at a number the catalogue lacks or
    // at a neighbour.
    void namedNumbersAreTheirEntries()
    {
        // Reads the header from the source tree, two levels above the directory given by
        // KSW_TEST_DATA.
        QFile header(QStringLiteral(KSW_TEST_DATA "/../../src/core/MessageNumbers.h"));
        QVERIFY(header.open(QIODevice::ReadOnly | QIODevice::Text));
        // Matches lines of the form "    Name = 3001, // "Changed LNB input..."": group 2 is the
        // number and group 3 the comment after the slashes.
        const QRegularExpression named(QStringLiteral("^\\s+(\\w+) = (\\d+),\\s*// (.*)$"));
        const QRegularExpression quoted(QStringLiteral("^\"([^\"]*)\""));
        QSet<int> numbers;
        for (const QString& line : QString::fromUtf8(header.readAll()).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = named.match(line);
            if (!m.hasMatch())
                continue;
            const int number = m.captured(2).toInt();
            // Two names with the same number would hide a missing entry, so each number may appear
            // only once in the header.
            QVERIFY2(!numbers.contains(number), qPrintable(line));
            numbers.insert(number);
            QString english = text(number, 1);
            // A known entry returns its own text. Getting the fallback here means the name points
            // at a number the catalogue lacks.
            QVERIFY2(english != EnglishDefault, qPrintable(line));
            const QRegularExpressionMatch words = quoted.match(m.captured(3));
            if (!words.hasMatch())
                continue; // built from the device name
            // The header quotes texts on one line, so each CR LF pair in the entry becomes one
            // blank before comparing.
            english.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            // A quote may stop with "..."; only the part before the first "..." must start the
            // entry. For example, "Changed LNB input..." checks that the entry begins with
            // "Changed LNB input".
            const QString start = words.captured(1).section(QStringLiteral("..."), 0, 0);
            QVERIFY2(english.startsWith(start), qPrintable(line + " / " + english));
        }
        // If no line matched, for example because the file was empty or its layout changed, the
        // loop would pass without checking anything. Requiring a known name proves lines were
        // read.
        QVERIFY(numbers.contains(msg::FileExistsOverwrite)); // the header was read
    }

    // Every number from 1990 to 5200 outside ThirdLanguageNumbers must give the same text in the
    // third language as in English. This covers unknown numbers, whose fallbacks are both English,
    // and empty entries.
    void thirdLanguageOtherwiseEnglish()
    {
        const QSet<int> differing(ThirdLanguageNumbers.cbegin(), ThirdLanguageNumbers.cend());
        for (int number = 1990; number <= 5200; ++number) {
            if (!differing.contains(number))
                QCOMPARE(text(number, 2), text(number, 1));
        }
    }

    // The expected texts are compared exactly, whatever their spelling. fromUtf8 turns this file's
    // non-ASCII letters into the right characters, but only if the file is read as UTF-8.
    void germanTexts_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expected");
        auto row = [](int number, const char* utf8) {
            QTest::addRow("%d", number) << number << QString::fromUtf8(utf8);
        };
        row(2003, "I2C Lesefehler - Zeitüberschreitung!");
        row(3002, "Geänderte Satellitenebene wurde in Kanalliste verwendet.\r\nBetroffene Eintröge löschen?");
        row(3003,
            "LNB-Eingang wird nicht benutzt! Bitte Auswahl ändern!\r\nTransponder wird nicht hinzugefügt!");
        row(3005, "Eingegebene Frequenz außerhalb des gültigen Bereiches, wiederholen!");
        row(3012, "Datei Oder Directory existiert bereits!");
        row(3015, "Transponderlister nicht leer! Überschreiben?");
        row(3020, "Fehlerhafte Datei, bitte andre wählen!");
        row(3030, "Eingangsfrequenz außerhalb des Bereiches!\r\nSpeichern nicht möglich!");
        row(3044, "Geändert Hardwareeinstellungen gefunden!\r\n\r\nAn empfohlene Einstellungen anpassen?");
        row(3046, "Es ist kein Gerät definiert. Benutze Standardgerät.");
        row(3101, "Öffnen Projekt-Datei");
        row(4001, "&Öffnen Project");
        row(4013, "Raster &löschen");
        row(4025, "&Gerät");
        row(4045, "Alles auswählen");
        row(4507, "Ausgangsverstärker-Einstellungen");
        row(5000, "Satellit für LNB-Eingang wählen");
        row(5119, "Übertragungsart");
    }
    void germanTexts()
    {
        QFETCH(int, number);
        QFETCH(QString, expected);
        QCOMPARE(text(number, 0), expected);
    }

    // Checks that 3101 begins with Ö (U+00D6), 5119 begins with Ü (U+00DC) and 3005 contains ß
    // (U+00DF). 3015 has 44 characters only if Ü counts as one; read as two bytes it would have
    // 45. In 3002, offset 69 is reached only if the ä of "Geänderte" counts as one character: 58
    // up to the CR LF, plus "Betroffene" and a blank.
    void germanLettersAreRealCharacters()
    {
        // Independent of how the sources are read: the letters by their code points.
        QCOMPARE(text(3101, 0).at(0), QChar(0x00D6));
        QCOMPARE(text(5119, 0).at(0), QChar(0x00DC));
        QVERIFY(text(3005, 0).contains(QChar(0x00DF)));
        QCOMPARE(text(3015, 0).size(), 44);
        QCOMPARE(text(3002, 0).mid(69, 8), QString::fromUtf16(u"Eintr\u00f6ge"));
    }

    // These English texts are pinned exactly as the catalogue holds them, so any change to their
    // letters fails here.
    void englishTypos_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("3007") << 3007 << "Selected Tranponder not applicable, choose another one.";
        QTest::newRow("3010") << 3010 << "File doesn't exists! Look somewhere else?";
        QTest::newRow("3011") << 3011 << "File deleted successfull.";
        QTest::newRow("3034") << 3034 << "Transponder to close to other\r\nChange Value!";
        QTest::newRow("3047") << 3047
                              << "Error in satellite file. Can't read information.\r\nChose other satellite.";
        QTest::newRow("5004") << 5004 << "remove tranponder from list";
    }
    void englishTypos()
    {
        QFETCH(int, number);
        QFETCH(QString, expected);
        QCOMPARE(text(number, 1), expected);
    }

    // ---- Reports ----

    void informationAndQuestionBoxes()
    {
        // expect queues one answer, and optionally the text the next box must show. The first box
        // gets Ok and the question gets No.
        TestApp app(TestApp::Data::Empty);
        app.prompter.expect(BoxAnswer::Ok, QStringLiteral("done"));
        reports::ShowInformation(*app.session, QStringLiteral("done"), QStringLiteral("Title"));
        app.prompter.expect(BoxAnswer::No);
        const BoxAnswer answer =
            reports::AskQuestion(*app.session, QStringLiteral("sure?"), QStringLiteral("T2"));
        QCOMPARE(answer, BoxAnswer::No);
        // Nothing left pending means each queued expectation was used by exactly one box.
        QCOMPARE(app.prompter.pending(), 0);

        const MessageBoxRequest& info = app.prompter.shown().at(0);
        QCOMPARE(info.title, QStringLiteral("Title"));
        QCOMPARE(info.icon, BoxIcon::Information);
        QCOMPARE(info.buttons, BoxButtons::Ok);
        const MessageBoxRequest& question = app.prompter.shown().at(1);
        QCOMPARE(question.title, QStringLiteral("T2"));
        // A question without an explicit icon or buttons gets the Information icon and Yes/No.
        QCOMPARE(question.icon, BoxIcon::Information);
        QCOMPARE(question.buttons, BoxButtons::YesNo);
    }

    // The title comes from form.caption. The text puts the number after two blanks, then the
    // description and the source, each on its own line.
    void systemErrorReport()
    {
        TestApp app(TestApp::Data::Empty);
        app.session->form.caption = KswName;
        app.prompter.expect();
        reports::ShowSystemError(
            *app.session, AppError{2027, QStringLiteral("Main Form"), QStringLiteral("Something broke")});
        const MessageBoxRequest& box = app.prompter.last();
        QCOMPARE(box.title, QStringLiteral("KSW410_Duvizivire"));
        QCOMPARE(box.icon, BoxIcon::Critical);
        QCOMPARE(box.buttons, BoxButtons::Ok);
        QCOMPARE(box.text, QStringLiteral("Systemerror:  2027\r\nSomething broke\r\nMain Form"));
    }

    // Rows chosen on both sides of the range limits. Numbers up to 1000 and from 10000 upward give
    // an Information box that ends with the cancellation message in the session language. 1001
    // through 9999 give a Critical box that begins with "System Error:  " and has no cancellation
    // line. The title and "Error in" follow the language, for example "[Fehler]" and "Fehler in"
    // for German.
    void fileErrorReport_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("cancelMessage");
        QTest::addColumn<BoxIcon>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        const QString enTitle = QStringLiteral("KSW410  - [Error]");
        QTest::newRow("53 file not found")
            << 1 << 53 << 3023 << BoxIcon::Information << enTitle
            << QStringLiteral("53: Error in src\r\nFile not found\r\nSaving data canceled.");
        QTest::newRow("53 german")
            << 0 << 53 << 3023 << BoxIcon::Information << QStringLiteral("KSW410  - [Fehler]")
            << QStringLiteral("53: Fehler in src\r\nFile not found\r\nDaten speichern abgebrochen.");
        QTest::newRow("75 other cancel message")
            << 1 << 75 << 3014 << BoxIcon::Information << enTitle
            << QStringLiteral("75: Error in src\r\nFile not found\r\nSaving channel list canceled.");
        QTest::newRow("1000 still information")
            << 1 << 1000 << 3023 << BoxIcon::Information << enTitle
            << QStringLiteral("1000: Error in src\r\nFile not found\r\nSaving data canceled.");
        QTest::newRow("1001 critical")
            << 1 << 1001 << 3023 << BoxIcon::Critical << enTitle
            << QStringLiteral("System Error:  1001: Error in src\r\nFile not found");
        QTest::newRow("2027 program-defined")
            << 1 << 2027 << 3023 << BoxIcon::Critical << enTitle
            << QStringLiteral("System Error:  2027: Error in src\r\nFile not found");
        QTest::newRow("9999 critical")
            << 1 << 9999 << 3023 << BoxIcon::Critical << enTitle
            << QStringLiteral("System Error:  9999: Error in src\r\nFile not found");
        QTest::newRow("10000 information")
            << 1 << 10000 << 3023 << BoxIcon::Information << enTitle
            << QStringLiteral("10000: Error in src\r\nFile not found\r\nSaving data canceled.");
    }
    void fileErrorReport()
    {
        QFETCH(int, language);
        QFETCH(int, number);
        QFETCH(int, cancelMessage);
        QFETCH(BoxIcon, icon);
        QFETCH(QString, title);
        QFETCH(QString, expected);
        TestApp app(TestApp::Data::Empty);
        app.session->language = language;
        app.session->DeviceName = KswName;
        app.session->form.caption = KswName;
        app.prompter.expect();
        reports::ShowFileError(*app.session,
                               AppError{number, QStringLiteral("src"), QStringLiteral("File not found")},
                               cancelMessage);
        QCOMPARE(app.prompter.shown().size(), 1);
        const MessageBoxRequest& box = app.prompter.last();
        QCOMPARE(box.icon, icon);
        QCOMPARE(box.buttons, BoxButtons::Ok);
        QCOMPARE(box.title, title);
        QCOMPARE(box.text, expected);
        // An ordinary file error leaves the flag clear; only the cancelled-dialog error in
        // fileErrorCancelledDialog sets it.
        QVERIFY(!app.session->dialogCancelled);
    }

    // The other commands' forms of the same report: Load Hex-File, Save Project, Load Project.
    void fileErrorReportForms_data()
    {
        // All rows pass OwnErrors::Plain. Program-defined numbers (2027, 2022) then give an
        // Information box with only number, source and description, with no "System Error:" prefix
        // and no cancellation line. The around text is placed before the colon and before the
        // source, giving "13 : Error in  src", but it is not applied to the program-defined 2022.
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("cancelMessage");
        QTest::addColumn<QString>("around");
        QTest::addColumn<BoxIcon>("icon");
        QTest::addColumn<QString>("expected");
        QTest::newRow("reader 53") << 53 << 3017 << QString() << BoxIcon::Information
                                   << QStringLiteral(
                                          "53: Error in src\r\nFile not found\r\nLoading settings canceled.");
        QTest::newRow("reader 2027") << 2027 << 3017 << QString() << BoxIcon::Information
                                     << QStringLiteral("2027: Error in src\r\nFile not found");
        QTest::newRow("save project 75")
            << 75 << 3019 << QString() << BoxIcon::Information
            << QStringLiteral("75: Error in src\r\nFile not found\r\nSaving settings canceled.");
        QTest::newRow("load project 13")
            << 13 << 3017 << QStringLiteral(" ") << BoxIcon::Information
            << QStringLiteral("13 : Error in  src\r\nFile not found\r\nLoading settings canceled.");
        QTest::newRow("load project 2022") << 2022 << 3017 << QStringLiteral(" ") << BoxIcon::Information
                                           << QStringLiteral("2022: Error in src\r\nFile not found");
    }
    void fileErrorReportForms()
    {
        QFETCH(int, number);
        QFETCH(int, cancelMessage);
        QFETCH(QString, around);
        QFETCH(BoxIcon, icon);
        QFETCH(QString, expected);
        TestApp app(TestApp::Data::Empty);
        app.session->form.caption = KswName;
        // Set to a value first so that an empty name afterwards proves the report cleared it.
        app.session->lastFileName = QStringLiteral("KSW410CL.HEX");
        app.prompter.expect();
        reports::ShowFileError(*app.session,
                               AppError{number, QStringLiteral("src"), QStringLiteral("File not found")},
                               cancelMessage, reports::OwnErrors::Plain, around);
        const MessageBoxRequest& box = app.prompter.last();
        QCOMPARE(box.icon, icon);
        QCOMPARE(box.buttons, BoxButtons::Ok);
        QCOMPARE(box.title, QStringLiteral("KSW410  - [Error]"));
        QCOMPARE(box.text, expected);
        QVERIFY(app.session->lastFileName.isEmpty());
    }

    // Every report's box says what it is and which message it shows, so that whoever answers it
    // (the companion, a test) need not read its words; the text is the one of that message.
    void reportsCarryKindAndMessage_data()
    {
        // A row carries only an index; the test looks its case up in reportCases(), and the row is
        // named after the case.
        QTest::addColumn<int>("index");
        for (int i = 0; i < reportCases().size(); ++i)
            QTest::newRow(reportCases().at(i).name) << i;
    }
    void reportsCarryKindAndMessage()
    {
        QFETCH(int, index);
        const ReportCase& c = reportCases().at(index);
        TestApp app(TestApp::Data::Empty);
        app.session->language = 0;
        app.session->form.caption = KswName;
        // Queues a box that must carry c.message and answers it with Yes, whatever its kind.
        app.prompter.expectMessage(c.message, BoxAnswer::Yes);
        c.show(*app.session);
        // Each report must show exactly one box.
        QCOMPARE(app.prompter.shown().size(), 1);
        const MessageBoxRequest& box = app.prompter.last();
        QCOMPARE(box.kind, c.kind);
        QCOMPARE(box.message, c.message);
        if (c.message != 0) {
            // The message's words, whatever values stand in its places.
            QStringList words = GetMessageText(*app.session, c.message).split(QRegularExpression("%\\d"));
            for (QString& w : words)
                w = QRegularExpression::escape(w);
            const QRegularExpression madeOf(words.join(".*"), QRegularExpression::DotMatchesEverythingOption);
            QVERIFY2(madeOf.match(box.text).hasMatch(), qPrintable(box.text));
        }
    }

    // A cancelled dialog is reported by setting dialogCancelled instead of showing a box. No
    // expectation is queued, and the prompter must have shown nothing.
    void fileErrorCancelledDialog()
    {
        TestApp app(TestApp::Data::Empty);
        app.session->form.caption = KswName;
        reports::ShowFileError(*app.session, AppError{ErrNo::DialogCancelled, QStringLiteral("src"),
                                                      QStringLiteral("Cancel was selected.")});
        QVERIFY(app.prompter.shown().isEmpty());
        QVERIFY(app.session->dialogCancelled);
    }
};

QTEST_GUILESS_MAIN(TestMessages)
#include "tst_messages.moc"
