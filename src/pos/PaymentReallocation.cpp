/*
 * Lists receipts and deposit payments and moves them from one booking or contract to another. A
 * move opens a transaction, reads the payment again and returns without committing when it no
 * longer fits what the caller passed in. Otherwise it rewrites the payment's header first, then
 * the match or deposit rows and, where bookings are involved, their status. The local helpers do
 * the reading and copy the values out before they close the recordset.
 */
#include "pos/PaymentReallocation.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "pos/BookingPaymentPosition.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int Provisional = 1;   // "P": booked, deposit not yet paid
constexpr std::int32_t DepositRefundType = 6;

QString letter(int entry) { return StatusTable()[static_cast<std::size_t>(entry)].Code; }

db::RecordsetPtr read(const QString& sql, const QList<Variant>& params)
{
    return OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// Takes the first column of the first row as money, a row count included, so a COUNT query can be
// tested against a zero Currency. No row gives zero.
Currency sumOf(const QString& sql, const QList<Variant>& params)
{
    const db::RecordsetPtr rs = read(sql, params);
    const Currency sum = rs->eof() ? Currency() : fields::readMoney(rs->field(0).value());
    rs->close();
    return sum;
}

// Returns one row at most. A contract's deposits are ordered by Id, so the lowest wins; a
// booking's deposit is addressed by its booking number and gets a constant Id of 0. With
// unpaidOnly, deposits whose AmountPaid has reached Amount are left out.
std::optional<DepositRow> depositOf(bool contract, std::int32_t code, bool unpaidOnly)
{
    const QString sql = (contract ? u"SELECT Id, Amount, AmountPaid FROM ContractDeposits WHERE ContractId = ?"_s
                                  : u"SELECT 0 AS Id, Amount, AmountPaid FROM Deposits WHERE ResNum = ?"_s) +
                        (unpaidOnly ? u" AND AmountPaid < Amount"_s : QString()) +
                        (contract ? u" ORDER BY Id"_s : QString());
    const db::RecordsetPtr rs = read(sql, {Variant(code)});
    std::optional<DepositRow> row;
    if (!rs->eof())
        row = DepositRow{code, fields::readMoney(rs->value(u"Amount"_s)), fields::readMoney(rs->value(u"AmountPaid"_s)),
                         fields::readInt32(rs->value(u"Id"_s))};
    rs->close();
    return row;
}

struct PaymentNow {
    bool Found = false;
    std::int32_t BookingNum = 0;
    std::int32_t ContractNum = 0;
    Currency Price1;
};

// A missing transaction comes back with Found false and zero numbers, so the moves test Found
// before they write.
PaymentNow paymentNow(std::int32_t transId)
{
    const db::RecordsetPtr rs = read(u"SELECT BookingNum, ContractNum, Price1 FROM TransactionHeader WHERE ID = ?"_s,
                                     {Variant(transId)});
    PaymentNow p;
    if (!rs->eof())
        p = {true, fields::readInt32(rs->value(u"BookingNum"_s)), fields::readInt32(rs->value(u"ContractNum"_s)),
             fields::readMoney(rs->value(u"Price1"_s))};
    rs->close();
    return p;
}

} // namespace

QList<AccountPaymentRow> LoadAccountPayments(const QString& customer)
{
    // A payment matched to several bookings gives one row for each match, so the transaction id
    // alone does not identify a row; the booking and the amount are needed too.
    const db::RecordsetPtr rs = read(
        u"SELECT TransactionHeader.ID, BookingReceiptMatch.ResNum, TransactionHeader.DocumentNum, "
        "TransactionHeader.CreationTimeStamp, BookingReceiptMatch.Amount FROM (TransactionHeader INNER JOIN "
        "TransactionShift ON TransactionHeader.ShiftNumber = TransactionShift.ShiftNumber) INNER JOIN "
        "BookingReceiptMatch ON TransactionHeader.ID = BookingReceiptMatch.TransactionID WHERE "
        "TransactionHeader.CustCode = ? AND TransactionShift.CashupStatus = False ORDER BY "
        "TransactionHeader.CreationTimeStamp DESC"_s,
        {Variant(customer.trimmed())});
    QList<AccountPaymentRow> rows;
    for (; !rs->eof(); rs->moveNext())
        rows.append({fields::readInt32(rs->value(u"ID"_s)), fields::readInt32(rs->value(u"ResNum"_s)),
                     fields::readText(rs->value(u"DocumentNum"_s)), fields::readDate(rs->value(u"CreationTimeStamp"_s)),
                     fields::readMoney(rs->value(u"Amount"_s))});
    rs->close();
    return rows;
}

QList<UnpaidBookingRow> LoadUnpaidBookings(const QString& customer)
{
    const db::RecordsetPtr rs =
        read(u"SELECT BookingNumber, ItemCode, ArrivalDate FROM Bookings WHERE Status = ? AND ClientCode = ? ORDER BY "
             "ArrivalDate"_s,
             {Variant(letter(paidstatus::Returned)), Variant(customer.trimmed())});
    QList<UnpaidBookingRow> rows;
    for (; !rs->eof(); rs->moveNext())
        rows.append({fields::readInt32(rs->value(u"BookingNumber"_s)), fields::readText(rs->value(u"ItemCode"_s)),
                     QString(), fields::readDate(rs->value(u"ArrivalDate"_s))});
    rs->close();
    // Descriptions are filled in once the recordset is closed, with one item load for each
    // booking, even when several share an item.
    for (UnpaidBookingRow& row : rows) {
        clsItem item;
        item.LoadFromId(row.ItemCode);
        row.ItemDescription = item.Description();
    }
    return rows;
}

bool SupplierPaymentExists(std::int32_t bookingNumber)
{
    // The booking reaches its supplier payments through SubhireNum. One row is enough to count as
    // paid, whatever its amount.
    const db::RecordsetPtr rs = read(u"SELECT SupplierPayments.Id FROM SupplierPayments INNER JOIN Bookings ON "
                                     "SupplierPayments.SubhireNum = Bookings.SubhireNum WHERE Bookings.BookingNumber = ?"_s,
                                     {Variant(bookingNumber)});
    const bool paid = !rs->eof();
    rs->close();
    return paid;
}

AccountReallocation ReallocateAccountPayment(const AccountPaymentRow& source, std::int32_t targetBooking,
                                             const QString& newCustomer)
{
    AccountReallocation out;
    // Both refusals below return before the first write and without a commit.
    db::TransactionGuard guard(CompanyConnection());
    if (SupplierPaymentExists(source.ResNum)) {
        out.Result = ReallocationResult::SupplierPaid;
        return out;
    }
    const QList<Variant> match{Variant(source.TransactionId), Variant(source.ResNum), Variant(source.Amount)};
    // The listed row may be stale, so the match must still exist with the same transaction,
    // booking and amount. A receipt listed on booking 12 that has since moved to booking 15 counts
    // zero here and comes back as Changed.
    if (!paymentNow(source.TransactionId).Found ||
        sumOf(u"SELECT COUNT(*) FROM BookingReceiptMatch WHERE TransactionID = ? AND ResNum = ? AND Amount = ?"_s, match) ==
            Currency()) {
        out.Result = ReallocationResult::Changed;
        return out;
    }
    ExecuteCompanySql(u"UPDATE TransactionHeader SET BookingNum = ?, CustCode = ? WHERE ID = ?"_s,
                      {Variant(targetBooking), Variant(newCustomer.trimmed()), Variant(source.TransactionId)});
    // The first parameter is the new booking; the other three find the row by its old values, in
    // the order of the placeholders.
    ExecuteCompanySql(u"UPDATE BookingReceiptMatch SET ResNum = ? WHERE TransactionID = ? AND ResNum = ? AND Amount = ?"_s,
                      {Variant(targetBooking), match[0], match[1], match[2]});

    clsReservation old;
    old.LoadFromId(source.ResNum);
    if (old.BookingNumber() != 0) {
        // Losing the receipt reopens a paid booking as returned. A supplier-paid one is only
        // reported, and other statuses stay as they are.
        if (old.Status() == letter(paidstatus::Paid)) {
            old.setStatus(letter(paidstatus::Returned));
            old.Save(-1);
        } else if (old.Status() == letter(paidstatus::SupplierPaid)) {
            out.OldBookingSupplierPaid = true;
        }
    }
    clsReservation target;
    target.LoadFromId(targetBooking);
    if (target.BookingNumber() != 0) {
        const QList<Variant> booking{Variant(targetBooking)};
        // These sums have to run after the match was moved, so that they include this payment. An
        // invoice of 1000 with 600 received before and 400 moved in leaves 0 and is marked paid;
        // with 300 moved in, 100 is left and the status stands.
        const Currency received =
            sumOf(u"SELECT SUM(Amount) FROM BookingReceiptMatch WHERE ResNum = ?"_s, booking) +
            sumOf(u"SELECT SUM(Amount) FROM AdditionalCostsPaymentReceived WHERE ResNum = ?"_s, booking);
        // Rounding to two decimals keeps a leftover such as 0.004 from holding the booking open.
        if ((target.GetInvoiceInclTotal(false, false) - received).roundedAwayFromZero(2) <= Currency()) {
            target.setStatus(letter(paidstatus::Paid));
            target.Save(-1);
        }
    }
    guard.commit();
    return out;
}

DepositPayment LoadDepositPayment(std::int32_t transId)
{
    DepositPayment p;
    p.TransID = transId;
    const PaymentNow now = paymentNow(transId);
    p.Price1 = now.Price1;
    // A zero booking number marks a contract payment; this choice decides which table, key and
    // deposit are read below.
    p.Contract = now.BookingNum == 0;
    p.Code = p.Contract ? now.ContractNum : now.BookingNum;
    // The booking query renames ClientCode, so both queries can be read through the same column
    // name.
    const db::RecordsetPtr rs =
        read(p.Contract ? u"SELECT CustomerCode FROM Contracts WHERE Id = ?"_s
                        : u"SELECT ClientCode AS CustomerCode FROM Bookings WHERE BookingNumber = ?"_s,
             {Variant(p.Code)});
    if (!rs->eof()) {
        const QString holder = fields::readText(rs->value(u"CustomerCode"_s));
        p.HolderDescription = holder + u" - "_s + GetCustomerDescription(holder);
    }
    rs->close();
    // Fully paid deposits are included here, unlike in LoadDepositTarget.
    p.Deposit = depositOf(p.Contract, p.Code, false);
    return p;
}

std::optional<DepositRow> LoadDepositTarget(bool contract, std::int32_t code) { return depositOf(contract, code, true); }

RefundCheck CheckDepositRefund(std::int32_t bookingNumber)
{
    const db::RecordsetPtr rs = read(u"SELECT Price1, Price2 FROM TransactionHeader WHERE BookingNum = ? AND "
                                     "TransactionType = ?"_s,
                                     {Variant(bookingNumber), Variant(DepositRefundType)});
    RefundCheck check;
    // Only the first refund row is looked at. Price1 50 and Price2 200 give 150 refunded; a row
    // with both at zero leaves Ask false.
    if (!rs->eof()) {
        const Currency price1 = fields::readMoney(rs->value(u"Price1"_s));
        const Currency price2 = fields::readMoney(rs->value(u"Price2"_s));
        if (price1 != Currency() || price2 != Currency())
            check = {true, price2 - price1};
    }
    rs->close();
    return check;
}

ReallocationResult ReallocateDepositPayment(std::int32_t transId, std::int32_t oldBooking, std::int32_t newBooking,
                                            Currency refunded)
{
    db::TransactionGuard guard(CompanyConnection());
    const PaymentNow payment = paymentNow(transId);
    // The payment must still belong to the booking it was listed under, or the amounts below would
    // be taken from the wrong deposit.
    if (!payment.Found || payment.BookingNum != oldBooking)
        return ReallocationResult::Changed;
    const Currency u = payment.Price1;
    if (refunded == u)
        return ReallocationResult::RefundedInTotal;
    ExecuteCompanySql(u"UPDATE TransactionHeader SET BookingNum = ? WHERE ID = ?"_s, {Variant(newBooking), Variant(transId)});

    // Stays zero when the old booking has no deposit row, which then counts as nothing left paid.
    // With 800 paid and a payment of 500, 300 remains and the status stands; with 500 paid it
    // reaches 0 and the booking goes back to provisional.
    Currency remaining;
    if (const std::optional<DepositRow> old = depositOf(false, oldBooking, false)) {
        remaining = old->AmountPaid - u;
        ExecuteCompanySql(u"UPDATE Deposits SET AmountPaid = ? WHERE ResNum = ?"_s, {Variant(remaining), Variant(oldBooking)});
    }
    clsReservation from;
    from.LoadFromId(oldBooking);
    if (from.BookingNumber() != 0) {
        if (remaining == Currency())
            from.setStatus(letter(Provisional));
        // The booking carries its own deposit figure beside the Deposits row, so both are lowered
        // by the same amount.
        from.setDepositPaid(from.DepositPaid() - u);
        from.Save(-1);
    }
    // Read only after the old deposit was written. If both numbers name the same booking, the
    // amount is lowered and then raised again instead of being counted twice.
    if (const std::optional<DepositRow> target = depositOf(false, newBooking, false))
        ExecuteCompanySql(u"UPDATE Deposits SET AmountPaid = ? WHERE ResNum = ?"_s,
                          {Variant(target->AmountPaid + u), Variant(newBooking)});
    clsReservation to;
    to.LoadFromId(newBooking);
    if (to.BookingNumber() != 0) {
        // Group number 0 means the booking belongs to no contract. The two flags are switched on
        // together, and only when both were off; a booking with either one set is left alone.
        if (to.GroupNumber() != 0) {
            clsGroupReservation group;
            group.LoadFromId(to.GroupNumber());
            // A booking of another customer's contract carries its own costs and tariff.
            if (group.ClientCode().trimmed() != to.ClientCode() && !to.CostToReservation() && !to.TariffToReservation()) {
                to.setCostToReservation(true);
                to.setTariffToReservation(true);
            }
        }
        to.setDepositPaid(to.DepositPaid() + u);
        // The arriving deposit confirms a provisional booking; a booking in another status keeps
        // it.
        if (to.Status() == letter(Provisional))
            to.setStatus(letter(paidstatus::Confirmed));
        to.Save(-1);
    }
    guard.commit();
    return ReallocationResult::Done;
}

ReallocationResult ReallocateContractDeposit(std::int32_t transId, std::int32_t oldContract, std::int32_t newContract)
{
    db::TransactionGuard guard(CompanyConnection());
    const PaymentNow payment = paymentNow(transId);
    // The same contract is refused because both deposit rows are read before either is written: if
    // they were one row with 500 paid, a payment of 200 would be written as 300 and then as 700.
    if (!payment.Found || payment.BookingNum != 0 || payment.ContractNum != oldContract || newContract == oldContract)
        return ReallocationResult::Changed;
    const Currency u = payment.Price1;
    ExecuteCompanySql(u"UPDATE TransactionHeader SET ContractNum = ? WHERE ID = ?"_s, {Variant(newContract), Variant(transId)});
    // The payment leaves the deposit it was listed with and reaches the one the target list offered.
    std::optional<DepositRow> target = depositOf(true, newContract, true);
    // When the contract has no unpaid deposit, its first one by Id is taken instead.
    if (!target)
        target = depositOf(true, newContract, false);
    // The list is complete before the loop body runs, so both amounts date from before the
    // updates. Moving 200 takes an old deposit from 500 to 300 and a target from 100 to 300. A
    // side without a deposit is skipped.
    for (const auto& [d, change] : {std::pair{depositOf(true, oldContract, false), -u}, std::pair{target, u}})
        if (d)
            ExecuteCompanySql(u"UPDATE ContractDeposits SET AmountPaid = ? WHERE Id = ?"_s,
                              {Variant(d->AmountPaid + change), Variant(d->Id)});
    guard.commit();
    return ReallocationResult::Done;
}

} // namespace qb
