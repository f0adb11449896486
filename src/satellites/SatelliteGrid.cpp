/*
 * Keeps the editor's grid as plain text rows, with one height per row kept in step with the cells:
 * every method that adds, removes or moves a row changes both lists together. Transponders come in
 * through setRow and append and go out through transponders, which splits the program cell at CR
 * LF again. The current row is pulled back into range whenever rows go away.
 */
#include "satellites/SatelliteGrid.h"

#include "satellites/SatelliteListDocument.h"

#include <algorithm>

namespace
{

const QString CrLf = QStringLiteral("\r\n");

// The program names of a row: its program cell split at CR LF.
QStringList programsOf(const QString& cell)
{
    // Each name ends in CR LF, so the split leaves an empty piece after the last name; removing
    // empty texts drops it and any blank line: "A\r\nB\r\n" gives A and B.
    QStringList names = cell.split(CrLf);
    names.removeAll(QString());
    return names;
}

bool holdsFrequency(const QString& frequency)
{
    return !frequency.isEmpty() && frequency != CrLf;
}

} // namespace

void SatelliteGrid::setCurrent(const QString& text)
{
    if (isTransponderRow(row))
        cell(row, col) = text;
}

void SatelliteGrid::clear(const Row& headings, int transponderRows)
{
    cells.clear();
    rowHeights.clear();
    cells.append(headings);
    rowHeights.append(0);
    for (int r = 0; r < transponderRows; ++r) {
        cells.append(Row{});
        rowHeights.append(0);
    }
    // With no transponder row, the current cell stays on the headings in row 0.
    row = transponderRows > 0 ? 1 : 0;
    col = 0;
}

void SatelliteGrid::setRow(int r, const TransponderEntry& t)
{
    Row& line = cells[r];
    line = Row{t.frequency, t.polarisation, t.transmissionMode, t.symbolRate, t.fec, t.transponderNumber, {}};
    for (const QString& name : t.programs)
        line[ProgramColumn] += name + CrLf;
    // Each program name takes one line of ProgramLineHeight = 225 − 20 = 205 twips, so three names
    // give 615; no names keep the standard height 0.
    rowHeights[r] = t.programs.isEmpty() ? 0 : static_cast<int>(t.programs.size()) * ProgramLineHeight;
}

QList<TransponderEntry> SatelliteGrid::transponders() const
{
    QList<TransponderEntry> list;
    for (int r = 1; r < rows(); ++r) {
        const Row& c = cells.at(r);
        list.append(TransponderEntry{c[FrequencyColumn], c[PolarisationColumn], c[TransmissionModeColumn],
                                     c[SymbolRateColumn], c[FecColumn], c[TransponderNumberColumn],
                                     programsOf(c[ProgramColumn])});
    }
    return list;
}

void SatelliteGrid::append(const QList<TransponderEntry>& list)
{
    int last = 0; // the last row that holds a frequency
    for (int r = 1; r < rows(); ++r) {
        if (holdsFrequency(cell(r, FrequencyColumn)))
            last = r;
    }
    // Rows without any text below it give their places to the new rows.
    for (int r = rows() - 1; r > last; --r) {
        const Row& c = cells.at(r);
        // Only rows whose seven cells are all empty go. A row below the last frequency that still
        // holds other text stays, and the new rows go in above it.
        if (std::all_of(c.begin(), c.end(), [](const QString& text) { return text.isEmpty(); })) {
            cells.removeAt(r);
            rowHeights.removeAt(r);
        }
    }
    for (int i = 0; i < list.size(); ++i) {
        cells.insert(last + 1 + i, Row{});
        rowHeights.insert(last + 1 + i, 0);
        setRow(last + 1 + i, list.at(i));
    }
    // The current row may now lie past the end or, if the grid had no transponder row, on the
    // headings; either way it is moved to a transponder row when one exists.
    if (row >= rows())
        row = rows() - 1;
    if (row < 1 && rows() > 1)
        row = 1;
}

void SatelliteGrid::addRow()
{
    cells.append(Row{});
    rowHeights.append(0);
    if (row < 1)
        row = 1;
}

void SatelliteGrid::removeCurrentRow()
{
    // The rows below the current one move up, so the last row becomes spare and is dropped; when
    // the current row is the last one, it is dropped directly.
    if (row >= 1 && row < rows() - 1) {
        for (int r = row; r < rows() - 1; ++r) {
            cells[r] = cells[r + 1];
            rowHeights[r] = rowHeights[r + 1];
        }
    }
    if (rows() > 1) {
        cells.removeLast();
        rowHeights.removeLast();
    }
    // With only the headings left, min(row, 0) puts the current cell on row 0.
    row = std::min(row, rows() - 1);
}

void SatelliteGrid::sortByFrequency()
{
    struct Line {
        Row cells;
        int height;
    };
    QList<Line> lines;
    for (int r = 1; r < rows(); ++r)
        lines.append(Line{cells.at(r), rowHeights.at(r)});
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        // Texts are compared, not numbers: "11778" sorts before "12".
        return a.cells[FrequencyColumn].toUpper() < b.cells[FrequencyColumn].toUpper();
    });
    for (int r = 1; r < rows(); ++r) {
        cells[r] = lines.at(r - 1).cells;
        rowHeights[r] = lines.at(r - 1).height;
    }
}

std::pair<int, msg::Number> SatelliteGrid::firstFrequencyFault() const
{
    for (int r = 1; r < rows(); ++r) {
        const QString frequency = cell(r, FrequencyColumn);
        if (!holdsFrequency(frequency))
            continue;
        if (const msg::Number fault = SatelliteListDocument::frequencyFault(frequency))
            return {r, fault};
    }
    return {0, msg::Number{}};
}

QString SatelliteGrid::cellText(int c, const QString& typed)
{
    if (c == ProgramColumn)
        return typed;
    QString text = typed;
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

int SatelliteGrid::linesOf(const QString& text)
{
    // Counts the CR LF pairs plus one, so "A\r\nB\r\n" gives 3.
    return static_cast<int>(text.count(CrLf)) + 1;
}
