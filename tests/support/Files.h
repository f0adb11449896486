#pragma once

#include <QByteArray>
#include <QString>

// The whole content of a file; empty when it cannot be read.
QByteArray readAll(const QString& path);
// Replaces a file's content; false when it cannot be written.
bool writeAll(const QString& path, const QByteArray& bytes);
