#pragma once

#include <QStringList>

class Session;

// Everything a load may change, one line per part, so that a load that must leave the plan as it
// was can be compared as a whole (a difference names its line): the inputs' lists and records,
// the nine output channels, the store file's bytes, the raster and its menu, the working mode,
// the file information and the channel list.
QStringList planState(Session& session);
