// The sub-hire link of the Financial tab and the key tags of the Access Tags tab.

#include "bookings/windows/frmDetailsRoom/frmDetailsRoom.h"

#include "bookings/TagAllocationList.h"
#include "bookings/clsReservation.h"
#include "contracts/HireLineSubhire.h"
#include "controls/ComboBox.h"
#include "controls/SubhireWindows.h"
#include "controls/TextBox.h"
#include "core/windows/frmAddTagNew.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace qb {

// ---- Sub-hire ----

void frmDetailsRoom::btnSubhire_Click()
{
    // The request is built from what the boxes show, so changes not yet saved count. A result of
    // zero or less leaves the current link alone.
    const std::int32_t number = OpenBookingSubhireWindow(
        SubhireRequestFor(txtBookingNumber->text(), txtSubhireNum->text(), txtCustCode->text(),
                          cboItems->currentText(), dateArrival(), dateDeparture()),
        this);
    if (number > 0) {
        // Emptied first, so that the supplier is read again for the same number.
        txtSubhireNum->clear();
        txtSubhireNum->setText(QString::number(number));
    }
}

void frmDetailsRoom::txtSubhireNum_Change()
{
    txtSupplierDescription->setText(SubhireSupplierText(txtSubhireNum->text(), u" not found"_s));
}

bool frmDetailsRoom::DeleteUnsavedSubhire()
{
    // The frame's own visibility: it lies on a tab that may not be the one shown.
    return qb::DeleteUnsavedSubhire(txtBookingNumber->text(), txtSubhireNum->text(), !frameSubhire->isHidden());
}

bool frmDetailsRoom::HasNonSerialSubhire() const { return qb::HasNonSerialSubhire(txtBookingNumber->text()); }

// ---- Key tags ----

void frmDetailsRoom::fillTagList()
{
    // The list is always rebuilt in the order of the entries, so a row number is also the entry's
    // index. Removing and changing a tag depend on that. The tree takes ownership of the new items
    // and deletes them on clear.
    lvTagAllocation->clear();
    for (const TagListEntry& e : m_tags->Entries())
        lvTagAllocation->addTopLevelItem(new QTreeWidgetItem(QStringList{e.tagNum, e.holderDesc, e.id}));
}

void frmDetailsRoom::LoadTags()
{
    m_tags->LoadTags(m_reservation->BookingNumber());
    fillTagList();
}

void frmDetailsRoom::btnAddTag_Click()
{
    TagDialogValues in;
    in.BookingNum = m_reservation->BookingNumber();
    // The dialog gets the dates now in the boxes, even if they have not been saved.
    in.ArrivalDate = dpResDateStart->date();
    in.DepartureDate = dpResDateEnd->date();
    const TagDialogValues out = RunTagDialog(in, this);
    // An empty tag number means nothing was entered, and the list stays as it is.
    if (out.TagNumber.isEmpty())
        return;
    m_tags->PutTagInList(0, out.TagNumber, out.TagHolderDesc);
    fillTagList();
}

void frmDetailsRoom::btnRemoveTag_Click()
{
    QTreeWidgetItem* selected = lvTagAllocation->currentItem();
    // In Qt the current item need not be selected, so both are checked.
    if (!selected || !selected->isSelected())
        return;
    // The row is looked up before the refill, which deletes the item that selected points to.
    m_tags->RemoveEntry(lvTagAllocation->indexOfTopLevelItem(selected));
    fillTagList();
}

void frmDetailsRoom::lvTagAllocation_DblClick()
{
    QTreeWidgetItem* selected = lvTagAllocation->currentItem();
    if (lvTagAllocation->topLevelItemCount() == 0 || !selected || !selected->isSelected())
        return;
    const int row = lvTagAllocation->indexOfTopLevelItem(selected);
    // The entry's values are copied for the dialog, so nothing in the list changes until a tag
    // number comes back.
    const TagListEntry& entry = m_tags->Entries().at(static_cast<std::size_t>(row));
    TagDialogValues in;
    in.TagNumber = entry.tagNum;
    in.TagHolderDesc = entry.holderDesc;
    in.TagId = entry.id.toInt();
    const TagDialogValues out = RunTagDialog(in, this);
    if (out.TagNumber.isEmpty())
        return;
    // Replaces number and holder at the same row; the id only goes into the dialog and is not
    // taken back.
    m_tags->ChangeEntry(row, out.TagNumber, out.TagHolderDesc);
    fillTagList();
}

} // namespace qb
