#include "platform/ui/DialogView.h"

#include "platform/Dialog.h"

DialogView::DialogView(Dialog& dialog, FormBinder::Runner runner, QWidget* parent)
    : QDialog(parent), m_dialog(dialog), m_binder([this, runner](const FormBinder::Reaction& reaction) {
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
