// The program, ending as soon as its first-show set-up is done: what bench_startup measures.
#include "app/ui/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return MainWindow::runUntilFirstShown(app);
}
