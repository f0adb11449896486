/*
 * Builds the About box's window from fixed design places in twips and binds each control to the
 * AboutBox model through the form binder. Each sync copies the model's captions, texts, pictures
 * and visibility into the widgets, and the buttons run the model's handlers. Escape and the close
 * box reach the model as well: Escape as OK, and the close box as Form_Unload while the model is
 * not yet unloaded.
 */
#include "app/ui/AboutView.h"

#include "app/AboutBox.h"
#include "platform/ui/BgrColour.h"
#include "platform/ui/DesignPlace.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace
{

// The design size in twips; twips::size turns it into the window's fixed pixel size.
constexpr int DesignWidth = 5730;
constexpr int DesignHeight = 3555;
constexpr std::uint32_t LineGrey = 0x00808080;

QLabel* label(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    // Plain text, so catalogue text is shown as written; long texts wrap inside their design box.
    auto* l = placeAt<QLabel>(parent, QLatin1String(name), left, top, width, height);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

// A line of the design, from (left, top) to (right, top), `width` pixels thick.
QWidget* line(QWidget* parent, const QString& name, int left, int top, int right, int width,
              std::uint32_t colour)
{
    auto* l = new QWidget(parent);
    l->setObjectName(name);
    // Only the position and length go through the twips conversion; the thickness is set in
    // pixels, so a one-pixel line stays one pixel at any scale.
    const QRect from = twips::rect(left, top, right - left, 0);
    l->setGeometry(from.left(), from.top(), from.width(), width);
    QPalette palette = l->palette();
    palette.setColor(QPalette::Window, colourFromBgr(colour));
    l->setPalette(palette);
    // A plain QWidget paints its palette's Window colour only with auto-fill on, and that colour
    // is what draws the line.
    l->setAutoFillBackground(true);
    return l;
}

} // namespace

AboutView::AboutView(AboutBox& about, FormBinder::Runner runner, QWidget* parent)
    : DialogView(about, std::move(runner), parent), m_about(about)
{
    // Title and close button only, and the fixed-size hint, so the design layout cannot be
    // stretched.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twips::size(DesignWidth, DesignHeight));

    picStd = placeAt<QLabel>(this, QStringLiteral("picStd"), 3600, 120, 1997, 615);
    picIcon = placeAt<QLabel>(this, QStringLiteral("picIcon"), 240, 240, 540, 540);
    lblTitle = label(this, "lblTitle", 1050, 240, 2445, 480);
    lblVersion = label(this, "lblVersion", 1050, 780, 3885, 225);
    lblDescription = label(this, "lblDescription", 1050, 1125, 3885, 930);
    lblCopyRight = label(this, "lblCopyRight", 960, 2160, 4095, 255);
    lblDisclaimer = label(this, "lblDisclaimer", 255, 2625, 3870, 825);
    // The grey line is created before the white one; siblings created later paint above earlier
    // ones where they overlap.
    Line1[1] = line(this, arrayName("Line1", 1), 90, 2445, 5654, 1, LineGrey);
    Line1[0] = line(this, arrayName("Line1", 0), 105, 2460, 5654, 2, bgr::White);
    cmdOK = placeAt<QPushButton>(this, QStringLiteral("cmdOK"), 4245, 2625, 1260, 345, QStringLiteral("OK"));
    // Enter presses OK.
    cmdOK->setDefault(true);
    cmdSysInfo = placeAt<QPushButton>(this, QStringLiteral("cmdSysInfo"), 4260, 3075, 1245, 345,
                                      QStringLiteral("&Systeminfo..."));

    FormBinder& b = binder();
    // The caption is read from the model on every sync, so a language change reaches the title
    // bar.
    b.addSync([this] { setWindowTitle(m_about.caption); });
    b.bindPicture(picStd, about.picStd);
    // The icon's box takes the size of its picture.
    picIcon->setScaledContents(false);
    // With scaling off, the box is resized to the pixmap after each sync; without a picture it
    // keeps its design size.
    b.addSync([this] {
        FormBinder::showPicture(picIcon, m_about.picIcon);
        FormBinder::showControl(picIcon, m_about.picIcon);
        if (const QPixmap icon = picIcon->pixmap(); !icon.isNull())
            picIcon->resize(icon.size());
    });
    b.bindLabel(lblTitle, about.lblTitle);
    b.bindLabel(lblVersion, about.lblVersion);
    b.addSync([this] {
        // The model's text may hold CR LF pairs; each becomes one newline before the label shows
        // it.
        lblDescription->setText(
            QString(m_about.lblDescription.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        FormBinder::showControl(lblDescription, m_about.lblDescription);
    });
    b.bindLabel(lblCopyRight, about.lblCopyRight);
    b.bindLabel(lblDisclaimer, about.lblDisclaimer);
    b.bindButton(cmdOK, about.cmdOK, [this] { m_about.cmdOK_Click(); });
    b.bindButton(cmdSysInfo, about.cmdSysInfo, [this] { m_about.cmdSysInfo_Click(); });
}

void AboutView::reject()
{
    // The base reject is not called: the model's OK handler decides how the box closes.
    binder().forward([this] { m_about.cmdOK_Click(); });
}

void AboutView::closeEvent(QCloseEvent* event)
{
    // Once the model has unloaded, a close does not run Form_Unload a second time; the event is
    // accepted either way.
    if (!m_about.unloaded())
        binder().forward([this] { m_about.Form_Unload(); });
    event->accept();
}
