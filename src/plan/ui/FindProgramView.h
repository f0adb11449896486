#pragma once

#include "platform/ui/DialogView.h"

class FindProgram;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QtWindows;

// The Find Program window: the search text, the results as a table with a column per field, OK
// and Cancel. Typing searches at once; Enter, OK and a double click on a result assign it.
class FindProgramView : public DialogView
{
    Q_OBJECT
public:
    FindProgramView(FindProgram& find, FormBinder::Runner runner, QWidget* parent = nullptr);

    QLineEdit* txtFind = nullptr;
    QTreeWidget* lstResults = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void showResults();

    FindProgram& m_find;
};

void registerFindProgramView(QtWindows& windows);
