/*
 * Wraps a headless Dialog in a QDialog whose FormBinder runs each user reaction inside an
 * AskingWindow scope and then shows the mirrors again, closing the window once the dialog reports
 * itself unloaded. When keepPlace has given it a WindowPlaces, a hide the program itself causes
 * saves the window's place.
 */
#include "platform/ui/DialogView.h"

#include "platform/Dialog.h"
#include "platform/ui/AskingWindow.h"
#include "platform/ui/WindowPlaces.h"

#include <QHideEvent>

DialogView::DialogView(Dialog& dialog, FormBinder::Runner runner, QWidget* parent)
    : QDialog(parent), m_dialog(dialog), m_binder([this, runner](const FormBinder::Reaction& reaction) {
          // The boxes of this window's reactions belong to it.
          const AskingWindow asking(this);
          // Without a runner the reaction runs directly; either way sync() follows, so mirrors the
          // reaction changed are shown at once.
          if (runner)
              runner(reaction);
          else if (reaction)
              reaction();
          sync();
      })
{
    setObjectName(dialog.name());
}

DialogView::~DialogView() = default;

void DialogView::sync()
{
    if (m_dialog.unloaded()) {
        if (isVisible())
            close();
        return;
    }
    m_binder.sync();
}

void DialogView::takeOwnership(std::unique_ptr<Dialog> dialog)
{
    m_owned = std::move(dialog);
}

void DialogView::keepPlace(WindowPlaces& places)
{
    m_places = &places;
    places.restore(this, m_dialog.name());
}

void DialogView::keepPlaceNow() const
{
    if (m_places)
        m_places->save(this, m_dialog.name());
}

void DialogView::hideEvent(QHideEvent* event)
{
    // Only a hide the program causes, such as close(), saves the place; a spontaneous one from the
    // window system does not.
    if (!event->spontaneous())
        keepPlaceNow();
    QDialog::hideEvent(event);
}
