/*
 * Builds one query on TransactionHeader from the filters that are switched on, lets dlTransactions
 * turn its rows into transaction objects, and copies each into a plain row for the list.
 */
#include "contracts/creditnote/CreditNoteReprints.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "transactions/clsTransaction.h"
#include "transactions/dlTransactions.h"

using namespace Qt::StringLiterals;

namespace qb {

std::vector<CreditNoteReprintRow> ListContractCreditNotes(const CreditNoteReprintFilter& f)
{
    QString where = u"TransactionType = 15 AND GroupNum <> 0"_s;
    // Both bounds are inclusive, and a start later than the end matches nothing.
    if (f.byDate)
        where += u" AND PaymentDate <= "_s + SqlDate(DateTime::fromDate(f.end)) + u" AND PaymentDate >= "_s +
                 SqlDate(DateTime::fromDate(f.start));
    if (f.byCustomer && !f.customer.isEmpty())
        where += u" AND CustCode = "_s + SqlString(f.customer);
    if (f.byVolume && f.volume != 0)
        where += u" AND GroupNum = "_s + SqlNumber(f.volume);
    // The ID order set here is the order of the returned list; nothing sorts it afterwards.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM TransactionHeader WHERE "_s + where +
                                                         u" ORDER BY ID"_s,
                                                     db::CursorType::Static, db::LockType::ReadOnly);
    const auto documents = dlTransactions().FindTransactionsFromRecordset(*rs);
    rs->close();
    std::vector<CreditNoteReprintRow> rows;
    // Price1 is negated on the way out: a stored -50.00 is listed as 50.00.
    for (const TransactionPtr& d : *documents)
        rows.push_back({d->CustCode(), d->PaymentDate(), d->GroupNum(), d->InvoiceNum(), -d->Price1(), d->ShiftNumber(),
                        d->Id()});
    return rows;
}

} // namespace qb
