// The work order's money documents and its receipts, as the two lists show them.

#include "workorders/windows/frmAddWorkOrder/frmAddWorkOrder.h"

#include "controls/ListView.h"
#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "workorders/WorkOrderVocabulary.h"
#include "workorders/clsWorkOrder.h"

using namespace Qt::StringLiterals;

namespace qb {

// Fills two list views for one work order: transaction headers read from the company database, and
// receipt numbers held as comma-separated text on the work order itself. The column setup runs
// once and fixes the order that the row code relies on. Both loaders empty their list before
// adding rows, so they can be called again to refresh it.
void frmAddWorkOrder::SetTransactionColumns()
{
    lvJobCards->AddColumnHeader(u"Transaction #"_s, 1200);
    lvJobCards->AddColumnHeader(u"Date"_s, 1400);
    lvJobCards->AddColumnHeader(u"Document #"_s, 1400);
    lvJobCards->AddColumnHeader(u"Invoice #"_s, 1400);
    lvJobCards->AddColumnHeader(u"Shift #"_s, 1000);
    lvJobCards->AddColumnHeader(u"Inclusive"_s, 1000, ListView::ColumnRight);
    lvJobCards->AddColumnHeader(u"Job Number"_s, 1000, ListView::ColumnRight);
}

void frmAddWorkOrder::SetReceiptColumns() { lvReceipt->AddColumnHeader(u"Receipt #"_s, 1500); }

void frmAddWorkOrder::LoadTransactions()
{
    // Work order number 0 returns before the list is cleared, so no query runs and existing rows
    // stay.
    const clsWorkOrder& wo = *m_workOrder;
    if (wo.WONumber() == 0)
        return;
    lvJobCards->ClearListItems();
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ID, PaymentDate, Price1, DocumentNum, ShiftNumber, InvoiceNum, TableNum, BarSaleNum, TransactionType, "
        "SuppCode FROM TransactionHeader WHERE (TransactionType = 21 OR TransactionType = 0 OR TransactionType = 7) "
        "AND TableNum = "_s + SqlNumber(wo.WONumber()),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Without Pastel parameters this counts as a single store.
    const bool multiStore = PastelParameters() && PastelParameters()->MultiStore();
    // An internal order with no transaction headers gets one placeholder row per job, so
    // LastJobNumber 3 gives jobs 1, 2 and 3. In a multi-store setup the list stays empty instead.
    if (wo.WOType() == WorkOrderType::Internal && !multiStore && rs->eof()) {
        rs->close();
        for (std::int32_t job = 1; job <= wo.LastJobNumber(); ++job) {
            ListItem* row = lvJobCards->AddListItem(u"0"_s);
            row->setSubItems(1, Variant(wo.WODate()).toString());
            row->setSubItems(2, u"Internal"_s);
            row->setSubItems(3, u"Internal"_s);
            row->setSubItems(4, u"No Shift"_s);
            row->setSubItems(5, u"0"_s);
            row->setSubItems(6, QString::number(job));
        }
        return;
    }
    for (; !rs->eof(); rs->moveNext()) {
        const auto text = [&rs](const QString& column) { return NzTyped(rs->value(column), u"STRING"_s).toString(); };
        ListItem* row = lvJobCards->AddListItem(NzTyped(rs->value(u"ID"_s), u"LONG"_s).toString());
        // Subitem n fills column n + 1, because the row's own text takes the first column. Keep
        // these indexes in step with SetTransactionColumns.
        row->setSubItems(1, NzTyped(rs->value(u"PaymentDate"_s), u"DATE"_s).toString());
        row->setSubItems(2, text(u"DocumentNum"_s));
        row->setSubItems(3, text(u"InvoiceNum"_s));
        row->setSubItems(4, text(u"ShiftNumber"_s));
        Currency amount = NzTyped(rs->value(u"Price1"_s), u"CURRENCY"_s).toCurrency();
        const std::int32_t type = NzTyped(rs->value(u"TransactionType"_s), u"LONG"_s).toInt32();
        // Types 7 and 21 that carry a supplier code show with the sign reversed, so 150.00 appears
        // as -150.00. Type 0 keeps its sign.
        if ((type == 7 || type == 21) && !text(u"SuppCode"_s).isEmpty())
            amount = Currency() - amount;
        row->setSubItems(5, amount.toFixed(2));
        row->setSubItems(6, NzTyped(rs->value(u"BarSaleNum"_s), u"LONG"_s).toString());
    }
    rs->close();
}

void frmAddWorkOrder::LoadReceipts()
{
    lvReceipt->ClearListItems();
    // Splitting an empty string would still give one empty part, and so a blank row.
    if (m_workOrder->PNNum().isEmpty())
        return;
    // "101,102" gives two rows. Parts are not trimmed, so a space after a comma stays in the row
    // text.
    for (const QString& number : m_workOrder->PNNum().split(u','))
        lvReceipt->AddListItem(number);
}

} // namespace qb
