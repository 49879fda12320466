/*
 * Reshapes the custom quotation so that its amounts carry no tax, and totals them in a separate
 * block of sales, services, levy and taxes. The base class builds the rows and calls the overrides
 * here for the amount, the columns and the extra values. FillLevyTotals sums the lines through the
 * same LineAmount as the rows, so block and rows agree, and it needs the quotation to be still
 * loaded.
 */
#include "contracts/documents/crHireQuotationGhana.h"

#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cents(const Variant& value) { return Variant(vbFormat(value, u"0.00"_s)).toCurrency(); }
QString money(const Variant& value) { return vbFormat(value, u"Currency"_s); }

const char* const LevyTexts[] = {"txtSales",        "txtServices",       "txtDiscountPerc", "txtSalesVat",
                                 "txtServicesVat1", "txtServicesVat2", "txtDiscountAmount", "txtGrandTotal"};

} // namespace

crHireQuotationGhana::crHireQuotationGhana() : crHireQuotationCustom(u":/layouts/documents/crHireQuotationGhana.json"_s) {}

QStringList crHireQuotationGhana::SectionNames() const { return crHireQuotationCustom::SectionNames(); }

QStringList crHireQuotationGhana::ObjectNames() const
{
    QStringList names = crHireQuotationCustom::ObjectNames();
    // The names in LevyTexts must match the objects that FillLevyTotals fills.
    for (const char* name : LevyTexts)
        names << QString::fromLatin1(name);
    return names;
}

QString crHireQuotationGhana::NotesObject() const { return u"ContractMess"_s; }

Currency crHireQuotationGhana::ExclDiscountedAmount(Currency amountInc, std::int16_t taxCode, Currency discountPerc)
{
    const Currency x = cents(Variant(RemoveTax(amountInc, taxCode)));
    const Currency d = Currency::fromDouble((x * discountPerc).toDouble() / 100.0);
    return cents(Variant(x - d));
}

Currency crHireQuotationGhana::LineAmount(const clsQuotationLines& line, Currency discountPerc) const
{
    return ExclDiscountedAmount(line.AmountInc(), static_cast<std::int16_t>(line.TaxCode()), discountPerc);
}

std::vector<docfield::Field> crHireQuotationGhana::ItemFields() const
{
    std::vector<docfield::Field> fields = crHireQuotationCustom::ItemFields();
    fields.pop_back();   // no price without tax: every amount here is without it
    return fields;
}

std::vector<docfield::Field> crHireQuotationGhana::CostFields() const
{
    std::vector<docfield::Field> fields = crHireQuotationCustom::CostFields();
    // Overwrites the base list's last column, UnitExcl, by position, so the list keeps its length.
    fields.back() = {"ExclAmount", db::DataType::Currency};
    return fields;
}

// Empty because ItemFields drops RateExcl; the base version would write to a column this recordset
// does not have.
void crHireQuotationGhana::FillItemExtras(db::Recordset&, const clsQuotationLines&, Currency) const {}

void crHireQuotationGhana::FillCostExtras(db::Recordset& row, const clsQuotationLines& line, Currency amount) const
{
    row.setValue(u"ExclAmount"_s, amount);
    // The amount is without tax: the tax is what the line's code adds to it, not a part of it.
    const Currency withTax = Variant(AddTax(amount, static_cast<std::int16_t>(line.TaxCode()))).toCurrency();
    // Replaces the tax the base already wrote to this row: an amount of 100.00 that becomes 115.00
    // with tax gives 15.00.
    row.setValue(u"TaxAmount"_s, cents(Variant(withTax - amount)));
}

// With sales 100 at 10 percent and services 200 at 5 percent, the sales tax is 10 and the levy 10.
// The services tax is taken on 210, levy included, and comes to 26.25, for a grand total of
// 346.25.
GhanaLevies crHireQuotationGhana::Levies(Currency sales, Currency services, Currency salesPercent,
                                         Currency servicesPercent)
{
    GhanaLevies l;
    l.sales = sales;
    l.services = services;
    l.salesVat = sales.toDouble() * salesPercent.toDouble() / 100.0;
    const Currency salesVat = Currency::fromDouble(l.salesVat);
    l.levy = services.toDouble() * servicesPercent.toDouble() / 100.0;
    const Currency levy = Currency::fromDouble(l.levy);
    // This percentage is fixed here, while the other two are passed in.
    l.servicesVat = (services + levy).toDouble() * 12.5 / 100.0;
    const Currency servicesVat = Currency::fromDouble(l.servicesVat);
    l.grandTotal = services + sales + levy + servicesVat + salesVat;
    return l;
}

void crHireQuotationGhana::FillLevyTotals()
{
    collQuotationLines lines;
    lines.GetQuotationLines(QuotationNumber(), true);
    Currency services, sales;
    for (const auto& line : lines) {
        // The discount is already inside each amount, so the discount text written below is for
        // display and is not subtracted from the grand total again.
        const Currency amount = LineAmount(*line, Quotation().DiscountPerc());
        (line->IsItem() ? services : sales) += amount;
    }
    section(6).visible = false;
    // Sales go first and services second; both are Currency, so a swap would compile unnoticed.
    const GhanaLevies l = Levies(sales, services);
    report::Section& block = section(7);
    block.object(u"txtSales"_s).text = money(Variant(l.sales));
    block.object(u"txtServices"_s).text = money(Variant(l.services));
    block.object(u"txtDiscountPerc"_s).text = Quotation().DiscountPerc().toString();
    block.object(u"txtSalesVat"_s).text = money(Variant(l.salesVat));
    block.object(u"txtServicesVat1"_s).text = money(Variant(l.levy));
    block.object(u"txtServicesVat2"_s).text = money(Variant(l.servicesVat));
    block.object(u"txtDiscountAmount"_s).text = money(Variant(Quotation().DiscountAmount()));
    block.object(u"txtGrandTotal"_s).text = money(Variant(l.grandTotal));
}

} // namespace qb
