#pragma once

#include "core/AppError.h"
#include "core/Records.h"

#include <QByteArray>
#include <QList>

class Session;

// HW.cfg: the recommended levels of the output channels.
namespace hwcfg
{

// Parses the file's bytes: the first line (text, 32-bit number) is read and not used; every further
// line gives one row; the table ends with one more all-zero row. Returns the error when a line has a
// missing or non-numeric field (13, "Type mismatch in line N") or a number its field cannot take
// (6, "Overflow in line N").
AppError parse(const QByteArray& bytes, QList<HardwareDefaultRow>* rows);

// Reads <App>/HW.cfg into Session::HardwareDefaults. A missing or unreadable file shows its critical
// box and ends the program (throws ProgramEnd).
void ReadHardwareDefaults(Session& session);

} // namespace hwcfg
