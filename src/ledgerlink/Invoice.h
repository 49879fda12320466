#pragma once
// The public document import of the library: one customer or supplier document handed to the
// linked package through the document class chosen for the link and, on Pastel Partner, for the
// company's version. The facade keeps no document values: each member goes to the document
// class under its own name; a member the class lacks raises error 438, and without a class every
// forwarded member raises error 91. A Pastel Partner import and the user's last date that follows
// it are written in one record-manager transaction.

#include "core/AccountingLink.h"
#include "core/AccountingLink/ByteArray.h"
#include "ledgerlink/BackEndChoice.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

class PastelInvoiceImport;

// The last error of the document class: empty description after a successful import.
struct InvoiceError {
    std::int32_t Number = 0;
    QString Source;
    QString Description;
};

// The members forwarded to the document class as X(type the facade hands over, name): first
// those the facade offers under the class's own names, then those it offers under other names
// or behind a link's guard.
#define QB_INVOICE_PLAIN(X)                                                                                            \
    X(const QString&, pCustomerCode) X(const QString&, pTelephone) X(const QString&, pContact)                         \
    X(const QString&, pFax) X(const QString&, pInvoiceDeleted) X(const QString&, pInvoicePrintStatus)                  \
    X(const QString&, pOrderNumber) X(std::uint8_t, pExclusive) X(double, pDiscountPercent)                            \
    X(double, pExchangeRate) X(const QString&, pSalesmanCode) X(std::int32_t, pTerms)                                  \
    X(const QString&, pCostCode) X(const QString&, pLinesCostCode) X(std::int32_t, pLinesDiscountType)                 \
    X(const QString&, pLinesUnit) X(double, pLinesCostPrice) X(double, pLinesTaxPercentage) X(double, pLinesQty)       \
    X(double, pLinesUnitPrice) X(double, pLinesInclusivePrice) X(std::int32_t, pLinesTaxType)                          \
    X(std::int32_t, pLinesDiscountPercentage) X(const QString&, pLinesProductCode)                                     \
    X(const QString&, pLinesDescription) X(std::uint8_t, pLinesSearchType) X(const QString&, pLinesMultiStore)         \
    X(std::uint8_t, pLinesUserID) X(std::int32_t, pLinesDocumentType) X(const QString&, pLinesDocumentNumber)          \
    X(const QString&, pLinesCustomerCode) X(const QString&, pLinesSalesmanCode) X(std::int32_t, pLinesPeriod)          \
    X(double, pLinesFCurrInclPrice) X(double, pLinesFCurrUnitPrice) X(double, pLinesTaxAmount)                         \
    X(double, pLinesFCurrTaxAmount)
#define QB_INVOICE_RENAMED(X)                                                                                          \
    X(const QString&, CustomCustDocDesc) X(const QString&, KestraSourceContactCode)                                    \
    X(const QString&, XeroCallbackGUID) X(const QString&, XeroExternalDocRef) X(std::int32_t, CustDocDescPref)         \
    X(std::int32_t, KestraSourceOperationID) X(std::int32_t, KestraSourceLogID)                                        \
    X(std::int32_t, KestraSourceContractID) X(std::int32_t, pLinesTrackingCategoryID)                                  \
    X(std::int32_t, pLinesTrackingCategoryOptionID) X(std::int16_t, KestraSourceOperationType)                         \
    X(bool, pIsWorksOrder) X(bool, CashupInvoice) X(bool, AmountsInForeignCurrency)
#define QB_INVOICE_SETTERS(X) QB_INVOICE_PLAIN(X) QB_INVOICE_RENAMED(X)

// What one document class answers.
class InvoiceImplementation {
public:
    virtual ~InvoiceImplementation() = default;

#define QB_LET(Type, N) virtual void set##N(Type) = 0;
    QB_INVOICE_SETTERS(QB_LET)
#undef QB_LET

    virtual QString ImportDocument(std::int16_t DocType, std::int32_t TUser, const QString& pstrDocumentNumber) = 0;
    virtual void AddLine() = 0;
    virtual void SetDataPath(const QString& path) = 0;
    virtual void SetEvoBranchContext(std::int32_t id) = 0;
    virtual void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) = 0;
    virtual InvoiceError Error() const = 0;
    virtual QString pDocumentNumber() const = 0;
    virtual void setpDocumentNumber(const QString& v) = 0;
    virtual void setpMessage(std::int16_t index, const QString& v) = 0;
    virtual void setpDeliveryAddress(std::int16_t index, const QString& v) = 0;
    // The Pastel Partner classes take the four date bytes, the others the date.
    virtual void setpDate(const ByteArray& bytes) = 0;
    virtual void setpDate(const DateTime& date) = 0;
    virtual void setpQuoteClosingDate(const ByteArray& bytes) = 0;
    virtual void setpQuoteClosingDate(const DateTime& date) = 0;
    virtual std::int32_t InvoiceHeaderID() const = 0;
    virtual QString XeroCallbackGUID() const = 0;
    virtual QString XeroExternalDocRef() const = 0;
    virtual bool AmountsInForeignCurrency() const = 0;
    // The Pastel Partner document class, or none.
    virtual const PastelInvoiceImport* pastel() const { return nullptr; }
};

// The Pastel Partner class of a company version with its settings; none for a version outside
// 6 to 11, 14 and 17 to 19.
std::unique_ptr<InvoiceImplementation> PastelInvoiceClass(std::int16_t version, const QString& folder);

class Invoice : public ledgerlink::Invoice, protected LinkFacade<InvoiceImplementation> {
public:
    Invoice();
    ~Invoice() override;

    // The program's road: the document handed over field by field and imported. The result is
    // the number the package holds the document under, empty when the import failed.
    QString ImportDocument(const Document& document, std::int16_t documentType, std::int32_t packageUser,
                           const QString& documentNumber) override;
    QString ErrorDescription() const override { return m_errorDescription; }
    std::int32_t RaisedErrorNumber() const override { return m_raised.Number; }
    QString RaisedErrorDescription() const override { return m_raised.Description; }

    // "Import Completed Successfully" or "Success"; the Pastel Partner classes of versions 6 to 9
    // return an empty text on failure, the others raise.
    QString ImportDocument(std::int16_t DocType, std::int32_t TUser, const QString& pstrDocumentNumber);
    void AddLines() { implementation().AddLine(); }
    // Always 0. A version without a class keeps the document object chosen before.
    std::int16_t SetDataPath(const QString& pstrDataPath);
    void SetEvoBranchContext(std::int32_t plngEvoBranchID);
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo);
    InvoiceError Error() const { return implementation().Error(); }

    QString pDocumentNumber() const { return implementation().pDocumentNumber(); }
    void setpDocumentNumber(const QString& v) { implementation().setpDocumentNumber(v); }
    void setpMessage(std::int16_t pintIndex, const QString& v) { implementation().setpMessage(pintIndex, v); }
    void setpDeliveryAddress(std::int16_t pintIndex, const QString& v)
    {
        implementation().setpDeliveryAddress(pintIndex, v);
    }
    // On Pastel Partner as the four date bytes; the closing date by its calendar day.
    void setpDate(const DateTime& v);
    void setpQuoteClosingDate(const DateTime& v);

#define QB_FORWARD(Type, N)                                                                                            \
    void set##N(Type v) { implementation().set##N(v); }
    QB_INVOICE_PLAIN(QB_FORWARD)
#undef QB_FORWARD
    // pIsEvoWorksOrder, CustDocDescPrefEvo, CustomCustDocDescEvo, XeroLineTrackingCategoryID and
    // XeroLineTrackingCategoryOptionID reach the class under its own names on every link.
    void setpIsEvoWorksOrder(bool v) { implementation().setpIsWorksOrder(v); }
    void setCustDocDescPrefEvo(std::int32_t v) { implementation().setCustDocDescPref(v); }
    void setCustomCustDocDescEvo(const QString& v) { implementation().setCustomCustDocDesc(v); }
    void setXeroLineTrackingCategoryID(std::int32_t v) { implementation().setpLinesTrackingCategoryID(v); }
    void setXeroLineTrackingCategoryOptionID(std::int32_t v) { implementation().setpLinesTrackingCategoryOptionID(v); }

    // Xero only: nothing elsewhere, and the gets answer -1 or the empty text.
    void setXeroKestraSourceOperationType(std::int16_t v);
    void setXeroKestraSourceOperationID(std::int32_t v);
    void setXeroKestraSourceLogID(std::int32_t v);
    void setXeroKestraSourceContractID(std::int32_t v);
    void setXeroKestraSourceContactCode(const QString& v);
    void setXeroCashupInvoice(bool v);
    std::int32_t XeroInvoiceHeaderID() const override;
    QString XeroCallbackGUID() const;
    void setXeroCallbackGUID(const QString& v);
    QString XeroExternalDocRef() const;
    void setXeroExternalDocRef(const QString& v);
    // Evolution only: false and unchanged elsewhere.
    bool EvoAmtInForeignCurrency() const;
    void setEvoAmtInForeignCurrency(bool v);

    // The Pastel Partner document class chosen, or none.
    const PastelInvoiceImport* PastelDocument() const
    {
        return hasImplementation() ? implementation().pastel() : nullptr;
    }

protected:
    // After a Pastel Partner import, inside its transaction: the user's last date becomes today.
    virtual void UpdateUserLastDate(std::uint8_t user);

private:
    bool isPastel() const { return !m_flags.IsEvolution && !m_flags.IsXero; }
    QString importPastel(std::int16_t DocType, std::int32_t TUser, const QString& pstrDocumentNumber);

    QString m_errorDescription;
    // What the last program's-road import raised.
    InvoiceError m_raised;
};

} // namespace qb::ledgerlink::lib
