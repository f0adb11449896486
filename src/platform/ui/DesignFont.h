#pragma once

#include <QFont>
#include <QString>

// The installed family that shows `family`: the family itself, or for "Courier New" its metric
// twin "Liberation Mono"; empty when neither is installed.
QString installedFamily(const QString& family);

// A font as the design names it; when the family is not installed, the platform's own font in
// the designed size and weight.
QFont designFont(const QString& family, double pointSize, bool bold = false);
