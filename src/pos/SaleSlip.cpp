/*
 * Turns the lines of a sale into the till slip and into the parameters of the A4 invoice. Both
 * take their discount figures from CalculateDiscountIncluded, so they agree for the same sale. For
 * the slip, each line's amount is reduced by the overall discount unless the line is exempt, its
 * tax is split out and a row is added; then the captions are set, first the general ones and after
 * them those that depend on the tender. setServiceCharge has to come before any of this, or the
 * service-charge line is discounted like the others.
 */
#include "pos/SaleSlip.h"
#include "pos/TypedAmount.h"

#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/CustomerCurrency.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Recordset.h"
#include "platform/report/DataReport.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "transactions/DataReport1.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// When the registered reset runs, the installed print function is dropped and has to be installed
// again before an A4 invoice can print.
const globals::ResetRegistrar reset([] { POSConsolidatedInvoicePrinter() = nullptr; });

Currency cents(Currency value) { return value.roundedAwayFromZero(2); }

void set(report::DataReport& r, const QString& name, const QString& text) { r.object(name).setCaption(text); }

QString today() { return vbFormat(Variant(DateTime::fromDate(clock::today())), u"Short Date"_s); }

} // namespace

POSConsolidatedInvoicePrint& POSConsolidatedInvoicePrinter()
{
    // Built on the first call, so it can be used during start-up whatever the order in which other
    // static objects are made.
    static POSConsolidatedInvoicePrint printer;
    return printer;
}

// Keeps a reference to the lines, not a copy: they must outlive the slip, and later changes to
// them show in its results. No line is exempt until setServiceCharge gives a percentage above 0.
SaleSlip::SaleSlip(const SaleLines& lines, Currency overallPerc, RateInclLookup rateIncl)
    : m_lines(lines), m_overallPerc(overallPerc), m_rateIncl(std::move(rateIncl))
{
}

void SaleSlip::setServiceCharge(const QString& code, Currency percentage)
{
    m_serviceChargeCode = code;
    m_serviceChargePerc = percentage;
}

bool SaleSlip::IsExemptLine(const SaleLine& line) const
{
    // The code must match exactly, letter case included, unlike in SaleLines::FindSaleLine. With a
    // percentage of 0 the same line is discounted as usual.
    return m_serviceChargePerc > Currency() && line.code == m_serviceChargeCode;
}

Currency SaleSlip::DiscountedAmount(const SaleLine& line) const
{
    const Currency amount = TypedAmount(line.priceIncl);
    // Rounded per line, so the printed prices are whole cents: 99.99 less 10% is 89.991 and
    // becomes 89.99.
    return cents(amount - PercentOf(amount, m_overallPerc));
}

DiscountIncluded SaleSlip::CalculateDiscountIncluded() const
{
    DiscountIncluded result;
    Currency fullSum;
    Currency discountedSum;
    for (int i = 0; i < m_lines.count(); ++i) {
        const SaleLine& line = m_lines.lines().at(i);
        // Exempt lines stay out of both sums, so they affect neither the amount nor the
        // percentage.
        if (IsExemptLine(line))
            continue;
        const Currency amount = TypedAmount(line.priceIncl);
        const Currency discounted = DiscountedAmount(line);
        // Without a look-up function the listed price is 0, and the line's own amount then serves
        // as the full price.
        const Currency listed = (m_rateIncl ? m_rateIncl(line.code) : Currency()) * m_lines.GetLineQuantity(i + 1);
        // Takes the larger of the two, so a line priced above the list does not count as a
        // negative discount. Two units listed at 50.00 but sold for 90.00, with 10% overall, give
        // full 100.00 and discounted 81.00: 19.00, or 19%. Typed over to 120.00, the line gives
        // 120.00 less 108.00, so 12.00.
        const Currency full = cents(listed >= amount ? listed : amount);
        discountedSum += discounted;
        fullSum += full;
        result.amount += full - discounted;
    }
    // Guards the division; without full prices the percentage keeps its initial value.
    if (fullSum != Currency())
        result.percentage = Currency::fromDouble(100.0 - discountedSum.toDouble() / fullSum.toDouble() * 100.0);
    return result;
}

void SaleSlip::FillSaleSlip(report::DataReport& r, const SaleDocumentTexts& t, const QString& documentNum) const
{
    const clsParameters* p = Parameters().get();
    FillReceiptCompanyLines(r, u"Fax : "_s, u"VAT : "_s);
    set(r, u"lblTitle"_s, u"TAX INVOICE"_s);
    r.Sections(u"ReportHeader"_s).height = 3435;
    r.object(u"Line1"_s).top = 3370;

    const std::shared_ptr<db::Recordset> rs = NewReceiptLineSet();
    Currency taxTotal;
    for (const SaleLine& line : m_lines.lines()) {
        const Currency price = IsExemptLine(line) ? cents(TypedAmount(line.priceIncl)) : DiscountedAmount(line);
        bool inclusive = true;
        // Tax is the price less its amount without tax, so the two parts add up to the printed
        // price. At 15%, a price of 115.00 carries 15.00.
        const Currency tax =
            price - TypedAmount(ConvertTaxInclusion(Variant(price), static_cast<std::int16_t>(line.taxCode.toInt()), inclusive));
        rs->addNew();
        // Long texts are cut: the quantity to 8 characters, "X " included, and the code with its
        // description to 100.
        rs->setValue(u"Qty"_s, Variant(line.qty.left(8)));
        rs->setValue(u"ItemDesc"_s, Variant((line.code + u" - "_s + line.description).left(100)));
        rs->setValue(u"Price"_s, Variant(price));
        rs->setValue(u"TAX"_s, Variant(tax));
        rs->update();
        taxTotal += tax;
    }
    BindReceiptLines(r);

    set(r, u"lblCustomer"_s, t.paymentNumber1);
    set(r, u"lblPaymentType"_s, t.cashbookDescription.isEmpty() ? t.paymentTypeText : t.cashbookDescription);
    set(r, u"lblPaymentDue"_s, t.paymentDue);
    set(r, u"lblTaxTotal"_s, taxTotal.toFixed(2));
    set(r, u"lblPaymentReceived"_s, t.paymentReceived);
    set(r, u"lblChange"_s, t.change);
    const DiscountIncluded discount = CalculateDiscountIncluded();
    set(r, u"lblDiscount"_s, discount.amount.toFixed(2));
    set(r, u"lblDiscountH"_s, u"Discount Included ("_s + discount.percentage.toFixed(2) + u"%) :"_s);
    set(r, u"lblUser"_s, CurrentUser() ? CurrentUser()->UserName() : QString());
    set(r, u"lblDate"_s, today());
    set(r, u"lblTime"_s, vbFormat(Variant(clock::now()), u"Long Time"_s));
    set(r, u"lblShiftNumber"_s, t.shiftNumber);
    set(r, u"lblDocumentNum"_s, documentNum);
    set(r, u"lblPaymentNumber2H"_s, u"Order Number :"_s);
    set(r, u"lblPaymentNumber2"_s, t.orderNumber);
    // Without loaded parameters the company's note is empty and the sale's remarks still print.
    const QString note = p ? NzTyped(Variant(p->CustomInvoiceNote()), u"STRING"_s).toString() : QString();
    set(r, u"lblNote"_s, note + u"\r\n\r\n"_s + t.remarks);
    r.object(u"lblNote"_s).visible = true;

    // Sets the captions that name the means of payment. Tender::None keeps the general captions,
    // here and in the block below.
    switch (t.tender) {
    case Tender::None:
        break;
    case Tender::Cash:
        set(r, u"lblTableTrnDesc"_s, u"Cash Transaction"_s);
        set(r, u"lblItemH"_s, QString());
        set(r, u"lblItem"_s, QString());
        break;
    case Tender::CreditCard:
        set(r, u"lblTableTrnDesc"_s, t.creditCardType + u" - Transaction"_s);
        set(r, u"lblItemH"_s, u"Card #"_s);
        set(r, u"lblItem"_s, t.paymentNumber1);
        break;
    case Tender::Cheque:
        set(r, u"lblTableTrnDesc"_s, t.bankType + u" - Transaction"_s);
        set(r, u"lblItemH"_s, u"Cheque #"_s);
        set(r, u"lblItem"_s, t.paymentNumber1);
        break;
    case Tender::BankTransfer:
        set(r, u"lblTableTrnDesc"_s, t.bankType + u" - Transaction"_s);
        set(r, u"lblItemH"_s, u"Account #"_s);
        set(r, u"lblItem"_s, t.paymentNumber1);
        break;
    case Tender::Account:
        set(r, u"lblTableTrnDesc"_s, u"Account Customer"_s);
        set(r, u"lblItemH"_s, u"Account #"_s);
        set(r, u"lblItem"_s, t.paymentNumber1);
        break;
    }
    // Must follow the general captions, as it replaces some of them. On account nothing is
    // received yet, so "0.00" takes the place of the received text, the customer's description
    // replaces the code, and the tender's text replaces any cash-book description.
    if (t.tender != Tender::None) {
        if (t.tender == Tender::Account) {
            set(r, u"lblCustomer"_s, t.paymentNumber2);
            set(r, u"lblCustTaxNum"_s, GetCustomerExemptRef(t.paymentNumber1));
            set(r, u"lblPaymentDateH"_s, u"Invoice Date"_s);
            set(r, u"lblPaymentReceived"_s, u"0.00"_s);
            set(r, u"lblPaymentType"_s, t.paymentTypeText);
        } else {
            set(r, u"lblCustomer"_s, t.customerDescription);
            set(r, u"lblCustTaxNumH"_s, QString());
            set(r, u"lblCustTaxNum"_s, QString());
        }
        set(r, u"lblPaymentDate"_s, today());
        set(r, u"lblDocumentNumCaption"_s, u"Invoice # :"_s);
    }
    r.setDataSource(rs);
}

void SaleSlip::PrintSaleSlip(const SaleDocumentTexts& texts, const QString& documentNum, const QString& printer) const
{
    // The report object is shared, so each print fills it anew just before it goes to the printer.
    report::DataReport& r = DataReport1();
    FillSaleSlip(r, texts, documentNum);
    PrintReportOnPrinter(r, printer);
}

POSConsolidatedInvoiceParameters SaleSlip::InvoiceParameters(const SaleDocumentTexts& t, const QString& lastInvoiceNum,
                                                             const QString& lastDocumentNum,
                                                             std::int32_t lastTransactionId) const
{
    const bool account = t.tender == Tender::Account;
    POSConsolidatedInvoiceParameters p;
    // An account customer is passed by code alone, with name, address and tax code left empty;
    // other tenders pass those texts and an empty code.
    if (!account) {
        p.CustomerDescription = t.customerDescription;
        for (int i = 0; i < 5; ++i)
            p.CustAddress[i] = t.custAddress[i];
        p.CustTaxCode = t.custTaxCode;
    }
    // Follows the same choice as SlipNumber, so the slip and the invoice can carry one number for
    // a sale.
    p.InvoiceNumber = account ? lastInvoiceNum : lastDocumentNum;
    p.TrnId = lastTransactionId;
    const DiscountIncluded discount = CalculateDiscountIncluded();
    p.Discount = discount.amount;
    p.DiscountPerc = discount.percentage;
    p.ShiftNumber = t.shiftNumber;
    p.CustCode = account ? t.paymentNumber1 : QString();
    p.OrderNum = t.orderNumber;
    p.Remarks = t.remarks;
    return p;
}

} // namespace qb
