/*
 * Builds the resizable, non-modal frequency-plan window around a PlanCanvas and binds it to a
 * PlanWindow. Each sync copies the title, the legend captions and the plan into the canvas, and a
 * click on a channel forwards Channel_Click with its position. Escape, Ctrl+W and the close box
 * all end in close, whose event runs Form_Unload unless the window is already unloaded.
 * registerPlanViews registers this view together with the Find Program view.
 */
#include "plan/ui/PlanView.h"

#include "plan/PlanWindow.h"
#include "plan/ui/FindProgramView.h"
#include "plan/ui/PlanCanvas.h"
#include "platform/ui/QtWindows.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QVBoxLayout>

PlanView::PlanView(PlanWindow& window, FormBinder::Runner runner, QWidget* parent)
    : DialogView(window, std::move(runner), parent), m_window(window)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setModal(false);
    picPlan = new PlanCanvas(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picPlan);
    // The layout has no margins, so the window starts at the canvas's preferred size and the
    // canvas fills it.
    resize(picPlan->sizeHint());

    FormBinder& b = binder();
    b.addSync([this] {
        setWindowTitle(m_window.caption());
        picPlan->setCaptions(m_window.conflictCaption(), m_window.windowCaption());
        picPlan->setPlan(m_window.plan());
    });
    picPlan->onChannelClicked(
        [this](int position) { binder().forward([this, position] { m_window.Channel_Click(position); }); });

    auto* closing = new QAction(this);
    closing->setObjectName(QStringLiteral("planClose"));
    closing->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    // WindowShortcut makes Ctrl+W work anywhere inside this window.
    closing->setShortcutContext(Qt::WindowShortcut);
    connect(closing, &QAction::triggered, this, &QWidget::close);
    addAction(closing);
}

void PlanView::reject()
{
    close();
}

void PlanView::closeEvent(QCloseEvent* event)
{
    if (!m_window.unloaded())
        binder().forward([this] { m_window.Form_Unload(); });
    event->accept();
}

void registerPlanViews(QtWindows& windows)
{
    windows.registerView(PlanWindow::Name, [&windows](Dialog& dialog, QWidget* parent) -> DialogView* {
        return new PlanView(static_cast<PlanWindow&>(dialog), windows.runner(), parent);
    });
    registerFindProgramView(windows);
}
