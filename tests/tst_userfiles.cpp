#include "core/FileSystem.h"
#include "support/Files.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

// Files a user hands the program that never end or are no files at all: the zero device, a pipe
// nobody writes to, a folder, and files far larger than any real one. Every reader refuses them
// before reading, and the companion ends at once with its one-line report and little memory.
namespace
{

constexpr qint64 Huge = 100 * 1024 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoryMeasurable = false; // the sanitizer's shadow memory is part of every figure
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool MemoryMeasurable = false;
#else
constexpr bool MemoryMeasurable = true;
#endif
#else
constexpr bool MemoryMeasurable = true;
#endif

} // namespace

class TestUserFiles : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // A bad input of the given kind under a name ending in `suffix`.
    QString input(const QString& kind, const QString& suffix)
    {
        const QString path = m_dir.filePath(kind + suffix);
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            return path;
        if (kind == "zero")
            QFile::link("/dev/zero", path);
        else if (kind == "fifo")
            mkfifo(QFile::encodeName(path).constData(), 0600);
        else if (kind == "folder")
            QDir().mkpath(path);
        else if (kind == "huge") {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.resize(Huge); // a sparse file of zeros: no disk space, every byte read
        }
        return path;
    }

private slots:
    void readerRefusesWhatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("zero device") << "zero" << "is not a file";
        QTest::newRow("pipe") << "fifo" << "is not a file";
        QTest::newRow("folder") << "folder" << "is not a file";
        QTest::newRow("100 MB") << "huge" << "is larger than 16777216 bytes";
    }
    void readerRefusesWhatIsNoFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QByteArray bytes = "left from before";
        const QString path = input(kind, ".txt");
        const AppError error = fs::readUserFile(path, &bytes, "Source");
        QCOMPARE(error.number, ErrNo::PathFileAccess);
        QCOMPARE(error.source, QStringLiteral("Source"));
        QCOMPARE(error.description, path + " " + reason);
        QVERIFY(bytes.isEmpty());
    }

    // A device data file's reader takes a byte more than the file may have, and no more.
    void readingTheStartOfALongFile()
    {
        QByteArray bytes;
        const QString path = input("huge", ".hex");
        QVERIFY(!fs::readUserFile(path, &bytes, "Source", 409, fs::BeyondLimit::ReadStart));
        QCOMPARE(bytes, QByteArray(409, '\0'));
        const QString ten = m_dir.filePath("ten");
        QVERIFY(writeAll(ten, "0123456789"));
        QVERIFY(!fs::readUserFile(ten, &bytes, "Source", 10));
        QCOMPARE(bytes, QByteArray("0123456789"));
        QCOMPARE(fs::readUserFile(ten, &bytes, "Source", 9).number, ErrNo::PathFileAccess);
        QCOMPARE(fs::readUserFile(m_dir.filePath("missing"), &bytes, "Source").number, ErrNo::FileNotFound);
        QVERIFY(writeAll(m_dir.filePath("empty"), QByteArray()));
        QVERIFY(!fs::readUserFile(m_dir.filePath("empty"), &bytes, "Source"));
        QVERIFY(bytes.isEmpty());
    }

    // Every companion command on every bad input: refused at once (no read of the zero device or the
    // pipe that would never end), with its report and its status.
    void companionRefusesAtOnce_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("report");
        struct Command {
            const char* name;
            const char* suffix;
            int status;   // of a file too large: the commands that run the program end with its report
            bool program; // runs the program: its file error report
        };
        const QList<Command> commands{{"info", ".hex", 2, false},    {"check", ".hex", 2, false},
                                      {"diff", ".hex", 2, false},    {"import", ".conf", 2, false},
                                      {"build", ".cfg", 1, true},    {"project", ".hex", 1, true},
                                      {"export", ".cfg", 1, true},   {"lint", ".cfg", 2, true}};
        for (const Command& c : commands) {
            for (const char* kind : {"zero", "fifo", "folder", "huge"}) {
                QString report = QByteArray(kind) == "folder" ? QStringLiteral("it is a folder")
                                                               : QStringLiteral("it is not a plain file");
                if (QByteArray(kind) == "huge")
                    report = QByteArray(c.suffix) == ".hex"
                                 ? (c.program ? QStringLiteral("Wrong File") : QStringLiteral("bytes long, not 408"))
                                 : QStringLiteral("is larger than 16777216 bytes");
                // Input that is no plain file does not let a command start.
                const int status = QByteArray(kind) == "huge" ? c.status : 2;
                QTest::addRow("%s, %s", c.name, kind) << c.name << c.suffix << kind << status << report;
            }
        }
    }
    void companionRefusesAtOnce()
    {
        QFETCH(QString, command);
        QFETCH(QString, suffix);
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QString, report);
        const QString path = input(kind, suffix);
        QStringList args{command, path};
        if (command == "diff")
            args << testDataPath("full-plan.hex");
        if (command == "import" || command == "build" || command == "project" || command == "export") {
            const QString out = m_dir.filePath(command == "build"     ? "out.hex"
                                               : command == "project" ? "out.cfg"
                                               : command == "export"  ? "out.rtf"
                                                                      : "out.txt");
            args << "-o" << out;
        }
        QProcess p;
        p.start(QStringLiteral(KSW_TOOL_PATH), args);
        QVERIFY(p.waitForStarted());
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            QFAIL("the companion did not end within 30 seconds");
        }
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), status);
        QVERIFY2(err.contains(report), qPrintable(err));
        QCOMPARE(QDir(m_dir.path()).entryList({"out.*"}, QDir::Files), QStringList());

        if (MemoryMeasurable) {
            rusage usage{};
            QCOMPARE(getrusage(RUSAGE_CHILDREN, &usage), 0);
            QVERIFY2(usage.ru_maxrss < 64 * 1024, qPrintable(QString("peak %1 KiB").arg(usage.ru_maxrss)));
        }
    }
};

QTEST_GUILESS_MAIN(TestUserFiles)
#include "tst_userfiles.moc"
