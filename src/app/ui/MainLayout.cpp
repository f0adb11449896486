/*
 * Lays out the main window's controls. apply reads the widgets' geometry into a Places record in
 * twips, runs the rules on that record alone, and writes back only places that changed. In a
 * normal window the rules first raise the size to the minimum. They then spread the tab strip,
 * pages, input columns, assignment row and mode block across the width as fractions of it, and
 * stretch the pages and channel list down the height. When a minimum grew the window, apply
 * resizes it, and m_applying turns away the nested call this raises. The Expert page and the mode
 * picture are drawn last.
 */
#include "app/ui/MainLayout.h"

#include "core/Session.h"
#include "expert/ExpertPanel.h"
#include "expert/ui/ExpertLayout.h"
#include "expert/ui/ExpertView.h"
#include "plan/WorkingModes.h"
#include "plan/ui/StandardView.h"
#include "platform/ui/FormBinder.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

namespace
{

// Space between the settings frame and the channel list below it.
constexpr int ListGap = 250;
// Space between the mode picture and its scroll bar.
constexpr int ScrollGap = 100;
// The mode picture is this much narrower than the mode list less the scroll bar.
constexpr int PictureShortfall = 50;

int whole(double twips)
{
    // Rounds half away from zero: 0.5 twips becomes 1, 98.49 becomes 98.
    return static_cast<int>(std::lround(twips));
}

MainLayout::Place placeOf(const QWidget* widget)
{
    // Pixel geometry converted to twips, the unit the rules work in.
    const QRect r = widget->geometry();
    return {twips::fromPixels(r.x()), twips::fromPixels(r.y()), twips::fromPixels(r.width()),
            twips::fromPixels(r.height())};
}

void put(QWidget* widget, const MainLayout::Place& place)
{
    // Setting only a changed geometry avoids moving or resizing a widget that is already in place.
    const QRect r = twips::rect(place.left, place.top, place.width, place.height);
    if (widget->geometry() != r)
        widget->setGeometry(r);
}

// A box's width less the width inside its frame.
int borderOf(const QWidget* widget)
{
    // The width the frame takes up, in twips.
    return twips::fromPixels(widget->width() - widget->contentsRect().width());
}

// Scope flag that ends a pass even when a step throws.
class Running
{
public:
    explicit Running(bool& flag) : m_flag(flag) { m_flag = true; }
    ~Running() { m_flag = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    bool& m_flag;
};

} // namespace

// ---- the rules --------------------------------------------------------------------------------------

void MainLayout::layOut(Places& p, WindowState state)
{
    // A minimised window keeps its places; only the mode picture is sized. Only a normal window is
    // pushed up to the minimum size, width before the across pass and height before the down pass,
    // so each pass sees the snapped inner size.
    if (state != WindowState::Minimised) {
        if (state == WindowState::Normal)
            snapWidth(p);
        layOutAcross(p);
        if (state == WindowState::Normal)
            snapHeight(p);
        layOutDown(p);
    }
    sizeModePicture(p);
}

bool MainLayout::snapWidth(Places& p)
{
    if (p.outerWidth >= MinimumOuterWidth)
        return false;
    // The inner width grows by the shortfall: an outer width 500 twips under the minimum adds 500
    // to both.
    p.innerWidth += MinimumOuterWidth - p.outerWidth;
    p.outerWidth = MinimumOuterWidth;
    return true;
}

bool MainLayout::snapHeight(Places& p)
{
    if (p.outerHeight >= MinimumOuterHeight)
        return false;
    p.innerHeight += MinimumOuterHeight - p.outerHeight;
    p.outerHeight = MinimumOuterHeight;
    return true;
}

int MainLayout::standardInnerWidth(const Places& p)
{
    return p.picStd.width - p.pageBorder;
}

int MainLayout::columnSpread(const Places& p)
{
    return p.Rtb.width - p.cbxSat[0].width;
}

void MainLayout::layOutAcross(Places& p)
{
    const int sw = p.innerWidth;
    // With an inner width of 10000 the tab strip is 9800 wide at 100, and each page is 9604 wide
    // at 196.
    p.tbMode.width = whole(0.98 * sw);
    p.tbMode.left = whole(0.01 * sw);
    for (Place* page : {&p.picStd, &p.picExp}) {
        page->left = whole(0.02 * p.tbMode.width);
        page->width = whole(0.98 * p.tbMode.width);
    }

    // The Standard page.
    const int page = standardInnerWidth(p);
    for (Place* wide : {&p.frSettings, &p.Rtb}) {
        wide->left = whole(0.03 * page);
        wide->width = whole(0.94 * page);
    }

    // The input columns spread over the width of the channel list.
    const int g = columnSpread(p);
    for (int i = 0; i < device::InputCount; ++i) {
        // Column i starts at 3% of the page plus i fifths of the spread: page 9000, spread 5000
        // gives columns at 270, 1270, 2270 and 3270. A column's boxes and labels share that left
        // edge.
        const int left = whole(0.03 * page + i * g / 5.0);
        for (Place* column :
             {&p.cbxSat[i], &p.cbxSatBd[i], &p.cbxDiseqc[i], &p.lblSAT[i], &p.lblSatBd[i], &p.lblDiseqc[i]})
            column->left = left;
    }

    // The assignment row, centred in its frame.
    const int row = p.cbxUCh.width + p.cbxLnbSel.width + p.txtInFreq.width + p.cmdAdd.width +
                    p.cmdRemove.width + p.cmdCreate.width + 5 * RowGap;
    // Centred in the frame's own width: a frame 9000 wide and a row 6000 wide put the row's first
    // box at 1500. The row runs LNB box, frequency text, channel box, then the three buttons, each
    // RowGap apart.
    p.cbxLnbSel.left = whole(p.frSettings.width / 2.0 - row / 2.0);
    p.lblLnbSel.left = p.cbxLnbSel.left;
    p.txtInFreq.left = p.cbxLnbSel.right() + RowGap;
    p.cbxInFreq.left = p.txtInFreq.left;
    // The frequency label is centred over the frequency text box.
    p.lblInFreq.left = whole(p.txtInFreq.left + p.txtInFreq.width / 2.0 - p.lblInFreq.width / 2.0);
    p.cbxUCh.left = p.txtInFreq.right() + RowGap;
    p.lblUTp.left = p.cbxUCh.left;
    p.cmdAdd.left = p.cbxUCh.right() + RowGap;
    p.cmdRemove.left = p.cmdAdd.right() + RowGap;
    p.cmdCreate.left = p.cmdRemove.right() + RowGap;

    // The working-mode block, one fifth of the spread right of the last input column.
    const int modeLeft = whole(p.cbxDiseqc[3].left + 0.02 * page + g / 5.0);
    p.lblCfg.left = modeLeft;
    p.cbxCfg.left = modeLeft;
    p.picCfg.left = modeLeft;
    p.picCfg.width = p.cbxCfg.width - p.vscrCfg.width - PictureShortfall;
    // The scroll bar starts ScrollGap past the picture's inner right edge, its border left out.
    p.vscrCfg.left = p.picCfg.left + (p.picCfg.width - p.pictureBorder) + ScrollGap;
}

void MainLayout::layOutDown(Places& p)
{
    const int sh = p.innerHeight;
    p.tbMode.height = whole(0.97 * sh);
    p.tbMode.top = whole(0.02 * sh);
    for (Place* page : {&p.picStd, &p.picExp}) {
        page->top = whole(0.065 * p.tbMode.height);
        page->height = whole(0.94 * p.tbMode.height);
    }

    // The channel list fills the page below the settings frame.
    const int page = p.picStd.height - p.pageBorder;
    p.Rtb.top = p.frSettings.bottom() + ListGap;
    // With a page 8000 high and a border of 100, 97% of 7900 is 7663; a frame ending at 3000 puts
    // the list at 3250 with height 4413. A frame below that line gives height 0, never a negative
    // height.
    p.Rtb.height = std::max(0, whole(0.97 * page) - p.Rtb.top);
}

void MainLayout::sizeModePicture(Places& p)
{
    // Runs in every window state, minimised too; the height reaches from the mode list's top down
    // to the first DiSEqC box.
    p.picCfg.width = p.cbxCfg.width - p.vscrCfg.width - PictureShortfall;
    p.picCfg.height = p.cbxDiseqc[0].top - p.cbxCfg.top;
}

// ---- on the widgets ---------------------------------------------------------------------------------

MainLayout::MainLayout(QMainWindow& window, QTabWidget& tbMode, StandardView& standard, ExpertView* expert,
                       Session& session)
    : m_window(window), m_tbMode(tbMode), m_standard(standard), m_expert(expert), m_session(session)
{
}

MainLayout::WindowState MainLayout::windowState() const
{
    if (m_window.isMinimized())
        return WindowState::Minimised;
    if (m_window.isMaximized() || m_window.isFullScreen())
        return WindowState::Maximised;
    return WindowState::Normal;
}

void MainLayout::apply()
{
    // Setting the window back to its minimum size raises a resize while the rules run; the running
    // pass already lays out for that size.
    if (m_applying)
        return;
    // The flag is cleared even when a step throws, so later resizes are laid out again.
    const Running running(m_applying);

    // The AGC input is hidden on each pass, in the model and, when there is one, in the Expert
    // view.
    hideInputAgc();
    const WindowState state = windowState();
    Places places = read();
    const int outerWidth = places.outerWidth;
    const int outerHeight = places.outerHeight;
    layOut(places, state);
    // The rules changed the outer size only when they snapped to a minimum. The resize adds the
    // difference between the wanted outer size and the current frame to the window's size, so the
    // frame ends at the wanted size.
    if (places.outerWidth != outerWidth || places.outerHeight != outerHeight) {
        const QRect frame = m_window.frameGeometry();
        m_window.resize(m_window.width() + twips::toPixels(places.outerWidth) - frame.width(),
                        m_window.height() + twips::toPixels(places.outerHeight) - frame.height());
    }
    write(places);
    layOutExpertPage(state);
    showModePicture();
}

MainLayout::Places MainLayout::read() const
{
    const StandardView& s = m_standard;
    Places p;
    const QRect frame = m_window.frameGeometry();
    p.outerWidth = twips::fromPixels(frame.width());
    p.outerHeight = twips::fromPixels(frame.height());
    const QWidget* client = m_window.centralWidget();
    // Without a central widget the window's own size stands in for the inner size.
    p.innerWidth = twips::fromPixels(client ? client->width() : m_window.width());
    p.innerHeight = twips::fromPixels(client ? client->height() : m_window.height());

    p.tbMode = placeOf(&m_tbMode);
    p.picStd = placeOf(&m_standard);
    // Without an Expert view its page takes the Standard page's place, so the rules have a value
    // to work on.
    p.picExp = m_expert ? placeOf(m_expert) : p.picStd;
    p.pageBorder = borderOf(&m_standard);

    for (int i = 0; i < device::InputCount; ++i) {
        p.cbxSat[i] = placeOf(s.cbxSat[i]);
        p.cbxSatBd[i] = placeOf(s.cbxSatBd[i]);
        p.cbxDiseqc[i] = placeOf(s.cbxDiseqc[i]);
        p.lblSAT[i] = placeOf(s.lblSAT[i]);
        p.lblSatBd[i] = placeOf(s.lblSatBd[i]);
        p.lblDiseqc[i] = placeOf(s.lblDiseqc[i]);
    }
    p.frSettings = placeOf(s.frSettings);
    p.cbxLnbSel = placeOf(s.cbxLnbSel);
    p.txtInFreq = placeOf(s.txtInFreq);
    p.cbxInFreq = placeOf(s.cbxInFreq);
    p.cbxUCh = placeOf(s.cbxUCh);
    p.cmdAdd = placeOf(s.cmdAdd);
    p.cmdRemove = placeOf(s.cmdRemove);
    p.cmdCreate = placeOf(s.cmdCreate);
    p.lblLnbSel = placeOf(s.lblLnbSel);
    p.lblInFreq = placeOf(s.lblInFreq);
    p.lblUTp = placeOf(s.lblUTp);
    p.lblCfg = placeOf(s.lblCfg);
    p.cbxCfg = placeOf(s.cbxCfg);
    p.picCfg = placeOf(s.picCfg);
    p.pictureBorder = borderOf(s.picCfg);
    p.vscrCfg = placeOf(s.vscrCfg);
    p.Rtb = placeOf(s.Rtb);
    return p;
}

void MainLayout::write(const Places& p)
{
    StandardView& s = m_standard;
    put(&m_tbMode, p.tbMode);
    put(&m_standard, p.picStd);
    // The Expert page is placed only when its view exists.
    if (m_expert)
        put(m_expert, p.picExp);
    for (int i = 0; i < device::InputCount; ++i) {
        put(s.cbxSat[i], p.cbxSat[i]);
        put(s.cbxSatBd[i], p.cbxSatBd[i]);
        put(s.cbxDiseqc[i], p.cbxDiseqc[i]);
        put(s.lblSAT[i], p.lblSAT[i]);
        put(s.lblSatBd[i], p.lblSatBd[i]);
        put(s.lblDiseqc[i], p.lblDiseqc[i]);
    }
    put(s.frSettings, p.frSettings);
    put(s.cbxLnbSel, p.cbxLnbSel);
    put(s.txtInFreq, p.txtInFreq);
    put(s.cbxInFreq, p.cbxInFreq);
    put(s.cbxUCh, p.cbxUCh);
    put(s.cmdAdd, p.cmdAdd);
    put(s.cmdRemove, p.cmdRemove);
    put(s.cmdCreate, p.cmdCreate);
    put(s.lblLnbSel, p.lblLnbSel);
    put(s.lblInFreq, p.lblInFreq);
    put(s.lblUTp, p.lblUTp);
    put(s.lblCfg, p.lblCfg);
    put(s.cbxCfg, p.cbxCfg);
    put(s.picCfg, p.picCfg);
    put(s.vscrCfg, p.vscrCfg);
    put(s.Rtb, p.Rtb);
}

void MainLayout::hideInputAgc()
{
    ListControl& agc = m_session.form.cbxExpInAgc;
    agc.enabled = false;
    agc.visible = false;
    // The model's AGC box is hidden even when there is no Expert view.
    if (!m_expert)
        return;
    m_expert->lblExpInAgc->hide();
    m_expert->cbxExpInAgc->setEnabled(false);
    m_expert->cbxExpInAgc->hide();
}

void MainLayout::layOutExpertPage(WindowState state)
{
    expert::DrawExpertPicture(m_session);
    if (!m_expert)
        return;
    FormBinder::showPicture(m_expert->picTPExp, m_session.form.picTPExp);
    // The Expert page is laid out after the Standard page's places are written; a minimised state
    // is passed on.
    expertlayout::apply(*m_expert, state == WindowState::Minimised);
}

void MainLayout::showModePicture()
{
    const QString picture = device::workingModePicture(m_session.form.cbxCfg.index);
    // A mode without a picture name leaves the model's picture as it is, and that picture is still
    // shown.
    if (!picture.isEmpty())
        modes::ShowModePicture(m_session, picture);
    FormBinder::showPicture(m_standard.picCfg, m_session.form.picCfg);
}
