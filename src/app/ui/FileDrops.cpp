/*
 * Makes the main window accept drops and filters its drop-taking children's drag events through
 * take, which accepts one openable local file.
 */
#include "app/ui/FileDrops.h"

#include "app/MainForm.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

FileDrops::FileDrops(QWidget& window, Open open) : QObject(&window), m_open(std::move(open))
{
    window.setAcceptDrops(true);
    // Children are gathered once, here; controls created later are not filtered.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->acceptDrops())
            child->installEventFilter(this);
    }
}

bool FileDrops::take(QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QList<QUrl> urls = drop->mimeData()->urls();
    // Several files at once or a non-local URL are refused.
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return false;
    const QString path = urls.first().toLocalFile();
    if (MainForm::droppedFileKind(path) == MainForm::Dropped::Nothing)
        return false;
    drop->acceptProposedAction();
    // The command asks its questions once the drop is over: the program the file came from is
    // not kept waiting behind them.
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, [this, path] { m_open(path); });
    return true;
}

bool FileDrops::eventFilter(QObject*, QEvent* event)
{
    return take(event);
}
