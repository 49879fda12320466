/*
 * Builds the account rows and totals of a contract and returns the balance still owed.
 * FillAccountView goes through the lines once: ordinary lines give a charge row, while the deposit
 * container line gives the deposit, refund and forfeit rows and the receipts. Credit note,
 * additional costs and payments follow after the loop. GetAppliedDepositAmount supplies the
 * applied deposit from the database.
 */
#include "contracts/ContractAccountView.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString money(Currency value) { return value.toFixed(2); }
// Rounds to cents, with halves going away from zero, for amounts that are added up after being
// shown.
Currency shown(Currency value) { return value.roundedAwayFromZero(2); }

// A row of the contract's own money: no duration or quantity.
AccountViewRow moneyRow(const QString& description, const QString& tax, Currency inclusive)
{
    return {u"-"_s, description, QString(), QString(), tax, money(inclusive)};
}

// The container line is known by its code prefix alone; it carries the contract's deposit money
// instead of a hire charge.
bool isContainerLine(const clsReservation& line) { return line.ItemCode().left(3) == u"ZGR"_s; }

} // namespace

Currency FillAccountView(clsGroupReservation& contract, AccountView& view)
{
    view.Rows.clear();
    const QString zero = money(Currency());
    // A contract with number 0 gets no rows, only zero totals and a zero balance.
    if (contract.Number() == 0) {
        view.InvoiceTotal = view.ReceiptTotal = view.DepositRefund = view.DepositForfeit = zero;
        return Currency();
    }

    Currency balance, invoiceTotal, receipts, refunds, forfeits, cnRefunds;
    for (const auto& line : contract.Reservations()) {
        if (!isContainerLine(*line)) {
            const Currency inclusive = line->ItemPrice() + line->HourTotalAmount();
            const double rate = TaxRate(line->TaxCode());
            // Takes the tax out of an inclusive amount: at a rate of 15, 115.00 gives 115 * 100 /
            // 115 = 100.00 exclusive, and the row shows 15.00 tax.
            const Currency exclusive = Currency::fromDouble(inclusive.toDouble() * 100.0 / (100.0 + rate));
            view.Rows.push_back({line->ItemCode(), line->Item()->Description(), line->DurationCharged().toString(),
                                 QString::number(line->QtyTotal()), money(inclusive - exclusive), money(inclusive)});
            // Each line is rounded before it is added: two lines of 10.005 add 10.01 each and give
            // 20.02, not 20.01.
            balance += shown(inclusive);
            invoiceTotal += shown(inclusive);
            continue;
        }
        view.DepositAmount = money(line->DepositPaid());
        const Currency applied = GetAppliedDepositAmount(line->BookingNumber(), contract.ClientCode());
        // The applied deposit is listed as a negative amount for information; it does not change
        // the balance.
        if (applied != Currency())
            view.Rows.push_back(moneyRow(u"Deposit Applied"_s, zero, -applied));
        if (line->RefundTotal() != Currency()) {
            view.Rows.push_back(moneyRow(u"Deposit Refund"_s, zero, line->RefundTotal()));
            balance += line->RefundTotal();
            refunds += line->RefundTotal();
        }
        if (line->ForfeitTotal() != Currency()) {
            view.Rows.push_back(moneyRow(u"Deposit Forfeit"_s, zero, line->ForfeitTotal()));
            balance += line->ForfeitTotal();
            forfeits += line->ForfeitTotal();
        }
        // Credit note refunds are listed and totalled on their own, but they stay out of the
        // balance.
        if (line->CNRefundAmount() != Currency()) {
            view.Rows.push_back(moneyRow(u"Credit Note Refund"_s, zero, line->CNRefundAmount()));
            cnRefunds += line->CNRefundAmount();
        }
        receipts += line->ReceiptTotal();
    }

    // The credit note is added with the sign it carries, so only a negative amount lowers the
    // balance.
    if (contract.CNAmount() != Currency()) {
        view.Rows.push_back(moneyRow(u"Credit Note"_s, zero, contract.CNAmount()));
        balance += contract.CNAmount();
    }
    const collGroupAddCosts& costs = contract.AddCosts();
    view.Rows.push_back(moneyRow(u"Additional Costs"_s, money(costs.TotalTax()), costs.TotalInc()));
    balance += shown(costs.TotalInc());
    invoiceTotal += costs.TotalInc();
    // Receipts are taken off once, after all charges: charges of 115.00 with 50.00 received leave
    // 65.00. Without a positive total there is no payment row and the balance stays as it is.
    if (receipts > Currency()) {
        view.Rows.push_back(moneyRow(u"Payments Made"_s, u"0"_s, -receipts));
        balance = shown(balance - receipts);
    }

    view.InvoiceTotal = money(invoiceTotal);
    view.ReceiptTotal = money(receipts);
    view.DepositRefund = money(refunds);
    view.DepositForfeit = money(forfeits);
    view.CNRefund = money(cnRefunds);
    return balance;
}

Currency GetAppliedDepositAmount(std::int32_t bookingNumber, const QString& contractCustomerCode)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Amount FROM Deposits WHERE ResNum = ? AND Applied = True"_s,
                             {Variant(bookingNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return Currency();
    }
    // The amount is read before the recordset is closed, and only the first applied deposit of the
    // booking is used.
    const Variant amount = rs->value(u"Amount"_s);
    rs->close();
    clsReservation booking;
    booking.LoadFromId(bookingNumber);
    // A deposit counts only when the booking belongs to the contract's customer; for another
    // customer the answer is zero.
    if (booking.ClientCode() != contractCustomerCode.trimmed())
        return Currency();
    // Null is "Invalid use of Null", as for any amount that must be there.
    return amount.toCurrency();
}

} // namespace qb
