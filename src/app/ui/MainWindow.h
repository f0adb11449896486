#pragma once

#include <QApplication>
#include <QMainWindow>

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static int run(QApplication& app);
};
