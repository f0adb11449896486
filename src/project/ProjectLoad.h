#pragma once

#include <QByteArray>

#include <functional>

class Session;

namespace project
{

// Selects item k of the Device menu as the user's click does (used only while that menu shows).
using DeviceSelection = std::function<void(int k)>;

// File > Load Project: asks before replacing a plan that is not empty, asks for a *.cfg file,
// checks its identity, version and device, and rebuilds the inputs, the raster, the working mode,
// the nine output channels and their store records from it.
// Every value the load needs is read and checked before anything is changed, and the plan is
// cleared only then: a cancelled dialog or a file that fails is refused with its error report and
// leaves the plan as it was. A store that fails while the file is taken puts the plan back too.
// An input that carries channels takes the DiSEqC command of its first channel.
// Uses only the session's seams, so it runs without a window as well.
// True when a file was loaded; false when the command was cancelled or failed (its report shown).
bool LoadProject(Session& session, const DeviceSelection& selectDevice = {});

// The same load for the bytes of a chosen project file: reads and checks them (asking about the
// levels of an older revision), rebuilds the plan from them, reports a failure and shows
// msg::SettingsLoaded on success. No question about the plan beforehand, no clearing and no file dialog.
// True when the bytes were loaded.
bool LoadProjectBytes(Session& session, const QByteArray& bytes, const DeviceSelection& selectDevice = {});

} // namespace project
