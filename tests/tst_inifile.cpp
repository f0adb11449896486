/*
 * Tests IniFile, which parses and rewrites INI text held as bytes. The read rows check lookups:
 * names match in any case and trimmed, values are trimmed, decoded from Windows-1252 and cut to
 * 254 characters, and the first match wins. The write rows run setValue then toBytes: a key is
 * replaced in place or appended inside its section, a missing section goes at the end, and other
 * lines are kept. The last tests cover readString and writeString, which go through a file per
 * call, and the error given when the path cannot be read.
 */
#include "core/FileSystem.h"
#include "project/IniFile.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace
{
} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        // CR LF line ends; the first rows all read this text.
        const QByteArray plain = "[SATELLITE]\r\nRaster=2\r\nRasterName=ZRL640\r\n";
        QTest::newRow("plain") << plain << "SATELLITE"
                               << "RasterName"
                               << "ZRL640";
        QTest::newRow("section name in any case") << plain << "satellite"
                                                  << "Raster"
                                                  << "2";
        QTest::newRow("key name in any case") << plain << "SATELLITE"
                                              << "RASTERNAME"
                                              << "ZRL640";
        // The names asked for are trimmed too, not only those in the file.
        QTest::newRow("blanks around the asked names") << plain << " SATELLITE "
                                                       << " Raster "
                                                       << "2";
        QTest::newRow("missing key") << plain << "SATELLITE"
                                     << "Operation Mode" << QString();
        QTest::newRow("missing section") << plain << "DATA"
                                         << "Raster" << QString();
        // k exists only under [A], so asking [B] must not find it.
        QTest::newRow("key of another section") << QByteArray("[A]\r\nk=1\r\n[B]\r\nm=2\r\n") << "B"
                                                << "k" << QString();
        QTest::newRow("blanks and tabs around value and key")
            << QByteArray("[S]\r\n  Name_SAT_0 \t=   Astra 19.2E \t \r\n") << "S"
            << "Name_SAT_0"
            << "Astra 19.2E";
        QTest::newRow("blanks around the section line") << QByteArray("  [ S ]  \r\nk=v\r\n") << "S"
                                                        << "k"
                                                        << "v";
        QTest::newRow("blank lines inside the section")
            << QByteArray("[S]\r\n\r\n   \r\n\r\nk=v\r\n\r\n") << "S"
            << "k"
            << "v";
        QTest::newRow("LF line ends") << QByteArray("[S]\nk=v\n") << "S"
                                      << "k"
                                      << "v";
        QTest::newRow("no line end at the end") << QByteArray("[S]\r\nk=v") << "S"
                                                << "k"
                                                << "v";
        // Only the first equals sign splits key from value.
        QTest::newRow("equals sign in the value") << QByteArray("[S]\r\nk=a=b\r\n") << "S"
                                                  << "k"
                                                  << "a=b";
        QTest::newRow("empty value") << QByteArray("[S]\r\nk=\r\n") << "S"
                                     << "k" << QString();
        // k and K are the same key in any case; the first line wins.
        QTest::newRow("first of two keys") << QByteArray("[S]\r\nk=1\r\nK=2\r\n") << "S"
                                           << "k"
                                           << "1";
        // [S] and [s] name the same section; only the first is searched, so b in the second is not
        // found.
        QTest::newRow("only the first section of a name") << QByteArray("[S]\r\na=1\r\n[s]\r\nb=2\r\n") << "S"
                                                          << "b" << QString();
        // 0x80 is the euro sign only in Windows-1252, so this row tells it apart from Latin-1.
        QTest::newRow("Windows-1252") << QByteArray("[S]\r\nk=Stra\xdf"
                                                    "e \x80\r\n")
                                      << "S"
                                      << "k" << QString::fromUtf8("Straße €");
        // 300 characters in the file give the first 254.
        QTest::newRow("254 characters at most")
            << QByteArray("[S]\r\nk=" + QByteArray(300, 'x') + "\r\n") << "S"
            << "k" << QString(254, 'x');
        // A line without an equals sign gives k no value.
        QTest::newRow("key line without a value") << QByteArray("[S]\r\nk\r\n") << "S"
                                                  << "k" << QString();
        // k=1 comes before any section header, so it is not part of S.
        QTest::newRow("lines before the first section belong to none") << QByteArray("k=1\r\n[S]\r\n") << "S"
                                                                       << "k" << QString();
        QTest::newRow("empty file") << QByteArray() << "S"
                                    << "k" << QString();
    }
    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const IniFile ini = IniFile::fromBytes(file);
        QCOMPARE(ini.value(section, key), expected);
    }

    void write_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("new file") << QByteArray() << "VERSION-CONTROL"
                                  << "Revision"
                                  << "6" << QByteArray("[VERSION-CONTROL]\r\nRevision=6\r\n");
        // Section A matches [a] in any case; the rewritten line keeps the file's KEY spelling but
        // loses its blanks.
        QTest::newRow("replaces the line in place, keeping the key's spelling")
            << QByteArray("[a]\r\n  KEY = 1 \r\nm=2\r\n") << "A"
            << "key"
            << "9" << QByteArray("[a]\r\nKEY=9\r\nm=2\r\n");
        // Blank lines at the end of a section stay between it and the next one, so the new key
        // goes above them.
        QTest::newRow("appends at the end of its section, before blank lines")
            << QByteArray("[A]\r\nk=1\r\n\r\n[B]\r\nx=1\r\n") << "A"
            << "new"
            << "5" << QByteArray("[A]\r\nk=1\r\nnew=5\r\n\r\n[B]\r\nx=1\r\n");
        QTest::newRow("appends to an empty section") << QByteArray("[A]\r\n[B]\r\n") << "A"
                                                     << "k"
                                                     << "v" << QByteArray("[A]\r\nk=v\r\n[B]\r\n");
        // A new section is appended after one blank line.
        QTest::newRow("missing section at the end of the file")
            << QByteArray("[A]\r\nk=1\r\n") << "B"
            << "x"
            << "1" << QByteArray("[A]\r\nk=1\r\n\r\n[B]\r\nx=1\r\n");
        // Every line end is written as CR LF, and a last line without one gets it.
        QTest::newRow("line ends become CR LF") << QByteArray("[A]\nk=1") << "A"
                                                << "m"
                                                << "2" << QByteArray("[A]\r\nk=1\r\nm=2\r\n");
        // NUL and line break characters are dropped, so a value stays on its own line.
        QTest::newRow("NUL characters removed")
            << QByteArray() << "S"
            << "k" << QString::fromLatin1("a\0b", 3) << QByteArray("[S]\r\nk=ab\r\n");
        QTest::newRow("line breaks removed") << QByteArray() << "S"
                                             << "k"
                                             << "a\r\nb" << QByteArray("[S]\r\nk=ab\r\n");
        // Trailing blanks are written as given; writtenValueReadsBackTrimmed shows that reading
        // trims them.
        QTest::newRow("value written as given") << QByteArray() << "S"
                                                << "Device"
                                                << "KSW410 " << QByteArray("[S]\r\nDevice=KSW410 \r\n");
        // Characters outside Windows-1252 become '?', here the last one.
        QTest::newRow("Windows-1252, unknown characters as ?")
            << QByteArray() << "S"
            << "k" << QString::fromUtf8("€ä\u4e2d") << QByteArray("[S]\r\nk=\x80\xe4?\r\n");
        // A comment before the section and a line that is no key=value pair are copied unchanged.
        QTest::newRow("other lines kept as they are")
            << QByteArray("; note\r\n[S]\r\n  odd line\r\nk=1\r\n") << "S"
            << "k"
            << "2" << QByteArray("; note\r\n[S]\r\n  odd line\r\nk=2\r\n");
    }
    void write()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, expected);
        IniFile ini = IniFile::fromBytes(file);
        ini.setValue(section, key, value);
        QCOMPARE(ini.toBytes(), expected);
    }

    void writtenValueReadsBackTrimmed()
    {
        IniFile ini;
        ini.setValue("VERSION-CONTROL", "Device", "KSW410 ");
        QCOMPARE(IniFile::fromBytes(ini.toBytes()).value("version-control", "device"), QString("KSW410"));
    }

    void pathHelpers()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.cfg");
        QCOMPARE(IniFile::readString(path, "S", "k"), QString()); // no file: empty text
        // The returned AppError tests false in each of these calls, and the first one creates the
        // file.
        QVERIFY(!IniFile::writeString(path, "S", "k", "1", "test"));
        QVERIFY(!IniFile::writeString(path, "T", "m", "2", "test"));
        // s and K match the existing [S] and k, so this replaces k=1 with k=3 instead of adding a
        // section.
        QVERIFY(!IniFile::writeString(path, "s", "K", "3", "test"));
        // T was appended as a new section after a blank line, and S holds only the last value.
        QCOMPARE(readAll(path), QByteArray("[S]\r\nk=3\r\n\r\n[T]\r\nm=2\r\n"));
        QCOMPARE(IniFile::readString(path, "t", "M"), QString("2"));
    }

    void unreadableFileIsAnError()
    {
        QTemporaryDir dir;
        AppError error;
        // The last argument becomes the error's source.
        const IniFile ini = IniFile::load(dir.path(), "Main Form", &error); // a folder is no file
        QVERIFY(error.isError());
        QCOMPARE(error.source, QString("Main Form"));
        QVERIFY(ini.isEmpty());
        // ... and writing through it leaves it alone
        QVERIFY(IniFile::writeString(dir.path(), "S", "k", "v", "Main Form").isError());
        // The failed write leaves the folder a folder.
        QVERIFY(QFileInfo(dir.path()).isDir());
    }
};

// No GUI application is needed: IniFile works on bytes and files only.
QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
