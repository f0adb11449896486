#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class FormBinder;
class QComboBox;
class QMenu;
class QPlainTextEdit;
class QWidget;
class Session;

// The channel list box's behaviour: read-only to the keyboard, a click selects an entry and its
// output channel, the right button opens the list's pop-up menu, F5 rebuilds; and the
// program-name pop-up beside the open input-frequency list.
class ChannelListView : public QObject
{
    Q_OBJECT
public:
    ChannelListView(Session& session, FormBinder& binder, QPlainTextEdit* rtb, QComboBox* inputFrequencies,
                    QPlainTextEdit* programInfo, QWidget* window);
    ~ChannelListView() override;

    QMenu* popupMenu() const { return m_menu; }
    // One tick of the program-name pop-up (also run by the timer every 100 ms).
    void tick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void pullSelection();
    void pushSelection();
    void placeProgramInfo();

    Session& m_s;
    FormBinder& m_binder;
    QPlainTextEdit* m_rtb;
    QComboBox* m_inFreq;
    // The watched widgets as the filter compares them. The text box and the list are siblings of
    // this object and may go first: while one is being destroyed the filter still sees its
    // last events, so it asks nothing of a watched widget it has not taken from here.
    QPointer<QWidget> m_rtbWatched;
    QPointer<QWidget> m_rtbViewport;
    QPointer<QWidget> m_inFreqWatched;
    QPlainTextEdit* m_prgInf;
    QWidget* m_window;
    QMenu* m_menu = nullptr;
    QTimer m_tmr;
};
