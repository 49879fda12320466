/*
 * Prints the quotation stored under a work order. Both public functions run the same
 * printQuotation through RunDocument and differ only in the layout they pass. One loop turns the
 * quotation lines into report rows and adds up three sums; the captions after it combine those
 * sums with the totals stored on the quotation header. The report is shared from BeginDocument to
 * PrintDocument, so the captions must be set between the two.
 */
#include "workorders/WorkOrderQuotationSlips.h"

#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "core/clsRate.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "workorders/clsWorkOrder.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString fixed(const Variant& value) { return vbFormat(value, u"0.00"_s); }
// Rounded to cents the way the page shows it, then held as currency again.
Currency cents(Currency value) { return Variant(fixed(Variant(value))).toCurrency(); }

void set(report::DataReport& r, const char16_t* name, const QString& caption)
{
    SetFooterCaption(r, QString::fromUtf16(name), caption);
}

// Sums over the quotation lines. gross is taken before the discount; services and goods are net of
// it and split by the charge's ServiceChargeItem flag, because the three-levy layout taxes them
// differently.
struct QuotationTotals {
    Currency gross;
    Currency services;
    Currency goods;
};

void printQuotation(const WorkOrderDocumentContext& context, DocumentLayout layout)
{
    // Used when the context has no work order, so that the slip is built from default fields and
    // not through a null pointer. It is static because wo refers to it.
    static const clsWorkOrder empty;
    const clsWorkOrder& wo = context.WorkOrder ? *context.WorkOrder : empty;
    const bool threeLevy = layout == DocumentLayout::ThreeLevy;
    const QString number = QString::number(wo.WONumber());
    report::DataReport& r = BeginDocument(layout, u"Quotation : "_s + number, TaxNumberForm::A, u"Quotation"_s);

    const db::RecordsetPtr rows = NewDocumentLines(DocumentLines::Quotation);

    // Header and lines are both looked up by the work order number, which is also printed as the
    // quotation number.
    clsQuotationHeader quotation;
    quotation.LoadFromWONumber(wo.WONumber());
    collQuotationLines lines;
    lines.GetQuotationLines(wo.WONumber(), false);
    const bool internal = wo.WOType() == u"Internal"_s;
    QuotationTotals totals;
    for (const auto& line : lines) {
        rows->addNew();
        rows->setValue(u"Qty"_s, Variant(line->LineQty()).toString().left(8));
        clsRate charge;
        charge.LoadFromId(line->RateCode());
        rows->setValue(u"ItemDesc"_s, (line->RateCode() + u" - "_s + charge.Description()).left(50));
        const Currency atPrice = line->LineQty() * charge.RateIncl();
        // The larger of price by rate and line amount counts as gross, so a line charged above its
        // rate does not hide a discount given on another. Quantity 2 at 100.00 adds 200.00 for a
        // line amount of 180.00, and 220.00 for one of 220.00.
        totals.gross += atPrice >= line->AmountInc() ? atPrice : line->AmountInc();
        const Currency discount =
            Currency::fromDouble(line->AmountInc().toDouble() * quotation.DiscountPerc().toDouble() / 100);
        // The header's percentage is taken off each line: 200.00 at 10 percent gives 180.00.
        // Rounding before the sums keeps them equal to the total of the printed prices.
        const Currency net = cents(line->AmountInc() - discount);
        (charge.ServiceChargeItem() ? totals.services : totals.goods) += net;
        rows->setValue(u"Price"_s, net);
        Currency tax;
        // Lines of an internal work order carry no tax, so their TAX stays zero. For the others
        // the tax is the part of the net price above its exclusive value: 115.00 against 100.00
        // gives 15.00.
        if (!internal) {
            bool inclusive = true;
            const QString excl = ConvertTaxInclusion(Variant(net), static_cast<std::int16_t>(line->TaxCode()), inclusive);
            tax = cents(net - Variant(excl).toCurrency());
        }
        rows->setValue(u"TAX"_s, tax);
        rows->update();
    }
    BindDocumentLines(r, DocumentLines::Quotation);

    const QString custCode = wo.CustCode();
    // This only chooses the wording of the customer and payment type captions; no figure depends
    // on it.
    const bool corporate = GetCustomerIsCorporate(custCode);
    set(r, u"lblCustomer", wo.CustomerDescription().isEmpty() ? GetCustomerDescription(custCode) : wo.CustomerDescription());
    set(r, u"lblCustTaxNumH", u"Item"_s);
    set(r, u"lblCustTaxNum", wo.ItemDescription());
    set(r, u"lblItemH", u"Account #"_s);
    set(r, u"lblItem", custCode);
    set(r, u"lblTableTrnDesc", corporate ? u"Account Customer"_s : u"Cash Customer"_s);
    set(r, u"lblPaymentType", corporate ? u"On Account"_s : u"Cash"_s);
    // The amounts here come from the line sums, not from the header's stored totals. For services
    // of 1000.00 and goods of 200.00 the goods tax is 6.00 and the levy 50.00. The services tax is
    // then taken on 1050.00, levy included, and gives 131.25, so the levy must be worked out
    // first. The amount due is 1387.25.
    if (threeLevy) {
        const double s = totals.services.toDouble(), g = totals.goods.toDouble();
        const double salesVat = 3 * g / 100;
        const double levy = 5 * s / 100;
        const double servicesVat = (totals.services + Currency::fromDouble(levy)).toDouble() * 12.5 / 100;
        const Currency due = totals.services + totals.goods + Currency::fromDouble(levy) +
                             Currency::fromDouble(servicesVat) + Currency::fromDouble(salesVat);
        set(r, u"lblPaymentDue", fixed(Variant(due)));
        set(r, u"lblTaxTotal1", fixed(Variant(salesVat)));
        set(r, u"lblTaxTotal2", fixed(Variant(levy)));
        set(r, u"lblTaxTotal3", fixed(Variant(servicesVat)));
    } else {
        set(r, u"lblPaymentDue", fixed(Variant(quotation.TotalAmount())));
        set(r, u"lblTaxTotal", fixed(Variant(quotation.TaxAmount())));
    }
    // Without a gross to compare with, no discount is shown.
    const double gross = totals.gross.toDouble();
    // Worked out from the totals, so it also covers lines charged below their rate and can differ
    // from the header's own percentage. A total of 180.00 against a gross of 200.00 shows 10.00.
    const double percentage = gross == 0 ? 0 : 100 - quotation.TotalAmount().toDouble() / gross * 100;
    set(r, u"lblDiscountH", u"Discount("_s + fixed(Variant(percentage)) + u"%)"_s);
    set(r, u"lblDiscount", fixed(Variant(quotation.DiscountAmount())));
    set(r, u"lblPaymentReceived", u"0.00"_s);
    set(r, u"lblChange", QString());
    set(r, u"lblUser", GetUserNameById(quotation.UserId()));
    set(r, u"lblPaymentDateH", u"Quotation Date"_s);
    set(r, u"lblPaymentDate", vbFormat(Variant(quotation.QuotationDate()), u"Short Date"_s));
    set(r, u"lblDate", vbFormat(Variant(DateTime::fromDate(clock::today())), u"Short Date"_s));
    set(r, u"lblTime", vbFormat(Variant(clock::now()), u"Long Time"_s));
    set(r, u"lblShiftNumber", QString());
    set(r, u"lblDocumentNumCaption", u"Quotation Number :"_s);
    set(r, u"lblDocumentNum", number);
    set(r, u"lblSignature", u"Quotation accepted Signature"_s);
    set(r, u"lblLine", SignatureDashes());
    set(r, u"lblNote", DocumentNote());

    PrintDocument(r, context, rows);
}

} // namespace

void PrintQuotation(const WorkOrderDocumentContext& context)
{
    RunDocument(DocumentLayout::TillReceipt, u"Quotation"_s, [&] { printQuotation(context, DocumentLayout::TillReceipt); });
}

void PrintQuotationGhanaVAT(const WorkOrderDocumentContext& context)
{
    RunDocument(DocumentLayout::ThreeLevy, u"Quotation"_s, [&] { printQuotation(context, DocumentLayout::ThreeLevy); });
}

} // namespace qb
