#include "documents/RtfWriter.h"

#include "core/Cp1252.h"

#include <cmath>

namespace rtf
{

namespace
{

const QByteArray CrLf = QByteArrayLiteral("\r\n");

QByteArray hexByte(unsigned char b)
{
    static const char digits[] = "0123456789abcdef";
    QByteArray out("\\'");
    out.append(digits[b >> 4]);
    out.append(digits[b & 0x0F]);
    return out;
}

// The byte of `c` in Windows-1252, or nothing when the code page has no place for it.
bool windows1252Byte(QChar c, unsigned char* byte)
{
    const QByteArray encoded = cp1252::encode(QString(c));
    if (encoded.size() != 1 || (encoded.at(0) == '?' && c != QLatin1Char('?')))
        return false;
    *byte = static_cast<unsigned char>(encoded.at(0));
    return true;
}

} // namespace

QByteArray escaped(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out.append('\\');
            out.append(static_cast<char>(u));
        } else if (u == u'\t') {
            out.append("\\tab ");
        } else if (u >= 0x20 && u < 0x7F) {
            out.append(static_cast<char>(u));
        } else if (unsigned char b = 0; u >= 0x80 && windows1252Byte(c, &b)) {
            out.append(hexByte(b));
        } else if (u < 0x80) {
            out.append(hexByte(static_cast<unsigned char>(u))); // control characters and DEL
        } else {
            // The reader takes the Unicode value and skips the one fallback character after it.
            out.append("\\u" + QByteArray::number(static_cast<int16_t>(u)) + '?');
        }
    }
    return out;
}

QByteArray document(const QStringList& paragraphs, const QString& fontName, double pointSize,
                    const QList<int>& tabStopsTwips)
{
    const long halfPoints = std::lround(pointSize * 2.0);
    QByteArray out;
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1" + CrLf;
    out += "{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 " + escaped(fontName) + ";}}" + CrLf;
    // A blank ends each control word before the line end, so that no reader takes the line end
    // or the next line's first character for a part of it. The paragraph marks keep the tab stops
    // of the first paragraph for all that follow.
    out += "\\pard\\plain\\f0\\fs" + QByteArray::number(static_cast<qlonglong>(halfPoints));
    for (const int stop : tabStopsTwips)
        out += "\\tx" + QByteArray::number(stop);
    out += ' ' + CrLf;
    for (const QString& paragraph : paragraphs)
        out += escaped(paragraph) + "\\par " + CrLf;
    out += "}" + CrLf;
    return out;
}

} // namespace rtf
