/*
 * Builds the rows and the amount due of a contract's account at departure. Bookings come first,
 * then the credit note and the added costs, and the payments are taken off last. One flag from the
 * company parameters picks the scheme: without it the amounts include tax and the costs are added
 * as one total, while under the Ghana scheme exclusive amounts are gathered as services or sales
 * and the levies are worked out on those sums. The running totals are local to one call, so the
 * order of the steps decides the order of the rows.
 */
#include "pos/DepartureAccount.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString cents(double value) { return vbFormat(Variant(value), u"0.00"_s); }
// The text of an amount as the list shows it, read back: what is added is what is shown.
Currency shown(const QString& text) { return Currency::parse(text).value_or(Currency()); }
// The net amount is rounded through its text, so a net of 86.9565 counts as 86.96 and the sums
// agree with the two decimals on screen.
Currency exclusive(Currency amount, std::int16_t taxCode) { return shown(cents(RemoveTax(amount, taxCode).toDouble())); }

DepartureAccountRow moneyRow(const QString& description, Currency amount)
{
    return {u"-"_s, description, QString(), QString(), u"0.00"_s, amount.toFixed(2)};
}

// Takes the amount as finished text, so the same helper makes the blank separator row, with both
// texts empty, and the rows of totals.
DepartureAccountRow totalRow(const QString& description, const QString& amount)
{
    return {QString(), description, QString(), QString(), QString(), amount};
}

// Counts the booking's transactions with a nonzero HireDays. A null HireDays fails the comparison
// in SQL and is not counted either.
int qualifyingHireRows(std::int32_t bookingNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT COUNT(*) FROM LCHVTransactions WHERE BookingNum = ? AND HireDays <> 0"_s, {Variant(bookingNumber)},
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const int n = rs->eof() ? 0 : rs->field(0).value().toInt32();
    rs->close();
    return n;
}

} // namespace

// The order of the headers must match the field order of DepartureAccountRow; only the last
// caption depends on the scheme.
QStringList DepartureAccount::ColumnHeaders(bool ghanaVat)
{
    return {u"Code"_s, u"Description"_s, u"Dur"_s, u"Qty"_s, u"Tax"_s, ghanaVat ? u"Exclusive"_s : u"Inclusive"_s};
}

DepartureAccount DepartureAccount::LoadContractAccount(std::int32_t contractNumber)
{
    DepartureAccount account;
    if (contractNumber == 0)
        return account;
    // Without loaded parameters the account falls back to the tax-inclusive scheme.
    const bool ghana = Parameters() && Parameters()->UseGhanaVAT();
    Currency due, services, sales;
    clsGroupReservation contract;
    contract.setNumber(contractNumber);

    for (const auto& booking : contract.Reservations()) {
        // A booking whose item code starts with ZGR gets no row of its own, but its deposit rows
        // further down are still listed.
        if (!booking->ItemCode().startsWith(u"ZGR"_s)) {
            const std::shared_ptr<clsItem>& item = booking->Item();
            DepartureAccountRow row{booking->ItemCode(), item ? item->Description() : QString(),
                                    Variant(booking->DurationCharged()).toString(),
                                    booking->UseQtyPrice() ? Variant(booking->QtyMain()).toString() : u"1"_s,
                                    QString(), QString()};
            // Such a line is listed at 0.00 and adds nothing to the due or to the services.
            if (booking->TariffToReservation()) {
                row.Tax = row.Amount = u"0.00"_s;
            } else if (!ghana) {
                // The price already holds the tax, so the net is gross * 100 / (rate + 100). At a
                // rate of 15 a gross of 115.00 gives a net of 100.00 and a tax of 15.00. Tax is
                // the remainder, so net and tax add up to the gross.
                const Currency gross = booking->ItemPrice() + booking->HourTotalAmount();
                const double rate = TaxRate(booking->TaxCode());
                const Currency excl = Currency::fromDouble(gross.toDouble() * 100.0 / (rate + 100.0));
                row.Tax = (gross - excl).toFixed(2);
                row.Amount = gross.toFixed(2);
                // The due takes the gross, tax included; the Tax column is display only.
                due += gross;
            } else if (!item || item->ItemType() != u"Non-Serial"_s) {
                const Currency excl = exclusive(booking->ItemPrice() + booking->HourTotalAmount(),
                                                item ? item->TaxCode() : std::int16_t(0));
                services += excl;
                due += excl;
                row.Tax = u"0.00"_s;
                row.Amount = excl.toFixed(2);
            } else {
                // Each counted hire row charges the price once: three rows at an exclusive 50.00
                // add 150.00 to the services. With no such row, Tax and Amount stay empty and
                // nothing is charged.
                const int hires = qualifyingHireRows(booking->BookingNumber());
                if (hires > 0) {
                    const Currency excl = exclusive(booking->ItemPrice(), booking->TaxCode());
                    for (int i = 0; i < hires; ++i) {
                        due += excl;
                        services += excl;
                    }
                    row.Tax = u"0.00"_s;
                    row.Amount = excl.toFixed(2);
                }
            }
            account.Rows.append(row);
        }
        // Deposits are listed only for lines of the contract's own client. The paid deposit is
        // shown without changing the due.
        if (booking->ClientCode() == contract.ClientCode()) {
            if (booking->DepositPaid() != Currency())
                account.Rows.append(moneyRow(u"Deposit Applied"_s, booking->DepositPaid()));
            if (booking->RefundTotal() != Currency()) {
                // The sign is turned for the list only: a refund of 40.00 shows as -40.00 and
                // raises the running due by 40.00.
                account.Rows.append(moneyRow(u"Deposit Refund"_s, -booking->RefundTotal()));
                due += booking->RefundTotal();
            }
            if (booking->ForfeitTotal() != Currency()) {
                account.Rows.append(moneyRow(u"Deposit Forfeit"_s, -booking->ForfeitTotal()));
                due += booking->ForfeitTotal();
            }
        }
    }

    if (contract.CNAmount() != Currency()) {
        account.Rows.append(moneyRow(u"Credit Note"_s, contract.CNAmount()));
        // Added with the sign it carries, so an amount held as -30.00 lowers the running due.
        due += contract.CNAmount();
    }

    collGroupAddCosts& costs = contract.AddCosts();
    for (const auto& cost : costs) {
        // A cost of type 1 is a line of text: only its description is listed and no money is
        // counted.
        if (cost->AddCostType() == 1) {
            account.Rows.append({QString(), cost->Description(), QString(), QString(), QString(), QString()});
            continue;
        }
        account.Rows.append({cost->Rate() ? cost->Rate()->Code() : QString(), cost->Description(), u"0"_s,
                             Variant(cost->Qty()).toString(), ghana ? u"0.00"_s : cost->Tax().toFixed(2),
                             (ghana ? cost->Excl() : cost->Amount()).toFixed(2)});
        // Only the Ghana scheme sums the costs here. The other scheme adds their inclusive total
        // after the loop, and adding them here as well would count them twice.
        if (ghana) {
            sales += cost->Excl();
            due += cost->Excl();
        }
    }

    if (!ghana) {
        due += shown(costs.TotalInc().toFixed(2));
    } else {
        // The 12.5% is charged on the services plus the 5% levy, the 3% on the sales alone.
        // Services of 1000.00 give 50.00 and then 131.25 (12.5% of 1050.00), and sales of 200.00
        // give 6.00, so the due becomes 1387.25.
        const double nhil = 5.0 * services.toDouble() / 100.0;
        const double vat = (services.toDouble() + nhil) * 12.5 / 100.0;
        const double salesVat = 3.0 * sales.toDouble() / 100.0;
        account.Rows.append(totalRow(QString(), QString()));
        account.Rows.append(totalRow(u"Sales Total"_s, sales.toFixed(2)));
        account.Rows.append(totalRow(u"Services Total"_s, services.toFixed(2)));
        account.Rows.append(totalRow(u"VAT(3%)"_s, cents(salesVat)));
        account.Rows.append(totalRow(u"NHIL/GETFL(5%)"_s, cents(nhil)));
        account.Rows.append(totalRow(u"VAT(12.5%)"_s, cents(vat)));
        const Currency l1 = Currency::fromDouble(nhil);
        const Currency l2 = Currency::fromDouble((services + l1).toDouble() * 12.5 / 100.0);
        const Currency l3 = Currency::fromDouble(salesVat);
        due = services + sales + l1 + l2 + l3;
    }

    const Currency payments = contract.GetReceiptTotal();
    // Only a positive receipt total is listed and taken off. More paid than owed leaves the due
    // below 0.
    if (payments > Currency()) {
        DepartureAccountRow row = moneyRow(u"Payments Made"_s, payments);
        row.Tax = u"0"_s;
        account.Rows.append(row);
        due -= payments;
    }
    account.AmountDue = due;
    return account;
}

} // namespace qb
