#pragma once

class QtWindows;

// Registers the widget windows of the Expert room's dialogs (the LNB input settings dialog).
void registerExpertViews(QtWindows& windows);
