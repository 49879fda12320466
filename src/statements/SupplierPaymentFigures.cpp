/*
 * Works out what may be paid to a sub-hire's supplier from the payments already made, the
 * customer's receipts, the commission and the cost lines. Read gathers these figures, sorts the
 * cost lines into PayableParts and hands them to PayableAmount; PaymentButtons then turns the
 * result and the typed entry into button states. The two histories share one reader, which also
 * gives their totals. Nothing is written here, so the figures hold only for the moment they are
 * read.
 */
#include "statements/SupplierPaymentFigures.h"

#include "accounting/PackageLookups.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "contracts/modCalculations.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString shortDate(const Variant& v) { return vbFormat(NzTyped(v, u"DATE"_s), u"Short Date"_s); }

// Both history queries supply Amount and PaymentDate under those names and differ only in the
// document column. The total adds the currency values themselves, not the two-decimal texts made
// for display, so rounding of the rows does not build up in it.
SupplierPaymentHistory readHistory(const QString& sql, std::int32_t number, const QString& documentColumn)
{
    SupplierPaymentHistory history;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(sql, {Variant(number)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Currency amount = NzTyped(rs->value(u"Amount"_s), u"CURRENCY"_s).toCurrency();
        history.Rows.push_back({NzTyped(rs->value(documentColumn), u"STRING"_s).toString(),
                                shortDate(rs->value(u"PaymentDate"_s)), amount.toFixed(2)});
        history.Total += amount;
    }
    rs->close();
    return history;
}

// A cost line without a rate counts as not municipal.
bool municipal(const clsAddCost& cost) { return cost.Rate() && cost.Rate()->MunicipalItem(); }

} // namespace

SupplierPaymentHistory ReadSupplierPayments(std::int32_t subhireNumber)
{
    return readHistory(u"SELECT RefNum, PaymentDate, Amount FROM SupplierPayments WHERE SubhireNum = ? "
                       u"ORDER BY CreationTimeStamp, Id"_s,
                       subhireNumber, u"RefNum"_s);
}

SupplierPaymentHistory ReadCustomerReceipts(std::int32_t bookingNumber)
{
    return readHistory(u"SELECT TransactionHeader.DocumentNum, TransactionHeader.PaymentDate, BookingReceiptMatch.Amount "
                       u"FROM BookingReceiptMatch INNER JOIN TransactionHeader ON BookingReceiptMatch.TransactionID = "
                       u"TransactionHeader.Id WHERE BookingReceiptMatch.ResNum = ? AND TransactionHeader.TransactionType "
                       u"= 1 AND (TransactionHeader.GroupNum = 0 OR TransactionHeader.GroupNum IS NULL) "
                       u"ORDER BY TransactionHeader.DocumentNum"_s,
                       bookingNumber, u"DocumentNum"_s);
}

// With an invoice of 1000, 200 paid, 900 received, commission 100 plus 15 tax, municipal lines of
// 50 and 20 and credits of -30, a is 800 and b is 900 - 100 - 15 - 50 - 20 - 30 - 200 = 485, so
// 485 is payable. SubhireCredits is added because it is already negative.
Currency PayableAmount(const PayableParts& p)
{
    const Currency a = p.SupplierInvoiceTotal - p.TotalPaid;
    const Currency b = p.TotalReceived - p.CommissionExcl - p.CommissionTax - p.BookingMunicipal - p.SubhireMunicipal +
                       p.SubhireCredits - p.TotalPaid;
    // This return has no floor: an invoice of 1000 with 1200 paid gives -200 when b is higher.
    // When b is not above a, a negative b becomes 0.
    if (b > a)
        return a;
    return std::max(b, Currency());
}

PaymentButtonStates PaymentButtons(Currency payable, const QString& amountText, const QString& reference,
                                   bool hasBooking)
{
    PaymentButtonStates states;
    if (!hasBooking || payable <= Currency())
        return states;
    // Text that does not parse as an amount leaves both buttons off. A parsed amount outside the
    // range turns off only MakePayment.
    const std::optional<Currency> amount = Currency::parse(amountText.trimmed());
    if (!amount)
        return states;
    const bool referenced = !reference.isEmpty();
    states.MakePayment = *amount > Currency() && *amount <= payable && referenced;
    states.MakeFullPayment = referenced;
    return states;
}

// The heading counts as a row, so four payments fit without scrolling and the fifth brings the
// scroll bar.
HistoryGridShape HistoryShape(int rowsWithHeading)
{
    if (rowsWithHeading < 6)
        return {false, 1540};
    return {true, 1300};
}

// The order matters: TotalPaid and TotalReceived return sums held in the histories, so both must
// be read before the amounts due and the parts are formed. CalculateMarginCommission likewise
// fills the commission fields before they are copied into the parts.
SupplierPaymentFigures SupplierPaymentFigures::Read(clsReservation& booking, const clsSubhire& subhire)
{
    SupplierPaymentFigures f;
    f.HasBooking = booking.BookingNumber() != 0;
    f.SupplierPayments = ReadSupplierPayments(subhire.Number());
    f.SupplierInvoiceTotal = subhire.GetInvoiceInclTotal();
    f.CustomerReceipts = ReadCustomerReceipts(booking.BookingNumber());
    f.CustomerInvoiceTotal = booking.GetInvoiceInclTotal(false, false);
    CalculateMarginCommission(booking, subhire, f.CommissionExcl, f.CommissionTax);
    // Held at 0 when the supplier has been overpaid, whereas SupplierDue goes negative.
    f.SupplierPaymentDue = std::max(f.SupplierInvoiceTotal - f.TotalPaid(), Currency());

    PayableParts parts{.SupplierInvoiceTotal = f.SupplierInvoiceTotal,
                       .TotalPaid = f.TotalPaid(),
                       .TotalReceived = f.TotalReceived(),
                       .CommissionExcl = f.CommissionExcl,
                       .CommissionTax = f.CommissionTax};
    for (const AddCostPtr& cost : booking.AddCosts())
        if (municipal(*cost))
            parts.BookingMunicipal += cost->Amount();
    // The municipal test comes first, so a negative municipal line lowers SubhireMunicipal and is
    // not counted again as a credit. Other lines of 0 or more do not enter the parts at all. For
    // the booking only municipal lines count.
    for (const AddCostPtr& cost : subhire.AddCosts()) {
        if (municipal(*cost))
            parts.SubhireMunicipal += cost->Amount();
        else if (cost->Amount() < Currency())
            parts.SubhireCredits += cost->Amount();
    }
    f.Payable = PayableAmount(parts);

    f.SupplierRentalAmount = subhire.Price() * subhire.DurationCharged();
    f.Maintenance = subhire.GetMaintenanceTotal();
    f.SupplierAddCostsTotal = subhire.AddCosts().TotalInc();
    return f;
}

QString PartyLabel(const QString& code, const QString& name) { return EscapeAmpersand(code + u" - "_s + name); }

} // namespace qb
