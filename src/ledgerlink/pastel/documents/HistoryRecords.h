#pragma once
// The document history of a company: one header record per document in "acchisth.dat" and one
// record per line in "acchistl.dat". The layouts differ by company version only in a few widths
// and in their tails, so each record is held by field name and packed through the field table of
// the version it is written for.

#include "ledgerlink/pastel/records/RecordAlignment.h"

#include "core/AccountingLink/ByteArray.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace qb::ledgerlink::lib {

// The layouts written: one per group of company versions.
enum class HistoryLayout { V06, V07, V08, V09, V10, V11 };

// The layout a company version writes; V11 also for 14 and 17 to 19.
HistoryLayout HistoryLayoutFor(std::int16_t companyVersion);

namespace hh {
// Header fields in record order (the tails differ by layout).
enum Field {
    DocumentType, DocumentNumber, CustomerCode, HeaderDate, OrderNumber, SalesmanCode, UserID, Exclusive,
    Message1, Message2, Message3, DeliveryAddress1, DeliveryAddress2, DeliveryAddress3, DeliveryAddress4,
    DeliveryAddress5, Terms, Reserved1, CostCode, Period, QuoteClosingDate, Telephone, Fax, Contact, CurrencyCode,
    ExchangeRate, DiscountPercentage, Total, ForeignCurrencyTotal, TotalTax, ForeignCurrencyTotalTax, TotalCost,
    InvoiceDeleted, InvoicePrintStatus, Reserved2, Reserved3, Reserved4, Reserved5, Reserved6, Reserved7, Reserved8,
    Reserved9, Reserved10, Reserved11, Reserved12, Count
};
} // namespace hh

namespace hl {
// Line fields in record order; every layout is a prefix of this list.
enum Field {
    UserID, DocumentType, DocumentNumber, ItemCode, CustomerCode, SalesmanCode, SearchType, Period, DDate, UnitUsed,
    TaxType, DiscountType, DiscountPerc, Description, CostPrice, Qty, UnitPrice, InclusivePrice, FCurrUnitPrice,
    FCurrInclPrice, TaxAmt, FCurrTaxAmt, DiscountAmount, FCurrDiscountAmount, CostCode, Reserved1, Reserved2,
    Physical, Fixed, ItemLineFlag, LinkNum, Reserved5, Reserved6, Reserved7, StoreCode, Reserved8, Reserved9,
    Reserved10, Reserved11, Reserved12, Reserved13, Qty2, Reserved14, Qty3, Reserved15, CostSyncDone, Count
};
} // namespace hl

// One field's place in a layout: the field, its type code and width (a date: type 21, width 4,
// declared as four one-byte entries).
struct HistoryField {
    int field;
    std::int32_t type;
    std::int16_t width;
};

// A layout: its fields in order, the field table built from them and the record length written.
struct HistoryRecordLayout {
    std::vector<HistoryField> fields;
    FieldTable table;
    // The table without its spare entries, as the record is converted.
    FieldTable packed;
    std::int32_t recordLength = 0;
    // The field's width in this layout, 0 when the layout lacks it.
    std::int16_t width(int field) const;
};

class HistoryRecords {
public:
    static const HistoryRecordLayout& BuildHeaderFieldTable(HistoryLayout layout);
    static const HistoryRecordLayout& BuildLineFieldTable(HistoryLayout layout, bool costSyncDone);

    // Packs the values (one per field, dates as PastelDateBytes, fields never assigned empty)
    // into a zero-filled buffer of the record length, from element 1; empty when packing failed.
    static ByteArray Pack(const HistoryRecordLayout& layout, const std::vector<FieldValue>& values);
    // The values of a record read back; fields the layout lacks stay empty.
    static std::vector<FieldValue> Unpack(const HistoryRecordLayout& layout, const ByteArray& row, int fieldCount);

    // Key 4 of the header file: the number blank-padded to 8 characters, then the type as a
    // 16-bit little-endian integer.
    static QString DocumentKey(const QString& number, std::int16_t type);
};

// A text left-aligned in `width` characters, cut when longer.
QString FitText(const QString& text, std::int32_t width);

} // namespace qb::ledgerlink::lib
