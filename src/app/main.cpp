/*
 * Starts the Qt application and returns the program run's exit code.
 */
#include "app/ui/ProgramRun.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return programrun::run(app);
}
