#pragma once

#include "core/Records.h"

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

// The grid `flgTPMap` of the raster editor: row 0 and column 0 are fixed (headings and the labels
// TP1 to TP9); column 1 holds the frequencies, column 2 (present with the user-band capability)
// the user-band marks "X".
struct RasterGrid {
    static constexpr int Rows = 10;
    static constexpr int MaxCols = 3;
    static constexpr int FrequencyColumn = 1;
    static constexpr int MarkColumn = 2;
    // TP9 can never serve a user band: its mark cell is red.
    static constexpr int UnmarkableRow = 9;

    static constexpr std::uint32_t Yellow = 0x0080FFFF; // RGB(255, 255, 128)
    static constexpr std::uint32_t White = 0x00FFFFFF;
    static constexpr std::uint32_t Red = 0x000000FF; // RGB(255, 0, 0)

    int cols = MaxCols;
    std::array<std::array<QString, MaxCols>, Rows> text{};
    std::array<std::array<std::uint32_t, MaxCols>, Rows> colour{}; // 0x00BBGGRR
    // The current cell, and the cell where the selection ends.
    int row = 1;
    int col = 1;
    int rowSel = 1;
    int colSel = 1;

    bool hasMarks() const { return cols == MaxCols; }
    // The columns of a device with or without user bands, every cell white.
    void setUp(bool userBands);
    // The headings; `frequencyHeading` is the frequency column's, in the language shown.
    void writeHeadings(const QString& frequencyHeading);
    void clearTexts();

    void paint(int row, int col, std::uint32_t colour);
    // White again, except the mark cell of TP9.
    void paintWhite(int row, int col);

    // The nearest cell that is no heading.
    static int cellRow(int r);
    int cellCol(int c) const;

    // Sets or removes the mark of `row`; false for TP9, which keeps none.
    bool toggleMark(int row);
    // The Delete key: empties the cells of the selected rows in the selection's column.
    void clearSelection();
    // Fills the frequency column from `start` by `step`: rows 1 to n+1, the rows after them "0".
    void fill(long long start, long long step, int n);

    // Shows the positions of a raster file, frequencies in the unit shown; a file of fewer than
    // nine lines leaves the rows after its end unused.
    void showPositions(const QList<RasterChannel>& positions, bool ifShown);
    // The positions a raster file holds for the grid: the satellite frequencies and the marks.
    QList<RasterChannel> positions() const;
    // Whether the frequency `v` for `row` keeps the spacing from the other rows' frequencies.
    bool keepsSpacing(int v, int row, int mode) const;
};
