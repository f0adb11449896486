#pragma once

#include "app/ui/MainWindow.h"

#include <QList>

// The main window without leaving the test's event loop: a program end is only recorded.
class TestWindow : public MainWindow
{
public:
    using MainWindow::MainWindow;
    QList<int> quits;

protected:
    void quitApplication(int status) override { quits.append(status); }
};
