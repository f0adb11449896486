/*
 * Registers a factory under LnbSettingsDialog::Name that builds an LnbSettingsView with the
 * windows' runner; its cast requires an LnbSettingsDialog under that name.
 */
#include "expert/ui/ExpertViews.h"

#include "expert/LnbSettingsDialog.h"
#include "expert/ui/LnbSettingsView.h"
#include "platform/ui/QtWindows.h"

void registerExpertViews(QtWindows& windows)
{
    windows.registerView(LnbSettingsDialog::Name, [&windows](Dialog& dialog, QWidget* parent) -> DialogView* {
        return new LnbSettingsView(static_cast<LnbSettingsDialog&>(dialog), windows.runner(), parent);
    });
}
