#pragma once

#include "platform/ui/FormBinder.h"

#include <QDialog>
#include <memory>

class Dialog;
class WindowPlaces;

// The widget window of a headless dialog. It only binds: its binder shows the dialog's mirrors
// and forwards the user's actions to the dialog's reactions. After every reaction the mirrors are
// shown again, and a dialog that unloaded itself closes its window.
class DialogView : public QDialog
{
    Q_OBJECT
public:
    DialogView(Dialog& dialog, FormBinder::Runner runner, QWidget* parent = nullptr);
    ~DialogView() override;

    Dialog& dialog() const { return m_dialog; }
    FormBinder& binder() { return m_binder; }
    // Shows the mirrors again, or closes the window once its dialog unloaded.
    void sync();

    // A modeless view owns its headless dialog and deletes it with the window.
    void takeOwnership(std::unique_ptr<Dialog> dialog);
    // The window opens where its dialog last stood, and keeps its place whenever it closes.
    void keepPlace(WindowPlaces& places);
    // Keeps the window's place as it stands (when its place is kept at all).
    void keepPlaceNow() const;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    Dialog& m_dialog;
    std::unique_ptr<Dialog> m_owned;
    FormBinder m_binder;
    WindowPlaces* m_places = nullptr;
};
