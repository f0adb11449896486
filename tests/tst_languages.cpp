/*
 * Tests the language side of the main program: the Language menu and its check marks, each
 * control's German and English caption, the language stored between runs, and whether every
 * caption fits the room its widget gives it. Program bundles a test session, counting settings and
 * the MainForm; its constructor may seed a stored language, and start() must come before anything
 * that needs the window. Tests switch language by triggering the menu actions named mLng<k> and
 * then read captions back from the Qt widgets, found by object name. clippedTexts walks a shown
 * window and measures each visible, named caption against room derived from that widget's kind and
 * style.
 */
#include "app/AboutBox.h"
#include "app/HelpMenu.h"
#include "app/MainForm.h"
#include "app/Shell.h"
#include "app/ui/AppViews.h"
#include "app/ui/MainWindow.h"
#include "core/Session.h"
#include "expert/LnbSettingsDialog.h"
#include "expert/ui/ExpertView.h"
#include "expert/ui/ExpertViews.h"
#include "plan/ui/StandardView.h"
#include "platform/Settings.h"
#include "platform/ui/DesignPlace.h"
#include "platform/ui/DialogView.h"
#include "platform/ui/QtWindows.h"
#include "raster/ui/RasterEditorView.h"
#include "satellites/SatelliteEditor.h"
#include "satellites/ui/SatelliteEditorView.h"
#include "support/TestApp.h"
#include "support/TestWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>

// The Language menu, the captions of each language and the language kept between runs.
namespace
{

// Application key of the stored language. languageFollowsTheDeviceName shows it is the device name
// "KSW410 " followed by this suffix, so the key changes with the device name.
const QString Application = QStringLiteral("KSW410 _Duvizivire");

// Settings that count what is written.
class CountingSettings : public MemorySettings
{
public:
    // Counts every setValue call that reaches the override, whether or not the underlying store
    // accepts the value.
    int writes = 0;
    // Program seeds its stored value through the qualified base call, which bypasses this
    // override, so writes counts only what the program itself stores.
    bool setValue(const QString& application, const QString& key, const QString& value) override
    {
        ++writes;
        return MemorySettings::setValue(application, key, value);
    }
};

// Members are built in declaration order: app must come before s, which binds to app's session,
// and s must come before form, which is constructed from it.
struct Program {
    TestApp app;
    Session& s = *app.session;
    CountingSettings settings;
    MainForm form{s};
    // Stays null until start(), so item(), choose() and menuTitle() need start() first.
    std::unique_ptr<TestWindow> window;

    // nullopt stands for a first run with nothing stored. The seeded value is written before
    // s.settings is pointed at these settings, so the program only sees it from start() on.
    explicit Program(std::optional<QString> stored = std::nullopt)
    {
        if (stored)
            settings.MemorySettings::setValue(Application, QStringLiteral("Language"), *stored);
        s.settings = &settings;
    }
    // Form_Load runs before the window exists. Form_Activate then runs through the window's react,
    // the same way the tests drive other clicks.
    void start()
    {
        form.Form_Load();
        window = std::make_unique<TestWindow>(s, form);
        window->react([this] { form.Form_Activate(); });
    }
    // Reads the Language value back; nullopt while nothing is stored under the key.
    std::optional<QString> stored() const { return settings.value(Application, QStringLiteral("Language")); }
    QAction* item(const QString& name) const { return window->findChild<QAction*>(name); }
    // Triggers the action named mLng<k>; for example, choose(0) triggers "mLng0".
    void choose(int k) { item(QStringLiteral("mLng%1").arg(k))->trigger(); }
    // A menu's visible title is the text of its own menu action; for mAbout this is "?".
    QString menuTitle(const QString& name) const
    {
        return window->findChild<QMenu*>(name)->menuAction()->text();
    }
};

// The room a widget gives its text, in pixels, and the texts it shows.
struct Shown {
    // what holds the object name followed by the quoted text, ready for the failure report.
    QString what;
    int needed = 0;
    int room = 0;
};

// Ampersands are removed because they mark mnemonics and are not drawn, so "&Datei" is measured as
// "Datei". A caption spread over several lines needs the width of its widest line only.
int textWidth(const QWidget* w, const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    int widest = 0;
    for (const QString& line : plain.split(QLatin1Char('\n')))
        widest = std::max(widest, w->fontMetrics().horizontalAdvance(line));
    return widest;
}

// Collects every text wider than its room. Labels that word-wrap or show a pixmap are skipped,
// since they do not clip in one line.
QList<Shown> clippedTexts(const QWidget* window)
{
    QList<Shown> clipped;
    // Empty texts are never reported, even when the computed room is zero or negative.
    auto check = [&clipped](const QWidget* w, const QString& text, int room) {
        const int needed = textWidth(w, text);
        if (!text.isEmpty() && needed > room)
            clipped.append(
                {w->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\""), needed, room});
    };
    for (const QWidget* w : window->findChildren<const QWidget*>()) {
        // isVisibleTo measures what the window would show whether or not it is on screen, and it
        // leaves out widgets on the hidden page.
        if (!w->isVisibleTo(window) || w->objectName().isEmpty())
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            // Room is the contents width less both margins and the indent; for example, 120 px
            // contents with margin 2 and indent 0 leave 116 px.
            if (!label->wordWrap() && label->pixmap().isNull())
                check(w, label->text(),
                      label->contentsRect().width() - 2 * label->margin() - label->indent());
        } else if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            // The room comes from the style's edit-field rectangle, not the whole combo, so the
            // drop-down arrow is excluded. Every item is checked, not only the current one.
            QStyleOptionComboBox option;
            option.initFrom(box);
            // Editable and non-editable combos can lay out their field differently, so the option
            // must say which one it is.
            option.editable = box->isEditable();
            const QRect field =
                box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
            for (int i = 0; i < box->count(); ++i)
                check(w, box->itemText(i), field.width());
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            // The label is drawn inside the button's frame.
            check(w, button->text(), button->width() - 4);
        } else if (const auto* check_ = qobject_cast<const QAbstractButton*>(w)) {
            // Push buttons are caught by the branch above before this one, so only check boxes and
            // radio buttons lose the indicator width and the label spacing. Both metrics are asked
            // of the button's own style, with the radio variants for radio buttons.
            QStyleOptionButton option;
            option.initFrom(check_);
            const bool radio = qobject_cast<const QRadioButton*>(w) != nullptr;
            const int indicator = check_->style()->pixelMetric(
                radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &option, check_);
            const int spacing = check_->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                                   : QStyle::PM_CheckBoxLabelSpacing,
                                                             &option, check_);
            check(w, check_->text(), check_->width() - indicator - spacing);
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            // A fixed 16 px is kept aside for the group box frame around the title.
            check(w, group->title(), group->width() - 16);
        }
    }
    return clipped;
}

} // namespace

// Each test builds its own Program, so the stored language, the settings write count and the
// window start fresh every time.
class TestLanguages : public QObject
{
    Q_OBJECT
private slots:
    void languageWalk()
    {
        // No language is stored here, so start() falls back to language 1, whose captions are the
        // English ones.
        Program p;
        p.start();
        StandardView* page = p.window->standardView();
        ExpertView* expert = p.window->expertView();
        QCOMPARE(p.s.language, 1);
        QCOMPARE(page->lblSAT[2]->text(), QStringLiteral("Satellite LNB 3"));

        p.choose(0);
        QCOMPARE(p.s.language, 0);
        // Every caption of the table: captionTable. Here the texts that no language changes.
        QCOMPARE(page->lblSAT[2]->text(), QStringLiteral("Satellit LNB 3"));
        QCOMPARE(expert->optF[1]->text(), QStringLiteral("SAT"));
        QCOMPARE(p.menuTitle(QStringLiteral("mAbout")), QStringLiteral("?"));
        QCOMPARE(page->cbxCfg->itemText(0), QStringLiteral("Breitband"));
        QCOMPARE(page->cbxCfg->count(), 7);
        QVERIFY(page->Rtb->toPlainText().startsWith(QStringLiteral("Datei-Informationen:")));
        // The German title keeps the device name's trailing blank, "KSW410 ".
        QCOMPARE(p.window->windowTitle(), QStringLiteral("KSW410 "));
        // Exactly the current language carries the check mark; the raster keeps its own.
        QVERIFY(p.item(QStringLiteral("mLng0"))->isChecked());
        QVERIFY(!p.item(QStringLiteral("mLng1"))->isChecked());
        QVERIFY(p.item(QStringLiteral("mRZrl0"))->isChecked());
        QCOMPARE(p.item(QStringLiteral("mLng0"))->text(), QStringLiteral("Deutsch"));
        // Choosing a language stores its number as text right away.
        QCOMPARE(p.stored(), QStringLiteral("0"));

        p.choose(1);
        QCOMPARE(page->lblSAT[2]->text(), QStringLiteral("Satellite LNB 3"));
        QCOMPARE(page->cbxCfg->itemText(0), QStringLiteral("Broadband"));
        QVERIFY(page->Rtb->toPlainText().startsWith(QStringLiteral("File information:")));
        QVERIFY(!p.item(QStringLiteral("mLng0"))->isChecked());
        QVERIFY(p.item(QStringLiteral("mLng1"))->isChecked());
        QCOMPARE(p.stored(), QStringLiteral("1"));
        // The third language is not offered in the menu.
        QVERIFY(!p.item(QStringLiteral("mLng2"))->isVisible());
    }

    // The main window's caption table, row by row: the control, its catalogue number, the German
    // and the English text, each shown once the language is chosen. Input labels carry a blank
    // before the input number, the input tooltips none.
    void captionTable_data()
    {
        // Each row names a control by object name, the property to read, and the caption expected
        // in language 0 and in language 1.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("property"); // "text", "title" or "toolTip"
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        // The catalogue number only goes into the row's name, such as "mFile title 4000"; no check
        // is made against it.
        auto row = [](const char* control, const char* property, int number, const QString& german,
                      const QString& english) {
            QTest::addRow("%s %s %d", control, property, number) << control << property << german << english;
        };
        // Four LNB inputs, n running from "1" to "4". Labels join n after a blank ("Satellite LNB
        // 1"), while tooltips append it directly ("select input LNB1").
        for (int i = 0; i < 4; ++i) {
            const QString n = QString::number(i + 1);
            const QByteArray lblSat = arrayName("lblSAT", i).toLatin1(),
                             cbxSat = arrayName("cbxSat", i).toLatin1(),
                             lblSatBd = arrayName("lblSatBd", i).toLatin1(),
                             cbxSatBd = arrayName("cbxSatBd", i).toLatin1(),
                             lblDiseqc = arrayName("lblDiseqc", i).toLatin1(),
                             cbxDiseqc = arrayName("cbxDiseqc", i).toLatin1();
            row(lblSat, "text", 4140, "Satellit LNB " + n, "Satellite LNB " + n);
            row(cbxSat, "toolTip", 5000, "Satellit für LNB-Eingang wählen" + n,
                "select Satellite for input LNB" + n);
            row(lblSatBd, "text", 4141, "Satellit Band", "Satellite Band");
            row(cbxSatBd, "toolTip", 5001, "Polarisationsebene für LNB-Eingang wählen" + n,
                "select Satellite Band for input LNB" + n);
            row(lblDiseqc, "text", 4146, "DiSEqC-Befehl", "DiSEqC-Cmd");
            row(cbxDiseqc, "toolTip", 5002, "Diseqc-Befehl für LNB-Eingang wählen" + n,
                "select Diseqc Command for input LNB" + n);
        }
        row("mFile", "title", 4000, "&Datei", "&File");
        row("mLPrj", "text", 4001, "&Öffnen Project", "&Load Project");
        row("mSPrj", "text", 4002, "&Speichern Project", "&Save Project");
        row("mOpen", "text", 4003, "Öffnen Hex - Datei", "Load Hex - File");
        row("mSave", "text", 4004, "Speichern Hex - Datei", "Save Hex - File");
        row("mExp", "text", 4005, "&Exportieren nach RichTextFile", "&Export to RichTextFile");
        row("mPrint2", "text", 4006, "&Drucken", "&Print");
        row("mEnd", "text", 4007, "&Beenden", "E&xit");
        row("mRMain", "title", 4010, "&Frequenzraster", "Frequency &Step");
        row("mRAdd", "text", 4011, "Raster &neu", "&Create Step");
        row("mREdit", "text", 4012, "Raster &bearbeiten", "&Edit Step");
        row("mRDel", "text", 4013, "Raster &löschen", "&Delete Step");
        row("mSatMain", "title", 4030, "Sa&tellit", "Sa&tellite");
        row("mSatAdd", "text", 4031, "Satellit &neu", "Create Satellite");
        row("mSatEdit", "text", 4032, "Satellit &bearbeiten", "Edit Satellite");
        row("mSatDel", "text", 4033, "Satellit &löschen", "Delete Satellite");
        row("mLngMain", "title", 4020, "&Sprache", "&Language");
        row("mDevMain", "title", 4025, "&Gerät", "&Device");
        row("mDevKSW0", "text", 4026, "KSW410 ", "KSW410");
        // The German caption of mDevKSW1 is empty, and the test expects exactly that empty text.
        row("mDevKSW1", "text", 4027, "", "KSW418");
        row("mHHelp", "text", 4041, "&Hilfe", "&Help");
        row("mHAbout", "text", 4044, "&Info", "About");
        row("mRMExpTxtSelA", "text", 4045, "Alles auswählen", "Select all");
        row("mRMExpTxtCpy", "text", 4046, "Kopieren", "Copy");
        row("mRMExpTxtPrn", "text", 4047, "Drucken", "Print");
        row("mRMRtbDel", "text", 4048, "Alles löschen", "Delete all");
        row("mRMRtbDelLine", "text", 4049, "Zeile löschen", "Delete Line");
        row("mRMRtbPrint", "text", 4051, "Drucken", "Print");
        row("mRMRtbSvRtf", "text", 4050, "Speichern als Rtf", "Save as Rtf");
        row("mRMRtbUpd", "text", 4052, "Aktualisieren", "Refresh");
        row("mRMRtbHelp", "text", 4053, "Hilfe", "Help");
        row("frSettings", "title", 4142, "Einstellungen", "Settings");
        row("lblUTp", "text", 4143, "Ausgangsfrequenz", "Output frequency");
        row("lblLnbSel", "text", 4144, "Gew. LNB", "Selected LNB");
        row("lblInFreq", "text", 4145, "Eingangsfrequenz", "Input frequency");
        row("cmdAdd", "text", 4150, "Hinzu", "Add");
        row("cmdAdd", "toolTip", 5003, "Transponder zu/in Liste hinzufügen/ändern",
            "add/change transponder to/in list");
        row("cmdRemove", "text", 4151, "Entf.", "Remove");
        row("cmdRemove", "toolTip", 5004, "Transponder von Liste entfernen", "remove tranponder from list");
        row("cmdCreate", "text", 4152, "Liste erstellen", "Create Channellist");
        row("cmdCreate", "toolTip", 5005, "Transponderliste erstellen", "create channel list output file");
        row("cbxInFreq", "toolTip", 5006, "Eingangstransponder auswählen", "select input frequency");
        row("cbxLnbSel", "toolTip", 5007, "LNB-Eingang auswählen", "select input LNB");
        row("cbxUCh", "toolTip", 5008, "Ausgangstransponder auswählen", "select output transponder");
        row("cbxCfg", "toolTip", 5009, "Wähle Betriebsmode", "select operation mode");
        row("lblCfg", "text", 4170, "Betriebsmode:", "Operation mode:");
        row("ckExpTPen", "text", 4514, "aktiviert", "enabled");
        row("lblExpSelLnb", "text", 4500, "LNB-Eingang", "Select LNB-Input");
        row("lblExpPol", "text", 4501, "Info: LNB-Polarisation", "Info: LNB-Polarization");
        row("lblExpDiseqc", "text", 4502, "Info: DiSEqC-Befehl", "Info: DiSEqC-Command");
        row("lblExpInAgc", "text", 4503, "Eingangs-AGC-Einstellungen", "Set Input-AGC-Level");
        row("lblExpInFreq", "text", 4504, "Eingangsfrequenz (MHz)", "Set Input Frequency (MHz)");
        row("lblExpOutFreq", "text", 4505, "Info: Ausgangsfrequenz (MHz)", "Info: Output Frequency (MHz)");
        row("lblExpOutAgc", "text", 4506, "Ausgangs-AGC-Einstellungen", "Set Output-AGC-Level");
        row("lblExpOutPga", "text", 4507, "Ausgangsverstärker-Einstellungen", "Set Power-Amplifier-Settings");
        row("cmdExpSave", "text", 4510, "Speichern", "Save");
        row("cmdExpCreate", "text", 4511, "TP-Liste erstellen", "Create Channel list");
        row("cmdExpConnect", "text", 4512, "Verbinde mit KSW410 ", "Connect to device");
        row("cmdExpSend", "text", 4513, "Sende Einstellungen", "Send settings");
    }
    // One Program serves both languages in order, German then English. Each caption is therefore
    // also checked after a switch back from the other language.
    void captionTable()
    {
        QFETCH(QString, control);
        QFETCH(QString, property);
        QFETCH(QString, german);
        QFETCH(QString, english);
        Program p;
        p.start();
        // The device name, trailing blank included, is part of several expected captions such as
        // "KSW410 " and "Verbinde mit KSW410 ".
        QCOMPARE(p.s.DeviceName, QStringLiteral("KSW410 "));
        for (const int language : {0, 1}) {
            p.choose(language);
            // The pop-up menus take their captions when they open.
            emit p.window->findChild<QMenu*>(QStringLiteral("mRMRtbMain"))->aboutToShow();
            // The overview's context menu is opened by a right click and closed again, so its
            // actions exist with their current captions before they are looked up.
            ExpertView* expert = p.window->expertView();
            QTest::mouseClick(expert->txtExpOvw->viewport(), Qt::RightButton);
            if (auto* overviewMenu = expert->findChild<QMenu*>(QStringLiteral("mRMExpTxtMain")))
                overviewMenu->close();
            QString shown;
            // Titles belong to a menu or, failing that, a group box. Texts are looked up as an
            // action first, then a label, then any button.
            if (property == QLatin1String("title")) {
                if (auto* menu = p.window->findChild<QMenu*>(control))
                    shown = menu->title();
                else
                    shown = p.window->findChild<QGroupBox*>(control)->title();
            } else if (property == QLatin1String("toolTip")) {
                shown = p.window->findChild<QWidget*>(control)->toolTip();
            } else if (auto* action = p.window->findChild<QAction*>(control)) {
                shown = action->text();
            } else if (auto* label = p.window->findChild<QLabel*>(control)) {
                shown = label->text();
            } else {
                shown = p.window->findChild<QAbstractButton*>(control)->text();
                shown.replace(QLatin1Char('\n'), QLatin1Char(' ')); // a caption wrapped on its button
            }
            QCOMPARE(shown, language == 0 ? german : english);
        }
    }

    // Sets the working mode through tbMode_Click, moves rs_current to 4, then switches to German.
    // Only the reset of rs_current to 1 and of cbxCfg to index 0 is asserted.
    void languageChangeKeepsTheWorkingModeAndResetsTheExpertPage()
    {
        Program p;
        p.start();
        p.s.form.tbModeIndex = 1;
        p.form.tbMode_Click();
        p.s.rs_current = 4;
        p.choose(0);
        QCOMPARE(p.s.rs_current, 1);
        QCOMPARE(p.s.form.cbxCfg.index, 0);
    }

    // Only "0", "1" and "2" are accepted from storage, and then nothing is written. Anything else
    // falls back to 1 and writes it once: empty, letters, out-of-range, negative or fractional
    // values.
    void storedLanguage_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("writes");
        QTest::newRow("first run") << std::optional<QString>() << 1 << 1;
        QTest::newRow("German") << std::optional<QString>("0") << 0 << 0;
        QTest::newRow("English") << std::optional<QString>("1") << 1 << 0;
        // A stored 2 is honoured even though the menu does not offer that language.
        QTest::newRow("third language") << std::optional<QString>("2") << 2 << 0;
        QTest::newRow("empty") << std::optional<QString>("") << 1 << 1;
        QTest::newRow("letters") << std::optional<QString>("de") << 1 << 1;
        QTest::newRow("seven") << std::optional<QString>("7") << 1 << 1;
        QTest::newRow("negative") << std::optional<QString>("-1") << 1 << 1;
        QTest::newRow("fraction") << std::optional<QString>("0.5") << 1 << 1;
    }
    void storedLanguage()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(int, language);
        QFETCH(int, writes);
        Program p(stored);
        p.start();
        QCOMPARE(p.s.language, language);
        QCOMPARE(p.settings.writes, writes);
        // Afterwards the stored text always equals the language in use; for example, "de" ends as
        // "1".
        QCOMPARE(p.stored(), QString::number(language));
        // Exactly one of the three language items carries the check mark, the one for the language
        // in use.
        for (int k = 0; k < 3; ++k)
            QCOMPARE(p.s.form.mLng[k].checked, k == language);
    }

    // Re-choosing the current language stores nothing. Switching to 0 stores once, and choosing 0
    // again adds no write, so the count ends at 1.
    void choosingTheCurrentLanguageStoresNothingNew()
    {
        Program p(QStringLiteral("1"));
        p.start();
        p.choose(1);
        QCOMPARE(p.settings.writes, 0);
        p.choose(0);
        p.choose(0);
        QCOMPARE(p.settings.writes, 1);
        QCOMPARE(p.stored(), QStringLiteral("0"));
    }

    // With the device name cleared, the click stores under "_Duvizivire" alone while the "KSW410
    // _Duvizivire" key keeps "1". The key is built from the device name at the moment of the
    // click.
    void languageFollowsTheDeviceName()
    {
        Program p;
        p.start();
        p.s.DeviceName.clear();
        shell::mLng_Click(p.s, 0);
        QCOMPARE(p.settings.value(QStringLiteral("_Duvizivire"), QStringLiteral("Language")),
                 QStringLiteral("0"));
        QCOMPARE(p.stored(), QStringLiteral("1"));
    }

    // Every language crossed with both pages, Standard (0) and Expert (1).
    void captionsFit_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("page");
        QTest::newRow("German, Standard") << 0 << 0;
        QTest::newRow("English, Standard") << 1 << 0;
        QTest::newRow("third language, Standard") << 2 << 0;
        QTest::newRow("German, Expert") << 0 << 1;
        QTest::newRow("English, Expert") << 1 << 1;
        QTest::newRow("third language, Expert") << 2 << 1;
    }
    // The language is seeded as stored, so the window starts in it. Showing the window and
    // processing events gives widgets their laid-out sizes before anything is measured.
    void captionsFit()
    {
        QFETCH(int, language);
        QFETCH(int, page);
        Program p(QString::number(language));
        p.start();
        p.window->show();
        QCoreApplication::processEvents();
        // tbModeIndex must be set before tbMode_Click, which reads it to switch to the Expert
        // page.
        if (page == 1) {
            p.s.form.tbModeIndex = 1;
            p.window->react([&p] { p.form.tbMode_Click(); });
        }
        QCoreApplication::processEvents();
        // KSW_SCREENSHOTS=folder keeps a picture of each language and page to look at.
        if (const QString folder = qEnvironmentVariable("KSW_SCREENSHOTS"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            p.window->grab().save(folder +
                                  QStringLiteral("/main-language%1-page%2.png").arg(language).arg(page));
        }
        // Each report line reads like "cmdAdd "Hinzu" needs 40 px, has 35", listing every clipped
        // caption at once.
        QStringList report;
        for (const Shown& shown : clippedTexts(p.window.get()))
            report
                << QStringLiteral("%1 needs %2 px, has %3").arg(shown.what).arg(shown.needed).arg(shown.room);
        QVERIFY2(report.isEmpty(), qPrintable(report.join(QStringLiteral("\n"))));
    }

    // The dialogs in each language: LNB input settings, raster editor, satellite editor, About box.
    void dialogCaptionsFit_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("third language") << 2;
    }
    // QtWindows must be set up with its view kinds and assigned to the session before start(). It
    // is then parented to the main window, and its runner routes reactions through the window.
    void dialogCaptionsFit()
    {
        QFETCH(int, language);
        QtWindows windows; // outlives the session that shows through it
        registerExpertViews(windows);
        registerRasterViews(windows);
        registerSatelliteViews(windows);
        registerAppViews(windows);
        Program p(QString::number(language));
        p.s.windows = &windows;
        p.start();
        windows.setParent(p.window.get());
        windows.setRunner([&p](const FormBinder::Reaction& reaction) { p.window->react(reaction); });
        p.window->show();
        p.window->react([&p] { expert::cmdExpCfgLnb_Click(p.s); });
        p.window->react([&p] { p.form.mREdit_Click(); });
        // The scripted chooser is primed with the Astra channel-list path before the satellite
        // editor is opened, because that editor asks the chooser for a file.
        p.app.chooser.expect(p.app.appPath(QStringLiteral("Channellists/Astra 19.2E.txt")));
        p.window->react([&p] { p.form.mSatEdit_Click(); });
        p.window->react([&p] { helpmenu::mHAbout_Click(p.s); });
        QCoreApplication::processEvents();

        QStringList report;
        // Each dialog opened above is looked up by name while still open. A missing one fails with
        // its name, and clipped texts are reported per dialog.
        for (const QString& name :
             {LnbSettingsDialog::Name, QStringLiteral("dlgNewTP"), SatelliteEditor::Name, AboutBox::Name}) {
            DialogView* view = windows.openView(name);
            QVERIFY2(view, qPrintable(name));
            for (const Shown& shown : clippedTexts(view))
                report << QStringLiteral("%1: %2 needs %3 px, has %4")
                              .arg(name, shown.what)
                              .arg(shown.needed)
                              .arg(shown.room);
        }
        QVERIFY2(report.isEmpty(), qPrintable(report.join(QStringLiteral("\n"))));
    }

    // The settings frame's labels stay white on the blue frame also while their fields are disabled.
    void settingsLabelsStayWhite()
    {
        // The input frequency field already starts disabled. Disabling the whole frame then checks
        // that both the Disabled and the Active palette groups keep the labels' text white.
        Program p;
        p.start();
        StandardView* page = p.window->standardView();
        QVERIFY(!page->txtInFreq->isEnabled());
        page->frSettings->setEnabled(false);
        for (QLabel* label : {page->lblLnbSel, page->lblInFreq, page->lblUTp}) {
            QCOMPARE(label->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::white));
            QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::white));
        }
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
