#pragma once

#include "platform/ui/DialogView.h"

class QComboBox;
class QPushButton;
class SourceChoice;

// The window of the satellite choice: the list of sources, OK and Cancel.
class SourceChoiceView : public DialogView
{
    Q_OBJECT
public:
    SourceChoiceView(SourceChoice& choice, FormBinder::Runner runner, QWidget* parent = nullptr);

    QComboBox* cbxSource = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    // Escape and the close box cancel the choice.
    void reject() override;

private:
    SourceChoice& m_choice;
};
