#pragma once
// The standard A4 hire or retail quotation: company block and logo, the quotation's number and
// date, the customer block, one row per stored line with its unit price, a discount row, and the
// remarks followed by the company's quotation note, and the total of the rows printed. Filled
// from the stored quotation only. crHireQuotationUnit is the same with each unit's price without
// tax.

#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/Currency.h"

#include <QImage>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace qb {

class crHireQuotation : public report::CrystalReport {
public:
    crHireQuotation();

    void setQuotationNumber(std::int32_t id) { m_quotationNumber = id; }
    void GenerateReport();

    // The rows handed to the layout by the last generation.
    const db::RecordsetPtr& Rows() const { return m_rows; }
    // The total of the rows' amounts, the discount row's included, as the footer shows it.
    Currency QuotationTotal() const { return m_total; }

    QStringList SectionNames() const;
    QStringList ObjectNames() const;

    // The per-unit price of a row: per day and unit for items, per unit for charges; "0.00"
    // rounding. An item line of no days has no daily price and prints its amount.
    static Currency UnitPrice(bool isItem, Currency amountInc, Currency days, Currency quantity);
    // The discount row's amount: minus the percentage of the lines' total, to the cent.
    static Currency DiscountAmount(Currency linesTotal, Currency discountPerc);
    static QString LookupRateDescription(const QString& rateCode);

    static const char* const LogoObject;

protected:
    // The layout resource; with unitExcl the rows carry each unit's price without tax.
    crHireQuotation(const QString& layoutResource, bool unitExcl);

private:
    void FitInvoicePicture();
    void SetCustomerCaptions();

    std::int32_t m_quotationNumber = 0;
    db::RecordsetPtr m_rows;
    std::optional<QImage> m_fittedLogo;
    bool m_unitExcl = false;
    Currency m_total;
};

class crHireQuotationUnit : public crHireQuotation {
public:
    crHireQuotationUnit();
    // The unit price without the tax of the line's tax code, to the cent.
    static Currency UnitExcl(Currency unit, std::int16_t taxCode);
};

} // namespace qb
