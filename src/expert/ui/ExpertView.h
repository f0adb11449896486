#pragma once

#include <QFrame>
#include <array>

class FormBinder;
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

    // Shows the Expert mirrors of the main form. The page's own reactions are connected by the
    // Expert panel through the public controls below.
    void bind(FormBinder& binder, Session& session);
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

private:
    void buildRecordFields();
    void buildRows();
};
