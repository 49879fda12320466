#pragma once
// The A4 invoice or credit note of one money document of a work order: a one-row header of
// company, customer, document number and totals, and the document's lines in the sub-layout
// crGroupReservations. The same layout serves tax invoices, credit notes, internal maintenance
// and the Ghana levy block, chosen by the document, the work order and the company settings.
// Nothing is written to the database and no error is trapped here.

#include "contracts/documents/ContractDocumentFrame.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace qb {

class clsWorkOrder;

class crWOConsolidatedInvoice : public report::CrystalReport {
public:
    crWOConsolidatedInvoice();

    // The document to print; 0 takes the first document of the work order's number.
    std::int32_t TrnId = 0;
    // The discount with its tax, summed anew by GenerateReport; the percentage of the footer,
    // replaced by the document's when there is one.
    Currency Discount;
    Currency DiscountPerc;

    void GenerateReport(clsWorkOrder& pobjWorkOrder);
    void PageHeaderSection1_Format();

    // What the last generation built, for the tests and the print.
    const db::RecordsetPtr& HeaderRecordset() const { return m_header; }
    const db::RecordsetPtr& LineRecordset() const { return m_lines; }
    const std::optional<QImage>& ResizedPicture() const { return m_resizedPicture; }
    Currency SalesTotal() const { return m_salesTotal; }
    Currency ServicesTotal() const { return m_servicesTotal; }

    // The sections and objects the code touches, for the check that the layout has them.
    static QStringList SectionNames();
    static QStringList ObjectNames();

    static std::vector<docfield::Field> HeaderFields();
    static std::vector<docfield::Field> LineFields();

    static const char* const PictureObject;
    // Sections addressed by their place in the layout.
    static constexpr int RemarksSection = 4;
    static constexpr int RemarksCaptionSection = 5;
    static constexpr int StandardTotalsSection = 7;
    static constexpr int GhanaTotalsSection = 8;

private:
    void buildLines();
    void readDocument(db::Recordset& document);
    void addLine(db::Recordset& line);
    void writeCaptions();
    void fitPicture();
    void fillHeader();
    void fillTotals(db::Recordset& header);
    bool internalBySupplier() const;
    bool internalWork() const;

    clsWorkOrder* m_workOrder = nullptr;
    db::RecordsetPtr m_header;
    db::RecordsetPtr m_lines;
    std::int32_t m_lineNumber = 0;

    QString m_userName;
    QString m_shiftNumber;
    DateTime m_paymentDate;
    bool m_creditNote = false;
    QString m_creditNoteNumber;
    QString m_invoiceNumber;

    Currency m_inclTotal;
    Currency m_exclTotal;
    Currency m_salesTotal;
    Currency m_servicesTotal;
    std::optional<QImage> m_resizedPicture;
};

// Prints one copy of the document on the workstation's printer of that name, or shows it on
// screen, as the work-order window's "Invoice / CN (A4)" does.
void PrintWOConsolidatedInvoice(clsWorkOrder& workOrder, std::int32_t trnId, const QString& printerName);

} // namespace qb
