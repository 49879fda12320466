#pragma once
// A customer or supplier document to be imported into the linked accounting package: the header
// fields and lines are set, then ImportDocument hands the document to the accounting link's
// invoice import. The width checks of Pastel Partner and Xero are made here, before the import.

#include "core/AccountingLink.h"

#include <QString>

#include <cstdint>

namespace qb {

class PastelDocumentLine {
public:
    void setCostPrice(Currency v) { m_line.CostPrice = v; }
    void setQty(Currency v) { m_line.Qty = v; }
    void setInclPrice(Currency v) { m_line.InclPrice = v; }
    void setUnit(const QString& v) { m_line.Unit = v; }
    void setPasTaxCode(std::int16_t v) { m_line.PasTaxCode = v; }
    void setDiscountType(std::int16_t v) { m_line.DiscountType = v; }
    void setDiscountPerc(double v) { m_line.DiscountPerc = v; }
    void setCode(const QString& v) { m_line.Code = v; }
    void setDescription(const QString& v) { m_line.Description = v; }
    void setLineType(std::int16_t v) { m_line.LineType = v; }
    void setMultiStore(const QString& v) { m_line.MultiStore = v; }

    const ledgerlink::DocumentLine& Line() const { return m_line; }

private:
    ledgerlink::DocumentLine m_line;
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
    void setInclExcl(const QString& v) { m_document.InclExcl = v; }
    void setDiscount(const QString& v) { m_document.Discount = v; }
    // index 0 to 2
    void setMessage(std::int16_t index, const QString& v);
    // index 0 to 4
    void setAddress(std::int16_t index, const QString& v);
    void setAgentCode(const QString& v) { m_document.AgentCode = v; }
    void setTermsCode(std::int16_t v) { m_document.TermsCode = v; }
    void setClosingDate(const DateTime& v) { m_document.ClosingDate = v; }
    void setTelephone(const QString& v) { m_document.Telephone = v; }
    void setContact(const QString& v) { m_document.Contact = v; }
    void setFax(const QString& v) { m_document.Fax = v; }
    void setExchangeRate(Currency v) { m_document.ExchangeRate = v; }

    void AddLines(const PastelDocumentLine& line) { m_document.Lines.push_back(line.Line()); }

    // The package's answer for the imported document. A field too wide for Pastel Partner or Xero,
    // or a refusal by the package, leaves ErrorDescription set (nothing is imported on a width
    // failure). Without an installed accounting link the component-missing Error is raised.
    QString ImportDocument(std::int16_t documentType, std::int32_t packageUser, const QString& documentNumber);
    const QString& ErrorDescription() const { return m_errorDescription; }

    const ledgerlink::Document& Document() const { return m_document; }

private:
    QString widthViolation() const;

    ledgerlink::Document m_document;
    QString m_errorDescription;
};

} // namespace qb
