/*
 * Three batch runs that bring stored data back into line: contract statuses, rows left without a
 * customer, and the deposit totals of container bookings. They share no state and can run in any
 * order. The purge and the deposit run first collect their keys and close that recordset, then
 * write in one transaction per key, so a failure undoes the key in hand and leaves those already
 * committed.
 */
#include "contracts/ContractRepairRuns.h"

#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/RowStamps.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

// Only contracts whose status is one of the two table entries below are looked at. Each is loaded
// afresh by number and its status rewritten: R when it is invoiced with nothing outstanding,
// otherwise A.
void MarkSettledContractsPaid()
{
    const StatusEntries& statuses = StatusTable();
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Number, ContractID, Description, ClientCode, DateStart, DateEnd, ClientDescription, Status, "_s
        u"LastModified FROM "_s
        u"Groups WHERE Status IN ("_s +
            SqlString(statuses[4].Code) + u", "_s + SqlString(statuses[11].Code) + u") ORDER BY ContractID DESC"_s,
        db::CursorType::Keyset, db::LockType::Optimistic);
    for (; !rs->eof(); rs->moveNext()) {
        clsGroupReservation contract;
        contract.LoadFromId(NzTyped(rs->value(u"Number"_s), u"LONG"_s).toInt32());
        rs->setValue(u"Status"_s, Variant(contract.IsGroupInvoicedAndZeroOutstanding() ? u"R"_s : u"A"_s));
        // Stamped, so that a contract window open meanwhile cannot save its older status over it.
        const Variant stored = rs->value(u"LastModified"_s);
        // The new stamp is derived from the stored one; a row never stamped passes no earlier
        // value.
        rs->setValue(u"LastModified"_s,
                     fields::bindModified(fields::nextStamp(stored.isNull() ? std::nullopt
                                                                            : std::optional(fields::readModified(stored)))));
        rs->update();
    }
    rs->close();
}

void PurgeOrphanCustomerData()
{
    std::vector<QString> codes;
    // The left join keeps address rows whose code matches no customer. Codes are found through
    // their delivery addresses alone, so notes or persons of a code without an address row are not
    // picked up.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT DISTINCT CA.ClientCode, CM.Number FROM CustDeliveryAddresses AS CA LEFT JOIN CustomerMaster AS CM "_s
        u"ON CA.ClientCode = CM.Number WHERE CM.Number IS NULL"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        codes.push_back(NzTyped(rs->value(u"ClientCode"_s), u"STRING"_s).toString());
    rs->close();
    for (const QString& code : codes) {
        // A code's three kinds of rows go together or not at all.
        db::TransactionGuard guard(CompanyConnection());
        ExecuteCompanySql(u"DELETE FROM CustomerNotes WHERE ClientCode = "_s + SqlString(code));
        ExecuteCompanySql(u"DELETE FROM Persons WHERE CustCode = "_s + SqlString(code));
        // If the addresses went without the other two, a later run could no longer find the code;
        // the shared transaction prevents that.
        ExecuteCompanySql(u"DELETE FROM CustDeliveryAddresses WHERE ClientCode = "_s + SqlString(code));
        guard.commit();
    }
}

void RecalculateContainerDeposits()
{
    std::vector<std::pair<std::int32_t, std::int32_t>> contracts;   // number, container booking
    const db::RecordsetPtr list = OpenCompanyRecordset(
        u"SELECT G.[Number], G.BookingContainer FROM Groups AS G ORDER BY G.[Number]"_s, db::CursorType::ForwardOnly,
        db::LockType::ReadOnly);
    for (; !list->eof(); list->moveNext()) {
        const Variant container = list->value(u"BookingContainer"_s);
        // Without a container booking there is no row to write.
        if (!container.isNull())
            contracts.emplace_back(NzTyped(list->value(u"Number"_s), u"LONG"_s).toInt32(),
                                   NzTyped(container, u"LONG"_s).toInt32());
    }
    list->close();
    for (const auto& [number, container] : contracts) {
        // The sums are read and the booking and its deposit row written in one transaction, so they
        // agree with each other and with the money documents.
        db::TransactionGuard guard(CompanyConnection());
        const QString group = SqlNumber(number);
        // Type 3 counts in both the receipts and the deposit paid, and refunds are summed without
        // their sign. Rows of 100 in type 1, 50 in type 3 and -20 in type 6 give a receipt of 150,
        // a deposit paid of 50 and a refund of 20.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT (SELECT SUM(Price1) FROM TransactionHeader WHERE GroupNum = "_s + group +
                u" AND TransactionType IN (1, 3, 10, 18, 19)) AS Receipt, (SELECT SUM(ABS(Price1)) FROM "_s
                u"TransactionHeader WHERE GroupNum = "_s + group +
                u" AND TransactionType IN (6)) AS DepositRefund, (SELECT SUM(Price1) FROM TransactionHeader WHERE "_s
                u"GroupNum = "_s + group + u" AND TransactionType IN (3)) AS DepositPaid FROM Groups AS G WHERE "_s
                u"G.[Number] = "_s + group,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // The outer query gives a row as long as the contract exists, even with no transactions,
        // so this means it has gone since the list was read.
        if (rs->eof()) {
            rs->close();
            continue;
        }
        // SUM over no rows yields Null, so each total is read through NzTyped.
        const Currency receipt = NzTyped(rs->value(u"Receipt"_s), u"CURRENCY"_s).toCurrency();
        const Currency paid = NzTyped(rs->value(u"DepositPaid"_s), u"CURRENCY"_s).toCurrency();
        const Currency refund = NzTyped(rs->value(u"DepositRefund"_s), u"CURRENCY"_s).toCurrency();
        rs->close();
        const QString booking = SqlNumber(container);
        UpdateStampedRows(u"Bookings"_s, u"ReceiptTotal = ?, DepositPaid = ?, RefundTotal = ?"_s,
                          u"BookingNumber = ?"_s, {Variant(receipt), Variant(paid), Variant(refund)},
                          {Variant(container)});
        // This updates deposit rows already there for the booking; where there are none, none is
        // added.
        ExecuteCompanySql(u"UPDATE Deposits SET AmountPaid = "_s + SqlNumber(paid) + u", RefundAmount = "_s +
                          SqlNumber(refund) + u" WHERE ResNum = "_s + booking);
        guard.commit();
    }
}

} // namespace qb
