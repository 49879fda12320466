/*
 * Fills a till slip from a stored quotation by building one detail row per line and binding the
 * layout's fields to those rows. While the rows are built, the net amounts are summed into sales
 * and services, and the levies in the footer are worked out from these two sums. FillSlip does the
 * whole job in one call.
 */
#include "contracts/QuotationSlipGhana.h"

#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "contracts/documents/crHireQuotationGhana.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

QuotationSlipGhana::QuotationSlipGhana() : drHireQuotation(u":/layouts/DataReport2.json"_s) {}

QStringList QuotationSlipGhana::SectionNames() const { return drHireQuotation::SectionNames(); }

QStringList QuotationSlipGhana::ObjectNames() const
{
    QStringList names;
    // Three names of the base layout are dropped and the tax column heading and three tax totals
    // added, so callers do not ask this layout for controls it lacks.
    for (const QString& n : drHireQuotation::ObjectNames()) {
        if (n == u"ReportHeader.Line1"_s || n == u"Detail.txtDays"_s || n == u"ReportFooter.lblTaxTotal"_s)
            continue;
        names << n;
    }
    names << u"ReportHeader.lblColTax"_s;
    for (const char* n : {"lblTaxTotal1", "lblTaxTotal2", "lblTaxTotal3"})
        names << u"ReportFooter."_s + QString::fromLatin1(n);
    return names;
}

void QuotationSlipGhana::FillSlip(std::int32_t quotationId)
{
    FillHeaderLabels();
    // The tax column of this layout shows the line's days on a quotation.
    Sections(u"ReportHeader"_s).Controls(u"lblColTax"_s).setCaption(u"Days"_s);

    db::RecordsetPtr rows = NewDetailRecordset();
    clsQuotationHeader quotation;
    quotation.LoadFromId(quotationId);
    collQuotationLines lines;
    lines.GetQuotationLines(quotation.Id(), true);
    Currency services, sales;
    for (const auto& line : lines) {
        // The same discounted net amount is printed and summed, so the levies rest on the figures
        // in the Price column.
        const Currency net = crHireQuotationGhana::ExclDiscountedAmount(
            line->AmountInc(), static_cast<std::int16_t>(line->TaxCode()), quotation.DiscountPerc());
        (line->ItemType() == u"POS"_s ? sales : services) += net;
        rows->addNew();
        // The quantity text is cut to 8 characters.
        rows->setValue(u"Qty"_s, Variant(line->LineQty()).toString().left(8));
        rows->setValue(u"ItemDesc"_s, ItemDescription(line->RateCode()));
        rows->setValue(u"Price"_s, net);
        // The field is named TAX but carries the days, matching the caption set above.
        rows->setValue(u"TAX"_s, line->Days());
        rows->update();
    }
    report::Section& detail = Sections(u"Detail"_s);
    detail.Controls(u"txtQty"_s).dataField = u"Qty"_s;
    detail.Controls(u"txtItemDesc"_s).dataField = u"ItemDesc"_s;
    detail.Controls(u"txtPrice"_s).dataField = u"Price"_s;
    detail.Controls(u"txtTAX"_s).dataField = u"TAX"_s;

    FillCommonFooter(quotation);
    // Each tax is shown from its own unrounded figure: they may differ by a cent from the total.
    const GhanaLevies levies = crHireQuotationGhana::Levies(sales, services);
    report::Section& footer = Sections(u"ReportFooter"_s);
    const auto fixed = [](double v) { return vbFormat(Variant(v), u"0.00"_s); };
    // Set after the common footer, so these figures stand whatever that call wrote.
    footer.Controls(u"lblPaymentDue"_s).setCaption(levies.grandTotal.toFixed(2));
    footer.Controls(u"lblTaxTotal1"_s).setCaption(fixed(levies.salesVat));
    footer.Controls(u"lblTaxTotal2"_s).setCaption(fixed(levies.levy));
    footer.Controls(u"lblTaxTotal3"_s).setCaption(fixed(levies.servicesVat));

    // The member keeps a reference to the rows beyond this call.
    m_rows = rows;
    setDataSource(rows);
}

} // namespace qb
