/*
 * Keeps an INI document as its lines, decoded from and encoded to cp1252 with CRLF line ends, so
 * untouched lines are written back as they were read. Lookups find a section's span of lines, then
 * a key within it, with names compared case-insensitively. setValue edits, inserts or appends
 * lines in place. load, save, readString and writeString join this to files through the file
 * system helpers.
 */
#include "project/IniFile.h"

#include "core/Cp1252.h"
#include "core/FileSystem.h"

#include <QFile>
#include <QFileInfo>

namespace
{

const QString CrLf = QStringLiteral("\r\n");

// The helpers below look at the lines through views: a lookup scans the lines of the document
// and makes no copy of them.
bool isBlank(QStringView line)
{
    return line.trimmed().isEmpty();
}

// "[name]" (blanks allowed around it): the text between '[' and the last ']'.
bool sectionOf(QStringView line, QStringView* name)
{
    const QStringView t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return false;
    // The last ']' counts: "[a]b]" names "a]b".
    const qsizetype close = t.lastIndexOf(QLatin1Char(']'));
    if (close < 0)
        return false;
    *name = t.mid(1, close - 1).trimmed();
    return true;
}

// The key of "key=value"; a line without '=' is a key without a value.
QStringView keyNameOf(QStringView line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return (eq < 0 ? line : line.left(eq)).trimmed();
}

// "key=value"; a line without '=' is a key without a value.
void keyOf(const QString& line, QString* key, QString* value)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) {
        *key = line.trimmed();
        value->clear();
        return;
    }
    *key = line.left(eq).trimmed();
    *value = line.mid(eq + 1).trimmed();
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString cleanValue(QString value)
{
    // NUL, CR and LF are removed so that a value cannot break its line or start a new one.
    value.remove(QChar(0));
    value.remove(QLatin1Char('\r'));
    value.remove(QLatin1Char('\n'));
    return value;
}

} // namespace

IniFile IniFile::fromBytes(const QByteArray& bytes)
{
    IniFile ini;
    const QString text = cp1252::decode(bytes);
    if (text.isEmpty())
        return ini;
    ini.m_lines = text.split(QLatin1Char('\n'));
    // A trailing newline would leave an empty last element: "a\r\nb\r\n" splits into "a\r", "b\r"
    // and "", and ends as the lines "a" and "b".
    if (text.endsWith(QLatin1Char('\n')))
        ini.m_lines.removeLast();
    for (QString& line : ini.m_lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        line.remove(QChar(0));
    }
    return ini;
}

QByteArray IniFile::toBytes() const
{
    QString text;
    for (const QString& line : m_lines)
        text += line + CrLf;
    return cp1252::encode(text);
}

IniFile IniFile::load(const QString& path, const QString& source, AppError* error)
{
    if (error)
        *error = AppError{};
    // A missing file is an empty document with no error, so writeString can create it.
    if (!QFileInfo::exists(path))
        return IniFile{};
    QByteArray bytes;
    // A failed read reports its error and also returns an empty document.
    if (const AppError failed = fs::readUserFile(path, &bytes, source)) {
        if (error)
            *error = failed;
        return IniFile{};
    }
    return fromBytes(bytes);
}

AppError IniFile::write(QIODevice& device, const QString& source) const
{
    return fs::writeBytes(device, toBytes(), source);
}

AppError IniFile::save(const QString& path, const QString& source) const
{
    return fs::saveFile(
        path, [&](QIODevice& device) { return write(device, source); }, source);
}

IniFile::Span IniFile::findSection(const QString& section) const
{
    const QStringView wanted = QStringView(section).trimmed();
    Span span;
    QStringView name;
    // Lines before the section are skipped. After its header, the next section ends the span, and
    // each non-blank line moves lastEntry. Example: "[A]", "x=1", "", "[B]" gives header 0,
    // lastEntry 1, end 3. The first matching section wins.
    for (int i = 0; i < m_lines.size(); ++i) {
        const bool isSection = sectionOf(m_lines.at(i), &name);
        if (span.header < 0) {
            if (isSection && sameName(name, wanted)) {
                span.header = i;
                span.lastEntry = i;
            }
            continue;
        }
        if (isSection) {
            span.end = i;
            return span;
        }
        if (!isBlank(m_lines.at(i)))
            span.lastEntry = i;
    }
    if (span.header >= 0)
        span.end = static_cast<int>(m_lines.size());
    return span;
}

int IniFile::findKey(const Span& span, const QString& key) const
{
    if (span.header < 0)
        return -1;
    const QStringView wanted = QStringView(key).trimmed();
    // The first matching key in the span wins; a blank line is never a key.
    for (int i = span.header + 1; i < span.end; ++i) {
        if (isBlank(m_lines.at(i)))
            continue;
        if (sameName(keyNameOf(m_lines.at(i)), wanted))
            return i;
    }
    return -1;
}

QString IniFile::value(const QString& section, const QString& key) const
{
    const int line = findKey(findSection(section), key);
    if (line < 0)
        return QString();
    const QStringView text = m_lines.at(line);
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    // A key line without '=' reads as empty.
    if (eq < 0)
        return QString();
    return text.mid(eq + 1).trimmed().left(MaxValueLength).toString();
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    const QString k = key.trimmed();
    const QString v = cleanValue(value);
    const Span span = findSection(section);
    // No such section: it is appended, with the key as its only entry.
    if (span.header < 0) {
        if (!m_lines.isEmpty() && !isBlank(m_lines.last()))
            m_lines.append(QString()); // a blank line between sections
        m_lines.append(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
        m_lines.append(k + QLatin1Char('=') + v);
        return;
    }
    const int line = findKey(span, k);
    if (line >= 0) {
        QString name;
        QString old;
        // The key keeps its spelling from the file; only the value is replaced.
        keyOf(m_lines.at(line), &name, &old);
        m_lines[line] = name + QLatin1Char('=') + v;
        return;
    }
    // A new key goes after the section's last non-blank line: index 2 in the example above, before
    // the blank line ahead of "[B]".
    m_lines.insert(span.lastEntry + 1, k + QLatin1Char('=') + v);
}

QString IniFile::readString(const QString& path, const QString& section, const QString& key)
{
    // No error pointer is passed, so an unreadable file reads as an empty value.
    return load(path, QString()).value(section, key);
}

AppError IniFile::writeString(const QString& path, const QString& section, const QString& key,
                              const QString& value, const QString& source)
{
    AppError error;
    IniFile ini = load(path, source, &error);
    // A file that could not be read is not written over.
    if (error)
        return error;
    ini.setValue(section, key, value);
    return ini.save(path, source);
}
