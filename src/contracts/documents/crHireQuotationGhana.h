#pragma once
// The A4 quotation of a company under the Ghana tax system: the custom layout's rows with every
// amount without tax, and a levy block under them: the charges' total (sales) with 3 % tax, the
// hire items' total (services) with the 5 % NHIL/GETFL levy and 12.5 % tax on services and levy,
// the discount and the grand total. The three rates are fixed.

#include "contracts/documents/crHireQuotationCustom.h"

namespace qb {

struct GhanaLevies {
    Currency sales, services;
    double salesVat = 0, levy = 0, servicesVat = 0;   // as worked out, before any rounding
    Currency grandTotal;                              // the totals and the three taxes to four decimals
};

class crHireQuotationGhana : public crHireQuotationCustom {
public:
    crHireQuotationGhana();

    QStringList SectionNames() const override;
    QStringList ObjectNames() const override;

    // The line's amount without the tax of its code, to the cent, less the quotation's discount.
    static Currency ExclDiscountedAmount(Currency amountInc, std::int16_t taxCode, Currency discountPerc);
    // The levies at the rates given: on sales, and the first on services; the second on services
    // is fixed at 12.5 %.
    static GhanaLevies Levies(Currency sales, Currency services, Currency salesPercent = Currency::fromInt(3),
                              Currency servicesPercent = Currency::fromInt(5));

protected:
    Currency LineAmount(const clsQuotationLines& line, Currency discountPerc) const override;
    std::vector<docfield::Field> ItemFields() const override;
    std::vector<docfield::Field> CostFields() const override;
    void FillItemExtras(db::Recordset& row, const clsQuotationLines& line, Currency rate) const override;
    void FillCostExtras(db::Recordset& row, const clsQuotationLines& line, Currency amount) const override;
    void AfterCostLines() override { FillLevyTotals(); }
    QString NotesObject() const override;

private:
    void FillLevyTotals();
};

} // namespace qb
