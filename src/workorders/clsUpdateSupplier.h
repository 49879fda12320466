#pragma once
// Records the supplier's invoice of a completed repair work order: imported into the linked
// accounting package as a supplier document, or numbered from the company's own supplier-invoice
// counter. Either way one SupplierHistory row is appended and the work order's PNNum written,
// which marks it completed. A work order completed meanwhile by another workstation is not
// recorded twice.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class PastelDocumentHeader;

class clsUpdateSupplier {
public:
    clsUpdateSupplier();
    ~clsUpdateSupplier();

    void setWorkOrderNum(std::int32_t number) { m_workOrderNum = number; }
    // Asks for confirmation and records the invoice, telling the user of a failure. The invoice
    // date comes from the caller's picker; the zero date (no date picked) means today on the
    // own-counter road. Always returns the empty text.
    QString UpdateSupplier(const DateTime& invoiceDate);
    // Empty until an invoice is recorded: the own counter's number, or the package's answer.
    QString InvoiceNum() const { return m_invoiceNum; }

private:
    void RecordOwnSupplierInvoice();
    void RecordPackageSupplierInvoice();
    void CreateDocument();
    void BuildRepairDocument();
    void BuildDocumentHeader();
    void AddDocumentLine();
    void ImportDocumentToPackage();
    void CalculateRepairTotals();
    // The work order's PNNum and SupplierID, read again; false when the row is gone.
    bool ReadWorkOrder(QString& pnNum, QString& supplierId) const;
    void AppendHistory(const QString& invoiceId, const DateTime& date, const QString& supplierId,
                       std::int16_t documentType);

    std::int32_t m_workOrderNum = 0;
    QString m_invoiceNum;
    DateTime m_invoiceDate;
    QString m_state;
    QString m_historyId;
    std::int16_t m_typeOffset = 0;
    std::int16_t m_documentType = 8;
    std::int32_t m_packageUser = 0;
    std::int16_t m_taxCode = 0;
    Currency m_invoiceTotal;
    Currency m_taxTotal;

    // The header buffer.
    struct Header {
        QString supplierCode;
        DateTime documentDate;
        QString orderNumber;
        QString message[3];
        QString address[5];
        QString telephone;
        QString fax;
    } m_header;
    // The line buffer.
    struct Line {
        Currency inclPrice;
        std::int16_t taxCode = 0;
        QString code;
        QString description;
        std::int16_t lineType = 0;
    } m_line;

    std::unique_ptr<PastelDocumentHeader> m_document;
};

} // namespace qb
