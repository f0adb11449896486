// Band split of a large satellite list file into the per-band store, against a plain
// read-and-split of the same file into four lists in memory.
#include "core/Cp1252.h"
#include "core/Session.h"
#include "platform/Clock.h"
#include "platform/NonInteractive.h"
#include "satellites/BandStore.h"
#include "satellites/SatelliteBands.h"
#include "satellites/SatelliteList.h"
#include "satellites/SatelliteListReader.h"
#include "satellites/SatelliteListWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <limits>

namespace
{

// Each transponder is written as two lines, a transponder row and a program row, so the file has
// twice this many lines after its header.
constexpr int Transponders = 10000;
// Each timing is the fastest of this many runs, which keeps one-off delays out of the figure.
constexpr int Runs = 7;

QByteArray generatedList()
{
    // A fixed seed makes every run of the bench time the same file.
    QRandomGenerator random(410);
    QString text =
        QStringLiteral("# Benchmark satellite\r\n#\r\n") + SatelliteListWriter::HeaderLine + "\r\n";
    for (int i = 0; i < Transponders; ++i) {
        // bounded(2051) gives 0 to 2050, so f lies between 10700 and 12750. For f = 11034 the row
        // starts "11.034", because rightJustified pads 34 to "034".
        const int f = 10700 + static_cast<int>(random.bounded(2051));
        const QString pol = random.bounded(2) ? QStringLiteral("H") : QStringLiteral("V");
        text += QString::number(f / 1000) + '.' + QString::number(f % 1000).rightJustified(3, '0') + '\t' +
                pol + QStringLiteral("\tDVB-S2\t27500\t3/4\t") + QString::number(i) +
                QStringLiteral("\t\r\n");
        // The program row starts with three tabs and names the transponder's number.
        text += QStringLiteral("\t\t\tProgramm ") + QString::number(i) + QStringLiteral("\r\n");
    }
    // Encoded as Windows-1252 bytes, the form the list reader decodes.
    return cp1252::encode(text);
}

// Runs the work Runs times and returns the shortest run in milliseconds, taken from nanoseconds
// divided by 1e6.
double bestMilliseconds(const std::function<void()>& work)
{
    // Starting at the largest double makes the first run always replace it.
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir appDir;
    QTemporaryDir tempDir;
    // The list file goes into the Channellists folder of the application folder; any failure here
    // ends the bench with 1.
    if (!appDir.isValid() || !tempDir.isValid() || !QDir().mkpath(appDir.filePath("Channellists")))
        return 1;
    const QString path = appDir.filePath("Channellists/Bench.txt");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(generatedList()) < 0)
            return 1;
    }

    // Box lines go to stderr so stdout carries only the results.
    NonInteractivePrompter prompter(
        [](const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); });
    NonInteractiveFileChooser chooser;
    SystemClock clock;
    Session session(appDir.path(), tempDir.path(), prompter, chooser, clock);
    BuildSatelliteList(session);
    // The list is looked up by the name "Bench", its file name without the ending, after
    // BuildSatelliteList has filled session.SatelliteList.
    const int satellite = static_cast<int>(session.SatelliteList.indexOf("Bench"));

    int stored = 0;
    // Each run splits the list into the band store; stored keeps the record count of the last run.
    const double split = bestMilliseconds([&] {
        LoadSatelliteBands(session, satellite);
        stored = BandStore::of(session).recordCount();
    });
    int listed = 0;
    // Each run reads and splits the same file in memory; if the file will not open, that run
    // returns early and listed keeps its previous value.
    const double baseline = bestMilliseconds([&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const BandSplit bands = SatelliteListReader::readBands(file);
        listed = bands.total();
    });

    // Printing both counts shows whether the two paths handled the same transponders.
    std::printf("transponders: %d (in bands: %d, store records: %d)\n", Transponders, listed, stored);
    std::printf("band split into the store: %.3f ms (best of %d)\n", split, Runs);
    std::printf("read and split in memory: %.3f ms (best of %d)\n", baseline, Runs);
    // A ratio above 1 means the store split is slower than the in-memory split; a baseline of 0
    // prints 0.00 instead of dividing.
    std::printf("ratio: %.2f\n", baseline > 0 ? split / baseline : 0.0);
    return 0;
}
