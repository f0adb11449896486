#pragma once

#include "core/DeviceTables.h"

#include <array>

class ExpertView;
class QMainWindow;
class QTabWidget;
class Session;
class StandardView;

// The resize rules of the main window. The rules themselves are plain arithmetic on places in
// twips (layOut() and its steps), so they can be checked at any window size; apply() reads the
// widgets' places, runs the rules and puts the widgets where they say.
//
// SW and SH below are the inner width and height of the container named: the window's client
// area below the menu bar, or a page box inside its border line.
class MainLayout
{
public:
    // The smallest outer size of the window; a smaller window is set back to it.
    static constexpr int MinimumOuterWidth = 11400;
    static constexpr int MinimumOuterHeight = 9000;
    // Space between the controls of the assignment row.
    static constexpr int RowGap = 500;

    // Place of a control inside its container, in twips.
    struct Place {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        int right() const { return left + width; }
        int bottom() const { return top + height; }
        bool operator==(const Place&) const = default;
    };

    enum class WindowState { Normal, Maximised, Minimised };

    // Everything the rules read or move, in twips.
    struct Places {
        int outerWidth = 0; // the window with its frame, caption and menu bar
        int outerHeight = 0;
        int innerWidth = 0; // the client area holding the tab strip and the pages
        int innerHeight = 0;

        Place tbMode, picStd, picExp;
        int pageBorder = 0; // page box width less its inner width (its border line on both sides)

        std::array<Place, device::InputCount> cbxSat{}, cbxSatBd{}, cbxDiseqc{};
        std::array<Place, device::InputCount> lblSAT{}, lblSatBd{}, lblDiseqc{};

        Place frSettings; // the assignment row lies inside it
        Place cbxLnbSel, txtInFreq, cbxInFreq, cbxUCh, cmdAdd, cmdRemove, cmdCreate;
        Place lblLnbSel, lblInFreq, lblUTp;

        Place lblCfg, cbxCfg, picCfg, vscrCfg;
        int pictureBorder = 0; // picCfg's width less its inner width

        Place Rtb;
    };

    // The rules in their order. A minimised window only sizes the mode picture; a maximised one is
    // never set back to the minimum size.
    static void layOut(Places& places, WindowState state);

    // The steps of layOut(). The snaps return whether they changed the window's size; they move the
    // inner size along with the outer one.
    static bool snapWidth(Places& places);
    static bool snapHeight(Places& places);
    static void layOutAcross(Places& places); // tab strip, page boxes, Standard page across
    static void layOutDown(Places& places);   // tab strip, page boxes, channel list down
    // Box of the mode picture: as wide as the mode list less the scroll bar and 50, reaching from the
    // top of the mode list to the top of the first DiSEqC list.
    static void sizeModePicture(Places& places);

    // Distance between the input columns' lefts, in fifths: width of Rtb less width of cbxSat(0).
    static int columnSpread(const Places& places);
    // Inner width of the Standard page box.
    static int standardInnerWidth(const Places& places);

    // The Expert page is built when it is first shown: until then its rules are left out.
    MainLayout(QMainWindow& window, QTabWidget& tbMode, StandardView& standard, ExpertView* expert,
               Session& session);
    void setExpertView(ExpertView* expert) { m_expert = expert; }

    // Runs the rules on the window as it is now (every size change, minimising and restoring).
    void apply();

    // The widgets' places, in twips.
    Places read() const;
    // Puts the widgets at `places` (the window's own size is left alone).
    void write(const Places& places);

private:
    WindowState windowState() const;
    // The Expert page never shows the input AGC.
    void hideInputAgc();
    // The Expert page's own rules: its field column and rows, the transponder picture and the
    // overview box beside it.
    void layOutExpertPage(WindowState state);
    // The picture of the selected working mode, stretched into its box.
    void showModePicture();

    QMainWindow& m_window;
    QTabWidget& m_tbMode;
    StandardView& m_standard;
    ExpertView* m_expert;
    Session& m_session;
    bool m_applying = false;
};
