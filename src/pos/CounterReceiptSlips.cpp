/*
 * Fills and prints the shared till receipt for arrears payments and for contract deposits. Each
 * print function gets the report from DataReport1(), has it filled and sends it on: arrears
 * receipts to the printer of the front-desk role, deposit receipts to the printer named by the
 * caller. The arrears receipt sets its own captions, hides the item lines and rearranges the rows,
 * whereas the deposit receipt takes the ordinary deposit slip and changes only its item row.
 * Labels are found by name, so the names used here must match those in the report.
 */
#include "pos/CounterReceiptSlips.h"

#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/Printing.h"
#include "platform/report/DataReport.h"
#include "platform/system/Regional.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "transactions/DataReport1.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

void set(report::DataReport& r, const QString& name, const QString& text) { r.object(name).setCaption(text); }
void hide(report::DataReport& r, const QString& name) { r.object(name).visible = false; }

constexpr std::int32_t FrontDeskPrinterRole = 4;

} // namespace

void ShowAmountPaid(report::DataReport& r, const QString& amountPaid)
{
    // The positions are read before anything is moved, since the two rows trade places. With the
    // change row at 100, the discount row at 120 and the rule at 95, the amount paid ends at 100,
    // the change at 120 and the rule at 115, still 5 above the change. The swap works from the
    // positions it finds, so it expects the report's designed layout.
    const int paidRow = r.object(u"lblChangeH"_s).top;
    const int changeRow = r.object(u"lblDiscountH"_s).top;
    const int ruleAboveChange = r.object(u"lblChangeH"_s).top - r.object(u"lineTotal"_s).top;
    for (const QString& name : {u"lblDiscountH"_s, u"lblDiscount"_s}) {
        r.object(name).top = paidRow;
        // The row is shown explicitly, as it may be hidden on a receipt without a discount.
        r.object(name).visible = true;
    }
    set(r, u"lblDiscountH"_s, u"Amount Paid :"_s);
    set(r, u"lblDiscount"_s, amountPaid);
    r.object(u"lblChangeH"_s).top = changeRow;
    r.object(u"lblChange"_s).top = changeRow;
    r.object(u"lineTotal"_s).top = changeRow - ruleAboveChange;
}

Currency TaxIncluded(Currency amount)
{
    const clsParameters& p = *Parameters();
    if (!p.TaxAllow())
        return Currency();
    // Dividing by 100 plus the rate gives the part before tax: 230 at 15 percent is 230 / 115 *
    // 100 = 200, so 30 is tax. The result is not rounded here; FillArrearsReceipt formats it to
    // two decimals.
    return amount - amount / (Currency::fromInt(100) + p.TaxPercentage()) * 100;
}

void FillArrearsReceipt(report::DataReport& r, const ArrearsSlipTexts& t, const QString& documentNumber)
{
    const bool selfStorage = BusinessType() == business::SelfStorage;
    FillReceiptCompanyLines(r, u"Fax : "_s, selfStorage ? u"Vat :"_s : u"VAT :"_s);
    if (selfStorage) {
        set(r, u"lblTitle"_s, u"RECEIPT"_s);
        // The titled header is 375 units taller than the one without a title. Its rule is moved
        // along with it and must stay inside the section: 3370 within 3435 here, 2966 within 3060
        // below.
        r.Sections(u"ReportHeader"_s).height = 3435;
        r.object(u"Line1"_s).top = 3370;
    } else {
        // No title: the header drops its title row.
        r.Sections(u"ReportHeader"_s).height = 3060;
        r.object(u"Line1"_s).top = 2966;
    }
    // A payment on arrears has no item lines, so the detail section and its rule are left out.
    r.Sections(u"Detail"_s).visible = false;
    hide(r, u"LineDetails"_s);
    set(r, u"lblCustomer"_s, t.CustomerDescription);
    set(r, u"lblCustTaxNumH"_s, QString());
    set(r, u"lblCustTaxNum"_s, QString());
    set(r, u"lblPaymentType"_s, t.PaymentTypeText);
    set(r, u"lblPaymentDue"_s, t.PaymentDue);
    set(r, u"lblPaymentReceived"_s, t.PaymentReceived);
    // The rest is not handed back: it stays with the customer as unallocated funds.
    set(r, u"lblChangeH"_s, UnallocatedCaption);
    set(r, u"lblChange"_s, t.Unallocated);
    // The labels of the change row already hold the unallocated amount; this call moves them down
    // and reuses the discount labels for what was paid.
    ShowAmountPaid(r, t.AmountPaid);
    set(r, u"lblUser"_s, CurrentUser() ? CurrentUser()->UserName() : QString());
    set(r, u"lblDate"_s, vbFormat(Variant(DateTime::fromDate(clock::today())), u"Short Date"_s));
    set(r, u"lblTime"_s, vbFormat(Variant(clock::now()), u"Long Time"_s));
    set(r, u"lblPaymentDate"_s, vbFormat(Variant(DateTime::fromDate(t.PaymentDate)), u"Short Date"_s));
    set(r, u"lblShiftNumber"_s, t.ShiftNumber);
    set(r, u"lblDocumentNumCaption"_s, u"Receipt Number :"_s);
    set(r, u"lblDocumentNum"_s, documentNumber);
    // The tax held in what was paid, as the accommodation receipt gives it for its payment.
    set(r, u"lblTaxTotal"_s, TaxIncluded(Currency::parse(t.AmountPaid.trimmed()).value_or(Currency())).toFixed(2));
    // Other business types keep the heading the report already has.
    if (selfStorage)
        set(r, u"lblTaxTotalH"_s, u"Vat Total :"_s);
    // The report has no records to list, so it is given the empty data source once the captions
    // are in place.
    SetEmptyDatasource(r);
}

void PrintArrearsReceipt(const ArrearsSlipTexts& texts, const QString& documentNumber)
{
    report::DataReport& r = DataReport1();
    FillArrearsReceipt(r, texts, documentNumber);
    PrintReportOnRolePrinter(r, FrontDeskPrinterRole);
}

void FillDepositReceipt(report::DataReport& r, const DepositSlipTexts& t)
{
    // The slip is filled first, so that the two item captions set below it replace whatever it put
    // there.
    FillDepositSlip(r, t);
    set(r, u"lblItemH"_s, u"Group"_s);
    set(r, u"lblItem"_s, QString::number(GetBookingGroupNumber(t.DepositBooking)));
}

void PrintDepositReceipt(const DepositSlipTexts& texts, const QString& printer)
{
    // The report is filled completely before it goes to the printer, as the captions are what gets
    // printed.
    report::DataReport& r = DataReport1();
    FillDepositReceipt(r, texts);
    PrintReportOnPrinter(r, printer);
}

} // namespace qb
