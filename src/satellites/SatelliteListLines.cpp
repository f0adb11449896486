/*
 * Walks a decoded satellite list text line by line, handing out views into it. next finds each
 * line, trims it as its LineForm says and classifies it; the field accessors split the line at
 * TABs only as far as a caller asks. Fields are reset by the next call to next.
 */
#include "satellites/SatelliteListLines.h"

#include <limits>

namespace satellites
{

namespace
{

const QChar Tab = QLatin1Char('\t');
const QChar Cr = QLatin1Char('\r');
const QChar Lf = QLatin1Char('\n');

} // namespace

SatelliteListLines::SatelliteListLines(QStringView text, const LineForm& form) : m_text(text), m_form(form) {}

bool SatelliteListLines::next()
{
    // After the last LF the position reaches the end of the text, so a text that ends in LF starts
    // no empty last line.
    if (m_pos >= m_text.size())
        return false;
    qsizetype end = m_text.indexOf(Lf, m_pos);
    if (end < 0)
        end = m_text.size();
    m_line = m_text.mid(m_pos, end - m_pos);
    m_pos = end + 1;
    ++m_number;
    if (!m_form.keepsCr && m_line.endsWith(Cr))
        m_line.chop(1);
    m_kind = kindOf(m_line);
    if (m_kind == SatelliteLineKind::Program && m_form.programTabs >= 0 &&
        m_line.count(Tab) > m_form.programTabs) {
        // A view cannot drop characters, so the shortened line is kept in the reader's own string
        // and m_line views that string.
        m_programLine = withTabsKept(m_line, m_form.programTabs);
        m_line = m_programLine;
    }
    m_fields.clear();
    // Splitting starts again at position 0 of the new line; before the first next, the -1 gives no
    // fields.
    m_unsplit = 0;
    return true;
}

// A line is split as far as a reader looks into it: the band split reads two fields of a
// transponder line and none of a program line.
void SatelliteListLines::splitUpTo(qsizetype k) const
{
    // A plain walk: fields are short, and a search call per field costs more than it finds.
    for (qsizetype c = m_unsplit; m_unsplit >= 0 && m_fields.size() <= k; ++c) {
        // The end of the line closes the last field: "a\tb" gives "a" and "b", "a\t" gives "a" and
        // "", and an empty line gives one empty field.
        if (c == m_line.size()) {
            m_fields.append(m_line.sliced(m_unsplit));
            m_unsplit = -1;
        } else if (m_line[c] == Tab) {
            m_fields.append(m_line.sliced(m_unsplit, c - m_unsplit));
            m_unsplit = c + 1;
        }
    }
}

qsizetype SatelliteListLines::fieldCount() const
{
    splitUpTo(std::numeric_limits<qsizetype>::max() - 1);
    return m_fields.size();
}

QStringView SatelliteListLines::field(qsizetype k) const
{
    splitUpTo(k);
    return k < m_fields.size() ? m_fields[k] : QStringView();
}

bool SatelliteListLines::hasField(qsizetype k) const
{
    splitUpTo(k);
    return k < m_fields.size();
}

QString SatelliteListLines::frequency() const
{
    return m_form.digitKey ? digitKeyOf(m_line) : frequencyOfField(field(0));
}

SatelliteLineKind SatelliteListLines::kindOf(QStringView line)
{
    if (line.isEmpty())
        return SatelliteLineKind::Empty;
    if (line.front() == QLatin1Char('#'))
        return SatelliteLineKind::Comment;
    if (line.front() == Tab)
        return SatelliteLineKind::Program;
    return SatelliteLineKind::Transponder;
}

QString SatelliteListLines::frequencyOfField(QStringView field)
{
    const bool lineEndOnly = field.isEmpty() || field == QLatin1String("\r") ||
                             field == QLatin1String("\n") || field == QLatin1String("\r\n");
    // When the CR is kept, a line of "\r" alone gives field 0 "\r", which reads as "0".
    QString text = lineEndOnly ? QStringLiteral("0") : field.toString();
    text.remove(QLatin1Char(','));
    text.remove(QLatin1Char('.'));
    return text;
}

QString SatelliteListLines::digitKeyOf(QStringView line)
{
    QString key;
    // Separators count toward the six characters: "1234\tV" gives "1234".
    for (QChar c : line.left(6)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            key.append(c);
    }
    return key;
}

QString SatelliteListLines::withTabsKept(QStringView line, int tabs)
{
    QString kept;
    kept.reserve(line.size());
    int seen = 0;
    for (QChar c : line) {
        // seen grows only on a TAB, so with tabs = 3 the fourth and later TABs are dropped and
        // every other character stays.
        if (c == Tab && ++seen > tabs)
            continue;
        kept.append(c);
    }
    return kept;
}

} // namespace satellites
