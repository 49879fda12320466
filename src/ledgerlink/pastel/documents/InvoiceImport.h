#pragma once
// The import of one sales or purchase document into the history of a Pastel Partner company:
// the header and lines are filled through setters, checked against the company's periods and
// master files, numbered from the accounting user's series and written as history records. One
// implementation serves every company version; the seven classes differ only in the data of
// their `ImportVariant`.

#include "ledgerlink/pastel/documents/HistoryRecords.h"

#include "core/AccountingLink/ByteArray.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace qb::ledgerlink::lib {

class PastelCustomerRecord;
class PastelSupplierRecord;
class ItemRecord;
class AccountUserRecord;
class InventoryParametersRecord;

// What tells the classes apart.
struct ImportVariant {
    std::int16_t classVersion; // 6, 7, 8, 9, 10, 11 or 14
    HistoryLayout layout;
    // The new variant raises its failures; the old one reports them through Error.
    bool newVariant;
    std::int32_t accountFlagOffset;
    std::uint8_t accountBlockedValue;
    // The width of the parameter record's part after the goods-received option (old variant).
    std::int32_t grnTailWidth;
    bool hasCostSyncSwitch;
    bool hasUnpostedSwitch;
};

// The calling thread's current error of the import.
struct ImportError {
    std::int32_t Number = 0;
    QString Source;
    QString Description;
    QString HelpFile;
    std::int32_t HelpContext = 0;
};

class PastelInvoiceImport {
public:
    static constexpr std::int32_t DocumentAlreadyImported = 23022;

    struct DocumentLine {
        std::vector<FieldValue> values;
        // Hundredths of a percent.
        double taxRate = 0;
    };

    virtual ~PastelInvoiceImport();

    std::int16_t SetDataPath(const QString& path);
    void AddLine();
    // "Import Completed Successfully", or empty (old variant); the new variant raises instead.
    QString ImportDocument(std::int16_t DocType, std::int16_t TUser, const QString& pstrDocumentNumber);
    static ImportError Error();

    QString pDocumentNumber() const;
    void setpDocumentNumber(const QString& v) { setHeaderText(hh::DocumentNumber, v); }
    void setpCustomerCode(const QString& v) { setHeaderText(hh::CustomerCode, v); }
    void setpOrderNumber(const QString& v) { setHeaderText(hh::OrderNumber, v); }
    void setpSalesmanCode(const QString& v) { setHeaderText(hh::SalesmanCode, v); }
    void setpCostCode(const QString& v) { setHeaderText(hh::CostCode, v); }
    void setpTelephone(const QString& v) { setHeaderText(hh::Telephone, v); }
    void setpFax(const QString& v) { setHeaderText(hh::Fax, v); }
    void setpContact(const QString& v) { setHeaderText(hh::Contact, v); }
    void setpInvoiceDeleted(const QString& v) { setHeaderText(hh::InvoiceDeleted, v); }
    void setpInvoicePrintStatus(const QString& v) { setHeaderText(hh::InvoicePrintStatus, v); }
    // Index 0 to 2 and 0 to 4; error 9 outside.
    void setpMessage(std::int16_t index, const QString& v);
    void setpDeliveryAddress(std::int16_t index, const QString& v);
    // Elements 0 to 3; error 9 at the first one missing, the bytes before it kept.
    void setpDate(const ByteArray& bytes) { setDateBytes(hh::HeaderDate, bytes); }
    void setpQuoteClosingDate(const ByteArray& bytes) { setDateBytes(hh::QuoteClosingDate, bytes); }
    void setpExclusive(std::uint8_t v) { m_header[hh::Exclusive] = v; }
    void setpTerms(std::int16_t v) { m_header[hh::Terms] = v; }
    void setpExchangeRate(double v) { m_header[hh::ExchangeRate] = v; }
    void setpDiscountPercent(double v) { m_header[hh::DiscountPercentage] = v; }

    void setpLinesProductCode(const QString& v) { setLineText(hl::ItemCode, v, 15); }
    void setpLinesDescription(const QString& v) { setLineText(hl::Description, v, 40); }
    void setpLinesUnit(const QString& v) { setLineText(hl::UnitUsed, v, 4); }
    void setpLinesCostCode(const QString& v) { setLineText(hl::CostCode, v, 5); }
    void setpLinesMultiStore(const QString& v) { setLineText(hl::StoreCode, v, 3); }
    void setpLinesSearchType(std::uint8_t v) { m_buffer[hl::SearchType] = v; }
    void setpLinesTaxType(std::int16_t v) { m_buffer[hl::TaxType] = v; }
    void setpLinesDiscountType(std::int16_t v) { m_buffer[hl::DiscountType] = v; }
    void setpLinesDiscountPercentage(std::int16_t v) { m_buffer[hl::DiscountPerc] = v; }
    void setpLinesCostPrice(double v) { m_buffer[hl::CostPrice] = v; }
    void setpLinesQty(double v) { m_buffer[hl::Qty] = v; }
    void setpLinesUnitPrice(double v) { m_buffer[hl::UnitPrice] = v; }
    void setpLinesInclusivePrice(double v) { m_buffer[hl::InclusivePrice] = v; }

    bool LinesHasCostSyncDoneField() const { return m_costSyncDone; }
    void setLinesHasCostSyncDoneField(bool v) { m_costSyncDone = v; }
    bool UpdateUnpostedQty() const { return m_updateUnposted; }
    void setUpdateUnpostedQty(bool v) { m_updateUnposted = v; }

    const ImportVariant& variant() const { return m_variant; }
    const std::vector<FieldValue>& header() const { return m_header; }
    const std::vector<DocumentLine>& lines() const { return m_lines; }
    std::int16_t lineCount() const { return m_lineCount; }
    std::int16_t entryMethod() const { return m_entryMethod; }

    // The header's text of a field as stored (empty when never assigned).
    static QString textOf(const std::vector<FieldValue>& values, int field);
    template <class T>
    static T numberOf(const std::vector<FieldValue>& values, int field)
    {
        const FieldValue& v = values.at(static_cast<std::size_t>(field));
        if (const auto* p = std::get_if<T>(&v))
            return *p;
        return T{};
    }

protected:
    explicit PastelInvoiceImport(const ImportVariant& variant);

private:
    void ResetHistoryHeader();
    void setHeaderText(int field, const QString& v);
    void setLineText(int field, const QString& v, std::int32_t width);
    void setDateBytes(int field, const ByteArray& bytes);
    [[noreturn]] static void fail(std::int32_t number, const QString& description);
    QString file(const QString& name) const;
    static bool IsCustomerDocument(std::int16_t type);

    // Validation.
    void ValidateHeader();
    void ValidateSalesmanAndTerms();
    void ValidateLines();
    void ValidateLine(const DocumentLine& line);
    void DeterminePeriod();
    void ValidateCustomerOrSupplier();
    bool ReadGrnOption() const;
    FieldTable DefineGrnOptionFields() const;
    static void ValidateTaxType(std::int16_t taxType);
    void ValidateTerms() const;

    // Checks of the referenced records.
    std::unique_ptr<PastelCustomerRecord> customerRecord() const;
    std::unique_ptr<PastelSupplierRecord> supplierRecord() const;
    std::unique_ptr<ItemRecord> inventoryRecord() const;
    void ValidateCustomer();
    void ValidateSupplier();
    void ValidateInventoryItem(std::vector<FieldValue>& line) const;
    void ValidateStore(const QString& code) const;
    void ValidateSalesman(const QString& code) const;
    void ValidateGLAccount(const QString& code) const;
    void ValidateCostCode(const QString& code) const;
    static FieldTable BuildStoreFieldTable();
    static FieldTable BuildSalesmanFieldTable();
    FieldTable BuildGLAccountFieldTable() const;
    // The blocked flag (the table's second entry) of the record of `key` in the file: 0 passed,
    // 1 not found, 2 blocked; an unopened file is 3.
    int directCheck(const QString& fileName, const QString& key, const FieldTable& table,
                    std::uint8_t blockedValue) const;

    // Numbering and writing.
    void PrepareLines();
    void WriteHistory(std::int16_t docType, std::int16_t user, const QString& number);
    QString NextDocumentNumber(std::int16_t docType, std::int16_t user);
    QString ReadNextNumber(std::int16_t type, std::uint8_t user) const;
    void SaveNextNumber(std::int16_t type, std::uint8_t user, const QString& number) const;
    bool DocumentNumberExists(std::int16_t type, const QString& number) const;
    double PeriodExchangeRate(std::int16_t currency);
    static FieldTable BuildCurrencyFieldTable();
    std::int16_t ItemDiscountType(const QString& code) const;
    void ResetHistoryLine();
    void fillLine(const DocumentLine& line, int index, double rate);
    void InsertHistoryLine() const;
    void InsertHistoryHeader() const;
    void UpdateUnpostedQuantity() const;
    std::unique_ptr<AccountUserRecord> accountUser() const;
    std::unique_ptr<InventoryParametersRecord> inventoryParameters() const;

    // The items one pass over the lines has loaded, by code as stored: a document names the same
    // item on many lines. Each pass (the checks, the writing) reads them afresh.
    const ItemRecord& item(const QString& code) const;
    mutable std::map<QString, std::unique_ptr<ItemRecord>> m_items;

    ImportVariant m_variant;
    QString m_dataPath;
    std::vector<FieldValue> m_header;
    std::vector<FieldValue> m_buffer;
    std::vector<DocumentLine> m_lines;
    std::int16_t m_lineCount = 0;
    bool m_costSyncDone = false;
    bool m_updateUnposted = false;
    std::int16_t m_entryMethod = 0;
};

QString IncrementDocumentNumber(const QString& number);

class clsInvoiceHeaderVer06 : public PastelInvoiceImport {
public:
    clsInvoiceHeaderVer06();
};
class clsInvoiceHeaderVer07 : public PastelInvoiceImport {
public:
    clsInvoiceHeaderVer07();
};
class clsInvoiceHeaderVer08 : public PastelInvoiceImport {
public:
    clsInvoiceHeaderVer08();
};
class clsInvoiceHeaderVer09 : public PastelInvoiceImport {
public:
    clsInvoiceHeaderVer09();
};
class clsInvoiceHeaderVer10 : public PastelInvoiceImport {
public:
    clsInvoiceHeaderVer10();
};
class clsInvoiceHeaderVer11 : public PastelInvoiceImport {
public:
    clsInvoiceHeaderVer11();
};
class clsInvoiceHeaderVer14 : public PastelInvoiceImport {
public:
    clsInvoiceHeaderVer14();
};

} // namespace qb::ledgerlink::lib
