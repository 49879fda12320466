#pragma once
// The A4 hire quotation with item pictures: the customer block, one row per quoted hire item with
// its picture, dimensions, colour and price per period (day, week or month by the quote mode, the
// item's list price when the quoted price is above it), the other charges in a sub-layout, the
// rental and other subtotals with the discount, the rental period, the grand totals without tax,
// tax and with tax, the bank details and the remarks.

#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/Currency.h"

#include <QImage>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace qb {

class crHireQuotationImages : public report::CrystalReport {
public:
    crHireQuotationImages();

    void setQuotationNumber(std::int32_t id) { m_quotationNumber = id; }
    void setQuoteMode(std::int32_t mode) { m_quoteMode = mode; }
    void GenerateReport();

    QStringList SectionNames() const;
    QStringList ObjectNames() const;

    // The rows of the last generation; the lines' set is kept for the engine, which reads it when
    // it lays the pages out.
    const db::RecordsetPtr& LinesRecordset() const { return m_lines; }
    const db::RecordsetPtr& AdditionalCostsRecordset() const { return m_costs; }

    struct Totals {
        Currency rentalSubTotalExcl, rentalTotalExcl, nonRentalSubTotalExcl, nonRentalTotalExcl;
        Currency grandTotalExcl, grandTotalTax, grandTotalIncl;
    };
    const Totals& RunningTotals() const { return m_totals; }

    // One rental line: its price per period without tax as the row shows it, and what it adds.
    struct RentalLine {
        Currency unitExcl;   // X: the chosen price without tax
        Currency unitInclDiscounted, unitExclDiscounted, unitTaxDiscounted;   // UD, XD, TD
    };
    static RentalLine PriceRentalLine(Currency qty, Currency amountInc, Currency periods, std::int16_t taxCode,
                                      Currency discountPerc, Currency listPrice);
    // "1 March 2024 to 15 March 2024 (2 Weeks)"; empty for a quote mode the window never sets.
    static QString RentalPeriodText(const DateTime& start, const DateTime& end, Currency duration, std::int32_t quoteMode);
    // The remarks, an empty line and the note when both are given, else whichever is.
    static QString RemarksText(const QString& remarks, const QString& note);
    static QString BankDetailsText();

    static const char* const LogoObject;

private:
    void AddRentalLine(const class clsQuotationLines& line, Currency discountPerc, std::int32_t lineNo);
    void AddCostLine(const class clsQuotationLines& line, Currency discountPerc);
    void DetailSection_Format(report::FormatEvent& e);

    std::int32_t m_quotationNumber = 0;
    std::int32_t m_quoteMode = 0;
    db::RecordsetPtr m_lines;
    db::RecordsetPtr m_costs;
    std::optional<QImage> m_fittedLogo;
    Totals m_totals;
};

} // namespace qb
