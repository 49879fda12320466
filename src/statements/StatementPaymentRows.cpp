/*
 * Lists the money documents of a contract or a booking as payment rows and works out the total
 * that goes with them. Each populate method first loads the voids into a hash by document id, then
 * walks the documents once, writing a document's own rows and, directly after them, its VOID row.
 * The total is kept apart from the rows, because a row's amount and its effect on the total can
 * have opposite signs. Both methods write through appendRow(), so the recordset passed in needs
 * the columns that CreatePaymentsRecordset() lays out.
 */
#include "statements/StatementPaymentRows.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "statements/StatementFields.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace qb {

using statement::RoundMoney;
using statement::SetText;

namespace {

// Transaction types as stored with the documents; a type outside this list gives no payment or
// deposit row.
enum : std::int32_t {
    ContractPayment = 1,
    DepositPaid = 3,
    DepositRefunded = 6,
    NegativeReceipt = 10,
    RefundCash = 18,
    RefundBank = 19,
};

constexpr std::int32_t DocumentNumberWidth = 15;
// Values of the Type column in the output, separate from the document types above: refunds of type
// 18 and 19 both come out as 10, and a deposit refund, type 6, as 3.
constexpr std::int32_t PaymentRowType = 1;
constexpr std::int32_t NegativeRowType = 10;
constexpr std::int32_t DepositRowType = 3;

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// The first void record of each of the documents the condition selects.
QHash<std::int32_t, Variant> voidsWhere(const QString& documents)
{
    QHash<std::int32_t, Variant> voids;
    const db::RecordsetPtr rs = readOnly(u"SELECT TransId, Amount FROM TransactionDeletedPayments WHERE TransId IN "
                                         u"(SELECT Id FROM TransactionHeader WHERE "_s +
                                         documents + u") ORDER BY ID"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t id = rs->value(u"TransId"_s).toInt32();
        // insert() would replace an earlier entry, so this test together with ORDER BY ID keeps
        // the record with the lowest ID: voids of 50 and then 20 for one document leave 50.
        if (!voids.contains(id))
            voids.insert(id, rs->value(u"Amount"_s));
    }
    rs->close();
    return voids;
}

// The customer code of each line the contract's documents were taken for.
QHash<std::int32_t, QString> lineCustomersOf(std::int32_t groupNumber)
{
    QHash<std::int32_t, QString> codes;
    const db::RecordsetPtr rs = readOnly(
        u"SELECT BookingNumber, ClientCode FROM Bookings WHERE BookingNumber IN "
        u"(SELECT BookingNum FROM TransactionHeader WHERE GroupNum = "_s +
        SqlNumber(groupNumber) + u")"_s);
    for (; !rs->eof(); rs->moveNext())
        codes.insert(rs->value(u"BookingNumber"_s).toInt32(), statement::StoredText(rs->value(u"ClientCode"_s)));
    rs->close();
    return codes;
}

// The description is not owned and has to outlive the row, as the string literals used here do.
// appendRow() reads it as Latin-1.
struct Row {
    std::int32_t type;
    const char* description;
    Currency amount;
};

// Writes one finished row and leaves the total alone; the caller adjusts that itself.
void appendRow(db::Recordset& rows, const QString& number, const Row& row, const QString& date)
{
    rows.addNew();
    SetText(rows, u"DocumentNumber"_s, number);
    rows.setValue(u"Type"_s, row.type);
    rows.setValue(u"TypeDescription"_s, QString::fromLatin1(row.description));
    rows.setValue(u"Amount"_s, row.amount);
    SetText(rows, u"TransactionDate"_s, date);
    rows.update();
}

std::int32_t numberOrZero(const Variant& v) { return v.isNull() || v.isEmpty() ? 0 : v.toInt32(); }

} // namespace

db::RecordsetPtr StatementPaymentRows::CreatePaymentsRecordset()
{
    using db::DataType;
    // As wide as the store's document numbers (receipts run to nine characters).
    return statement::NewRowSet({{"DocumentNumber", DataType::VarChar, DocumentNumberWidth},
                                 {"Type", DataType::Integer},
                                 {"TypeDescription", DataType::VarChar, 40},
                                 {"Amount", DataType::Currency},
                                 {"TransactionDate", DataType::VarChar, 20}});
}

PaymentRowsOutcome StatementPaymentRows::PopulatePayments(std::int32_t groupNumber, const QString& clientCode,
                                                          db::Recordset& payments)
{
    PaymentRowsOutcome outcome;
    const QHash<std::int32_t, Variant> voids = voidsWhere(u"GroupNum = "_s + SqlNumber(groupNumber));
    const QHash<std::int32_t, QString> lineCustomers = lineCustomersOf(groupNumber);
    // A line that no longer exists has no customer.
    const auto sameCustomer = [&](std::int32_t booking) {
        // A document without a booking belongs to the contract as a whole and passes for whichever
        // customer is asked for. A missing line gives an empty code, so it matches only an empty
        // clientCode. The comparison respects case.
        return booking == 0 || lineCustomers.value(booking) == clientCode;
    };

    // A void is described by the kind of the last handled document before it.
    bool groupPaymentVoid = false;
    statement::StoredDateTexts dates;
    // In SQL a null payment type is not "different from 3" either, so this condition leaves such
    // documents out along with the in-house ones.
    const db::RecordsetPtr docs = readOnly(
        u"SELECT DocumentNum, BookingNum, TransactionType, CreationTimeStamp, Price1, Id, Price2, PaymentDate "
        u"FROM TransactionHeader WHERE GroupNum = "_s +
        SqlNumber(groupNumber) + u" AND PaymentType <> 3"_s);
    for (; !docs->eof(); docs->moveNext()) {
        const Variant bookingValue = docs->value(u"BookingNum"_s);
        const std::int32_t booking = bookingValue.isNull() || bookingValue.isEmpty() ? 0 : bookingValue.toInt32();
        const Variant typeValue = docs->value(u"TransactionType"_s);
        // A missing type becomes -1, which matches none of the handled types.
        const std::int32_t type = typeValue.isNull() || typeValue.isEmpty() ? -1 : typeValue.toInt32();
        const QString number = statement::StoredText(docs->value(u"DocumentNum"_s));
        const QString date = dates.of(docs->value(u"PaymentDate"_s));
        const auto append = [&](const Row& row) { appendRow(payments, number, row, date); };

        const bool handled = type == ContractPayment || type == NegativeReceipt || type == RefundCash ||
                             type == RefundBank || type == DepositPaid || type == DepositRefunded;
        if (handled) {
            // Set before the customer test, so a document of another customer moves this flag as
            // well, although it lists no row.
            groupPaymentVoid = type != DepositPaid && type != DepositRefunded;
            if (sameCustomer(booking)) {
                const Currency price = RoundMoney(docs->value(u"Price1"_s).toCurrency());
                std::vector<Row> rows;
                switch (type) {
                case ContractPayment: rows.push_back({PaymentRowType, "Group Payment", price}); break;
                case NegativeReceipt:
                case RefundCash:
                case RefundBank: rows.push_back({NegativeRowType, "Negative Receipt Contract", price}); break;
                case DepositPaid:
                    rows.push_back({DepositRowType, booking != 0 ? "Contract Deposit" : "Contract Deposits", price});
                    break;
                // Only a deposit refund gets here, since the handled test has already removed the
                // types without a case. A new type added to that test needs its own case, or it
                // would be listed as a refund.
                default: {
                    rows.push_back({DepositRowType, "Contract Deposit Refund", price});
                    // The forfeited part is a second row of its own, negated: with a Price2 of 30
                    // the refund lists Price1 as stored and then -30, and the total changes by
                    // Price1 less 30. A Price2 of zero adds no row.
                    const Currency forfeit = RoundMoney(docs->value(u"Price2"_s));
                    if (forfeit != Currency())
                        rows.push_back({DepositRowType, "Contract Deposit Forfeit", -forfeit});
                }
                }
                for (const Row& row : rows) {
                    append(row);
                    // For a contract the row's amount goes into the total with its sign unchanged,
                    // unlike the booking receipts below.
                    outcome.Total += row.amount;
                }
                outcome.AnyPayment = true;
            }
        }

        const auto voided = voids.constFind(docs->value(u"Id"_s).toInt32());
        if (voided == voids.constEnd() || !sameCustomer(booking))
            continue;
        // The row shows the amount of the void record, while the total gives back the document's
        // own price: a payment stored as 80 adds 80 above and takes 80 off again here.
        append(groupPaymentVoid ? Row{PaymentRowType, "VOID Group Payment", RoundMoney(*voided)}
                                : Row{DepositRowType, "VOID Contract Deposit", RoundMoney(*voided)});
        outcome.Total -= RoundMoney(docs->value(u"Price1"_s).toCurrency());
    }
    docs->close();
    return outcome;
}

// Follows the same course as PopulatePayments() but without a customer test, since the documents
// are already limited to one booking.
PaymentRowsOutcome StatementPaymentRows::PopulateBookingReceipts(std::int32_t bookingNumber, db::Recordset& receipts)
{
    PaymentRowsOutcome outcome;
    // The same condition selects the documents and their voids, so the two reads cover the same
    // set.
    const QString documents = u"BookingNum = "_s + SqlNumber(bookingNumber) + u" AND PaymentType <> 3"_s;
    const QHash<std::int32_t, Variant> voids = voidsWhere(documents);
    // A void is described by the kind of the last listed document before it.
    bool paymentVoid = false;
    statement::StoredDateTexts dates;
    const db::RecordsetPtr docs = readOnly(
        u"SELECT DocumentNum, BookingNum, TransactionType, CreationTimeStamp, Price1, Id, Price2, PaymentDate "
        u"FROM TransactionHeader WHERE "_s + documents);
    for (; !docs->eof(); docs->moveNext()) {
        // Only a booking numbered 0 meets documents of no booking: its payments are kept positive.
        const bool ownBooking = numberOrZero(docs->value(u"BookingNum"_s)) != 0;
        const Variant typeValue = docs->value(u"TransactionType"_s);
        const std::int32_t type = typeValue.isNull() || typeValue.isEmpty() ? -1 : typeValue.toInt32();
        const QString number = statement::StoredText(docs->value(u"DocumentNum"_s));
        const QString date = dates.of(docs->value(u"PaymentDate"_s));
        const Currency price = RoundMoney(docs->value(u"Price1"_s));
        // Each row with what it does to the payments total.
        std::vector<std::pair<Row, Currency>> rows;
        switch (type) {
        case ContractPayment:
        case NegativeReceipt: {
            const char* description = type == ContractPayment ? "Reservation Payment" : "Negative Receipt";
            const std::int32_t rowType = type == ContractPayment ? PaymentRowType : NegativeRowType;
            // The payment shows as a negative amount and raises the total in both cases. A
            // booking's payment stored as -150 gives a row of -150 and a change of +150; a
            // document of no booking stored as 150 is turned round and gives the same pair.
            rows.push_back(ownBooking ? std::pair{Row{rowType, description, price}, -price}
                                      : std::pair{Row{rowType, description, -price}, price});
            paymentVoid = true;
            break;
        }
        // Refunds go into both the row and the total as stored, without the change of sign that
        // payments get.
        case RefundCash:
        case RefundBank:
            rows.push_back({Row{NegativeRowType, "Negative Receipt", price}, price});
            paymentVoid = true;
            break;
        case DepositPaid:
            rows.push_back({Row{DepositRowType, ownBooking ? "Deposit" : "Deposits", price}, price});
            paymentVoid = false;
            break;
        // Both parts are negated here, while the contract's refund row keeps Price1 as stored. A
        // Price1 of 200 with a Price2 of 50 lists -200 and -50 and lowers the total by 250.
        case DepositRefunded: {
            rows.push_back({Row{DepositRowType, "Deposit Refund", -price}, -price});
            const Currency forfeit = RoundMoney(docs->value(u"Price2"_s));
            if (forfeit != Currency())
                rows.push_back({Row{DepositRowType, "Deposit Forfeit", -forfeit}, -forfeit});
            paymentVoid = false;
            break;
        }
        // Other types list nothing and leave paymentVoid as the previous listed document set it.
        default: break;
        }
        for (const auto& [row, change] : rows) {
            appendRow(receipts, number, row, date);
            outcome.Total += change;
        }
        if (!rows.empty())
            outcome.AnyPayment = true;

        const auto voided = voids.constFind(docs->value(u"Id"_s).toInt32());
        if (voided == voids.constEnd())
            continue;
        // The void amount is negated, where the contract's VOID rows keep its sign: a void record
        // of 80 shows as -80.
        appendRow(receipts, number,
                  paymentVoid ? Row{PaymentRowType, "VOID Reservation Payment", -RoundMoney(*voided)}
                              : Row{DepositRowType, "VOID Deposit", -RoundMoney(*voided)},
                  date);
        outcome.Total -= price;
    }
    docs->close();
    return outcome;
}

} // namespace qb
