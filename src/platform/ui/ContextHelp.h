#pragma once

#include <QObject>
#include <functional>

class QMenu;
class QWidget;
class Session;

// The context-help pop-up `mRMHelpMain` with its one entry `mRMHelp` "Help": a right mouse button
// press on a watched control sets the entry's topic number for the current language and shows it.
class ContextHelp : public QObject
{
    Q_OBJECT
public:
    using Topic = std::function<int(const Session&)>;
    using Show = std::function<void(int topic)>;

    ContextHelp(Session& session, Show show, QWidget* parent);
    void watch(QWidget* control, Topic topic);

    QMenu* menu() const { return m_menu; }
    // The topic number the entry carries (set just before the pop-up is shown).
    int topic() const { return m_topic; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Session& m_s;
    QMenu* m_menu;
    QList<QPair<QWidget*, Topic>> m_watched;
    int m_topic = 0;
};
