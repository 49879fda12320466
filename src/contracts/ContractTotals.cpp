/*
 * Rebuilds a contract's receipts, paid deposit and refunds from its money documents instead of
 * trusting the stored figures. The recalculation opens a transaction, finds the container line,
 * sums the documents of that line's group, puts the sums on the line and the contract deposit,
 * then saves and commits. The steps share the contract object, so a failure has to undo the
 * changes in memory as well as those in the database.
 */
#include "contracts/ContractTotals.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

std::shared_ptr<clsReservation> ContractContainerLine(clsGroupReservation& contract)
{
    for (const auto& line : contract.Reservations())
        if (line->ItemCode().startsWith(u"ZGR"_s, Qt::CaseSensitive))
            return line;
    return nullptr;
}

ContractDocumentTotals ReadContractDocumentTotals(std::int32_t groupNumber)
{
    ContractDocumentTotals t;
    // The left join with the IS NULL test keeps the documents that have no row in
    // TransactionDeletedPayments.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionHeader.TransactionType, TransactionHeader.Price1 FROM TransactionHeader LEFT JOIN "_s
        u"TransactionDeletedPayments ON TransactionHeader.Id = TransactionDeletedPayments.TransId WHERE "_s
        u"TransactionHeader.GroupNum = "_s +
            SqlNumber(groupNumber) + u" AND TransactionDeletedPayments.TransId IS NULL"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t type = NzTyped(rs->value(u"TransactionType"_s), u"LONG"_s).toInt32();
        const Variant price = rs->value(u"Price1"_s);
        const Currency amount = price.isNull() ? Currency() : price.toCurrency();
        switch (type) {
        case 1: case 10: case 18: case 19: t.receipts += amount; break;
        // A deposit counts twice on purpose, as a receipt and as a deposit. Documents of type 1
        // for 100, type 3 for 50 and type 6 for -20 give receipts 150, deposit paid 50 and refunds
        // 20.
        case 3:
            t.receipts += amount;
            t.depositPaid += amount;
            break;
        // The sign is dropped per document before adding, so -20 and 30 make 50 and not 10.
        case 6: t.refunds += amount < Currency() ? -amount : amount; break;
        default: break;
        }
    }
    return t;
}

namespace {

// The deposit read again, keeping what the window raised on it: its save writes AmountPaid as the
// change since it was read, so a stale record would add a payment stored meanwhile twice.
void rereadDeposit(clsGroupReservation& contract)
{
    // This must be a copy by value: the reset on the next line would otherwise take away the
    // values that are put back below.
    const clsGroupDeposits before = contract.GroupDeposit();
    contract.DepositReset();
    clsGroupDeposits& d = contract.GroupDeposit();
    d.setAmount(before.Amount());
    d.setRaised(before.Raised());
    d.setDateRaised(before.DateRaised());
    d.setDateDue(before.DateDue());
}

} // namespace

void ApplyContractDocumentTotals(clsGroupReservation& contract, const ContractDocumentTotals& totals)
{
    const std::shared_ptr<clsReservation> line = ContractContainerLine(contract);
    if (!line)
        return;
    // The reread comes before the setters, which would otherwise have their paid and refunded
    // amounts discarded with the old deposit.
    if (contract.BookingContainer() != 0)
        rereadDeposit(contract);
    line->setReceiptTotal(totals.receipts);
    line->setDepositPaid(totals.depositPaid);
    line->setRefundTotal(totals.refunds);
    line->setForfeitTotal(Currency());
    clsGroupDeposits& deposit = contract.GroupDeposit();
    deposit.setAmountPaid(totals.depositPaid);
    deposit.setRefundAmount(totals.refunds);
}

void RecalculateContractTotals(clsGroupReservation& contract)
{
    try {
        db::TransactionGuard guard(CompanyConnection());
        // Without a container line the totals are left alone, but the contract is still saved.
        if (const std::shared_ptr<clsReservation> line = ContractContainerLine(contract))
            ApplyContractDocumentTotals(contract, ReadContractDocumentTotals(line->GroupNumber()));
        contract.Save();
        guard.commit();
    } catch (...) {
        // What was set in memory goes back to what is stored.
        const std::int32_t number = contract.Number();
        // The guard was declared inside the try block, so it is already gone when this reload
        // starts.
        contract.DepositReset();
        if (number != 0)
            contract.setNumber(number);
        throw;
    }
}

} // namespace qb
