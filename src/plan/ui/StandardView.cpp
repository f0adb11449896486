/*
 * Lays out the standard page. For each input it places a satellite, a band and a DiSEqC list with
 * labels, then the blue settings frame, the working-mode list with its picture and scroll bar, and
 * the read-only channel list box. Widgets are placed at design positions in twips and kept as
 * public members, so that bind can attach each one to its mirror in the session form and to its
 * handler in the standard or modes functions. applyCaptions fills the texts and tool tips from the
 * session's messages, with English fallbacks, and reads the widget sizes the constructor set. The
 * event filter selects the input frequency text on focus.
 */
#include "plan/ui/StandardView.h"

#include "core/MessageNumbers.h"
#include "platform/ui/Twips.h"

#include <algorithm>

#include "core/Session.h"
#include "plan/StandardPage.h"
#include "plan/WorkingModes.h"
#include "platform/ui/BgrColour.h"
#include "platform/ui/Captions.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/DesignPlace.h"
#include "platform/ui/FormBinder.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace
{

// Design places (twips) of the input columns.
constexpr int ColumnLeft = 240;
// Each input's column starts ColumnStep twips to the right of the previous one: input 2 starts at
// 240 + 1800 = 2040.
constexpr int ColumnStep = 1800;
constexpr int ListWidth = 1455;
// Only the first column's satellite list uses this width; the other columns use SatWidth.
constexpr int FirstColumnSatWidth = 1455;
constexpr int SatWidth = 1500;
constexpr int ListHeight = 315;
constexpr int LabelHeight = 315;
// Each label sits 360 twips above its list, for example 600 - 240 = 360, and the same holds for
// the band and DiSEqC rows.
constexpr int SatLabelTop = 240, SatTop = 600;
constexpr int BandLabelTop = 1200, BandTop = 1560;
constexpr int DiseqcLabelTop = 2160, DiseqcTop = 2520;
constexpr int FrameLabelTop = 360, FrameLabelHeight = 240;

// The labels of the page: 9.75-point "MS Sans Serif", transparent, in the given colour.
void styleLabel(QLabel* label, std::uint32_t colour)
{
    label->setFont(designFont(QStringLiteral("MS Sans Serif"), 9.75));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colourFromBgr(colour));
    label->setPalette(palette);
    // With no autofill, the page or frame background shows through behind the text.
    label->setAutoFillBackground(false);
}

// A caption too wide for its button breaks at its last blank, as the taller buttons are meant for.
void setWrappedText(QPushButton* button, const QString& text)
{
    QString shown = text;
    // Only the last blank is turned into a break, so a caption splits into two lines at most. No
    // blank, or a blank at index 0, leaves the text unchanged; 8 pixels are kept free inside the
    // button's width.
    const int blank = text.lastIndexOf(QLatin1Char(' '));
    if (blank > 0 && button->fontMetrics().horizontalAdvance(text) > button->width() - 8)
        shown[blank] = QLatin1Char('\n');
    button->setText(shown);
}

// Gives a list box not yet shown its font without the change event: a list box answers that event
// by building its drop-down list at once, which it otherwise builds when first opened.
void setListFont(QComboBox* list, const QFont& font)
{
    // The filter eats only FontChange, so the font is applied while the list never receives the
    // change event. The filter lives on the stack and is removed before it goes out of scope.
    struct Quiet : QObject {
        bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::FontChange; }
    } quiet;
    list->installEventFilter(&quiet);
    list->setFont(font);
    list->removeEventFilter(&quiet);
}

} // namespace

StandardView::StandardView(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("picStd"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // The page uses the platform palette; the settings frame sets its own colours below.
    setPalette(platformPalette());
    setAutoFillBackground(true);

    buildInputs();
    buildSettings();
    buildWorkingMode();

    // The channel list box is placed below the settings frame and spans its width.
    Rtb = placeAt<QPlainTextEdit>(this, QStringLiteral("Rtb"), 240, 4560, 10455, 2895);
    Rtb->setFont(designFont(QStringLiteral("Courier New"), 8.25));
    Rtb->setReadOnly(true);
    // The list is replaced, never edited: the user can only place the caret and select.
    Rtb->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void StandardView::buildInputs()
{
    for (int i = 0; i < device::InputCount; ++i) {
        const int left = ColumnLeft + ColumnStep * i;
        lblSAT[i] = placeAt<QLabel>(this, arrayName("lblSAT", i), left, SatLabelTop, ListWidth, LabelHeight);
        // Only the first column's satellite list takes FirstColumnSatWidth.
        cbxSat[i] = placeAt<QComboBox>(this, arrayName("cbxSat", i), left, SatTop,
                                       i == 0 ? FirstColumnSatWidth : SatWidth, ListHeight);
        lblSatBd[i] =
            placeAt<QLabel>(this, arrayName("lblSatBd", i), left, BandLabelTop, ListWidth, LabelHeight);
        cbxSatBd[i] =
            placeAt<QComboBox>(this, arrayName("cbxSatBd", i), left, BandTop, ListWidth, ListHeight);
        lblDiseqc[i] =
            placeAt<QLabel>(this, arrayName("lblDiseqc", i), left, DiseqcLabelTop, ListWidth, LabelHeight);
        cbxDiseqc[i] =
            placeAt<QComboBox>(this, arrayName("cbxDiseqc", i), left, DiseqcTop, ListWidth, ListHeight);
        // Only the DiSEqC label is centred.
        lblDiseqc[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        for (QLabel* label : {lblSAT[i], lblSatBd[i], lblDiseqc[i]})
            styleLabel(label, bgr::Black);
    }
}

void StandardView::buildSettings()
{
    frSettings = placeAt<QGroupBox>(this, QStringLiteral("frSettings"), 240, 3120, 10455, 1215);
    frSettings->setFont(designFont(QStringLiteral("MS Sans Serif"), 9.75));
    QPalette framePalette = frSettings->palette();
    framePalette.setColor(QPalette::Window, colourFromBgr(bgr::WindowBlue));
    framePalette.setColor(QPalette::WindowText, colourFromBgr(bgr::White));
    frSettings->setPalette(framePalette);
    frSettings->setAutoFillBackground(true);

    cbxLnbSel = placeAt<QComboBox>(frSettings, QStringLiteral("cbxLnbSel"), 720, 600, 1335, 315);
    txtInFreq = placeAt<QLineEdit>(frSettings, QStringLiteral("txtInFreq"), 2280, 600, 1455, 285);
    // txtInFreq and cbxInFreq take the same place, so the two overlap exactly.
    cbxInFreq = placeAt<QComboBox>(frSettings, QStringLiteral("cbxInFreq"), 2280, 600, 1455, 315);
    cbxUCh = placeAt<QComboBox>(frSettings, QStringLiteral("cbxUCh"), 4320, 600, 1815, 315);
    cmdAdd = placeAt<QPushButton>(frSettings, QStringLiteral("cmdAdd"), 6360, 570, 975, 375);
    cmdRemove = placeAt<QPushButton>(frSettings, QStringLiteral("cmdRemove"), 7560, 570, 975, 375);
    cmdCreate = placeAt<QPushButton>(frSettings, QStringLiteral("cmdCreate"), 9000, 420, 975, 615);
    // The lists and buttons keep the platform's look inside the blue frame.
    for (QWidget* child : frSettings->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->setPalette(platformPalette());
        // Lists get their font through setListFont, so their drop-down list is not built early.
        if (auto* list = qobject_cast<QComboBox*>(child))
            setListFont(list, QApplication::font());
        else
            child->setFont(QApplication::font());
    }
    lblLnbSel =
        placeAt<QLabel>(frSettings, QStringLiteral("lblLnbSel"), 720, FrameLabelTop, 1335, FrameLabelHeight);
    lblInFreq =
        placeAt<QLabel>(frSettings, QStringLiteral("lblInFreq"), 2280, FrameLabelTop, 1455, FrameLabelHeight);
    lblUTp =
        placeAt<QLabel>(frSettings, QStringLiteral("lblUTp"), 4320, FrameLabelTop, 1815, FrameLabelHeight);
    lblInFreq->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (QLabel* label : {lblLnbSel, lblInFreq, lblUTp})
        styleLabel(label, bgr::White);
    // This filter is what makes the field select all of its text on focus.
    txtInFreq->installEventFilter(this);
}

void StandardView::buildWorkingMode()
{
    lblCfg = placeAt<QLabel>(this, QStringLiteral("lblCfg"), 7680, 240, 3135, 375);
    styleLabel(lblCfg, bgr::Black);
    cbxCfg = placeAt<QComboBox>(this, QStringLiteral("cbxCfg"), 7680, 600, 3180, 315);
    picCfg = placeAt<QLabel>(this, QStringLiteral("picCfg"), 7680, 960, 2895, 1935);
    picCfg->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    vscrCfg = placeAt<QScrollBar>(this, QStringLiteral("vscrCfg"), 10560, 960, 255, 1935, Qt::Vertical);
    // A page step of 1 makes a click in the trough move by one working mode, like an arrow click.
    vscrCfg->setPageStep(1); // one step per working mode, as the list moves
}

void StandardView::bind(FormBinder& binder, Session& s, const FormBinder::Reaction& onCreate)
{
    MainFormControls& f = s.form;
    for (int i = 0; i < device::InputCount; ++i) {
        // The input index is captured by value for each handler, while s is captured by reference
        // and must outlive these reactions.
        binder.bindList(cbxSat[i], f.cbxSat[i], [&s, i] { standard::cbxSat_Click(s, i); });
        binder.bindList(cbxSatBd[i], f.cbxSatBd[i], [&s, i] { standard::cbxSatBd_Click(s, i); });
        binder.bindList(cbxDiseqc[i], f.cbxDiseqc[i], [&s, i] { standard::cbxDiseqc_Click(s, i); });
    }
    binder.bindList(cbxLnbSel, f.cbxLnbSel, [&s] { standard::cbxLnbSel_Click(s); });
    // After the enter handler runs, the text is selected so the next typing replaces it.
    binder.bindText(txtInFreq, f.txtInFreq, [this, &s] {
        standard::txtInFreq_Enter(s);
        txtInFreq->selectAll();
    });
    // No reaction is bound; the list's highlighted entry is read by ChannelListView's timer tick.
    binder.bindList(cbxInFreq, f.cbxInFreq, {});
    binder.bindList(cbxUCh, f.cbxUCh, [&s] { standard::cbxUCh_Click(s); });
    binder.bindButton(cmdAdd, f.cmdAdd, [&s] { standard::cmdAdd_Click(s); });
    binder.bindButton(cmdRemove, f.cmdRemove, [&s] { standard::cmdRemove_Click(s); });
    // The reaction for Create is supplied by the caller.
    binder.bindButton(cmdCreate, f.cmdCreate, onCreate);

    binder.bindList(cbxCfg, f.cbxCfg, [&s] { modes::cbxCfg_Click(s); });
    binder.bindScroll(vscrCfg, f.vscrCfg, [&s] { modes::vscrCfg_Change(s); });
    binder.bindPicture(picCfg, f.picCfg);

    // The channel list box is bound with no reaction; its clicks and keys are handled by
    // ChannelListView.
    binder.bindText(Rtb, f.Rtb);
}

void StandardView::applyCaptions(const Session& s)
{
    for (int i = 0; i < device::InputCount; ++i) {
        // Inputs are numbered from 1 in captions, so i 0 is shown as "1".
        const QString number = QString::number(i + 1);
        // The label puts a blank before the number; the tool tip does not.
        lblSAT[i]->setText(caption(s, msg::SatelliteLnbLabel, QStringLiteral("Satellite LNB")) +
                           QLatin1Char(' ') + number);
        cbxSat[i]->setToolTip(
            caption(s, msg::SatelliteTip, QStringLiteral("select Satellite for input LNB")) + number);
        lblSatBd[i]->setText(caption(s, msg::SatelliteBandLabel, QStringLiteral("Satellite Band")));
        cbxSatBd[i]->setToolTip(
            caption(s, msg::SatelliteBandTip, QStringLiteral("select Satellite Band for input LNB")) +
            number);
        lblDiseqc[i]->setText(caption(s, msg::DiseqcLabel, QStringLiteral("DiSEqC-Cmd")));
        cbxDiseqc[i]->setToolTip(
            caption(s, msg::DiseqcTip, QStringLiteral("select Diseqc Command for input LNB")) + number);
    }
    frSettings->setTitle(caption(s, msg::SettingsFrame, QStringLiteral("Settings")));
    lblUTp->setText(caption(s, msg::OutputFrequencyLabel, QStringLiteral("Output frequency")));
    lblLnbSel->setText(caption(s, msg::SelectedLnbLabel, QStringLiteral("Selected LNB")));
    lblInFreq->setText(caption(s, msg::InputFrequencyLabel, QStringLiteral("Input frequency")));
    // The label is centred over its field: a caption wider than the field widens the label.
    lblInFreq->resize(std::max(twips::toPixels(1455), lblInFreq->sizeHint().width()), lblInFreq->height());
    cmdAdd->setText(caption(s, msg::AddButton, QStringLiteral("Add")));
    cmdAdd->setToolTip(caption(s, msg::AddTip, QStringLiteral("add/change transponder to/in list")));
    cmdRemove->setText(caption(s, msg::RemoveButton, QStringLiteral("Remove")));
    cmdRemove->setToolTip(caption(s, msg::RemoveTip, QStringLiteral("remove tranponder from list")));
    // The caption is wrapped against the button's placed width, so a caption too wide for it
    // breaks onto two lines.
    setWrappedText(cmdCreate, caption(s, msg::CreateChannelListButton, QStringLiteral("Create Channellist")));
    cmdCreate->setToolTip(
        caption(s, msg::CreateChannelListTip, QStringLiteral("create channel list output file")));
    cbxInFreq->setToolTip(caption(s, msg::InputFrequencyTip, QStringLiteral("select input frequency")));
    cbxLnbSel->setToolTip(caption(s, msg::SelectedLnbTip, QStringLiteral("select input LNB")));
    cbxUCh->setToolTip(caption(s, msg::OutputChannelTip, QStringLiteral("select output transponder")));
    cbxCfg->setToolTip(caption(s, msg::WorkingModeTip, QStringLiteral("select operation mode")));
    lblCfg->setText(caption(s, msg::WorkingModeLabel, QStringLiteral("Operation mode:")));
}

// The select-all is queued on a zero-delay timer so it runs after the line edit's own focus and
// mouse-press handling, which would otherwise reset the cursor.
bool StandardView::eventFilter(QObject* watched, QEvent* event)
{
    // The input frequency field selects its whole text whenever it gets the focus.
    if (watched == txtInFreq && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtInFreq, [edit = txtInFreq] { edit->selectAll(); });
    // The focus event is never consumed; it always passes on to the base filter.
    return QFrame::eventFilter(watched, event);
}
