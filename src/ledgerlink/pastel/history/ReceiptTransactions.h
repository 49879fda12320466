#pragma once
// The receipts of one Pastel Partner customer: the records of "accrecpt.dat" whose account kind
// is "D" and whose account is the customer's, chosen by the record manager one at a time in
// key-0 order. Two layouts by company version; nothing here writes the file.

#include "ledgerlink/LibraryList.h"

#include "core/AccountingLink/ByteArray.h"
#include "core/AccountingLink/LedgerlinkEntry.h"
#include "ledgerlink/pastel/records/RecordAlignment.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

// The members of a receipt layout; the texts as stored, untrimmed.
class ReceiptLayout {
public:
    virtual ~ReceiptLayout() = default;

    // The status of the conversion is not looked at: a short buffer reads its missing bytes as
    // zero.
    void LoadFromByteArray(const ByteArray& pbytRecordBuffer);

    QString ReceiptNumber() const;
    QString GDC() const;
    QString AccountNumber() const;
    QDate ReceiptDate() const;
    QString Description() const;
    double AmountDue() const;
    virtual double Discount() const = 0;
    // The bytes taken of each record: more than either layout covers.
    std::int16_t RecordLength() const { return 94; }
    // Where the account kind and the account number lie: the request's filter terms.
    std::int16_t GDCOffset() const;
    std::int16_t AccountNumberOffset() const;

protected:
    struct Fields {
        std::size_t receiptNumber, gdc, accountNumber, receiptDate, description, amountDue;
    };
    ReceiptLayout(FieldTable table, Fields fields);

    template <class T>
    T value(std::size_t field) const
    {
        const FieldValue& v = m_values.at(field);
        return std::holds_alternative<T>(v) ? std::get<T>(v) : T{};
    }

private:
    FieldTable m_table;
    Fields m_fields;
    RecordStructure m_values;
};

// Company versions 7 and 8: no discount.
class clsReceiptTransactionVer07 : public ReceiptLayout {
public:
    clsReceiptTransactionVer07();
    double Discount() const override { return 0; }
};

// Company versions 9 on.
class clsReceiptTransactionVer09 : public ReceiptLayout {
public:
    clsReceiptTransactionVer09();
    double Discount() const override;
};

// The layout of a company version; none for a version without one (6).
std::unique_ptr<ReceiptLayout> ReceiptLayoutFor(std::int16_t companyVersion);

// One receipt; its members fail with error 91 while it has no layout.
class ReceiptTransaction {
public:
    void SelectReceiptLayout(std::int16_t companyVersion) { m_layout = ReceiptLayoutFor(companyVersion); }
    // The record at offset 8 of a one-record extended-get reply.
    void LoadFromReply(const ByteArray& reply);

    QString ReceiptNumber() const { return layout().ReceiptNumber(); }
    QString GDC() const { return layout().GDC(); }
    QString AccountNumber() const { return layout().AccountNumber(); }
    QDate ReceiptDate() const { return layout().ReceiptDate(); }
    QString Description() const { return layout().Description(); }
    double AmountDue() const { return layout().AmountDue(); }
    double Discount() const { return layout().Discount(); }
    std::int16_t RecordLength() const { return layout().RecordLength(); }

private:
    friend class ReceiptTransactions;
    ReceiptLayout& layout() const;
    std::unique_ptr<ReceiptLayout> m_layout;
};

// Positions from 1 in read order, without keys; Item outside them fails (error 9).
class ReceiptTransactions : public LibraryList<ReceiptTransaction> {
public:
    // Always 0.
    std::int16_t SetDataPath(const QString& pstrDataPath);
    // Replaces the collection by the customer's receipts. Error 91 on a company version without
    // a receipt layout.
    void LoadAllReceiptTransactionsForCustomer(const QString& pstrCustomerCode);
    std::int16_t Count() const { return static_cast<std::int16_t>(LibraryList::Count()); }
    Member Item(const Variant& pvarKey) const { return ItemOrError(pvarKey); }

    // The extended get's request for one receipt of the account: 38 bytes (the kind and the
    // account, left-aligned in 7, as two terms), then room for a reply of one record.
    static ByteArray BuildReceiptRequest(const QString& begin, const ReceiptTransaction& receipt,
                                         const QString& accountKind, const QString& customerCode,
                                         std::int16_t extractLength);

private:
    QString m_dataPath;
};

} // namespace qb::ledgerlink::lib

namespace qb::ledgerlink {
template <>
struct LedgerlinkClass<lib::clsReceiptTransactionVer07> {
    static constexpr const char* classId = "clsReceiptTransactionVer07";
    static constexpr const char* interfaceId = "_clsReceiptTransactionVer07";
};
template <>
struct LedgerlinkClass<lib::clsReceiptTransactionVer09> {
    static constexpr const char* classId = "clsReceiptTransactionVer09";
    static constexpr const char* interfaceId = "_clsReceiptTransactionVer09";
};
template <>
struct LedgerlinkClass<lib::ReceiptTransaction> {
    static constexpr const char* classId = "ReceiptTransaction";
    static constexpr const char* interfaceId = "_ReceiptTransaction";
};
template <>
struct LedgerlinkClass<lib::ReceiptTransactions> {
    static constexpr const char* classId = "ReceiptTransactions";
    static constexpr const char* interfaceId = "_ReceiptTransactions";
};
} // namespace qb::ledgerlink
