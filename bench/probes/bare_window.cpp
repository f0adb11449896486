// The baseline of bench_startup: a bare Qt Widgets window process that shows text (a menu bar with
// one menu and a label with one line), ending when first activated (its figures are taken at that moment).
// Any window that shows text pays for the font database on its first text measurement, so the baseline does
// too.
#include "PeakMemory.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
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
            if (!m_said) {
                printProcessorTime();
                printPeakMemory();
            }
            m_said = true;
            QTimer::singleShot(0, this, [this] { close(); });
        }
        return QMainWindow::event(e);
    }

private:
    bool m_said = false;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow w;
    w.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    w.setCentralWidget(new QLabel(QStringLiteral("Satellite LNB 1")));
    w.resize(793, 575);
    w.show();
    return app.exec();
}
