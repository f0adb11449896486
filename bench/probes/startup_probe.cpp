// The program, ending as soon as its first-show set-up is done: what bench_startup measures.
#include "PeakMemory.h"
#include "app/ui/ProgramRun.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int status = programrun::runUntilFirstShown(app);
    printPeakMemory();
    return status;
}
