// The program's whole start (process launch to the end of the first-show set-up, with the shipped
// installation data) against a bare Qt Widgets window process (launch to its first activation),
// alternating, on the offscreen platform. Prints the medians and, last, their ratio.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace
{

struct Run {
    double ms = -1;
    double peakKilobytes = 0;
    double cpuMs = 0;
    QByteArray fileWork; // the program's line "store N opens M writes, list K writes"
};

Run runOnce(const QString& program)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(program, {});
    // The process says "shown" when its window has been shown and set up; that ends the
    // measurement. Its shutdown is not part of it.
    QByteArray said;
    qint64 elapsed = -1;
    while (elapsed < 0 && p.waitForReadyRead(30000)) {
        said += p.readAllStandardOutput();
        if (said.contains("shown\n"))
            elapsed = t.nsecsElapsed();
    }
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 ||
        elapsed < 0)
        return {};
    // "peak <kB>": the peak resident memory up to the end of the start.
    said += p.readAllStandardOutput();
    Run run{elapsed / 1e6, 0, 0, {}};
    const int at = said.lastIndexOf("peak ");
    if (at >= 0)
        run.peakKilobytes = said.mid(at + 5).trimmed().toDouble();
    const int cpu = said.indexOf("cpu ");
    if (cpu >= 0)
        run.cpuMs = said.mid(cpu + 4, said.indexOf('\n', cpu) - cpu - 4).toDouble();
    const int store = said.indexOf("store ");
    if (store >= 0)
        run.fileWork = said.mid(store, said.indexOf('\n', store) - store);
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int runs = argc > 1 ? std::max(20, QString::fromLocal8Bit(argv[1]).toInt()) : 25;
    std::vector<double> program, bare, programPeak, barePeak, programCpu, bareCpu;
    QByteArray fileWork;
    runOnce(QStringLiteral(KSW_STARTUP_PROBE)); // warm the file cache for both
    runOnce(QStringLiteral(KSW_BARE_WINDOW));
    for (int i = 0; i < runs; ++i) {
        const Run a = runOnce(QStringLiteral(KSW_STARTUP_PROBE));
        const Run b = runOnce(QStringLiteral(KSW_BARE_WINDOW));
        if (a.ms < 0 || b.ms < 0) {
            out << "a run failed\n";
            return 1;
        }
        fileWork = a.fileWork;
        program.push_back(a.ms);
        bare.push_back(b.ms);
        programCpu.push_back(a.cpuMs);
        bareCpu.push_back(b.cpuMs);
        programPeak.push_back(a.peakKilobytes);
        barePeak.push_back(b.peakKilobytes);
    }
    const double mp = median(program);
    const double mb = median(bare);
    out << "runs: " << runs << " each, alternating, offscreen platform\n";
    out << "program start to first-show set-up: " << QString::number(mp, 'f', 1) << " ms (median)\n";
    out << "bare Qt Widgets window with a menu and a line of text: " << QString::number(mb, 'f', 1)
        << " ms (median)\n";
    const double pp = median(programPeak);
    const double pb = median(barePeak);
    if (pp > 0 && pb > 0) {
        out << "peak memory: program " << QString::number(pp / 1024, 'f', 1) << " MiB, bare window "
            << QString::number(pb / 1024, 'f', 1) << " MiB, ratio " << QString::number(pp / pb, 'f', 2)
            << " (median)\n";
    }
    const double cp = median(programCpu);
    const double cb = median(bareCpu);
    if (cp > 0 && cb > 0) {
        out << "processor time to the end of the start: program " << QString::number(cp, 'f', 1)
            << " ms, bare window " << QString::number(cb, 'f', 1) << " ms, ratio "
            << QString::number(cp / cb, 'f', 2) << " (median; steadier than the clock on a busy machine)\n";
    }
    if (!fileWork.isEmpty())
        out << "file work of one start: " << fileWork << "\n";
    out << "ratio: " << QString::number(mp / mb, 'f', 2) << "\n";
    return 0;
}
