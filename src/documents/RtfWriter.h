#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A small Rich Text Format writer: plain paragraphs in one font, nothing a reader has to guess.
namespace rtf
{

// An RTF 1 document in Windows-1252 with one paragraph per entry of `paragraphs`, all in the font
// `fontName` at `pointSize` points (written in half points, a half rounded up). A character of
// Windows-1252 above 127 is written as \'xx, a character outside it as \uN? (N signed 16 bits,
// one per UTF-16 unit), a TAB as \tab; the RTF itself is 7-bit ASCII with CR LF line ends. Every
// paragraph has the tab stops `tabStopsTwips` (left-aligned, in twips from the left margin).
QByteArray document(const QStringList& paragraphs, const QString& fontName, double pointSize,
                    const QList<int>& tabStopsTwips = {});

// One paragraph's text in RTF, without the paragraph mark.
QByteArray escaped(const QString& text);

} // namespace rtf
