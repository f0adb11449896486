#pragma once

class QtWindows;

// Registers the widget views of the dialogs that live in the program's shell (the About box).
void registerAppViews(QtWindows& windows);
