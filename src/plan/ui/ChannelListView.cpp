/*
 * Connects the channel list text box, the input-frequency list and the program-info box to the
 * session's form mirror and to the channellist handlers. One event filter covers the text box, its
 * viewport and the frequency list. It turns clicks, right clicks and keys into handler calls run
 * through the binder, and first copies the caret selection into the mirror so the handlers read
 * the current selection. A binder sync copies the mirror's selection back into the box. A pop-up
 * menu is built once and takes its captions again each time it opens. While the frequency list has
 * focus, a 100 ms timer runs tick, which passes the highlighted entry to the timer handler and
 * then shows, places and fills the program-info box from the mirror.
 */
#include "plan/ui/ChannelListView.h"

#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Session.h"
#include "documents/DocumentCommands.h"
#include "plan/ChannelList.h"
#include "platform/ui/FormBinder.h"
#include "platform/ui/Twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

ChannelListView::ChannelListView(Session& session, FormBinder& binder, QPlainTextEdit* rtb,
                                 QComboBox* inputFrequencies, QPlainTextEdit* programInfo, QWidget* window)
    : QObject(window), m_s(session), m_binder(binder), m_rtb(rtb), m_inFreq(inputFrequencies),
      m_prgInf(programInfo), m_window(window)
{
    // The built-in context menu is turned off, so a right press in the viewport opens only the
    // list's own menu.
    m_rtb->setContextMenuPolicy(Qt::NoContextMenu);
    // The guarded copies read null once their widget is destroyed, so the destructor and the
    // filter never compare against or touch a dead widget.
    m_rtbWatched = m_rtb;
    m_rtbViewport = m_rtb->viewport();
    m_inFreqWatched = m_inFreq;
    // Mouse events arrive at the viewport and keys at the text box itself, so both are filtered,
    // along with the frequency list for its focus changes.
    for (QWidget* w : {m_rtbWatched.data(), m_rtbViewport.data(), m_inFreqWatched.data()})
        w->installEventFilter(this);
    buildMenu();
    // Each binder sync pushes the mirror's selection back into the box, so a handler that moves
    // the selection in the mirror is shown on screen.
    m_binder.addSync([this] { pushSelection(); });

    // The timer is only started and stopped by focus events on the frequency list in eventFilter.
    m_tmr.setInterval(100);
    connect(&m_tmr, &QTimer::timeout, this, &ChannelListView::tick);
}

ChannelListView::~ChannelListView()
{
    // A widget destroyed before this object reads null through its QPointer and is skipped.
    for (QWidget* w : {m_rtbWatched.data(), m_rtbViewport.data(), m_inFreqWatched.data()}) {
        if (w)
            w->removeEventFilter(this);
    }
}

void ChannelListView::buildMenu()
{
    m_menu = new QMenu(m_window);
    m_menu->setObjectName(QStringLiteral("mRMRtbMain"));
    // Adds an action captioned from the message catalogue and names it; the aboutToShow handler
    // later recaptions these actions by their position.
    auto add = [this](const char* name, msg::Number number) {
        QAction* a = m_menu->addAction(GetMessageText(m_s, number));
        a->setObjectName(QLatin1String(name));
        return a;
    };
    QAction* refresh = add("mRMRtbUpd", msg::ListPopupRefresh);
    refresh->setShortcut(QKeySequence(Qt::Key_F5));
    refresh->setShortcutContext(Qt::WindowShortcut);
    m_window->addAction(refresh); // F5 rebuilds anywhere in the main window
    // The handler is run through m_binder.forward, like every menu entry and mouse action in this
    // class.
    connect(refresh, &QAction::triggered, this,
            [this] { m_binder.forward([this] { channellist::RebuildChannelList(m_s); }); });
    m_menu->addSeparator();
    connect(add("mRMRtbDelLine", msg::ListPopupDeleteLine), &QAction::triggered, this,
            [this] { m_binder.forward([this] { channellist::DeleteLine(m_s); }); });
    connect(add("mRMRtbDel", msg::ListPopupDeleteAll), &QAction::triggered, this,
            [this] { m_binder.forward([this] { channellist::DeleteAll(m_s); }); });
    m_menu->addSeparator();
    connect(add("mRMRtbSvRtf", msg::ListPopupSaveAsRtf), &QAction::triggered, this,
            [this] { m_binder.forward([this] { documents::mRMRtbSvRtf_Click(m_s); }); });
    connect(add("mRMRtbPrint", msg::ListPopupPrint), &QAction::triggered, this,
            [this] { m_binder.forward([this] { documents::mRMRtbPrint_Click(m_s); }); });
    m_menu->addSeparator();
    connect(add("mRMRtbHelp", msg::ListPopupHelp), &QAction::triggered, this,
            [this] { m_binder.forward([this] { channellist::mRMRtbHelp_Click(m_s); }); });
    // The captions are read again on every opening, so a change of language in the session shows
    // without the menu being rebuilt.
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        const QList<QAction*> actions = m_menu->actions();
        // The captions in the menu's order; 0 for a separator.
        const int numbers[] = {msg::ListPopupRefresh,   0, msg::ListPopupDeleteLine,
                               msg::ListPopupDeleteAll, 0, msg::ListPopupSaveAsRtf,
                               msg::ListPopupPrint,     0, msg::ListPopupHelp};
        // The actions and the table are walked side by side, and the bound of 9 keeps the index
        // inside the table. A 0 entry, as at index 1, marks a separator and leaves it untouched.
        for (int i = 0; i < actions.size() && i < 9; ++i) {
            if (numbers[i])
                actions[i]->setText(GetMessageText(m_s, numbers[i]));
        }
    });
}

void ChannelListView::pullSelection()
{
    // Stores the selection as start and length. A selection dragged backwards from 12 to 5 still
    // gives selStart 5 and selLength 7, because selectionStart is always the lower end.
    const QTextCursor c = m_rtb->textCursor();
    m_s.form.Rtb.selStart = c.selectionStart();
    m_s.form.Rtb.selLength = c.selectionEnd() - c.selectionStart();
}

void ChannelListView::pushSelection()
{
    const TextControl& rtb = m_s.form.Rtb;
    QTextCursor c = m_rtb->textCursor();
    // Returning when the box already matches avoids resetting the cursor, which would lose the
    // direction of a selection the user dragged backwards.
    if (c.selectionStart() == rtb.selStart && c.selectionEnd() == rtb.selStart + rtb.selLength)
        return;
    // characterCount includes the document's closing paragraph separator, so one less is the last
    // valid position. Example: 40 characters with selStart 35 and selLength 10 selects 35 to 40.
    const int size = m_rtb->document()->characterCount() - 1;
    c.setPosition(std::clamp(rtb.selStart, 0, size));
    // KeepAnchor extends from the first position, so the selection set here always runs forwards.
    c.setPosition(std::clamp(rtb.selStart + rtb.selLength, 0, size), QTextCursor::KeepAnchor);
    m_rtb->setTextCursor(c);
}

bool ChannelListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_rtbViewport) {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // The selection is read on release, after the click has placed the caret, and stored
            // before the click handler reads it.
            pullSelection();
            m_binder.forward([this] { channellist::Rtb_Click(m_s); });
        } else if (event->type() == QEvent::MouseButtonPress &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            // The menu pops up at the screen point of the press, after the entry at the caret has
            // been selected so the menu's commands act on that entry.
            const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            pullSelection();
            m_binder.forward([this] { channellist::SelectEntryAtCaret(m_s); });
            m_menu->popup(global);
            // The right press is consumed, so the text box does not also react to it.
            return true;
        }
        // Every other viewport event passes on unchanged.
        return false;
    }
    if (watched == m_rtbWatched && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F5) {
            m_binder.forward([this] { channellist::RebuildChannelList(m_s); });
            return true;
        }
        // Delete, Backspace and Ctrl+Tab become Escape: they do nothing to the list.
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace ||
            (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ControlModifier)))
            return true;
        // Typed characters are discarded.
        if (!key->text().isEmpty() && key->text().at(0).isPrint() &&
            !(key->modifiers() & Qt::ControlModifier))
            return true;
        // Keys without printable text, such as the arrows, Home and End, pass through, and so do
        // Ctrl combinations such as copy. The caret can therefore still move and the text can be
        // copied.
        return false;
    }
    if (watched == m_inFreqWatched) {
        if (event->type() == QEvent::FocusIn) {
            // The timer runs only while the frequency list holds the focus or while its drop-down
            // list is open.
            m_tmr.start();
        } else if (event->type() == QEvent::FocusOut) {
            // Opening the list takes the focus to the list's pop-up: the timer goes on then.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // An active pop-up whose parent is the frequency list counts as that list being open.
            const QWidget* popup = QApplication::activePopupWidget();
            const bool listOpen = popup && popup->parentWidget() == m_inFreqWatched;
            if (reason != Qt::PopupFocusReason && !listOpen)
                m_tmr.stop();
        }
    }
    // Focus events are never consumed, so the list keeps its usual focus handling.
    return false;
}

void ChannelListView::placeProgramInfo()
{
    // The box is placed one gap to the right of and below the list's top-right corner, in window
    // coordinates. The gap and the size are given in twips and converted to pixels.
    const QPoint topRight = m_inFreq->mapTo(m_window, QPoint(m_inFreq->width(), 0));
    const int gap = twips::toPixels(100);
    m_prgInf->setGeometry(topRight.x() + gap, topRight.y() + gap, twips::toPixels(3000),
                          twips::toPixels(2000));
    // Raised so that it lies over any sibling widgets it overlaps.
    m_prgInf->raise();
}

void ChannelListView::tick()
{
    // While the drop-down is visible, the highlighted row is its current index; otherwise it is
    // the list's current text.
    QAbstractItemView* view = m_inFreq->view();
    const bool dropped = view && view->isVisible();
    const QString highlighted = dropped && view->currentIndex().isValid()
                                    ? view->currentIndex().data().toString()
                                    : m_inFreq->currentText();
    // Read before the handler runs, so a switch from the list to the text field during this tick
    // can be detected.
    const bool frequencyListShown = m_s.form.cbxInFreq.visible;
    // Any exception stops the timer, so a failing handler is not called again every 100 ms; the
    // timer restarts only on the next focus-in.
    try {
        channellist::Tmr_Timer(m_s, dropped, highlighted);
    } catch (...) {
        m_tmr.stop();
        return;
    }
    // A transponder that is not in its list switches the frame to the text field: show it.
    if (frequencyListShown && !m_s.form.cbxInFreq.visible) {
        m_tmr.stop();
        m_binder.forward([] {});
    }
    // The box is placed again on each tick, so it follows the list when the window moves or is
    // resized.
    if (m_s.form.txtPrgInf.visible)
        placeProgramInfo();
    m_prgInf->setVisible(m_s.form.txtPrgInf.visible);
    QString shown = m_s.form.txtPrgInf.text;
    // Example: "a\r\nb\rc" first becomes "a\nb\rc" and then "a\nbc".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.remove(QLatin1Char('\r')); // the list file's own line ends
    // The text is set only when it changes, so the 100 ms tick does not reset the box's scroll
    // position and cursor every time.
    if (m_prgInf->toPlainText() != shown)
        m_prgInf->setPlainText(shown);
}
