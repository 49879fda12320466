#pragma once
// The accounting link's open item of a Pastel Partner customer or supplier entry, written to the
// company's open-item file so that the package can match the entry against its documents. The
// properties are write-only; Save inserts the record.

#include "core/AccountingLink/LedgerlinkEntry.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink {

class _OpenItem {
public:
    virtual ~_OpenItem() = default;
    // Chooses the record layout by the folder's company version; always 0.
    virtual std::int16_t SetDataPath(const QString& pstrDataPath) = 0;
    // "D" a customer's entry, "C" a supplier's.
    virtual void DC(const QString& value) = 0;
    virtual void CSCode(const QString& value) = 0;
    virtual void BatchId(std::int32_t value) = 0;
    virtual void DDate(const DateTime& value) = 0;
    virtual void EntryType(std::int16_t value) = 0;
    virtual void MatchReference(const QString& value) = 0;
    virtual void Reference(const QString& value) = 0;
    virtual void Amount(qb::Currency value) = 0;
    virtual void TaxAmount(qb::Currency value) = 0;
    virtual void CurrAmount(qb::Currency value) = 0;
    virtual void TaxType(std::int16_t value) = 0;
    virtual void Description(const QString& value) = 0;
    // Raises an error when nothing was written.
    virtual void Save() = 0;
};

template <>
struct LedgerlinkClass<_OpenItem> {
    static constexpr const char* classId = "OpenItem";
    static constexpr const char* interfaceId = "_OpenItem";
};

} // namespace qb::ledgerlink
