/*
 * Reads HW.cfg, the table of recommended output levels. parse splits the bytes into lines and
 * fields. It checks only the first line's second field as a 32-bit number and discards it. Each
 * further non-blank line fills the trailing empty row, and a new empty row is appended.
 * ReadHardwareDefaults checks that the file exists, reads it and parses it. Any failure shows a
 * critical box and throws ProgramEnd; on success the rows replace Session::HardwareDefaults.
 */
#include "app/HardwareConfig.h"

#include "core/FieldReader.h"
#include "core/FileSystem.h"
#include "core/Reports.h"
#include "core/Session.h"

#include <QFile>
#include <limits>

namespace hwcfg
{

namespace
{

// The source named in every error and in the box.
const QString kSource = QStringLiteral("GetHWSettings");
const QString kNotFound = QStringLiteral("Config-File not found.\r\nProgramm will be terminated.");

// Overflow keeps its own number; any other code is reported as a type mismatch. Line numbers count
// from 1.
AppError badLine(int lineNumber, int error = fields::TypeMismatch)
{
    if (error == fields::Overflow)
        return AppError{error, kSource, QStringLiteral("Overflow in line %1").arg(lineNumber)};
    return AppError{fields::TypeMismatch, kSource, QStringLiteral("Type mismatch in line %1").arg(lineNumber)};
}

// 0, or the error of field i: missing or no number (13), too large (6).
int readInt(const QStringList& f, int i, qint64 min, qint64 max, qint64* v)
{
    // A field missing from the line is a type mismatch; otherwise readInteger's code is returned,
    // 0 when v was set.
    return i < f.size() ? fields::readInteger(f.at(i), min, max, v) : fields::TypeMismatch;
}

} // namespace

AppError parse(const QByteArray& bytes, QList<HardwareDefaultRow>* rows)
{
    // rows always holds at least the trailing empty row, even when an error is returned. After an
    // error it also keeps the rows parsed before the bad line.
    rows->clear();
    rows->append(HardwareDefaultRow{});
    const QStringList lines = fields::splitLines(bytes);
    if (lines.isEmpty())
        return AppError{ErrNo::InputPastEnd, kSource, QStringLiteral("Input past end of file")};
    qint64 v = 0;
    const QStringList first = fields::splitFields(lines.first());
    // Only field 1 of the first line is checked; the value read into v is never used.
    if (const int error =
            readInt(first, 1, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), &v))
        return badLine(1, error);
    for (int ln = 1; ln < lines.size(); ++ln) {
        // Blank lines are skipped but still counted, so ln + 1 in an error matches the line in the
        // file.
        if (lines.at(ln).trimmed().isEmpty())
            continue;
        const QStringList f = fields::splitFields(lines.at(ln));
        // The reference is written before the next append, which is why it points at the empty row
        // added last.
        HardwareDefaultRow& row = rows->last();
        qint64 spare = 0, in = 0, out = 0, step = 0;
        // Fewer than five fields is a type mismatch; fields after the fifth are ignored.
        int error = f.size() < 5 ? fields::TypeMismatch : 0;
        if (!error)
            error = readInt(f, 1, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), &spare);
        // Each field is read only while no error has occurred, so the error reported is the first
        // bad field.
        if (!error)
            error = readInt(f, 2, -32768, 32767, &in);
        if (!error)
            error = readInt(f, 3, -32768, 32767, &out);
        if (!error)
            error = readInt(f, 4, -32768, 32767, &step);
        if (error)
            return badLine(ln + 1, error);
        // The label is taken as text, unchecked.
        row.label = f.at(0);
        // The ranges checked above make these narrowings keep each value.
        row.spare = static_cast<int32_t>(spare);
        row.inputAgc = static_cast<int16_t>(in);
        row.outputAgc = static_cast<int16_t>(out);
        row.amplifierStep = static_cast<int16_t>(step);
        rows->append(HardwareDefaultRow{});
    }
    return AppError{};
}

void ReadHardwareDefaults(Session& session)
{
    const QString path = session.appPath(QStringLiteral("HW.cfg"));
    // A missing file ends the program with code 1 after the not-found box.
    if (!fs::FileExists(path)) {
        reports::ShowCritical(session, kNotFound);
        throw ProgramEnd{1};
    }
    QByteArray bytes;
    QList<HardwareDefaultRow> rows;
    AppError err = fs::readUserFile(path, &bytes, kSource);
    if (!err)
        err = parse(bytes, &rows);
    if (err) {
        // A read error and a parse error show the same box, with the fixed number 2027 instead of
        // the error's own; the session's defaults stay as they were.
        reports::ShowCritical(session, QStringLiteral("Error Number: ") + QStringLiteral("2027") +
                                           QStringLiteral("\r\n") + QStringLiteral("Source:  ") + kSource +
                                           QStringLiteral("\r\n") + kNotFound);
        throw ProgramEnd{1};
    }
    session.HardwareDefaults = rows;
}

} // namespace hwcfg
