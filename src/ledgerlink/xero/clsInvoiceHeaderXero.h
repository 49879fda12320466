#pragma once
// A document of the system (customer invoice or credit note, supplier bill or debit note) imported
// into the Xero data store: the contact, the organisation, its rand currency, a waiting task of the
// same source and every line are checked in that order, and the header is saved with its lines and
// (unless it belongs to a cash-up) its task in one store transaction. Every refusal is raised with
// its number and the source "Ledgerlink".

#include "core/AccountingLink.h"
#include "ledgerlink/xero/clsCustomerXero.h"
#include "ledgerlink/xero/clsSupplierXero.h"
#include "ledgerlink/xero/store/KesXeroRecords.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qb::ledgerlink::lib {

class clsInvoiceHeaderXero {
public:
    virtual ~clsInvoiceHeaderXero() = default;
    // The last error raised by the import.
    struct LastError {
        std::int32_t Number = 0;
        QString Description;
    };

    // Line types of the system.
    static constexpr std::uint8_t ItemLine = 4;
    static constexpr std::uint8_t ChargeLine = 6;
    static constexpr std::uint8_t RemarkLine = 7;

    void AddLine();
    // "Success" once the document is saved.
    QString ImportDocument(std::int16_t DocType, std::int32_t TUser, const QString& pstrDocumentNumber);
    std::int16_t SetDataPath(const QString&) { return 0; }
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) { m_info = info; }
    const LastError& Error() const { return m_lastError; }

    bool LinesHasCostSyncDoneField() const { return false; }
    void setLinesHasCostSyncDoneField(bool) {}
    void setpLinesCostCode(const QString& v) { m_entered.costCode = v.trimmed(); }
    void setpLinesDiscountType(std::int32_t v) { m_entered.discountType = v; }
    void setpLinesCostPrice(double v) { m_entered.costPrice = v; }
    void setpLinesUnit(const QString&) {}
    void setpLinesQty(double v) { m_entered.qty = v; }
    void setpLinesUnitPrice(double v) { m_entered.unitPrice = v; }
    void setpLinesInclusivePrice(double v) { m_entered.inclusivePrice = v; }
    // The system's own tax type, kept as the organisation's tax rate id (-1 when it has none).
    void setpLinesTaxType(std::int32_t v);
    void setpLinesDiscountPercentage(std::int32_t v) { m_entered.discountPercentage = v; }
    void setpLinesProductCode(const QString& v) { m_entered.itemCode = v.trimmed(); }
    void setpLinesDescription(const QString& v) { m_entered.description = v.trimmed(); }
    void setpLinesSearchType(std::uint8_t v) { m_entered.lineType = v; }
    void setpLinesMultiStore(const QString& v) { m_entered.multiStore = v.trimmed(); }
    void setpLinesTrackingCategoryID(std::int32_t v) { m_entered.trackingCategoryId = v; }
    void setpLinesTrackingCategoryOptionID(std::int32_t v) { m_entered.trackingOptionId = v; }

    QString pCustomerCode() const { return m_customerCode; }
    void setpCustomerCode(const QString& v) { m_customerCode = v.trimmed(); }
    // Index 0 to 2, else error 9.
    QString pMessage(std::int16_t index) const { return m_message[slot(index, 3)]; }
    void setpMessage(std::int16_t index, const QString& v) { m_message[slot(index, 3)] = v.trimmed(); }
    // Index 0 to 4, else error 9.
    QString pDeliveryAddress(std::int16_t index) const { return m_deliveryAddress[slot(index, 5)]; }
    void setpDeliveryAddress(std::int16_t index, const QString& v) { m_deliveryAddress[slot(index, 5)] = v.trimmed(); }
    QString pOrderNumber() const { return m_orderNumber; }
    void setpOrderNumber(const QString& v) { m_orderNumber = v.trimmed(); }
    QString pDocumentNumber() const { return m_documentNumber; }
    void setpDocumentNumber(const QString& v) { m_documentNumber = v.trimmed(); }
    QString pTelephone() const { return m_kept[0]; }
    void setpTelephone(const QString& v) { m_kept[0] = v.trimmed(); }
    QString pContact() const { return m_kept[1]; }
    void setpContact(const QString& v) { m_kept[1] = v.trimmed(); }
    QString pFax() const { return m_kept[2]; }
    void setpFax(const QString& v) { m_kept[2] = v.trimmed(); }
    QString pInvoiceDeleted() const { return m_kept[3]; }
    void setpInvoiceDeleted(const QString& v) { m_kept[3] = v.trimmed(); }
    QString pInvoicePrintStatus() const { return m_kept[4]; }
    void setpInvoicePrintStatus(const QString& v) { m_kept[4] = v.trimmed(); }
    QString pSalesmanCode() const { return m_kept[5]; }
    void setpSalesmanCode(const QString& v) { m_kept[5] = v.trimmed(); }
    QString pCostCode() const { return m_kept[6]; }
    void setpCostCode(const QString& v) { m_kept[6] = v.trimmed(); }
    bool pExclusive() const { return m_exclusive; }
    void setpExclusive(std::uint8_t v) { m_exclusive = v != 0; }
    void setpIsWorksOrder(bool) {}
    void setCustDocDescPref(std::int32_t) {}
    void setCustomCustDocDesc(const QString&) {}

    DateTime pDate;
    double pDiscountPercent = 0;
    double pExchangeRate = 0;
    std::int32_t pTerms = 0;
    DateTime pQuoteClosingDate;

    std::int16_t KestraSourceOperationType = 0;
    std::int32_t KestraSourceOperationID = 0;
    std::int32_t KestraSourceLogID = 0;
    std::int32_t KestraSourceContractID = 0;
    QString KestraSourceContactCode;
    bool CashupInvoice = false;
    QString XeroCallbackGUID;
    QString XeroExternalDocRef;
    std::int32_t InvoiceHeaderID() const { return m_invoiceHeaderId; }

    // The kind of document a type of the system gives: its last digit 3, 4, 8 or 9; any other
    // keeps the kind.
    static std::int32_t DocumentKind(std::int16_t docType, std::int32_t kind);
    static std::int32_t DocumentTaskType(std::int32_t kind);

protected:
    // Queues the saved header's task, inside the save's transaction.
    virtual void SaveDocumentTask(std::int32_t headerId) const;

private:
    struct Line {
        QString itemCode;
        QString description;
        std::uint8_t lineType = 0;
        double qty = 0;
        double inclusivePrice = 0;
        double unitPrice = 0;
        std::int32_t xeroTaxRateId = 0;
        double taxPercentage = 0;
        double lineTax = 0;
        std::int32_t trackingCategoryId = 0;
        std::int32_t trackingOptionId = 0;
        double costPrice = 0;
        std::int32_t discountType = 0;
        std::int32_t discountPercentage = 0;
        QString costCode;
        QString multiStore;
    };

    static std::size_t slot(std::int16_t index, std::size_t size);
    bool customerDocument() const { return m_kind <= EnumXeroInvoiceCustomerKinds; }
    const XeroInfo& info() const;
    void CheckCustomer();
    void CheckSupplier();
    void CheckOrganisation() const;
    void CheckRandCurrency() const;
    void CheckPendingTask() const;
    void CheckLines();
    void CheckLineItem(const Line& line) const;
    void SaveDocument(const QString& documentNumber);
    xero::XeroInvoiceLineModel LineModel(Line& line) const;
    std::int32_t ZeroTaxRateID() const;
    [[noreturn]] void fail(std::int32_t number, const QString& description);

    static constexpr std::int32_t EnumXeroInvoiceCustomerKinds = xero::EnumXeroInvoiceDocType_CustomerCreditNote;

    std::shared_ptr<XeroInfo> m_info;
    Line m_entered;
    std::vector<Line> m_lines;
    std::int32_t m_kind = xero::EnumXeroInvoiceDocType_CustomerInvoice;
    std::unique_ptr<clsCustomerXero> m_customer;
    std::unique_ptr<clsSupplierXero> m_supplier;
    QString m_customerCode;
    std::array<QString, 3> m_message;
    std::array<QString, 5> m_deliveryAddress;
    QString m_orderNumber;
    QString m_documentNumber;
    std::array<QString, 7> m_kept;
    bool m_exclusive = false;
    std::int32_t m_invoiceHeaderId = 0;
    LastError m_lastError;
};

} // namespace qb::ledgerlink::lib
