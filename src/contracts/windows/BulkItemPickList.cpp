/*
 * Sets the caption, multiple selection and seven columns of an item pick list, then adds one row
 * for each bulk item that AvailableBulkItems returns for the contract and branch.
 */
#include "contracts/windows/BulkItemPickList.h"

#include "contracts/BulkItemChecks.h"
#include "controls/ListView.h"
#include "items/windows/frmSelectItemListView.h"

using namespace Qt::StringLiterals;

namespace qb {

void FillBulkItemList(frmSelectItemListView& list, const clsGroupReservation& contract, std::int32_t branchId)
{
    list.setWindowTitle(u"Available Non-Serial Items (Non-Serial)"_s);
    list.setMultiSelect(true);
    list.AddColumnHeader(u"Code"_s, 1500);
    list.AddColumnHeader(u"Plant No"_s, 1500);
    list.AddColumnHeader(u"Description"_s, 5500);
    list.AddColumnHeader(u"Total Qty"_s, 1200);
    list.AddColumnHeader(u"Qty On Rent"_s, 1200);
    list.AddColumnHeader(u"Qty On Hand"_s, 1200);
    list.AddColumnHeader(u"Barcode"_s, 5500);
    for (const BulkItemListRow& item : AvailableBulkItems(contract, branchId)) {
        ListItem* row = list.AddListItem(item.code);
        // The order must follow the headers above. The code is the row's own text, so cells[0],
        // the plant number, goes to sub-item 1 and cells[5], the barcode, to sub-item 6.
        const QString cells[] = {item.plantNumber,           item.description,
                                 QString::number(item.inStock), QString::number(item.onRent),
                                 QString::number(item.available), item.barcode};
        for (int k = 0; k < 6; ++k)
            row->setSubItems(k + 1, cells[k]);
    }
}

} // namespace qb
