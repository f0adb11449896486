#pragma once

#include <functional>

class QApplication;

// The program's run: builds the session with the Qt implementations of its seams and the main
// form, loads the form (a program end while loading returns its status without showing the
// window), shows the main window and runs the event loop.
namespace programrun
{

int run(QApplication& app);
// For measuring the start: the same run, ending as soon as the first-show set-up is done;
// `atFirstShow` runs at that moment (after "shown" has been said on the standard output).
int runUntilFirstShown(QApplication& app, const std::function<void()>& atFirstShow = {});

} // namespace programrun
