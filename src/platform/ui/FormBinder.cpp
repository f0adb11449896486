/*
 * Keeps Qt widgets in step with plain mirror structs. Each bind call stores a showing step, runs
 * it at once, and connects the widget's signal so that a user's change is written into the mirror
 * before the reaction goes to the runner. sync() replays every stored step in the order bound. The
 * steps hold references to the mirrors and pointers to the widgets, so both must live as long as
 * the binder syncs them. A picture box remembers its shown path in a dynamic property, and a
 * hidden box loads its file only on its first Show event.
 */
#include "platform/ui/FormBinder.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace
{

// The text as the widgets show it: one line break per CR LF.
QString shownText(const QString& text)
{
    QString shown = text;
    // Only CR LF pairs are joined: "a\r\nb" gives "a\nb", while a lone CR stays.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// The path last given to a picture box; a null value means no path was ever given, which
// showPicture tells apart from an empty path.
const char* const ShownPathProperty = "kswShownPath";

// Loads a box's picture when the box is first shown: a picture on a page nobody has opened yet
// (the Expert page's) costs neither the time to read it nor the memory to hold it.
class PictureOnShow : public QObject
{
public:
    // The filter is a child of the box, so it goes with the box even if the box is never shown.
    explicit PictureOnShow(QLabel* box) : QObject(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* box = static_cast<QLabel*>(watched);
            // The path is read when the Show comes, so a newer path set while the box was still
            // hidden is the one loaded.
            const QString path = box->property(ShownPathProperty).toString();
            box->setPixmap(path.isEmpty() ? QPixmap() : QPixmap(path));
            box->removeEventFilter(this);
            // The filter has removed itself and is deleted later because it is still inside its
            // own event handling; returning false lets the box handle the Show as usual.
            deleteLater();
        }
        return false;
    }
};

} // namespace

FormBinder::FormBinder(Runner runner, QObject* parent) : QObject(parent), m_runner(std::move(runner)) {}

void FormBinder::showControl(QWidget* widget, const Control& control)
{
    widget->setEnabled(control.enabled);
    widget->setVisible(control.visible);
    if (!control.toolTip.isEmpty())
        widget->setToolTip(control.toolTip);
}

void FormBinder::showList(QComboBox* box, const ListControl& control)
{
    // Blocking keeps clear, addItems and setCurrentIndex from emitting currentIndexChanged to
    // other listeners.
    const QSignalBlocker blocker(box);
    QStringList shown;
    shown.reserve(box->count());
    for (int k = 0; k < box->count(); ++k)
        shown.append(box->itemText(k));
    // The items are replaced only when they differ, so a plain resync leaves the list and its
    // selection alone.
    if (shown != control.items) {
        box->clear();
        box->addItems(control.items);
    }
    // An index outside the items shows no selection: with three items, 5 or -1 both give -1.
    const int index = control.index >= 0 && control.index < control.count() ? control.index : -1;
    if (box->currentIndex() != index)
        box->setCurrentIndex(index);
    showControl(box, control);
}

void FormBinder::showMenu(QAction* action, const MenuItem& item)
{
    const QSignalBlocker blocker(action);
    if (!item.caption.isEmpty())
        action->setText(item.caption);
    // Every bound menu item is made checkable, whether or not its mirror is ever checked.
    action->setCheckable(true);
    action->setChecked(item.checked);
    action->setVisible(item.visible);
    action->setEnabled(item.enabled);
}

void FormBinder::bindControl(QWidget* widget, const Control& control)
{
    // The step keeps a reference to the mirror, so the mirror must outlive the binder.
    addSync([widget, &control] { showControl(widget, control); });
}

void FormBinder::bindButton(QAbstractButton* button, const Control& control, Reaction onClick)
{
    addSync([button, &control] {
        if (!control.caption.isEmpty())
            button->setText(control.caption);
        showControl(button, control);
    });
    // A null onClick binds only the showing.
    if (onClick)
        connect(button, &QAbstractButton::clicked, this, [this, onClick] { forward(onClick); });
}

void FormBinder::bindClick(QAbstractButton* button, Reaction onClick)
{
    connect(button, &QAbstractButton::clicked, this, [this, onClick] { forward(onClick); });
}

void FormBinder::bindList(QComboBox* box, ListControl& control, Reaction onClick, Lock lock)
{
    addSync([box, &control] { showList(box, control); });
    connect(box, &QComboBox::activated, this, [this, box, &control, onClick, lock](int index) {
        // A locked list undoes the user's pick by showing the mirror again, and no reaction runs.
        if (lock == Lock::Locked) {
            showList(box, control);
            return;
        }
        // The mirror takes the pick before the reaction runs, so the reaction reads the new index.
        control.index = index;
        if (onClick)
            forward(onClick);
    });
}

void FormBinder::bindText(QLineEdit* edit, TextControl& control, Reaction onEnter, Lock lock)
{
    edit->setReadOnly(lock == Lock::Locked);
    addSync([edit, &control] {
        const QSignalBlocker blocker(edit);
        if (edit->text() != control.text)
            edit->setText(control.text);
        showControl(edit, control);
    });
    // textEdited comes only from typing, not from the setText in the showing step, so showing
    // never writes back into the mirror.
    connect(edit, &QLineEdit::textEdited, this, [&control](const QString& text) { control.text = text; });
    if (onEnter)
        connect(edit, &QLineEdit::returnPressed, this, [this, onEnter] { forward(onEnter); });
}

void FormBinder::bindText(QPlainTextEdit* edit, const TextControl& control)
{
    edit->setReadOnly(true);
    addSync([edit, &control] {
        const QSignalBlocker blocker(edit);
        const QString shown = shownText(control.text);
        if (edit->toPlainText() != shown)
            edit->setPlainText(shown);
        showControl(edit, control);
    });
}

void FormBinder::bindLabel(QLabel* label, const TextControl& control)
{
    addSync([label, &control] {
        // Text wins over caption; when both are empty the label keeps the text it already had.
        if (!control.text.isEmpty())
            label->setText(control.text);
        else if (!control.caption.isEmpty())
            label->setText(control.caption);
        showControl(label, control);
    });
}

void FormBinder::bindCheck(QAbstractButton* box, CheckControl& control, Reaction onClick)
{
    box->setCheckable(true);
    addSync([box, &control] {
        const QSignalBlocker blocker(box);
        if (!control.caption.isEmpty())
            box->setText(control.caption);
        box->setChecked(control.checked);
        showControl(box, control);
    });
    // clicked carries the box's new check state, which the mirror takes before the reaction runs.
    connect(box, &QAbstractButton::clicked, this, [this, &control, onClick](bool checked) {
        control.checked = checked;
        if (onClick)
            forward(onClick);
    });
}

void FormBinder::bindOptions(const QList<QRadioButton*>& options, const QList<CheckControl*>& controls,
                             std::function<void(int)> onClick)
{
    Q_ASSERT(options.size() == controls.size());
    addSync([options, controls] {
        // An exclusive option that is checked refuses to be cleared; the mirrors decide alone.
        for (int k = 0; k < options.size(); ++k) {
            const QSignalBlocker blocker(options[k]);
            options[k]->setAutoExclusive(false);
            options[k]->setChecked(controls[k]->checked);
            showControl(options[k], *controls[k]);
        }
        // Exclusivity comes back once every option is set, so the user's clicks still clear the
        // sibling options.
        for (QRadioButton* option : options)
            option->setAutoExclusive(true);
    });
    for (int k = 0; k < options.size(); ++k) {
        // Each button's slot holds its own k and a copy of the pointer list: a click on option 1
        // of three sets the mirrors to false, true, false.
        connect(options[k], &QAbstractButton::clicked, this, [this, controls, k, onClick] {
            for (int j = 0; j < controls.size(); ++j)
                controls[j]->checked = j == k;
            if (onClick)
                forward([onClick, k] { onClick(k); });
        });
    }
}

void FormBinder::bindScroll(QScrollBar* bar, ScrollControl& control, Reaction onChange)
{
    addSync([bar, &control] {
        const QSignalBlocker blocker(bar);
        // With signals blocked, a value the range clamps while showing is not written back into
        // the mirror.
        bar->setRange(control.minimum, control.maximum);
        bar->setValue(control.value);
        showControl(bar, control);
    });
    // Every change of value by the user, by dragging, arrows or page steps, reaches the mirror and
    // then the reaction.
    connect(bar, &QScrollBar::valueChanged, this, [this, &control, onChange](int value) {
        control.value = value;
        if (onChange)
            forward(onChange);
    });
}

void FormBinder::bindPicture(QLabel* box, const PictureControl& control)
{
    box->setScaledContents(true);
    addSync([box, &control] {
        showPicture(box, control);
        showControl(box, control);
    });
}

void FormBinder::showPicture(QLabel* box, const PictureControl& control)
{
    // The load is skipped only when this same path was stored before; the null check lets a first
    // call with an empty path still clear the box.
    if (box->property(ShownPathProperty).toString() == control.path &&
        !box->property(ShownPathProperty).isNull())
        return;
    box->setProperty(ShownPathProperty, control.path);
    // A box hidden within its window defers the load; one filter per box is enough, because it
    // reads the latest path when it fires.
    if (!box->isVisibleTo(box->window()) && !control.path.isEmpty()) {
        if (!box->findChild<PictureOnShow*>(QString(), Qt::FindDirectChildrenOnly))
            new PictureOnShow(box);
        return;
    }
    // An empty path clears the picture.
    box->setPixmap(control.path.isEmpty() ? QPixmap() : QPixmap(control.path));
}

QSize FormBinder::pictureSize(const QLabel* box)
{
    const QPixmap shown = box->pixmap();
    if (!shown.isNull())
        return shown.size();
    const QString path = box->property(ShownPathProperty).toString();
    // For a picture still waiting, QImageReader reads the size from the file's header without
    // decoding the image.
    return path.isEmpty() ? QSize() : QImageReader(path).size();
}

void FormBinder::bindMenu(QAction* action, const MenuItem& item, Reaction onClick)
{
    addSync([action, &item] { showMenu(action, item); });
    if (onClick)
        connect(action, &QAction::triggered, this, [this, onClick] { forward(onClick); });
}

void FormBinder::addSync(std::function<void()> step)
{
    m_syncs.push_back(std::move(step));
    // Each step runs as soon as it is added, so a widget shows its mirror from the moment it is
    // bound.
    m_syncs.back()();
}

void FormBinder::forward(const Reaction& reaction) const
{
    // Without a runner, a forwarded reaction is dropped.
    if (m_runner)
        m_runner(reaction);
}

void FormBinder::sync() const
{
    // Steps run in the order they were added, so a window's own steps added after the binds see
    // the widgets already shown.
    for (const auto& step : m_syncs)
        step();
}
