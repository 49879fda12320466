/*
 * Either opens the services in set-up mode or moves them in and out of another window's combo box.
 * Form_Load picks the path from m_addNew, so the setters have to run before it. In the link modes
 * the combo's item texts decide which services are offered. Each Select then changes the combo at
 * once and deletes the picked row, so the list needs no refill between picks. The combo is only
 * borrowed and must outlive its use here.
 */
#include "statements/windows/frmSupplierServices.h"

#include "controls/ListView.h"
#include "core/windows/CodeDialogWidgets.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

frmSupplierServices::frmSupplierServices(QWidget* parent)
    : SupplierCodeListWindow(SupplierCodeList::Services, u"frmSupplierServices"_s, u"Supplier Services"_s,
                             "lvwServices", parent)
{
    lvwServices = setupList();
    lvwSelectServices = codeList(fraPick, "lvwSelectServices");
    cmdSelect = codedialog::button(fraPick, "cmdSelect", u"&Select"_s);
    cmdSelect->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cmdSelect);
    pickLayout()->addWidget(lvwSelectServices, 1);
    pickLayout()->addLayout(row);

    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    onDoubleClick(lvwSelectServices, [this] { lvwSelectServices_DblClick(); });
}

void frmSupplierServices::Form_Load()
{
    showSetupFrame(m_addNew);
    if (m_addNew)
        LoadServices();
    else
        LoadSelectableServices();
}

void frmSupplierServices::LoadServices() { FillSetupList(); }

QStringList frmSupplierServices::entries() const
{
    QStringList out;
    if (m_services != nullptr) {
        for (int i = 0; i < m_services->count(); ++i)
            out << m_services->itemText(i);
    }
    return out;
}

void frmSupplierServices::LoadSelectableServices()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt stacks override cursors, so each set needs one restore. The guard also covers an
    // exception from RemovableServices, which is called outside the try below.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    lvwSelectServices->ClearListItems();
    std::vector<CodeListRow> rows;
    if (m_remove) {
        setWindowTitle(u"Remove Services From Suppliers List"_s);
        rows = RemovableServices(entries());
    } else {
        setWindowTitle(u"Add Services To Suppliers List"_s);
        // After a failure rows is still empty, so the list shows nothing and Select ends up
        // disabled.
        try {
            rows = AddableServices(entries());
        } catch (const std::exception& e) {
            codedialog::reportError(e);
        }
    }
    for (const CodeListRow& r : rows)
        lvwSelectServices->AddListItem(r.code)->setSubItems(1, r.description);
    const bool any = lvwSelectServices->ListItemCount() > 0;
    if (any)
        lvwSelectServices->setSelectedItem(lvwSelectServices->ListItems(1));
    cmdSelect->setEnabled(any);
}

void frmSupplierServices::cmdSelect_Click()
{
    if (lvwSelectServices->ListItemCount() == 0) {
        cmdClose_Click();
        return;
    }
    ListItem* selected = lvwSelectServices->SelectedItem();
    if (selected == nullptr || m_services == nullptr)
        return;
    if (m_remove) {
        // The index is looked up afresh on each pick because a removal shifts the later entries:
        // with A, B, C, taking out B moves C from 2 to 1.
        const int at = RemovableEntryIndex(entries(), selected->Text());
        if (at >= 0)
            m_services->removeItem(at);
    } else {
        m_services->addItem(CodeEntry(selected->Text(), selected->SubItems(1)));
    }
    // Deleted only now because the branches above still read its texts.
    delete selected;
    const bool any = lvwSelectServices->ListItemCount() > 0;
    if (any && lvwSelectServices->SelectedItem() == nullptr)
        lvwSelectServices->setSelectedItem(lvwSelectServices->ListItems(1));
    cmdSelect->setEnabled(any);
}

void frmSupplierServices::lvwSelectServices_DblClick() { cmdSelect_Click(); }

} // namespace qb
