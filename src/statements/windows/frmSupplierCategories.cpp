/*
 * Offers the supplier categories in one of two frames supplied by the base class: one for
 * maintaining them, one for picking. The caller sets the mode, and for a pick the target box, and
 * then calls Form_Load, which shows the matching frame and fills its list. A pick writes the
 * chosen entry into the box and closes the window as accepted.
 */
#include "statements/windows/frmSupplierCategories.h"

#include "controls/ListView.h"
#include "core/windows/CodeDialogWidgets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

frmSupplierCategories::frmSupplierCategories(QWidget* parent)
    : SupplierCodeListWindow(SupplierCodeList::Categories, u"frmSupplierCategories"_s, u"Supplier Categories"_s,
                             "lvwCategoryAdd", parent)
{
    lvwCategoryAdd = setupList();
    lblSelect = codedialog::label(fraPick, "lblSelect", u"Select a Category:"_s);
    lvwCategory = codeList(fraPick, "lvwCategory");
    cmdAccept = codedialog::button(fraPick, "cmdAccept", u"&Select"_s);
    cmdAccept->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cmdAccept);
    pickLayout()->addWidget(lblSelect);
    pickLayout()->addWidget(lvwCategory, 1);
    pickLayout()->addLayout(row);

    connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
    onDoubleClick(lvwCategory, [this] { lvwCategory_DblClick(); });
}

void frmSupplierCategories::Form_Load()
{
    showSetupFrame(m_addNew);
    LoadCategories();
}

void frmSupplierCategories::LoadCategories()
{
    // Set-up mode uses the base class's own list, so the pick list and its Select button are left
    // alone.
    if (m_addNew) {
        FillSetupList();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard puts the cursor back on every way out, including an exception while rows are read
    // or added.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    lvwCategory->ClearListItems();
    for (const CodeListRow& row : readOrReport(SupplierCodeList::Categories))
        lvwCategory->AddListItem(row.code)->setSubItems(1, row.description);
    const bool any = lvwCategory->ListItemCount() > 0;
    // The first row is selected so that Select works at once; with no rows there is nothing to
    // pick and the button is disabled.
    if (any)
        lvwCategory->setSelectedItem(lvwCategory->ListItems(1));
    cmdAccept->setEnabled(any);
}

void frmSupplierCategories::cmdAccept_Click()
{
    const ListItem* selected = lvwCategory->SelectedItem();
    if (selected == nullptr)
        return;
    // The box belongs to the caller. Without one, nothing is written but the window still closes
    // as accepted.
    if (m_categoryBox != nullptr)
        m_categoryBox->setText(CodeEntry(selected->Text().trimmed(), selected->SubItems(1).trimmed()));
    accept();
}

void frmSupplierCategories::lvwCategory_DblClick()
{
    // A double-click on an empty list is ignored.
    if (lvwCategory->ListItemCount() > 0)
        cmdAccept_Click();
}

} // namespace qb
