/*
 * Computes the Expert page's widget geometry in twips. apply reads each widget's current place
 * into a Places record, layOut moves them by fractions of the page's inner width sw and height sh,
 * and put writes back only the places that changed. The order matters: horizontal places first,
 * then vertical ones, then the picture's size, and last the overview box filling the room right of
 * the picture. When minimised only the picture is resized. The overview's width is measured from
 * its widest possible line so the picture can shrink to leave room for it.
 */
#include "expert/ui/ExpertLayout.h"

#include "core/DeviceTables.h"
#include "expert/ExpertPanel.h"
#include "expert/ui/ExpertView.h"
#include "platform/ui/FormBinder.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace expertlayout
{

namespace
{

int whole(double twips)
{
    // Rounds to the nearest twip, with halves going away from zero.
    return static_cast<int>(std::lround(twips));
}

// Field tops as fractions of the page's inner height.
constexpr std::array<double, FieldCount> FieldTops{0.13, 0.18, 0.23, 0.39, 0.585, 0.69, 0.815};

void layOutAcross(Places& p)
{
    const int a = whole(0.03 * p.sw);
    const int w = whole(0.3 * p.sw);
    p.picTPExp.left = whole(0.37 * p.sw);
    p.lblExpTPNo.left = a;
    p.ckExpTPen.left = whole(0.25 * p.sw);
    // The number label ends where the check box begins and is never given a negative width.
    p.lblExpTPNo.width = std::max(0, p.ckExpTPen.left - a);
    for (int k = 0; k < FieldCount; ++k) {
        p.fields[k].left = a;
        p.fields[k].width = w;
        p.labels[k].left = a;
        p.labels[k].width = w;
    }
    Place& lnb = p.fields[Lnb];
    p.cmdExpCfgLnb.width = whole(0.5 * w);
    // Half a field wide and starting at the LNB list's middle, the button ends at the list's right
    // edge. Example: w 3000 puts the button at a+1500 to a+3000.
    p.cmdExpCfgLnb.left = lnb.left + lnb.width / 2;
    // The label over the LNB list ends where the button beside it begins.
    p.labels[Lnb].width = p.cmdExpCfgLnb.left - a;
    p.labels[InFreq].width = whole(0.65 * w);
    p.optF[0].width = whole(0.18 * w);
    p.optF[1].width = p.optF[0].width;
    // The option buttons sit right of the input label, which is 0.65 w wide. Example: w 3000 gives
    // a label 1950 wide and buttons 540 wide at a+1950 and a+2490, ending 30 twips past the field.
    p.optF[0].left = a + whole(0.65 * lnb.width);
    p.optF[1].left = p.optF[0].right();
}

void layOutDown(Places& p)
{
    p.picTPExp.top = whole(0.02 * p.sh);
    p.picTPExp.height = whole(0.9 * p.sh);
    p.txtExpOvw.top = p.picTPExp.top;
    p.txtExpOvw.height = p.picTPExp.height;
    p.lblExpTPNo.top = whole(0.03 * p.sh);
    p.ckExpTPen.top = whole(0.035 * p.sh);

    // Each label sits directly on top of its field. Where the page is too low for a label between
    // two fields, the fields below move down so that no label covers the field above it.
    int lowest = 0;
    for (int k = 0; k < FieldCount; ++k) {
        Place& field = p.fields[k];
        Place& label = p.labels[k];
        field.top = whole(FieldTops[k] * p.sh);
        if (k > 0)
            field.top = std::max(field.top, lowest + LabelGap + label.height);
        label.top = field.top - label.height;
        lowest = field.bottom();
    }
    p.optF[0].top = p.labels[InFreq].top;
    p.optF[1].top = p.labels[InFreq].top;
    // Lifted by 1.1 label heights, the button lines up with the label row above the LNB list.
    p.cmdExpCfgLnb.top = p.fields[Lnb].top - whole(1.1 * p.labels[Lnb].height);

    // The navigation row sits slightly lower than the action buttons.
    const int navigationTop = whole(0.95 * p.sh);
    for (Place& place : p.navigation)
        place.top = navigationTop;
    const int buttonTop = whole(0.93 * p.sh);
    for (Place& place : p.buttons)
        place.top = buttonTop;
}

// The picture box takes the picture's proportions at the box's height. On a page too narrow for
// the overview beside it, the picture gives way, keeping its proportions: the overview's lines
// are not cut off at the right.
void sizePicture(Places& p)
{
    if (p.pictureWidth <= 0 || p.pictureHeight <= 0)
        return;
    // Example: a box 3600 high with a 400 by 300 picture becomes 4800 wide.
    p.picTPExp.width = whole(static_cast<double>(p.picTPExp.height) * p.pictureWidth / p.pictureHeight);
    if (p.overviewWidth <= 0)
        return;
    // room is what is left after the picture's left edge, two margins and the overview. A room of
    // 0 or below keeps the full picture, and fillBesidePicture then clamps the overview's width to
    // 0.
    const int room = p.sw - 2 * whole(0.01 * p.sw) - p.overviewWidth - p.picTPExp.left;
    // Example: a room of 3000 for a 4800-wide picture of 400 by 300 gives 3000 by 2250.
    if (room > 0 && room < p.picTPExp.width) {
        p.picTPExp.width = room;
        p.picTPExp.height = whole(static_cast<double>(room) * p.pictureHeight / p.pictureWidth);
    }
}

// The widest line the overview shows or can show (any input, band and DiSEqC command), in
// pixels of its font, with the box's frame, margins and vertical scroll bar.
int overviewPixels(const QPlainTextEdit* box)
{
    const QFontMetrics metrics = box->fontMetrics();
    int widest = 0;
    for (const QString& line : box->toPlainText().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Record heads for every band and command are measured with the last record number and input
    // 0, so the box does not have to widen when a record's head changes.
    for (int band = 0; band < device::BandCount; ++band) {
        for (int diseqc = 0; diseqc < device::DiseqcCount; ++diseqc)
            widest = std::max(widest, metrics.horizontalAdvance(
                                          expert::overviewRecordHead(device::ChannelCount, 0, band, diseqc)));
    }
    const int margins = 2 * static_cast<int>(std::ceil(box->document()->documentMargin()));
    return widest + margins + 2 * box->frameWidth() + box->verticalScrollBar()->sizeHint().width() + 2;
}

void fillBesidePicture(Places& p)
{
    const int margin = whole(0.01 * p.sw);
    p.txtExpOvw.left = p.picTPExp.right() + margin;
    p.txtExpOvw.width = std::max(0, p.sw - p.txtExpOvw.left - margin);
}

Place placeOf(const QWidget* widget)
{
    const QRect r = widget->geometry();
    return {twips::fromPixels(r.x()), twips::fromPixels(r.y()), twips::fromPixels(r.width()),
            twips::fromPixels(r.height())};
}

void put(QWidget* widget, const Place& place)
{
    const QRect r = twips::rect(place.left, place.top, place.width, place.height);
    // setGeometry is called only on a real change, so an unchanged layout makes no geometry calls.
    if (widget->geometry() != r)
        widget->setGeometry(r);
}

// Holds the widgets in the order of the field indices of Places, so fields[k] and labels[k] are a
// field and its own label.
struct Widgets {
    std::array<QWidget*, FieldCount> fields;
    std::array<QWidget*, FieldCount> labels;
    std::array<QWidget*, 5> navigation;
    std::array<QWidget*, 4> buttons;
};

Widgets widgetsOf(ExpertView& e)
{
    return Widgets{{e.cbxExpLnb, e.cbxExpPol, e.cbxExpDiseqc, e.txtExpInFreq, e.txtExpOutFreq, e.cbxExpOutAgc,
                    e.cbxExpOutPga},
                   {e.lblExpSelLnb, e.lblExpPol, e.lblExpDiseqc, e.lblExpInFreq, e.lblExpOutFreq,
                    e.lblExpOutAgc, e.lblExpOutPga},
                   {e.cmdExpRSFirst, e.cmdExpRsDwn, e.txtExpRS, e.cmdExpRsUp, e.cmdExpRsLast},
                   {e.cmdExpSave, e.cmdExpCreate, e.cmdExpConnect, e.cmdExpSend}};
}

} // namespace

void layOut(Places& p, bool minimised)
{
    if (!minimised) {
        layOutAcross(p);
        layOutDown(p);
    }
    sizePicture(p);
    if (!minimised)
        fillBesidePicture(p);
}

void apply(ExpertView& e, bool minimised)
{
    const Widgets w = widgetsOf(e);
    Places p;
    // contentsRect leaves out the view's frame, so every fraction is of the inner area.
    const QRect inner = e.contentsRect();
    p.sw = twips::fromPixels(inner.width());
    p.sh = twips::fromPixels(inner.height());
    p.lblExpTPNo = placeOf(e.lblExpTPNo);
    p.ckExpTPen = placeOf(e.ckExpTPen);
    p.cmdExpCfgLnb = placeOf(e.cmdExpCfgLnb);
    p.picTPExp = placeOf(e.picTPExp);
    p.txtExpOvw = placeOf(e.txtExpOvw);
    for (int k = 0; k < FieldCount; ++k) {
        p.fields[k] = placeOf(w.fields[k]);
        p.labels[k] = placeOf(w.labels[k]);
    }
    for (int k = 0; k < 2; ++k)
        p.optF[k] = placeOf(e.optF[k]);
    for (size_t k = 0; k < w.navigation.size(); ++k)
        p.navigation[k] = placeOf(w.navigation[k]);
    for (size_t k = 0; k < w.buttons.size(); ++k)
        p.buttons[k] = placeOf(w.buttons[k]);
    const QSize picture = FormBinder::pictureSize(e.picTPExp);
    if (!picture.isEmpty()) {
        p.pictureWidth = picture.width();
        p.pictureHeight = picture.height();
    }
    // One twip is added to the converted pixel width.
    p.overviewWidth = twips::fromPixels(overviewPixels(e.txtExpOvw)) + 1;

    layOut(p, minimised);

    // Every place is written back, including those layOut left alone when minimised; put skips
    // them when they are unchanged.
    put(e.lblExpTPNo, p.lblExpTPNo);
    put(e.ckExpTPen, p.ckExpTPen);
    put(e.cmdExpCfgLnb, p.cmdExpCfgLnb);
    put(e.picTPExp, p.picTPExp);
    put(e.txtExpOvw, p.txtExpOvw);
    for (int k = 0; k < FieldCount; ++k) {
        put(w.fields[k], p.fields[k]);
        put(w.labels[k], p.labels[k]);
    }
    for (int k = 0; k < 2; ++k)
        put(e.optF[k], p.optF[k]);
    for (size_t k = 0; k < w.navigation.size(); ++k)
        put(w.navigation[k], p.navigation[k]);
    for (size_t k = 0; k < w.buttons.size(); ++k)
        put(w.buttons[k], p.buttons[k]);
}

} // namespace expertlayout
