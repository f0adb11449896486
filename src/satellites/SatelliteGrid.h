#pragma once

#include "core/MessageNumbers.h"
#include "satellites/TransponderEntry.h"

#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <utility>

// The grid `flgSAT` of the satellite editor: row 0 holds the headings, rows 1 to the last are
// transponders, one column per field of a transponder line; the program cell holds the program
// names, CR LF after each.
struct SatelliteGrid {
    static constexpr int FrequencyColumn = 0;
    static constexpr int PolarisationColumn = 1;
    static constexpr int TransmissionModeColumn = 2;
    static constexpr int SymbolRateColumn = 3;
    static constexpr int FecColumn = 4;
    static constexpr int TransponderNumberColumn = 5;
    static constexpr int ProgramColumn = 6;
    static constexpr int ColumnCount = 7;
    // Base line height of the grid in twips; one line of program names takes 20 twips less.
    static constexpr int BaseLineHeight = 225;
    static constexpr int ProgramLineHeight = BaseLineHeight - 20;

    using Row = std::array<QString, ColumnCount>;

    QList<Row> cells;
    QList<int> rowHeights; // twips; 0 is the grid's standard height
    std::array<int, ColumnCount> colWidths{};
    int row = 1; // the current cell; row 0 when the grid has no transponder row
    int col = 0;

    int rows() const { return static_cast<int>(cells.size()); }
    QString& cell(int r, int c) { return cells[r][c]; }
    QString cell(int r, int c) const { return cells.at(r).at(c); }
    bool isTransponderRow(int r) const { return r >= 1 && r < rows(); }
    // Sets the current cell's text, when it is a transponder row's.
    void setCurrent(const QString& text);

    // The headings and `transponderRows` empty rows; the current cell in the first of them.
    void clear(const Row& headings, int transponderRows);
    // Row `row` shows the transponder, high enough for its program names.
    void setRow(int row, const TransponderEntry& t);
    // The transponder rows as the file would hold them.
    QList<TransponderEntry> transponders() const;
    // Places the transponders after the last row that holds a frequency, in place of the empty
    // rows below it.
    void append(const QList<TransponderEntry>& list);
    // A new empty row at the end.
    void addRow();
    // Takes the current row out: the rows below it move up.
    void removeCurrentRow();
    // The transponder rows in the order of their frequency texts (without regard to case); rows of
    // the same text keep their order.
    void sortByFrequency();
    // The first row whose frequency the program would refuse when reading the file again, with the
    // complaint's message number; {0, 0} when there is none.
    std::pair<int, msg::Number> firstFrequencyFault() const;

    // The text a typed value leaves in column `col`: a line break in the frequency or the
    // transponder number would split the transponder line, so only the program cell keeps them.
    static QString cellText(int col, const QString& typed);
    // Lines of a cell's text.
    static int linesOf(const QString& text);
};
