#pragma once

#include "core/Controls.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QScrollBar;
class QWidget;

// Binds widgets to the control mirrors of a headless window. Showing a mirror never raises a
// reaction (the widget's signals are blocked meanwhile). A user's action is written into the mirror
// first and then handed to the reaction through the runner, which runs it and shows every bound
// mirror again (sync()).
//
// Captions and tooltips are taken from a mirror only when it has one; otherwise the widget keeps
// the text the window gave it from the message catalogue.
class FormBinder : public QObject
{
    Q_OBJECT
public:
    using Reaction = std::function<void()>;
    using Runner = std::function<void(const Reaction&)>;

    explicit FormBinder(Runner runner, QObject* parent = nullptr);

    // Enabled, visible and tooltip of any widget.
    void bindControl(QWidget* widget, const Control& control);
    // A button: its click runs `onClick`.
    void bindButton(QAbstractButton* button, const Control& control, Reaction onClick);
    // A button without a mirror of its own: only its click is bound.
    void bindClick(QAbstractButton* button, Reaction onClick);
    // A drop-down list: the user's pick sets the mirror's index, then runs `onClick`.
    // A locked list shows the mirror and takes back any pick.
    enum class Lock { Free, Locked };
    void bindList(QComboBox* box, ListControl& control, Reaction onClick, Lock lock = Lock::Free);
    // A text field: typing sets the mirror's text; Enter runs `onEnter`. A locked field is read-only.
    void bindText(QLineEdit* edit, TextControl& control, Reaction onEnter = {}, Lock lock = Lock::Free);
    // A multi-line text shown read-only (CR LF line ends are shown as single line breaks).
    void bindText(QPlainTextEdit* edit, const TextControl& control);
    // A label showing a text mirror (its text, or the catalogue caption while the text is empty).
    void bindLabel(QLabel* label, const TextControl& control);
    // A check box: the user's click sets the mirror's check state, then runs `onClick`.
    void bindCheck(QAbstractButton* box, CheckControl& control, Reaction onClick);
    // Option buttons of one group: a click on option k checks mirror k, clears the others, then
    // runs `onClick(k)`.
    void bindOptions(const QList<QRadioButton*>& options, const QList<CheckControl*>& controls,
                     std::function<void(int)> onClick);
    // A scroll bar: a change of value sets the mirror's value, then runs `onChange`.
    void bindScroll(QScrollBar* bar, ScrollControl& control, Reaction onChange);
    // A picture box: the mirror's picture file, scaled to the box.
    void bindPicture(QLabel* box, const PictureControl& control);
    // A menu item: caption, check mark, visible, enabled; choosing it runs `onClick`.
    void bindMenu(QAction* action, const MenuItem& item, Reaction onClick);

    // Further showing steps of the window's own (run by sync() in the order added).
    void addSync(std::function<void()> step);
    // Forwards a user's action: runs `reaction` through the runner.
    void forward(const Reaction& reaction) const;

    // Shows every bound mirror.
    void sync() const;

    // The showing steps alone, usable for controls whose mirror changes shape (the raster menu).
    static void showControl(QWidget* widget, const Control& control);
    static void showList(QComboBox* box, const ListControl& control);
    static void showMenu(QAction* action, const MenuItem& item);
    // The mirror's picture file in the box (loaded again only when the file changed).
    // A box that is not visible loads its picture when it is first shown.
    static void showPicture(QLabel* box, const PictureControl& control);
    // The size of the box's picture, also of one still waiting to be loaded (read from the file's
    // header); empty when the box has none.
    static QSize pictureSize(const QLabel* box);

private:
    Runner m_runner;
    std::vector<std::function<void()>> m_syncs;
};
