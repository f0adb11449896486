#pragma once

#include <array>

class ExpertView;

// The resize rules of the Expert page, as arithmetic on places in twips inside the page box
// (SW, SH: its inner width and height), and their application to the page's widgets.
namespace expertlayout
{

struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const Place&) const = default;
};

// The fields of the left column, top to bottom, each with its label above it.
enum Field { Lnb, Pol, Diseqc, InFreq, OutFreq, OutAgc, OutPga, FieldCount };

struct Places {
    int sw = 0;
    int sh = 0;
    Place lblExpTPNo, ckExpTPen, cmdExpCfgLnb, picTPExp, txtExpOvw;
    std::array<Place, FieldCount> fields{};
    std::array<Place, FieldCount> labels{};
    std::array<Place, 2> optF{};
    std::array<Place, 5> navigation{}; // |<, <, record number, >, >|
    std::array<Place, 4> buttons{};    // Save, Create, Connect, Send
    int pictureWidth = 0;              // the transponder picture's own size; 0 when there is none
    int pictureHeight = 0;
    // The width the overview box needs for its widest line, frame and scroll bar included; 0: any.
    int overviewWidth = 0;
};

// Space kept between a field and the label of the field below it.
constexpr int LabelGap = 30;

// The rules in their order; a minimised window only sizes the picture box.
void layOut(Places& places, bool minimised);

// Reads the page's widgets, runs the rules and puts the widgets at their new places.
void apply(ExpertView& page, bool minimised);

} // namespace expertlayout
