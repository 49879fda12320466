#pragma once
// The A4 quotation on the company's custom layout: one header row with the company (or the
// quotation's branch), the customer and the quotation's stored totals, the quoted hire items in
// the sub-layout crGroupReservations and the quoted charges in crGroupAdditionalCosts, the logo in
// the page header and the remarks with the company's note. crHireQuotationCustomUnit builds the
// same rows on a layout that shows the unit prices without tax; crHireQuotationGhana builds on
// this frame with amounts without tax and a levy block. Read-only; nothing is trapped.

#include "contracts/documents/ContractDocumentFrame.h"
#include "platform/types/Currency.h"

#include <cstdint>
#include <vector>

namespace qb {

class clsQuotationHeader;
class clsQuotationLines;

class crHireQuotationCustom : public report::CrystalReport {
public:
    crHireQuotationCustom();
    ~crHireQuotationCustom() override;

    void setQuotationNumber(std::int32_t id) { m_quotationNumber = id; }
    void GenerateReport();

    const db::RecordsetPtr& HeaderRecordset() const { return m_header; }
    const db::RecordsetPtr& ItemRecordset() const { return m_items; }
    const db::RecordsetPtr& CostRecordset() const { return m_costs; }
    const std::optional<QImage>& FittedLogo() const { return m_fittedLogo; }

    virtual QStringList SectionNames() const;
    virtual QStringList ObjectNames() const;

    // The line's amount after the quotation's discount: to the cent, less the discount to four
    // decimals, to the cent again.
    static Currency DiscountedAmount(Currency amountInc, Currency discountPerc);
    // Amount per unit per day, to the cent; nothing is defined for no quantity or no days, which
    // print 0 here.
    static Currency ItemRate(Currency amount, Currency qty, Currency days);
    // The tax inside an amount that includes it, to the cent.
    static Currency TaxInside(Currency amount, std::int16_t taxCode);
    // The remarks, a line break and the note, cut to 10000 characters when the two hold more.
    static QString NotesText(const QString& remarks, const QString& note);
    static std::vector<docfield::Field> HeaderFields();

    static const char* const LogoObject;   // the logo picture of PageHeaderSection1

protected:
    crHireQuotationCustom(const QString& layoutResource);

    // The amount every row and total of this layout takes for a line.
    virtual Currency LineAmount(const clsQuotationLines& line, Currency discountPerc) const;
    virtual std::vector<docfield::Field> ItemFields() const;
    virtual std::vector<docfield::Field> CostFields() const;
    // The fields a layout adds after the common ones of a row.
    virtual void FillItemExtras(db::Recordset& row, const clsQuotationLines& line, Currency rate) const;
    virtual void FillCostExtras(db::Recordset& row, const clsQuotationLines& line, Currency amount) const;
    // Runs between the cost rows and the logo.
    virtual void AfterCostLines() {}
    // The text object of the fifth section that takes the notes.
    virtual QString NotesObject() const;

    const clsQuotationHeader& Quotation() const { return *m_quotation; }
    std::int32_t QuotationNumber() const { return m_quotationNumber; }

private:
    void FillReservations();
    void FillAdditionalCosts();
    void FillHeader();
    void FillCompanyBlock(db::Recordset& h) const;

    std::int32_t m_quotationNumber = 0;
    std::unique_ptr<clsQuotationHeader> m_quotation;
    db::RecordsetPtr m_header;
    db::RecordsetPtr m_items;
    db::RecordsetPtr m_costs;
    std::optional<QImage> m_fittedLogo;
};

class crHireQuotationCustomUnit : public crHireQuotationCustom {
public:
    crHireQuotationCustomUnit();
};

} // namespace qb
