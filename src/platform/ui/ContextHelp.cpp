/*
 * One menu serves every watched control: watch installs this object as the control's event filter,
 * and a right-button press on that control computes its topic from the session, stores it and pops
 * the menu up; the Help entry then passes the stored topic to show.
 */
#include "platform/ui/ContextHelp.h"

#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

ContextHelp::ContextHelp(Session& session, Show show, QWidget* parent)
    : QObject(parent), m_s(session), m_menu(new QMenu(parent))
{
    m_menu->setObjectName(QStringLiteral("mRMHelpMain"));
    QAction* help = m_menu->addAction(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("mRMHelp"));
    connect(help, &QAction::triggered, this, [this, show] {
        if (show)
            show(m_topic);
    });
}

void ContextHelp::watch(QWidget* control, Topic topic)
{
    control->installEventFilter(this);
    m_watched.append({control, std::move(topic)});
}

bool ContextHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton)
        return false;
    for (const auto& [control, topic] : m_watched) {
        if (control == watched) {
            m_topic = topic(m_s);
            m_menu->popup(mouse->globalPosition().toPoint());
            // Consuming the press keeps the control from handling it.
            return true;
        }
    }
    return false;
}
