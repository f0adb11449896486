/*
 * Builds the Expert page's widgets at fixed design places in twips, binds them to the session's
 * main-form mirrors through a FormBinder, and turns key, focus and mouse events into the page's
 * expert reactions. The constructor only creates and places widgets. bind must follow before the
 * event filters or menu actions do anything, because they depend on m_binder and m_session. Most
 * reactions go through the binder's forward. The overview box's selection is copied into its
 * mirror before each reaction that reads it, and a sync step copies the mirrors' selections back
 * into the text fields.
 */
#include "expert/ui/ExpertView.h"

#include "core/MessageNumbers.h"
#include "core/Session.h"
#include "documents/DocumentCommands.h"
#include "expert/ExpertPanel.h"
#include "expert/LnbSettingsDialog.h"
#include "platform/ui/BgrColour.h"
#include "platform/ui/Captions.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/DesignPlace.h"
#include "platform/ui/FormBinder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QValidator>
#include <algorithm>

namespace
{

// Keeps the input frequency field to what typing can put there: a pasted or dropped text loses
// every character a key press would have refused (the key filter alone does not see a paste).
class TypedCharactersOnly : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        // kept is the input without the characters a key press would refuse; when nothing was
        // dropped, the text and the cursor stay as they are.
        const QString kept = expert::keptOfInsertedText(input);
        if (kept.size() != input.size()) {
            // The cursor moves to the count of kept characters in front of it, so it stays after
            // the same characters: if one of the two characters before position 2 is dropped, pos
            // becomes 1.
            pos = static_cast<int>(expert::keptOfInsertedText(input.left(pos)).size());
            input = kept;
        }
        // The text has already been cut down, so the field never holds an intermediate or rejected
        // state.
        return Acceptable;
    }
};

// Inner size of the page as designed (twips); the field places are fractions of it.
constexpr double PageWidth = 11235;
constexpr double PageHeight = 7635;
constexpr int ListHeight = 315;
constexpr int TextHeight = 285;
constexpr int LabelHeight = 255;
constexpr int PictureWidth = 3600; // the design width; the layout gives the box the picture's proportions

// Converts a fraction of the designed width to twips, truncating: across(0.03) = 337.05 becomes
// 337, and across(0.3) = 3370.5 becomes 3370.
int across(double fraction)
{
    return static_cast<int>(fraction * PageWidth);
}
// Same for the height: down(0.13) = 992.55 becomes 992.
int down(double fraction)
{
    return static_cast<int>(fraction * PageHeight);
}

// FieldLeft 337 and FieldWidth 3370 are shared by every left-column field, its label, the option
// buttons and the Configure button.
const int FieldLeft = across(0.03);
const int FieldWidth = across(0.3);

void setBackground(QWidget* widget, std::uint32_t colour)
{
    // Both the Window and Button roles are set so the colour shows on a label as well as on a push
    // button; auto-fill makes a label paint its Window colour at all.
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

    // The left column and the bottom rows are built before the picture and overview boxes; the
    // label-lowering loop at the end must run after every label exists.
    buildRecordFields();
    buildRows();
    buildOverviewMenu();

    // Picture at 4156 twips across and 152 down, 3600 wide and 6871 high; the overview starts 112
    // to its right at 7868 and takes the rest of the width less a 112 margin: 11235 − 7868 − 112 =
    // 3255.
    const int pictureLeft = across(0.37);
    const int top = down(0.02);
    const int height = down(0.9);
    picTPExp = placeAt<QLabel>(this, QStringLiteral("picTPExp"), pictureLeft, top, PictureWidth, height);
    setBackground(picTPExp, bgr::White);
    const int overviewLeft = pictureLeft + PictureWidth + across(0.01);
    txtExpOvw = placeAt<QPlainTextEdit>(this, QStringLiteral("txtExpOvw"), overviewLeft, top,
                                        static_cast<int>(PageWidth) - overviewLeft - across(0.01), height);
    // Long overview lines scroll sideways rather than wrap.
    txtExpOvw->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtExpOvw->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtExpOvw->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Labels are drawn on the page itself, beneath every field that overlaps them.
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        label->lower();
}

void ExpertView::buildRecordFields()
{
    // Width 2808 − 337 − 60 = 2411 twips, ending 60 short of the check box, which starts at
    // across(0.25) = 2808.
    lblExpTPNo = placeAt<QLabel>(this, QStringLiteral("lblExpTPNo"), FieldLeft, down(0.03),
                                 across(0.25) - FieldLeft - 60, 375);
    lblExpTPNo->setFont(designFont(QApplication::font().family(), 12, true));
    ckExpTPen =
        placeAt<QCheckBox>(this, QStringLiteral("ckExpTPen"), across(0.25), down(0.035), 1215, LabelHeight);

    // Each label sits directly on top of its field.
    auto field = [this](auto*& label, const char* labelName, auto*& widget, const char* name, double top,
                        int height) {
        using W = std::remove_pointer_t<std::remove_reference_t<decltype(widget)>>;
        // Each label's bottom meets its field's top: for cbxExpLnb the field is at down(0.13) =
        // 992 and its label at 992 − 255 = 737.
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
    // The input frequency label is cut to 0.65 of the field width (2190 twips), leaving the rest
    // of its row to the IF/SAT option buttons; resize takes widget units, so the twips value is
    // converted first.
    lblExpInFreq->resize(twips::toPixels(static_cast<int>(0.65 * FieldWidth)), lblExpInFreq->height());
    // The input AGC label and list are still created and bound in bind; they are only hidden here.
    lblExpInAgc->hide();
    cbxExpInAgc->hide();

    // The two option buttons are 606 twips wide each and sit on the frequency label's row: their
    // left edges are 337 + 2190 = 2527 and 3133, and their top is 2977 − 255 = 2722.
    const int optionWidth = static_cast<int>(0.18 * FieldWidth);
    const int optionLeft = FieldLeft + static_cast<int>(0.65 * FieldWidth);
    const int optionTop = down(0.39) - LabelHeight;
    optF[0] =
        placeAt<QRadioButton>(this, QStringLiteral("optF0"), optionLeft, optionTop, optionWidth, LabelHeight);
    optF[1] = placeAt<QRadioButton>(this, QStringLiteral("optF1"), optionLeft + optionWidth, optionTop,
                                    optionWidth, LabelHeight);

    // Right half of the LNB label row: left 337 + 1685 = 2022, top 992 − 280 − 30 = 682, height
    // 285, so its bottom (967) stays 25 above the LNB list; it overlaps lblExpSelLnb, which is
    // lowered beneath it.
    cmdExpCfgLnb = placeAt<QPushButton>(this, QStringLiteral("cmdExpCfgLnb"), FieldLeft + FieldWidth / 2,
                                        down(0.13) - static_cast<int>(1.1 * LabelHeight) - 30, FieldWidth / 2,
                                        LabelHeight + 30);
    setBackground(cmdExpCfgLnb, bgr::LightYellow);
}

void ExpertView::buildRows()
{
    // The navigation row is at down(0.95) = 7253; the action buttons start higher at down(0.93) =
    // 7100 and, being 495 high, end at 7595, inside the page height of 7635.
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

void ExpertView::bind(FormBinder& binder, Session& s, const FormBinder::Reaction& onCreate)
{
    // forward, pullOverviewSelection and eventFilter test these pointers; until bind runs they
    // stay null, and those methods drop the call or pass the event on.
    m_binder = &binder;
    m_session = &s;
    // f is a reference into the session, and the sync lambda below keeps it, so the session must
    // outlive the page's bindings.
    MainFormControls& f = s.form;
    using Lock = FormBinder::Lock;
    binder.bindLabel(lblExpTPNo, f.lblExpTPNo);
    binder.bindCheck(ckExpTPen, f.ckExpTPen, [&s] { expert::ckExpTPen_Click(s); });
    binder.bindList(cbxExpLnb, f.cbxExpLnb, [&s] { expert::cbxExpLnb_Click(s); });
    binder.bindList(cbxExpPol, f.cbxExpPol, {}, Lock::Locked);
    binder.bindList(cbxExpDiseqc, f.cbxExpDiseqc, {}, Lock::Locked);
    binder.bindList(cbxExpInAgc, f.cbxExpInAgc, {});
    binder.bindControl(lblExpInAgc, f.lblExpInAgc);
    binder.bindText(txtExpInFreq, f.txtExpInFreq);
    binder.bindOptions({optF[0], optF[1]}, {&f.optF[0], &f.optF[1]},
                       [&s](int k) { expert::optF_Click(s, k); });
    binder.bindText(txtExpOutFreq, f.txtExpOutFreq, {}, Lock::Locked);
    binder.bindList(cbxExpOutAgc, f.cbxExpOutAgc, {});
    binder.bindList(cbxExpOutPga, f.cbxExpOutPga, {});
    binder.bindText(txtExpRS, f.txtExpRS, {}, Lock::Locked);
    binder.bindText(txtExpOvw, f.txtExpOvw);
    binder.bindPicture(picTPExp, f.picTPExp);

    binder.bindClick(cmdExpRSFirst, [&s] { expert::cmdExpRSFirst_Click(s); });
    binder.bindClick(cmdExpRsDwn, [&s] { expert::cmdExpRsDwn_Click(s); });
    binder.bindClick(cmdExpRsUp, [&s] { expert::cmdExpRsUp_Click(s); });
    binder.bindClick(cmdExpRsLast, [&s] { expert::cmdExpRsLast_Click(s); });
    binder.bindClick(cmdExpCfgLnb, [&s] { expert::cmdExpCfgLnb_Click(s); });
    binder.bindClick(cmdExpSave, [&s] { expert::cmdExpSave_Click(s); });
    binder.bindClick(cmdExpCreate, onCreate);
    binder.bindButton(cmdExpConnect, f.cmdExpConnect, {});
    binder.bindButton(cmdExpSend, f.cmdExpSend, {});

    // The text fields' selections follow their mirrors (the page selects whole texts).
    binder.addSync([this, &f] {
        showSelection(txtExpInFreq, f.txtExpInFreq);
        showSelection(txtExpOvw, f.txtExpOvw);
        // "Print" never carries a check mark: only its state is shown.
        QAction* print = m_overviewMenu->findChild<QAction*>(QStringLiteral("mRMExpTxtPrn"));
        print->setEnabled(f.mRMExpTxtPrn.enabled);
        print->setVisible(f.mRMExpTxtPrn.visible);
    });

    // Filters are installed only here, after m_session is set; the overview box also needs one on
    // its viewport, because its mouse presses arrive there rather than on the box itself.
    txtExpInFreq->installEventFilter(this);
    txtExpInFreq->setValidator(new TypedCharactersOnly(txtExpInFreq));
    txtExpRS->installEventFilter(this);
    txtExpOvw->installEventFilter(this);
    txtExpOvw->viewport()->installEventFilter(this);
    // The box's own context menu is switched off, so the right-click handler in eventFilter shows
    // only m_overviewMenu.
    txtExpOvw->setContextMenuPolicy(Qt::NoContextMenu);
}

void ExpertView::buildOverviewMenu()
{
    // eventFilter addresses the actions by position (0 select all, 2 copy, 4 print, 5 preview,
    // separators at 1 and 3), so this order must be kept; the texts start empty and are filled
    // each time the menu pops up.
    m_overviewMenu = new QMenu(this);
    m_overviewMenu->setObjectName(QStringLiteral("mRMExpTxtMain"));
    auto add = [this](const char* name) {
        QAction* action = m_overviewMenu->addAction(QString());
        action->setObjectName(QLatin1String(name));
        return action;
    };
    connect(add("mRMExpTxtSelA"), &QAction::triggered, this, [this] {
        // Select all and Copy read the overview selection from the mirror, so it is pulled first;
        // Print and Print Preview do not pull it.
        pullOverviewSelection();
        forward([this] { expert::mRMExpTxtSelA_Click(*m_session); });
    });
    m_overviewMenu->addSeparator();
    connect(add("mRMExpTxtCpy"), &QAction::triggered, this, [this] {
        pullOverviewSelection();
        forward([this] { expert::mRMExpTxtCpy_Click(*m_session); });
    });
    m_overviewMenu->addSeparator();
    connect(add("mRMExpTxtPrn"), &QAction::triggered, this,
            [this] { forward([this] { documents::mRMExpTxtPrn_Click(*m_session); }); });
    connect(add("mRMExpTxtPrv"), &QAction::triggered, this,
            [this] { forward([this] { documents::mRMExpTxtPrv_Click(*m_session); }); });
}

void ExpertView::forward(const FormBinder::Reaction& reaction)
{
    // Before bind there is no binder, and the reaction is dropped.
    if (m_binder)
        m_binder->forward(reaction);
}

void ExpertView::pullOverviewSelection()
{
    if (!m_session)
        return;
    const QTextCursor c = txtExpOvw->textCursor();
    // selectionStart and selectionEnd are ordered whatever the drag direction: dragging back from
    // 8 to 3 gives selStart 3 and selLength 5; with no selection the length is 0.
    m_session->form.txtExpOvw.selStart = c.selectionStart();
    m_session->form.txtExpOvw.selLength = c.selectionEnd() - c.selectionStart();
}

void ExpertView::showSelection(QLineEdit* edit, const TextControl& control)
{
    const int length = static_cast<int>(edit->text().size());
    // The mirror's range is clamped into the text: with a 4-character text, selStart 2 and
    // selLength 10 select 2 to 4; a negative length clamps end to start and clears the selection.
    const int start = std::clamp(control.selStart, 0, length);
    const int end = std::clamp(control.selStart + control.selLength, start, length);
    // Nothing is set when the field already shows that range; QLineEdit reports selectionStart −1
    // when nothing is selected, hence the −1 expected for an empty range.
    if (edit->selectionStart() == (end > start ? start : -1) && edit->selectedText().size() == end - start)
        return;
    if (end > start)
        edit->setSelection(start, end - start);
    else
        edit->deselect();
}

void ExpertView::showSelection(QPlainTextEdit* edit, const TextControl& control)
{
    QTextCursor c = edit->textCursor();
    // characterCount includes the document's closing paragraph separator, so the last cursor
    // position is one less.
    const int size = edit->document()->characterCount() - 1;
    const int start = std::clamp(control.selStart, 0, size);
    const int end = std::clamp(control.selStart + control.selLength, start, size);
    // An unchanged selection is left alone, so a sync does not reset the cursor.
    if (c.selectionStart() == start && c.selectionEnd() == end)
        return;
    // The anchor goes to start and the cursor to end, so a selection set here always runs forward.
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
}

bool ExpertView::eventFilter(QObject* watched, QEvent* event)
{
    // Until bind sets the session, every event gets QFrame's own handling.
    if (!m_session)
        return QFrame::eventFilter(watched, event);
    Session& s = *m_session;
    if (watched == txtExpInFreq) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Returning false lets the field handle the key itself.
            if (key->key() == Qt::Key_Backspace || text.isEmpty() || !text.at(0).isPrint())
                return false; // Backspace and the keys that type nothing
            // Shortcuts (Ctrl+V, Ctrl+C, ...) reach the field; what a paste brings is filtered by
            // the field's validator.
            if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
                return false;
            // The key reaction is called directly, not through forward, because its answer decides
            // at once whether the field sees the key: a false answer swallows it.
            return !expert::txtExpInFreq_KeyPress(text.at(0));
        }
        case QEvent::FocusIn:
            // The mirror gets the field's current text before the reaction reads it; the event
            // then reaches the field as usual.
            s.form.txtExpInFreq.text = txtExpInFreq->text();
            forward([&s] { expert::txtExpInFreq_GotFocus(s); });
            break;
        case QEvent::MouseButtonRelease:
            // A click in the field runs the got-focus reaction again, without refreshing the
            // mirror's text.
            forward([&s] { expert::txtExpInFreq_GotFocus(s); });
            break;
        case QEvent::FocusOut: {
            // A box or pop-up of the program's own does not take the focus away from the field.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // For these reasons the mirror is not updated, no reaction runs and the field handles
            // the focus loss itself.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                break;
            s.form.txtExpInFreq.text = txtExpInFreq->text();
            // The field lets go first (it drops its selection), so that the focus and selection
            // the reaction gives back stay.
            static_cast<QObject*>(txtExpInFreq)->event(event);
            forward([&s] { expert::txtExpInFreq_LostFocus(s); });
            return true;
        }
        default:
            break;
        }
        return false;
    }
    if (watched == txtExpRS && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Qt's key codes for 1 to 9 equal the digit characters, so subtracting Key_0 gives the
        // digit; a swallowed digit never reaches the field, while 0 and all other keys do.
        if (key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9) {
            const int digit = key->key() - Qt::Key_0;
            // The main row gives 48 + digit and the keypad 96 + digit: 5 becomes 53 or 101.
            const int code = (key->modifiers() & Qt::KeypadModifier) ? 96 + digit : 48 + digit;
            forward([&s, code] { expert::txtExpRS_KeyDown(s, code); });
            return true;
        }
        return false;
    }
    if (watched == txtExpOvw->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // The selection is taken before the press can move it, and the captions are refreshed on
        // every popup; returning true keeps the press from the box.
        pullOverviewSelection();
        const QList<QAction*> actions = m_overviewMenu->actions();
        actions.at(0)->setText(caption(s, msg::OverviewPopupSelectAll, QStringLiteral("Select all")));
        actions.at(2)->setText(caption(s, msg::OverviewPopupCopy, QStringLiteral("Copy")));
        actions.at(4)->setText(caption(s, msg::OverviewPopupPrint, QStringLiteral("Print")));
        actions.at(5)->setText(caption(s, msg::MenuPrintPreview, QStringLiteral("Print Preview...")));
        m_overviewMenu->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    if (watched == txtExpOvw && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is dropped so that it alone does not make ctrlAlone false.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool ctrlAlone = mods == Qt::ControlModifier;
        int code = 0;
        if (key->key() == Qt::Key_A)
            code = 65;
        else if (key->key() == Qt::Key_C)
            code = 67;
        else if (key->key() == Qt::Key_Escape)
            code = 27;
        // A and C pass only with Control held, and Escape with any modifiers; Ctrl+Shift+C is
        // forwarded as 67 with ctrlAlone false, while a plain A reaches the box as typing.
        if (code == 0 || (code != 27 && !(mods & Qt::ControlModifier)))
            return false;
        pullOverviewSelection();
        forward([&s, code, ctrlAlone] { expert::txtExpOvw_KeyDown(s, code, ctrlAlone); });
        return true; // the box's own Ctrl+A, Ctrl+C and Escape do not run besides
    }
    return QFrame::eventFilter(watched, event);
}

void ExpertView::applyCaptions(const Session& s)
{
    // This text is set without a caption lookup, like the fixed texts further down.
    lblExpTPNo->setText(QStringLiteral("Transponder: "));
    ckExpTPen->setText(caption(s, msg::ExpertEnabledCheck, QStringLiteral("enabled")));
    lblExpSelLnb->setText(caption(s, msg::ExpertSelectLnbLabel, QStringLiteral("Select LNB-Input:")));
    lblExpPol->setText(caption(s, msg::ExpertPolarisationLabel, QStringLiteral("Info: LNB-Polarization:")));
    lblExpDiseqc->setText(caption(s, msg::ExpertDiseqcLabel, QStringLiteral("Info: DiSEqC-Command:")));
    lblExpInAgc->setText(caption(s, msg::ExpertInputAgcLabel, QStringLiteral("Select Input AGC-Level:")));
    lblExpInFreq->setText(
        caption(s, msg::ExpertInputFrequencyLabel, QStringLiteral("Select Input Frequency (MHz):")));
    lblExpOutFreq->setText(
        caption(s, msg::ExpertOutputFrequencyLabel, QStringLiteral("Select Output Frequency (MHz):")));
    lblExpOutAgc->setText(caption(s, msg::ExpertOutputAgcLabel, QStringLiteral("Select Output AGC-Level:")));
    lblExpOutPga->setText(
        caption(s, msg::ExpertAmplifierLabel, QStringLiteral("Select Power-Amplifier-Settings:")));
    cmdExpSave->setText(caption(s, msg::ExpertSaveButton, QStringLiteral("Save")));
    cmdExpCreate->setText(caption(s, msg::ExpertCreateButton, QStringLiteral("Create Channel list")));
    cmdExpConnect->setText(caption(s, msg::ExpertConnectButton, QStringLiteral("Connect to Device")));
    cmdExpSend->setText(caption(s, msg::ExpertSendButton, QStringLiteral("Send Settings")));
    // Texts that no language changes.
    cmdExpCfgLnb->setText(QStringLiteral("Configure Inputs"));
    optF[0]->setText(QStringLiteral("IF"));
    optF[1]->setText(QStringLiteral("SAT"));
    cmdExpRSFirst->setText(QStringLiteral("|<"));
    cmdExpRsDwn->setText(QStringLiteral("<"));
    cmdExpRsUp->setText(QStringLiteral(">"));
    cmdExpRsLast->setText(QStringLiteral(">|"));
}
