/*
 * Turns the stored bytes of one history header or one document line into typed fields and answers
 * them one at a time. A load cuts or pads the bytes to the reader's record length through
 * RecordBytesFrom, has HistoryRecords::Unpack convert them into a list of values, and the getters
 * pick from that list through valueOf. The constructors fill the list from a record of zero bytes,
 * so the getters work before a load. The header classes differ in layout and length alone, while
 * the line reader has a single layout. A load replaces the whole list, so nothing of the previous
 * record remains.
 */
#include "ledgerlink/pastel/history/HistoryReaders.h"

#include "ledgerlink/modLedgerlink/Conversions.h"

#include <algorithm>

namespace qb::ledgerlink::lib {

namespace {

// Picks one field as the type the getter expects. A value held under another type answers T{},
// such as 0 or an empty text, without an error, so a getter whose type disagrees with the layout
// shows up as blank data. A field number beyond the list does throw, from at().
template <class T>
T valueOf(const std::vector<FieldValue>& values, int field)
{
    const FieldValue& v = values.at(static_cast<std::size_t>(field));
    return std::holds_alternative<T>(v) ? std::get<T>(v) : T{};
}

// The values of a record of zero bytes: texts of NULs, numbers 0, as before any load.
std::vector<FieldValue> zeroed(const HistoryRecordLayout& layout, int fieldCount, std::int32_t length)
{
    return HistoryRecords::Unpack(layout, ByteArray::zeros(1, static_cast<std::size_t>(length)), fieldCount);
}

constexpr std::int32_t ReplyRecordOffset = 8;
constexpr std::int32_t LineLength = 278;

} // namespace

// The result has the full length asked for whatever the source holds, because it starts as zeros
// and is then overwritten; a length below 0 gives an empty array. Copying stops at the first
// element the source lacks. With a source of elements 1 to 12, `from` 9 and `length` 6, elements 9
// to 12 land in 1 to 4, and 5 and 6 stay 0.
ByteArray RecordBytesFrom(const ByteArray& bytes, std::int32_t from, std::int32_t length)
{
    ByteArray out = ByteArray::zeros(1, static_cast<std::size_t>(std::max(length, 0)));
    for (std::int32_t i = 0; i < length && bytes.holds(from + i); ++i)
        *out.at(1 + i) = *bytes.at(from + i);
    return out;
}

// m_values is built from m_layout, so the layout has to stay declared before it in the class. The
// layout is held by reference and must outlive the reader.
HistoryHeaderReader::HistoryHeaderReader(HistoryLayout layout, std::int16_t recordLength)
    : m_layout(HistoryRecords::BuildHeaderFieldTable(layout)), m_length(recordLength),
      m_values(zeroed(m_layout, hh::Count, recordLength))
{
}

void HistoryHeaderReader::LoadFromByteArray(const ByteArray& pbytRecordBuffer)
{
    m_values = HistoryRecords::Unpack(m_layout, RecordBytesFrom(pbytRecordBuffer, pbytRecordBuffer.lower, m_length),
                                      hh::Count);
}

// Skips the bytes in front of the record and loads the rest as a plain record: in a reply that
// starts at element 1 the record is taken from element 9.
void HistoryHeaderReader::LoadFromExtendedByteArray(const ByteArray& pbytReply)
{
    LoadFromByteArray(RecordBytesFrom(pbytReply, pbytReply.lower + ReplyRecordOffset, m_length));
}

std::int16_t HistoryHeaderReader::SetDataPath(const QString& pstrDataPath)
{
    m_dataPath = pstrDataPath;
    return 0;
}

std::int16_t HistoryHeaderReader::DocumentType() const { return valueOf<std::int16_t>(m_values, hh::DocumentType); }
QString HistoryHeaderReader::DocumentNumber() const { return valueOf<QString>(m_values, hh::DocumentNumber); }
QString HistoryHeaderReader::CustomerCode() const { return valueOf<QString>(m_values, hh::CustomerCode); }
QDate HistoryHeaderReader::HeaderDate() const
{
    return PastelDateToDate(valueOf<PastelDateBytes>(m_values, hh::HeaderDate));
}
QString HistoryHeaderReader::OrderNumber() const { return valueOf<QString>(m_values, hh::OrderNumber); }
QString HistoryHeaderReader::SalesmanCode() const { return valueOf<QString>(m_values, hh::SalesmanCode); }
std::uint8_t HistoryHeaderReader::UserID() const { return valueOf<std::uint8_t>(m_values, hh::UserID); }
// The stored byte says the reverse of the answer: 1 gives false. A reader that has loaded nothing
// holds 0 here and so answers true.
bool HistoryHeaderReader::Exclusive() const { return valueOf<std::uint8_t>(m_values, hh::Exclusive) != 1; }
QString HistoryHeaderReader::CostCode() const { return valueOf<QString>(m_values, hh::CostCode); }
// The added 100 is left for the caller to take off: a stored 103 is period 3.
std::int16_t HistoryHeaderReader::Period() const { return valueOf<std::int16_t>(m_values, hh::Period); }
std::int16_t HistoryHeaderReader::CurrencyCode() const { return valueOf<std::int16_t>(m_values, hh::CurrencyCode); }
double HistoryHeaderReader::ExchangeRate() const { return valueOf<double>(m_values, hh::ExchangeRate); }
double HistoryHeaderReader::DiscountPercentage() const { return valueOf<double>(m_values, hh::DiscountPercentage); }
double HistoryHeaderReader::Total() const { return valueOf<double>(m_values, hh::Total); }
double HistoryHeaderReader::ForeignCurrencyTotal() const { return valueOf<double>(m_values, hh::ForeignCurrencyTotal); }
double HistoryHeaderReader::TotalTax() const { return valueOf<double>(m_values, hh::TotalTax); }
double HistoryHeaderReader::ForeignCurrencyTotalTax() const
{
    return valueOf<double>(m_values, hh::ForeignCurrencyTotalTax);
}
double HistoryHeaderReader::TotalCost() const { return valueOf<double>(m_values, hh::TotalCost); }
QString HistoryHeaderReader::InvoiceDeleted() const { return valueOf<QString>(m_values, hh::InvoiceDeleted); }
QString HistoryHeaderReader::InvoicePrintStatus() const { return valueOf<QString>(m_values, hh::InvoicePrintStatus); }

// The length sets how many bytes a load takes, so it has to change together with the layout named
// beside it.
clsHistoryHeaderVer09::clsHistoryHeaderVer09() : HistoryHeaderReader(HistoryLayout::V09, 463) {}

clsHistoryHeaderVer10::clsHistoryHeaderVer10() : HistoryHeaderReader(HistoryLayout::V10, 473) {}

// One layout serves the lines of version 10 too: their 276 bytes are padded to 278, so the last
// two bytes convert as zero.
clsHistoryLineVer10::clsHistoryLineVer10()
    : m_layout(HistoryRecords::BuildLineFieldTable(HistoryLayout::V11, true)),
      m_values(zeroed(m_layout, hl::Count, LineLength))
{
}

void clsHistoryLineVer10::LoadFromByteArray(const ByteArray& pbytRecordBuffer)
{
    m_values = HistoryRecords::Unpack(m_layout, RecordBytesFrom(pbytRecordBuffer, pbytRecordBuffer.lower, LineLength),
                                      hl::Count);
}

std::int16_t clsHistoryLineVer10::SetDataPath(const QString& pstrDataPath)
{
    m_dataPath = pstrDataPath;
    return 0;
}

std::uint8_t clsHistoryLineVer10::UserID() const { return valueOf<std::uint8_t>(m_values, hl::UserID); }
std::int16_t clsHistoryLineVer10::DocumentType() const { return valueOf<std::int16_t>(m_values, hl::DocumentType); }
QString clsHistoryLineVer10::DocumentNumber() const { return valueOf<QString>(m_values, hl::DocumentNumber); }
QString clsHistoryLineVer10::ItemCode() const { return valueOf<QString>(m_values, hl::ItemCode); }
QString clsHistoryLineVer10::CustomerCode() const { return valueOf<QString>(m_values, hl::CustomerCode); }
QString clsHistoryLineVer10::SalesmanCode() const { return valueOf<QString>(m_values, hl::SalesmanCode); }
std::uint8_t clsHistoryLineVer10::SearchType() const { return valueOf<std::uint8_t>(m_values, hl::SearchType); }
QDate clsHistoryLineVer10::DDate() const { return PastelDateToDate(valueOf<PastelDateBytes>(m_values, hl::DDate)); }
QString clsHistoryLineVer10::UnitUsed() const { return valueOf<QString>(m_values, hl::UnitUsed); }
std::int16_t clsHistoryLineVer10::TaxType() const { return valueOf<std::int16_t>(m_values, hl::TaxType); }
std::int16_t clsHistoryLineVer10::DiscountType() const { return valueOf<std::int16_t>(m_values, hl::DiscountType); }
std::int16_t clsHistoryLineVer10::DiscountPerc() const { return valueOf<std::int16_t>(m_values, hl::DiscountPerc); }
QString clsHistoryLineVer10::Description() const { return valueOf<QString>(m_values, hl::Description); }
double clsHistoryLineVer10::CostPrice() const { return valueOf<double>(m_values, hl::CostPrice); }
double clsHistoryLineVer10::Qty() const { return valueOf<double>(m_values, hl::Qty); }
double clsHistoryLineVer10::UnitPrice() const { return valueOf<double>(m_values, hl::UnitPrice); }
double clsHistoryLineVer10::InclusivePrice() const { return valueOf<double>(m_values, hl::InclusivePrice); }
double clsHistoryLineVer10::FCurrUnitPrice() const { return valueOf<double>(m_values, hl::FCurrUnitPrice); }
double clsHistoryLineVer10::FCurrInclPrice() const { return valueOf<double>(m_values, hl::FCurrInclPrice); }
double clsHistoryLineVer10::TaxAmt() const { return valueOf<double>(m_values, hl::TaxAmt); }
double clsHistoryLineVer10::FCurrTaxAmt() const { return valueOf<double>(m_values, hl::FCurrTaxAmt); }
double clsHistoryLineVer10::DiscountAmount() const { return valueOf<double>(m_values, hl::DiscountAmount); }
// HistoryLines keeps its lines under this number, so two records that answer the same one cannot
// both stand in a collection.
std::int32_t clsHistoryLineVer10::LinkNum() const { return valueOf<std::int32_t>(m_values, hl::LinkNum); }

} // namespace qb::ledgerlink::lib
