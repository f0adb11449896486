#pragma once

#include "platform/ui/FormBinder.h"

#include <QFrame>
#include <array>

class QMenu;
struct TextControl;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class Session;

// The Expert page `picExp`: one store record at a time, its navigation and the overview text.
// The controls sit where the window's layout puts them on a page of the designed size.
class ExpertView : public QFrame
{
    Q_OBJECT
public:
    explicit ExpertView(QWidget* parent = nullptr);

    // Shows the Expert mirrors of the main form and forwards the user's actions to the page's
    // reactions; "Create Channel list" runs `onCreate` (the device data file is a command of the
    // frame).
    void bind(FormBinder& binder, Session& session, const FormBinder::Reaction& onCreate);
    void applyCaptions(const Session& session);

    QLabel* lblExpTPNo = nullptr;
    QCheckBox* ckExpTPen = nullptr;
    QLabel* lblExpSelLnb = nullptr;
    QComboBox* cbxExpLnb = nullptr;
    QPushButton* cmdExpCfgLnb = nullptr;
    QLabel* lblExpPol = nullptr;
    QComboBox* cbxExpPol = nullptr;
    QLabel* lblExpDiseqc = nullptr;
    QComboBox* cbxExpDiseqc = nullptr;
    QLabel* lblExpInAgc = nullptr;
    QComboBox* cbxExpInAgc = nullptr;
    QLabel* lblExpInFreq = nullptr;
    QLineEdit* txtExpInFreq = nullptr;
    std::array<QRadioButton*, 2> optF{};
    QLabel* lblExpOutFreq = nullptr;
    QLineEdit* txtExpOutFreq = nullptr;
    QLabel* lblExpOutAgc = nullptr;
    QComboBox* cbxExpOutAgc = nullptr;
    QLabel* lblExpOutPga = nullptr;
    QComboBox* cbxExpOutPga = nullptr;

    QPushButton* cmdExpRSFirst = nullptr;
    QPushButton* cmdExpRsDwn = nullptr;
    QLineEdit* txtExpRS = nullptr;
    QPushButton* cmdExpRsUp = nullptr;
    QPushButton* cmdExpRsLast = nullptr;
    QPushButton* cmdExpSave = nullptr;
    QPushButton* cmdExpCreate = nullptr;
    QPushButton* cmdExpConnect = nullptr;
    QPushButton* cmdExpSend = nullptr;

    QLabel* picTPExp = nullptr;
    QPlainTextEdit* txtExpOvw = nullptr;
    QMenu* overviewMenu() const { return m_overviewMenu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildRecordFields();
    void buildRows();
    void buildOverviewMenu();
    void forward(const FormBinder::Reaction& reaction);
    // The overview box's selection into its mirror, before a reaction that uses it.
    void pullOverviewSelection();
    static void showSelection(QLineEdit* edit, const TextControl& control);
    static void showSelection(QPlainTextEdit* edit, const TextControl& control);

    FormBinder* m_binder = nullptr;
    Session* m_session = nullptr;
    QMenu* m_overviewMenu = nullptr;
};
