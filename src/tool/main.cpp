#include "platform/ui/QtPrinting.h"
#include "tool/ToolCommands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstring>
#include <memory>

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
    QTextStream out(stdout);
    QTextStream err(stderr);
    QtPrinting printing;
    return tool::runTool(QCoreApplication::arguments().mid(1), out, err, &printing);
}
