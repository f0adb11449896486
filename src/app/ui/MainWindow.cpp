#include "app/ui/MainWindow.h"

int MainWindow::run(QApplication& app)
{
    MainWindow w;
    w.show();
    return app.exec();
}
