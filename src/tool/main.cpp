#include "platform/ui/QtPrinting.h"
#include "tool/CommandLineFiles.h"
#include "tool/ToolCommands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstring>
#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

int main(int argc, char* argv[])
{
    // The PDF output of the export lays the text out in the system's fonts, which takes a GUI
    // application; the companion never shows a window, so it needs no screen. The other commands
    // stay without one.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && std::strcmp(argv[1], "export") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
#ifdef Q_OS_UNIX
    // A write past the process's file-size limit fails with its own error instead of ending the
    // companion: the old file stays and the report names the limit.
    std::signal(SIGXFSZ, SIG_IGN);
    // File names are bytes; every one of them is kept, UTF-8 or not.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << tool::argumentOfBytes(QByteArray(argv[i]));
#else
    const QStringList arguments = QCoreApplication::arguments().mid(1);
#endif
    QTextStream out(stdout);
    QTextStream err(stderr);
    QtPrinting printing;
    return tool::runTool(arguments, out, err, &printing);
}
