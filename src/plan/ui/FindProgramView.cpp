/*
 * Builds the non-modal Find Program window and ties its search field, results table and two
 * buttons to a FindProgram object through the dialog's binder. Each sync copies the object's
 * captions and result lines into the widgets. Typing forwards txtFind_Change, while a change of
 * current row writes the row index straight into the object's list mirror. Closing by any route
 * runs cmdCancel_Click unless the object is already unloaded. registerFindProgramView makes the
 * window registry build this view for the FindProgram dialog name.
 */
#include "plan/ui/FindProgramView.h"

#include "plan/FindProgram.h"
#include "platform/ui/QtWindows.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

FindProgramView::FindProgramView(FindProgram& find, FormBinder::Runner runner, QWidget* parent)
    : DialogView(find, std::move(runner), parent), m_find(find)
{
    // A top-level window with only a title and a close button; being non-modal, it can stay open
    // beside the main window.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setClearButtonEnabled(true);
    lstResults = new QTreeWidget(this);
    lstResults->setObjectName(QStringLiteral("lstResults"));
    lstResults->setRootIsDecorated(false);
    lstResults->setAllColumnsShowFocus(true);
    lstResults->setSelectionMode(QAbstractItemView::SingleSelection);
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtFind);
    layout->addWidget(lstResults, 1);
    layout->addLayout(buttons);
    resize(720, 420);

    FormBinder& b = binder();
    b.addSync([this] {
        setWindowTitle(m_find.caption);
        cmdOK->setText(m_find.cmdOK.caption);
        cmdCancel->setText(m_find.cmdCancel.caption);
        showResults();
    });
    // Enter in the search field runs the same reaction as OK.
    b.bindText(txtFind, m_find.txtFind, [this] { m_find.cmdOK_Click(); });
    // After the binder has taken the text into the mirror.
    connect(txtFind, &QLineEdit::textEdited, this,
            [this] { binder().forward([this] { m_find.txtFind_Change(); }); });
    connect(lstResults, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // With no current item the index becomes -1, the same value showResults treats as no
        // selection.
        m_find.lstResults.index = item ? lstResults->indexOfTopLevelItem(item) : -1;
    });
    connect(lstResults, &QTreeWidget::itemDoubleClicked, this,
            [this] { binder().forward([this] { m_find.cmdOK_Click(); }); });
    b.bindButton(cmdOK, m_find.cmdOK, [this] { m_find.cmdOK_Click(); });
    b.bindButton(cmdCancel, m_find.cmdCancel, [this] { m_find.cmdCancel_Click(); });
}

void FindProgramView::showResults()
{
    // Signals are blocked while the table is refilled, so clearing it and setting the current row
    // do not write passing indexes back into m_find.lstResults.index.
    const QSignalBlocker blocker(lstResults);
    // The headings arrive as one tab-separated string. They are set again only when their count or
    // the first heading differs.
    const QStringList headings = m_find.columns.split(QLatin1Char('\t'));
    if (lstResults->columnCount() != headings.size() ||
        lstResults->headerItem()->text(0) != headings.value(0))
        lstResults->setHeaderLabels(headings);
    const ListControl& list = m_find.lstResults;
    // Each row keeps its unsplit source line under UserRole. The table is rebuilt only when the
    // count or any line differs, so an unchanged result keeps its column widths.
    bool changed = lstResults->topLevelItemCount() != list.count();
    for (int i = 0; !changed && i < list.count(); ++i)
        changed = lstResults->topLevelItem(i)->data(0, Qt::UserRole).toString() != list.items.at(i);
    if (changed) {
        lstResults->clear();
        for (const QString& line : list.items) {
            // Each tab-separated field fills one column: "A\tB\tC" becomes three cells.
            auto* item = new QTreeWidgetItem(line.split(QLatin1Char('\t')));
            item->setData(0, Qt::UserRole, line);
            lstResults->addTopLevelItem(item);
        }
        for (int c = 0; c < lstResults->columnCount(); ++c)
            lstResults->resizeColumnToContents(c);
    }
    // A negative index clears the current item; an index past the last row also gives a null item
    // from topLevelItem.
    lstResults->setCurrentItem(list.index >= 0 ? lstResults->topLevelItem(list.index) : nullptr);
}

void FindProgramView::closeEvent(QCloseEvent* event)
{
    // When the FindProgram is already unloaded, the cancel reaction is not run again.
    if (!m_find.unloaded())
        binder().forward([this] { m_find.cmdCancel_Click(); });
    event->accept();
}

void FindProgramView::reject()
{
    // Escape goes through close, so closeEvent runs the cancel reaction instead of the dialog only
    // hiding.
    close();
}

void registerFindProgramView(QtWindows& windows)
{
    // windows is captured by reference, so the registry must outlive this registration; each view
    // takes its own runner.
    windows.registerView(FindProgram::Name, [&windows](Dialog& dialog, QWidget* parent) -> DialogView* {
        return new FindProgramView(static_cast<FindProgram&>(dialog), windows.runner(), parent);
    });
}
