#pragma once
// A document of the system (customer invoice or credit note, supplier invoice or return) posted
// to the package as its sales order, credit note, purchase order or return to supplier. The
// header and lines are checked against the company first, each refusal raised with its number
// and the source "Ledgerlink"; the document is then posted with all its lines in one transaction
// of the company database, and reads back the reference the package filed it under.

#include "ledgerlink/evolution/clsPastelEvoDML.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"
#include "ledgerlink/evolution/sdk/EvoDocuments.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace qb::ledgerlink::lib {

class clsInvoiceHeaderEvoVer6 {
public:
    // The failure of the last import.
    struct ErrorObject {
        std::int32_t Number = 0;
        QString Source;
        QString Description;
    };

    static constexpr std::uint8_t ItemLine = 4;
    static constexpr std::uint8_t AccountLine = 6;
    static constexpr std::uint8_t NoteLine = 7;

    // Fails when the process is not connected to the package.
    clsInvoiceHeaderEvoVer6();
    virtual ~clsInvoiceHeaderEvoVer6() = default;

    void AddLine();
    // "Import Completed Successfully"; any failure is raised again unchanged, and Error names it.
    QString ImportDocument(std::int16_t DocType, std::int32_t TUser, const QString& pstrDocumentNumber);
    bool SetDataPath(const QString&) { return false; }
    void SetEvoBranchContext(std::int32_t plngEvoBranchID) { m_branchId = plngEvoBranchID; }
    const ErrorObject& Error() const { return m_error; }

    bool LinesHasCostSyncDoneField() const { return m_costSyncDone; }
    void setLinesHasCostSyncDoneField(bool v) { m_costSyncDone = v; }

    void setpCustomerCode(const QString& v) { m_customerCode = v.trimmed(); }
    // Index 0 to 2, else error 9.
    void setpMessage(std::int16_t pintIndex, const QString& v) { m_message[slot(pintIndex, 3)] = v.trimmed(); }
    // Index 0 to 4, else error 9.
    void setpDeliveryAddress(std::int16_t pintIndex, const QString& v)
    {
        m_deliveryAddress[slot(pintIndex, 5)] = v.trimmed();
    }
    void setpTelephone(const QString& v) { m_telephone = v.trimmed(); }
    void setpContact(const QString& v) { m_contact = v.trimmed(); }
    void setpFax(const QString& v) { m_fax = v.trimmed(); }
    void setpInvoiceDeleted(const QString& v) { m_invoiceDeleted = v.trimmed(); }
    void setpInvoicePrintStatus(const QString& v) { m_invoicePrintStatus = v.trimmed(); }
    void setpDate(const DateTime& v) { m_date = v; }
    void setpOrderNumber(const QString& v) { m_orderNumber = v.trimmed(); }
    void setpExclusive(std::uint8_t v) { m_exclusive = v != 0; }
    void setpDiscountPercent(double v) { m_discountPercent = v; }
    void setpExchangeRate(double v) { m_exchangeRate = v; }
    void setpSalesmanCode(const QString& v) { m_salesmanCode = v.trimmed(); }
    void setpTerms(std::int32_t v) { m_terms = v; }
    void setpCostCode(const QString& v) { m_costCode = v.trimmed(); }
    void setpQuoteClosingDate(const DateTime& v) { m_closingDate = v; }
    QString pDocumentNumber() const { return m_documentNumber.trimmed(); }
    void setpDocumentNumber(const QString& v) { m_documentNumber = v.trimmed(); }
    bool AmountsInForeignCurrency() const { return m_foreignAmounts; }
    void setAmountsInForeignCurrency(bool v) { m_foreignAmounts = v; }
    // Which purchase-order field takes the order number.
    bool pIsWorksOrder = false;
    // 0 the standard text, 1 the customer's name, 2 the custom text; any other leaves it empty.
    std::int32_t CustDocDescPref = 0;
    QString CustomCustDocDesc;

    // The line being prepared, copied by AddLine (its texts trimmed) and kept for the next line.
    std::uint8_t pLinesSearchType = 0;
    QString pLinesDescription;
    QString pLinesProductCode;
    double pLinesQty = 0;
    double pLinesInclusivePrice = 0;
    double pLinesUnitPrice = 0;
    double pLinesCostPrice = 0;
    std::int32_t pLinesDiscountType = 0;
    std::int32_t pLinesDiscountPercentage = 0;
    QString pLinesMultiStore;
    QString pLinesCostCode;
    // The system's tax code (its place in the tax table), kept as the package's rate id: -1 when
    // the package has no rate there, 0 for code 0.
    void setpLinesTaxType(std::int32_t v);
    void setpLinesUnit(const QString&) {}

    // The invoice/goods-received split setting of the company for the instance's branch.
    bool ReadInvGrvSplit();
    void WriteInvGrvSplit(bool value);

protected:
    // Inside the document's transaction, once the document is posted and before a split setting
    // switched off for it is switched on again.
    virtual void posted() {}

private:
    struct Line {
        QString code;
        QString salesmanCode;
        std::int32_t type = 0;
        std::int32_t taxId = 0;
        std::int32_t discountType = 0;
        std::int32_t discountPercent = 0;
        QString description;
        double costPrice = 0;
        double quantity = 0;
        double unitPrice = 0;
        double price = 0;
        double taxTotal = 0;
        QString projectCode;
        QString storeCode;
        double taxRate = 0;
    };

    static std::size_t slot(std::int16_t index, std::size_t size);
    bool customerDocument() const { return m_digit < 6; }
    [[noreturn]] static void fail(std::int32_t number, const QString& description);

    void CheckPeriod() const;
    void CheckCustomer();
    void CheckSupplier();
    void CheckInventoryItem(const Line& line) const;
    void CheckSalesman() const;
    void CheckAccount(const QString& code) const;
    void CheckStore(const QString& code) const;
    void CheckProject(const QString& code) const;

    void PostDocument(const QString& documentNumber);
    std::unique_ptr<evo::OrderDocument> NewDocument() const;
    void WorkOutAmounts(Line& line) const;
    void AddNote(const QString& text, std::size_t lastLine);
    evo::OrderDetailPtr NewDetail(const Line& line) const;
    void FillHeader(evo::OrderDocument& document) const;
    QString DocumentDescription() const;
    QString BranchCondition() const;

    evo::ComHelperExtended m_extended;
    evo::ComHelper& m_helper;
    clsPastelEvoDML m_dml;
    // The SDK lines by the number of their line as decimal text; notes add none.
    std::map<QString, evo::OrderDetailPtr> m_sdkLines;
    std::vector<QString> m_sdkOrder;

    QString m_customerCode;
    DateTime m_date;
    DateTime m_closingDate;
    QString m_orderNumber;
    bool m_exclusive = false;
    double m_discountPercent = 0;
    QString m_salesmanCode;
    std::int32_t m_terms = 0;
    QString m_costCode;
    std::array<QString, 3> m_message;
    std::array<QString, 5> m_deliveryAddress;
    QString m_documentNumber;
    bool m_foreignAmounts = false;
    std::int32_t m_branchId = 0;
    std::int16_t m_docType = 0;
    std::int32_t m_digit = 0;
    std::int32_t m_agentId = 0;
    std::array<QString, 5> m_invoiceTo;
    QString m_customerName;
    // Kept only: the package's import does not use them.
    QString m_telephone, m_contact, m_fax, m_invoiceDeleted, m_invoicePrintStatus;
    double m_exchangeRate = 0;
    bool m_costSyncDone = false;

    std::int32_t m_bufferTaxId = 0;
    std::vector<Line> m_lines;
    bool m_negativeLine = false;
    bool m_markerNote = false;
    bool m_blankNote = false;
    std::unique_ptr<evo::OrderDocument> m_document;
    ErrorObject m_error;
};

} // namespace qb::ledgerlink::lib
