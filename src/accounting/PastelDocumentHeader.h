#pragma once
// A customer or supplier document to be imported into the linked accounting package: the header
// fields and lines are set, then ImportDocument hands the document to the accounting link's
// invoice import. The width checks of Pastel Partner's documents are made here, before the
// import, on Pastel Partner and Xero links.

#include "core/AccountingLink.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

class PastelDocumentLine {
public:
    Currency CostPrice() const { return m_line.CostPrice; }
    void setCostPrice(Currency v) { m_line.CostPrice = v; }
    Currency Qty() const { return m_line.Qty; }
    void setQty(Currency v) { m_line.Qty = v; }
    Currency InclPrice() const { return m_line.InclPrice; }
    void setInclPrice(Currency v) { m_line.InclPrice = v; }
    // Kept for the callers; the package works from the inclusive price.
    Currency ExclPrice() const { return m_exclPrice; }
    void setExclPrice(Currency v) { m_exclPrice = v; }
    const QString& Unit() const { return m_line.Unit; }
    void setUnit(const QString& v) { m_line.Unit = v; }
    std::int16_t PasTaxCode() const { return m_line.PasTaxCode; }
    void setPasTaxCode(std::int16_t v) { m_line.PasTaxCode = v; }
    std::int16_t DiscountType() const { return m_line.DiscountType; }
    void setDiscountType(std::int16_t v) { m_line.DiscountType = v; }
    std::int16_t DiscountPerc() const { return static_cast<std::int16_t>(m_line.DiscountPerc); }
    void setDiscountPerc(std::int16_t v) { m_line.DiscountPerc = v; }
    const QString& Code() const { return m_line.Code; }
    void setCode(const QString& v) { m_line.Code = v; }
    const QString& Description() const { return m_line.Description; }
    void setDescription(const QString& v) { m_line.Description = v; }
    // 4 an inventory-item line, 7 a remark line; the package takes 0 to 255.
    std::int16_t LineType() const { return m_line.LineType; }
    void setLineType(std::int16_t v) { m_line.LineType = v; }
    const QString& MultiStore() const { return m_line.MultiStore; }
    void setMultiStore(const QString& v) { m_line.MultiStore = v; }
    // Empty hands the header's JobCode over instead.
    const QString& CostCode() const { return m_line.CostCode; }
    void setCostCode(const QString& v) { m_line.CostCode = v; }

    const ledgerlink::DocumentLine& Line() const { return m_line; }

private:
    ledgerlink::DocumentLine m_line;
    Currency m_exclPrice;
};

class PastelDocumentHeader {
public:
    void setDataPath(const QString& v) { m_document.DataPath = v; }
    void setDocumentNumber(const QString& v) { m_document.DocumentNumber = v; }
    void setDeleted(const QString& v) { m_document.Deleted = v; }
    void setPrintStatus(const QString& v) { m_document.PrintStatus = v; }
    void setCustCode(const QString& v) { m_document.CustCode = v; }
    void setInvoiceDate(const DateTime& v) { m_document.InvoiceDate = v; }
    void setOrderNumber(const QString& v) { m_document.OrderNumber = v; }
    // Only "Y" (in capitals) marks the prices as including tax.
    void setInclExcl(const QString& v) { m_document.InclExcl = v; }
    // A percentage as text; one that is no number fails the import when it is handed over.
    void setDiscount(const QString& v) { m_document.Discount = v; }
    // Index 0 to 2; any other raises the subscript error.
    void setMessage(std::int16_t index, const QString& v);
    // Index 0 to 4; any other raises the subscript error.
    void setAddress(std::int16_t index, const QString& v);
    void setAgentCode(const QString& v) { m_document.AgentCode = v; }
    void setTermsCode(std::int16_t v) { m_document.TermsCode = v; }
    // The header's cost code, and the cost code of every line that has none.
    void setJobCode(const QString& v) { m_document.JobCode = v; }
    void setClosingDate(const DateTime& v) { m_document.ClosingDate = v; }
    void setTelephone(const QString& v) { m_document.Telephone = v; }
    void setContact(const QString& v) { m_document.Contact = v; }
    void setFax(const QString& v) { m_document.Fax = v; }
    void setExchangeRate(Currency v) { m_document.ExchangeRate = v; }
    void setEvoAmtInForeignCurrency(bool v) { m_document.EvoAmtInForeignCurrency = v; }

    // The operation of this system the document comes from; handed over on a Xero link only.
    void setXeroKestraSourceOperationType(std::int16_t v) { m_xero.KestraSourceOperationType = v; }
    void setXeroKestraSourceOperationID(std::int32_t v) { m_xero.KestraSourceOperationID = v; }
    void setXeroKestraSourceLogID(std::int32_t v) { m_xero.KestraSourceLogID = v; }
    void setXeroKestraSourceContractID(std::int32_t v) { m_xero.KestraSourceContractID = v; }
    void setXeroKestraSourceContactCode(const QString& v) { m_xero.KestraSourceContactCode = v; }
    void setXeroCashupInvoice(bool v) { m_xero.CashupInvoice = v; }
    // Set only when a Xero import failed without a description of its own.
    std::int32_t XeroInvoiceHeaderID() const { return m_xeroInvoiceHeaderID; }

    // The lines in the order they were appended; callers may change them before the import.
    std::vector<PastelDocumentLine>& Lines() { return m_lines; }
    const std::vector<PastelDocumentLine>& Lines() const { return m_lines; }
    void AddLines(const PastelDocumentLine& line) { m_lines.push_back(line); }
    // A free-text line of the document.
    void AddRemark(const QString& text);

    // The number the package holds the document under, or empty text when a width check or the
    // import failed (ErrorDescription then says why). A width failure imports nothing and logs
    // nothing; a failure of the import itself is logged in ErrorLog. Errors while the fields are
    // handed over (no accounting link installed, a Discount that is no number) reach the caller.
    QString ImportDocument(std::int16_t documentType, std::int32_t packageUser, const QString& documentNumber);
    const QString& ErrorDescription() const { return m_errorDescription; }

    // Pastel Partner's widths, header then lines; true when they all fit, else ErrorDescription
    // holds the first misfit's message.
    bool ValidateDocumentHeader();
    bool ValidateDocumentLines();

private:
    QString ImportThroughLedgerlink(std::int16_t documentType, std::int32_t packageUser, const QString& documentNumber);

    ledgerlink::Document m_document;
    ledgerlink::DocumentXeroSource m_xero;
    std::vector<PastelDocumentLine> m_lines;
    QString m_errorDescription;
    std::int32_t m_xeroInvoiceHeaderID = 0;
};

} // namespace qb
