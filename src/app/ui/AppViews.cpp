#include "app/ui/AppViews.h"

#include "app/frmAbout.h"
#include "app/ui/AboutView.h"
#include "platform/ui/QtWindows.h"

void registerAppViews(QtWindows& windows)
{
    windows.registerView(frmAbout::Name, [&windows](Dialog& dialog, QWidget* parent) -> DialogView* {
        return new AboutView(static_cast<frmAbout&>(dialog), windows.runner(), parent);
    });
}
