#include "expert/ui/LnbSettingsView.h"

#include "expert/LnbSettingsDialog.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/DesignPlace.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace
{

// Design places in twips: four columns, each 1455 wide.
constexpr std::array<int, 4> ColumnLeft{240, 1920, 3600, 5280};
constexpr int ColumnWidth = 1455;
constexpr int InputTop = 240, SatBdLabelTop = 600, SatBdTop = 960, DiseqcLabelTop = 1560, DiseqcTop = 1920;
constexpr int LabelHeight = 375, ListHeight = 315;
constexpr int ButtonLeft = 7080, OkTop = 840, CancelTop = 1320, ButtonWidth = 1215, ButtonHeight = 375;
// The designed window is 8610 x 2625 twips with its border and title bar; this is its inside.
constexpr int InsideWidth = 8520, InsideHeight = 2370;

QLabel* label(QWidget* parent, const QString& name, int left, int top, bool bold)
{
    auto* l = placeAt<QLabel>(parent, name, left, top, ColumnWidth, LabelHeight);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setFont(designFont(QStringLiteral("MS Sans Serif"), 9.75, bold));
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(palette);
    l->setAutoFillBackground(false);
    return l;
}

} // namespace

LnbSettingsView::LnbSettingsView(LnbSettingsDialog& dialog, FormBinder::Runner runner, QWidget* parent)
    : DialogView(dialog, std::move(runner), parent), m_lnb(dialog)
{
    // A fixed dialog window: no minimise or maximise button, no entry of its own in the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twips::size(InsideWidth, InsideHeight));
    build();
    bind(dialog);
}

void LnbSettingsView::build()
{
    for (int i = 0; i < 4; ++i) {
        const int left = ColumnLeft[i];
        lblInput[i] = label(this, arrayName("lblInput", i), left, InputTop, true);
        lblSatBd[i] = label(this, arrayName("lblSatBd", i), left, SatBdLabelTop, false);
        cbxSatBd[i] =
            placeAt<QComboBox>(this, arrayName("cbxSatBd", i), left, SatBdTop, ColumnWidth, ListHeight);
        lblDiseqc[i] = label(this, arrayName("lblDiseqc", i), left, DiseqcLabelTop, false);
        cbxDiseqc[i] =
            placeAt<QComboBox>(this, arrayName("cbxDiseqc", i), left, DiseqcTop, ColumnWidth, ListHeight);
    }
    cmdOK = placeAt<QPushButton>(this, QStringLiteral("cmdOK"), ButtonLeft, OkTop, ButtonWidth, ButtonHeight);
    cmdCancel = placeAt<QPushButton>(this, QStringLiteral("cmdCancel"), ButtonLeft, CancelTop, ButtonWidth,
                                     ButtonHeight);
    // Enter does not confirm on its own: OK asks before it deletes transponders.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
}

void LnbSettingsView::bind(LnbSettingsDialog& d)
{
    FormBinder& b = binder();
    for (int i = 0; i < 4; ++i) {
        b.bindLabel(lblInput[i], d.lblInput[i]);
        b.bindLabel(lblSatBd[i], d.lblSatBd[i]);
        b.bindList(cbxSatBd[i], d.cbxSatBd[i], [&d, i] { d.cbxSatBd_Click(i); });
        b.bindLabel(lblDiseqc[i], d.lblDiseqc[i]);
        b.bindList(cbxDiseqc[i], d.cbxDiseqc[i], [&d, i] { d.cbxDiseqc_Click(i); });
    }
    b.bindButton(cmdOK, d.cmdOK, [&d] { d.cmdOK_Click(); });
    b.bindButton(cmdCancel, d.cmdCancel, [&d] { d.cmdCancel_Click(); });
    b.addSync([this, &d] { setWindowTitle(d.caption); });
}

void LnbSettingsView::reject()
{
    binder().forward([this] { m_lnb.closeBox(); });
}

void LnbSettingsView::closeEvent(QCloseEvent* event)
{
    // The close box asks the dialog first; a window its dialog closed itself just goes.
    if (!m_lnb.unloaded())
        binder().forward([this] { m_lnb.closeBox(); });
    event->accept();
}
