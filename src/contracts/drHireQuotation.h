#pragma once
// The till slip of a stored hire quotation: company block, each line with its amount including
// tax after the quotation's discount and the tax in it, the stored total and tax, the customer,
// and a note of the remarks and the company's statement note.

#include "platform/db/Recordset.h"
#include "platform/report/DataReport.h"

#include <QStringList>

#include <cstdint>

namespace qb {

class drHireQuotation : public report::DataReport {
public:
    drHireQuotation();

    // Fills the slip from the stored quotation; the remarks are the window's.
    void FillSlip(std::int32_t quotationId, const QString& remarks);
    const db::RecordsetPtr& Rows() const { return m_rows; }

    QStringList SectionNames() const;
    QStringList ObjectNames() const;

    // The remarks and the note joined by " - " when both are given, else whichever is.
    static QString NoteText(const QString& remarks, const QString& note);

protected:
    explicit drHireQuotation(const QString& layoutResource);
    // The company block and the title of the report header.
    void FillHeaderLabels();
    // The report footer's labels that both slips write the same way.
    void FillCommonFooter(const class clsQuotationHeader& quotation);
    static db::RecordsetPtr NewDetailRecordset();
    static QString ItemDescription(const QString& rateCode);

    db::RecordsetPtr m_rows;
};

} // namespace qb
