#pragma once
// One open item of a customer or supplier entry, written to the company's open-item file so that
// the package can match payments against the documents they settle. The properties are
// write-only; the record has three layouts by company version and the object keeps all three.

#include "ledgerlink/pastel/records/RecordAlignment.h"

#include "core/AccountingLink/LedgerlinkEntry.h"
#include "core/AccountingLink/_OpenItem.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>

namespace qb::ledgerlink::lib {

// The open-item record's fields, in file order (the last three only in layouts B and C).
namespace oi {
enum : std::size_t {
    DC,
    Kind,
    CSCode,
    MatchReference,
    Fixed99,
    BatchId,
    Period,
    Day,
    Month,
    YearLow,
    YearHigh,
    EntryType,
    Reference,
    Amount,
    TaxAmount,
    CurrAmount,
    Spare17,
    TaxType,
    FlagN,
    Code1,
    Description,
    Spare22,
    Spare23,
    Zero24,
    Spare25,
    Spare26,
    Count
};
} // namespace oi

// Layout A (versions 6 to 8, 120 bytes), B (version 9, 129) and C (10 and later, 187).
FieldTable DefineOpenItemFieldsVer06();
FieldTable DefineOpenItemFieldsVer09();
FieldTable DefineOpenItemFieldsVer10();

class OpenItem : public ledgerlink::_OpenItem {
public:
    OpenItem();

    // Chooses the layout by the folder's company version and sets its fixed fields; always 0.
    std::int16_t SetDataPath(const QString& pstrDataPath) override;
    void DC(const QString& value) override;
    void CSCode(const QString& value) override;
    void BatchId(std::int32_t value) override;
    // The date bytes and the period of the date.
    void DDate(const DateTime& value) override;
    void EntryType(std::int16_t value) override;
    // Right-aligned in the layout's width.
    void MatchReference(const QString& value) override;
    void Reference(const QString& value) override;
    void Amount(qb::Currency value) override;
    void TaxAmount(qb::Currency value) override;
    void CurrAmount(qb::Currency value) override;
    void TaxType(std::int16_t value) override;
    void Description(const QString& value) override;
    // Inserts the record into "accoi.dat"; raises RecordNotSaved when nothing was written.
    void Save() override;

private:
    // Of the layout chosen: 0 for A, 1 for B, 2 for C.
    const RecordStructure& record() const { return m_records.at(static_cast<std::size_t>(m_layout)); }
    FieldValue& field(std::size_t f) { return m_records.at(static_cast<std::size_t>(m_layout)).at(f); }
    int referenceWidth() const { return m_layout == 2 ? 25 : 8; }

    QString m_folder;
    std::int16_t m_version = 0;
    int m_layout = 0;
    std::array<RecordStructure, 3> m_records;
};

} // namespace qb::ledgerlink::lib

namespace qb::ledgerlink {
template <>
struct LedgerlinkClass<lib::OpenItem> {
    static constexpr const char* classId = "OpenItem";
    static constexpr const char* interfaceId = "_OpenItem";
};
} // namespace qb::ledgerlink
