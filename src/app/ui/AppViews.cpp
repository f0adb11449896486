#include "app/ui/AppViews.h"

#include "app/AboutBox.h"
#include "app/ui/AboutView.h"
#include "platform/ui/QtWindows.h"

// Registers a factory that builds an AboutView, with the windows' runner, for the dialog
// registered under AboutBox::Name.
void registerAppViews(QtWindows& windows)
{
    windows.registerView(AboutBox::Name, [&windows](Dialog& dialog, QWidget* parent) -> DialogView* {
        return new AboutView(static_cast<AboutBox&>(dialog), windows.runner(), parent);
    });
}
