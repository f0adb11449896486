// The baseline of bench_startup: a bare Qt Widgets window process, ending when first activated.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

namespace
{
class BareWindow : public QMainWindow
{
protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate) {
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, this, [this] { close(); });
        }
        return QMainWindow::event(e);
    }
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow w;
    w.resize(793, 575);
    w.show();
    return app.exec();
}
