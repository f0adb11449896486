/*
 * Asks the user to pick a source from a combo box, with OK and Cancel buttons right-aligned below
 * it in nested layouts. Each sync copies the window and button captions from the SourceChoice
 * model; the list is bound with an empty reaction, and the buttons forward their clicks to the
 * model.
 */
#include "satellites/ui/SourceChoiceView.h"

#include "satellites/SourceChoice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SourceChoiceView::SourceChoiceView(SourceChoice& choice, FormBinder::Runner runner, QWidget* parent)
    : DialogView(choice, std::move(runner), parent), m_choice(choice)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    cbxSource = new QComboBox(this);
    cbxSource->setObjectName(QStringLiteral("cbxSource"));
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Enter presses OK.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cbxSource);
    layout->addLayout(buttons);

    FormBinder& b = binder();
    b.addSync([this] {
        setWindowTitle(m_choice.caption);
        cmdOK->setText(m_choice.cmdOK.caption);
        cmdCancel->setText(m_choice.cmdCancel.caption);
    });
    // Changing the choice triggers no reaction until a button is pressed.
    b.bindList(cbxSource, m_choice.cbxSource, [] {});
    b.bindButton(cmdOK, m_choice.cmdOK, [this] { m_choice.cmdOK_Click(); });
    b.bindButton(cmdCancel, m_choice.cmdCancel, [this] { m_choice.cmdCancel_Click(); });
}

void SourceChoiceView::reject()
{
    // Escape or the close box counts as Cancel, but only while the model is still loaded.
    if (!m_choice.unloaded())
        binder().forward([this] { m_choice.cmdCancel_Click(); });
    DialogView::reject();
}
