#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

// The kind of a satellite list line, decided by its first character.
enum class SatelliteLineKind { Empty, Comment, Program, Transponder };

namespace satellites
{

// How a reader of a satellite list file takes its lines apart. Every form splits the decoded text
// into lines at LF (a final LF starts no line), decides a line's kind by its first character ("#"
// comment, TAB program line, nothing empty, anything else a transponder line) and splits the line
// at every TAB into fields. The forms differ only here:
struct LineForm {
    bool keepsCr;    // the CR before the LF stays in the line: the last field carries it, and a line
                     // of a CR alone is a transponder line; otherwise one CR at the line end is dropped
    int programTabs; // a program line keeps its first programTabs TABs, later ones are dropped
                     // ("\t\t\tName\twith" reads "\t\t\tNamewith"); -1 keeps them all
    bool digitKey;   // the frequency of a transponder line is the digits "0" to "9" among its first
                     // six characters ("11,778\tH" gives 11778); otherwise it is field 0 without its
                     // "," and "." (a field of nothing or a line end alone gives "0")
};

// The band split that offers the input frequencies of a band.
inline constexpr LineForm BandSplitLines{true, -1, false};
// The satellite editor's document.
inline constexpr LineForm EditorLines{false, -1, false};
// The channel list's look-up of a transponder with its programs.
inline constexpr LineForm LookupLines{true, 3, true};

// Reads the lines of a satellite list file one after the other, in one form. The decoded text
// (cp1252::decode) must outlive the reader; the line's text and fields are views into it.
class SatelliteListLines
{
public:
    SatelliteListLines(QStringView text, const LineForm& form);
    SatelliteListLines(const SatelliteListLines&) = delete; // the line may view a text of its own
    SatelliteListLines& operator=(const SatelliteListLines&) = delete;

    // Moves on to the next line; false after the last one.
    bool next();

    int number() const { return m_number; } // of the current line, counted from 1
    SatelliteLineKind kind() const { return m_kind; }
    // The line without its LF, its CR and program TABs as the form keeps them.
    QStringView text() const { return m_line; }
    qsizetype fieldCount() const;
    // Field k of the line (from 0); nothing beyond the last.
    QStringView field(qsizetype k) const;
    bool hasField(qsizetype k) const;
    // The frequency of a transponder line as the form reads it.
    QString frequency() const;

    static SatelliteLineKind kindOf(QStringView line);
    // Field 0 of a transponder line as a frequency text: "," and "." removed; a field of nothing
    // or of a line end alone gives "0".
    static QString frequencyOfField(QStringView field);
    // The digits "0" to "9" among the first six characters of a line.
    static QString digitKeyOf(QStringView line);
    // The line with its first `tabs` TABs; every later TAB is dropped.
    static QString withTabsKept(QStringView line, int tabs);

private:
    void splitUpTo(qsizetype k) const;

    QStringView m_text;
    LineForm m_form;
    qsizetype m_pos = 0;
    int m_number = 0;
    SatelliteLineKind m_kind = SatelliteLineKind::Empty;
    QStringView m_line;
    QString m_programLine; // a program line whose later TABs the form drops
    // The fields split so far, and where the rest of the line begins (-1: split to its end).
    mutable QVarLengthArray<QStringView, 8> m_fields;
    mutable qsizetype m_unsplit = -1;
};

} // namespace satellites
