#pragma once

#include <QFont>
#include <QString>

// A font as the design names it; when the family is not installed, the platform's own font in
// the designed size and weight.
QFont designFont(const QString& family, double pointSize, bool bold = false);
