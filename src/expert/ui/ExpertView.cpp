#include "expert/ui/ExpertView.h"

#include "core/Session.h"
#include "platform/ui/BgrColour.h"
#include "platform/ui/Captions.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/DesignPlace.h"
#include "platform/ui/FormBinder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace
{

// Inner size of the page as designed (twips); the field places are fractions of it.
constexpr double PageWidth = 11235;
constexpr double PageHeight = 7635;
constexpr int ListHeight = 315;
constexpr int TextHeight = 285;
constexpr int LabelHeight = 255;
constexpr int PictureWidth = 3600; // until the transponder picture gives its proportions

int across(double fraction)
{
    return static_cast<int>(fraction * PageWidth);
}
int down(double fraction)
{
    return static_cast<int>(fraction * PageHeight);
}

const int FieldLeft = across(0.03);
const int FieldWidth = across(0.3);

void setBackground(QWidget* widget, std::uint32_t colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colourFromBgr(colour));
    palette.setColor(QPalette::Button, colourFromBgr(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

ExpertView::ExpertView(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("picExp"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setPalette(platformPalette());
    setAutoFillBackground(true);

    buildRecordFields();
    buildRows();

    const int pictureLeft = across(0.37);
    const int top = down(0.02);
    const int height = down(0.9);
    picTPExp = placeAt<QLabel>(this, QStringLiteral("picTPExp"), pictureLeft, top, PictureWidth, height);
    setBackground(picTPExp, bgr::White);
    const int overviewLeft = pictureLeft + PictureWidth + across(0.01);
    txtExpOvw = placeAt<QPlainTextEdit>(this, QStringLiteral("txtExpOvw"), overviewLeft, top,
                                        static_cast<int>(PageWidth) - overviewLeft - across(0.01), height);
    txtExpOvw->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtExpOvw->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtExpOvw->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Labels are drawn on the page itself, beneath every field that overlaps them.
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        label->lower();
}

void ExpertView::buildRecordFields()
{
    lblExpTPNo = placeAt<QLabel>(this, QStringLiteral("lblExpTPNo"), FieldLeft, down(0.03),
                                 across(0.25) - FieldLeft - 60, 375);
    lblExpTPNo->setFont(designFont(QApplication::font().family(), 12, true));
    ckExpTPen =
        placeAt<QCheckBox>(this, QStringLiteral("ckExpTPen"), across(0.25), down(0.035), 1215, LabelHeight);

    // Each label sits directly on top of its field.
    auto field = [this](auto*& label, const char* labelName, auto*& widget, const char* name, double top,
                        int height) {
        using W = std::remove_pointer_t<std::remove_reference_t<decltype(widget)>>;
        label = placeAt<QLabel>(this, QLatin1String(labelName), FieldLeft, down(top) - LabelHeight,
                                FieldWidth, LabelHeight);
        widget = placeAt<W>(this, QLatin1String(name), FieldLeft, down(top), FieldWidth, height);
    };
    field(lblExpSelLnb, "lblExpSelLnb", cbxExpLnb, "cbxExpLnb", 0.13, ListHeight);
    field(lblExpPol, "lblExpPol", cbxExpPol, "cbxExpPol", 0.18, ListHeight);
    field(lblExpDiseqc, "lblExpDiseqc", cbxExpDiseqc, "cbxExpDiseqc", 0.23, ListHeight);
    field(lblExpInAgc, "lblExpInAgc", cbxExpInAgc, "cbxExpInAgc", 0.31, ListHeight);
    field(lblExpInFreq, "lblExpInFreq", txtExpInFreq, "txtExpInFreq", 0.39, TextHeight);
    field(lblExpOutFreq, "lblExpOutFreq", txtExpOutFreq, "txtExpOutFreq", 0.585, TextHeight);
    field(lblExpOutAgc, "lblExpOutAgc", cbxExpOutAgc, "cbxExpOutAgc", 0.69, ListHeight);
    field(lblExpOutPga, "lblExpOutPga", cbxExpOutPga, "cbxExpOutPga", 0.815, ListHeight);
    lblExpInFreq->resize(twips::toPixels(static_cast<int>(0.65 * FieldWidth)), lblExpInFreq->height());
    lblExpInAgc->hide();
    cbxExpInAgc->hide();

    const int optionWidth = static_cast<int>(0.18 * FieldWidth);
    const int optionLeft = FieldLeft + static_cast<int>(0.65 * FieldWidth);
    const int optionTop = down(0.39) - LabelHeight;
    optF[0] =
        placeAt<QRadioButton>(this, QStringLiteral("optF0"), optionLeft, optionTop, optionWidth, LabelHeight);
    optF[1] = placeAt<QRadioButton>(this, QStringLiteral("optF1"), optionLeft + optionWidth, optionTop,
                                    optionWidth, LabelHeight);

    cmdExpCfgLnb = placeAt<QPushButton>(this, QStringLiteral("cmdExpCfgLnb"), FieldLeft + FieldWidth / 2,
                                        down(0.13) - static_cast<int>(1.1 * LabelHeight) - 30, FieldWidth / 2,
                                        LabelHeight + 30);
    setBackground(cmdExpCfgLnb, bgr::LightYellow);
}

void ExpertView::buildRows()
{
    const int navigationTop = down(0.95);
    cmdExpRSFirst = placeAt<QPushButton>(this, QStringLiteral("cmdExpRSFirst"), 0, navigationTop, 255, 255);
    cmdExpRsDwn = placeAt<QPushButton>(this, QStringLiteral("cmdExpRsDwn"), 240, navigationTop, 255, 255);
    txtExpRS = placeAt<QLineEdit>(this, QStringLiteral("txtExpRS"), 480, navigationTop, 3135, 285);
    cmdExpRsUp = placeAt<QPushButton>(this, QStringLiteral("cmdExpRsUp"), 3600, navigationTop, 255, 255);
    cmdExpRsLast = placeAt<QPushButton>(this, QStringLiteral("cmdExpRsLast"), 3840, navigationTop, 255, 255);

    const int buttonTop = down(0.93);
    cmdExpSave = placeAt<QPushButton>(this, QStringLiteral("cmdExpSave"), 4200, buttonTop, 855, 495);
    cmdExpCreate = placeAt<QPushButton>(this, QStringLiteral("cmdExpCreate"), 5520, buttonTop, 1575, 495);
    cmdExpConnect = placeAt<QPushButton>(this, QStringLiteral("cmdExpConnect"), 7920, buttonTop, 1575, 495);
    cmdExpSend = placeAt<QPushButton>(this, QStringLiteral("cmdExpSend"), 9600, buttonTop, 1455, 495);
}

void ExpertView::bind(FormBinder& binder, Session& s)
{
    MainFormControls& f = s.form;
    using Lock = FormBinder::Lock;
    binder.bindLabel(lblExpTPNo, f.lblExpTPNo);
    binder.bindCheck(ckExpTPen, f.ckExpTPen, {});
    binder.bindList(cbxExpLnb, f.cbxExpLnb, {});
    binder.bindList(cbxExpPol, f.cbxExpPol, {}, Lock::Locked);
    binder.bindList(cbxExpDiseqc, f.cbxExpDiseqc, {}, Lock::Locked);
    binder.bindList(cbxExpInAgc, f.cbxExpInAgc, {});
    binder.addSync([this] {
        // The input AGC level is kept in its list but never shown.
        lblExpInAgc->hide();
        cbxExpInAgc->hide();
        cbxExpInAgc->setEnabled(false);
    });
    binder.bindText(txtExpInFreq, f.txtExpInFreq);
    binder.bindOptions({optF[0], optF[1]}, {&f.optF[0], &f.optF[1]}, {});
    binder.bindText(txtExpOutFreq, f.txtExpOutFreq, {}, Lock::Locked);
    binder.bindList(cbxExpOutAgc, f.cbxExpOutAgc, {});
    binder.bindList(cbxExpOutPga, f.cbxExpOutPga, {});
    binder.bindText(txtExpRS, f.txtExpRS, {}, Lock::Locked);
    binder.bindText(txtExpOvw, f.txtExpOvw);
}

void ExpertView::applyCaptions(const Session& s)
{
    lblExpTPNo->setText(QStringLiteral("Transponder: "));
    ckExpTPen->setText(caption(s, 4514, QStringLiteral("enabled")));
    lblExpSelLnb->setText(caption(s, 4500, QStringLiteral("Select LNB-Input:")));
    lblExpPol->setText(caption(s, 4501, QStringLiteral("Info: LNB-Polarization:")));
    lblExpDiseqc->setText(caption(s, 4502, QStringLiteral("Info: DiSEqC-Command:")));
    lblExpInAgc->setText(caption(s, 4503, QStringLiteral("Select Input AGC-Level:")));
    lblExpInFreq->setText(caption(s, 4504, QStringLiteral("Select Input Frequency (MHz):")));
    lblExpOutFreq->setText(caption(s, 4505, QStringLiteral("Select Output Frequency (MHz):")));
    lblExpOutAgc->setText(caption(s, 4506, QStringLiteral("Select Output AGC-Level:")));
    lblExpOutPga->setText(caption(s, 4507, QStringLiteral("Select Power-Amplifier-Settings:")));
    cmdExpSave->setText(caption(s, 4510, QStringLiteral("Save")));
    cmdExpCreate->setText(caption(s, 4511, QStringLiteral("Create Channel list")));
    cmdExpConnect->setText(caption(s, 4512, QStringLiteral("Connect to Device")));
    cmdExpSend->setText(caption(s, 4513, QStringLiteral("Send Settings")));
    // Texts that no language changes.
    cmdExpCfgLnb->setText(QStringLiteral("Configure Inputs"));
    optF[0]->setText(QStringLiteral("IF"));
    optF[1]->setText(QStringLiteral("SAT"));
    cmdExpRSFirst->setText(QStringLiteral("|<"));
    cmdExpRsDwn->setText(QStringLiteral("<"));
    cmdExpRsUp->setText(QStringLiteral(">"));
    cmdExpRsLast->setText(QStringLiteral(">|"));
}
