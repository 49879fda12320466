/*
 * Describes the header and line records of the document history in six layouts and converts
 * between field values and record bytes. A layout starts as a list of fields in record order, from
 * which the table for RecordAlignment is built; each finished layout is made once and shared. Pack
 * and Unpack walk that same list, so a field's place in the list fixes its place in the record,
 * while its number is its index among the values. A date is one value to callers but four single
 * bytes in the record.
 */
#include "ledgerlink/pastel/documents/HistoryRecords.h"

#include "ledgerlink/modLedgerlink/Conversions.h"

#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

constexpr std::int32_t Text = 0;
constexpr std::int32_t Integer = 1;
constexpr std::int32_t Float = 2;
constexpr std::int32_t Byte = 21;

// Width 4 is what sets a date apart from a plain byte, so no other byte field may be given that
// width.
bool isDate(const HistoryField& f)
{
    return f.type == Byte && f.width == 4;
}

// The header fields shared by every layout, up to Reserved6.
std::vector<HistoryField> headerHead(std::int16_t orderWidth)
{
    using namespace hh;
    // The order is that of the record, and only the width of the order number differs between
    // layouts. A change here moves the later fields in all six.
    std::vector<HistoryField> f = {{DocumentType, Integer, 2}, {DocumentNumber, Text, 8}, {CustomerCode, Text, 6},
                                   {HeaderDate, Byte, 4}, {OrderNumber, Text, orderWidth}, {SalesmanCode, Text, 5},
                                   {UserID, Byte, 1}, {Exclusive, Byte, 1}};
    // Relies on the field numbers from Message1 to DeliveryAddress5 being consecutive and in
    // record order; the number fields below rely on the same.
    for (int m = Message1; m <= DeliveryAddress5; ++m)
        f.push_back({m, Text, 30});
    f.insert(f.end(), {{Terms, Integer, 2}, {Reserved1, Byte, 1}, {CostCode, Text, 5}, {Period, Integer, 2},
                       {QuoteClosingDate, Byte, 4}, {Telephone, Text, 16}, {Fax, Text, 16}, {Contact, Text, 16},
                       {CurrencyCode, Integer, 2}});
    for (int m = ExchangeRate; m <= TotalCost; ++m)
        f.push_back({m, Float, 8});
    f.insert(f.end(), {{InvoiceDeleted, Text, 1}, {InvoicePrintStatus, Text, 1}, {Reserved2, Byte, 1},
                       {Reserved3, Text, 1}, {Reserved4, Byte, 1}, {Reserved5, Text, 10}, {Reserved6, Text, 16}});
    return f;
}

std::vector<HistoryField> headerFields(HistoryLayout layout)
{
    using namespace hh;
    const bool wide = layout == HistoryLayout::V10 || layout == HistoryLayout::V11;
    // The wider order number accounts for the 10 bytes between the V09 and V10 headers, 463 and
    // 473.
    std::vector<HistoryField> f = headerHead(wide ? 25 : 15);
    switch (layout) {
    case HistoryLayout::V06:
        f.push_back({Reserved8, Text, 20});
        break;
    case HistoryLayout::V07:
    case HistoryLayout::V08:
        // Reserved7 stands after Reserved8 here but before it in the later layouts. The order must
        // stay as it is, or both fields are read from the wrong bytes.
        f.insert(f.end(), {{Reserved8, Text, 20}, {Reserved7, Byte, 1}});
        break;
    default:
        f.insert(f.end(), {{Reserved7, Byte, 1}, {Reserved8, Text, 20}, {Reserved9, Text, 1}, {Reserved10, Text, 4},
                           {Reserved11, Integer, 4}});
        // One more character, which takes the header from 473 to 474 bytes.
        if (layout == HistoryLayout::V11)
            f.push_back({Reserved12, Text, 1});
    }
    return f;
}

// The longest line record; lineLayout cuts this list after a layout's last field. That works only
// while each field's number in hl equals its position here, so a new field has to be added to both
// at the same place.
std::vector<HistoryField> allLineFields()
{
    using namespace hl;
    std::vector<HistoryField> f = {{UserID, Byte, 1}, {DocumentType, Integer, 2}, {DocumentNumber, Text, 8},
                                   {ItemCode, Text, 15}, {CustomerCode, Text, 7}, {SalesmanCode, Text, 5},
                                   {SearchType, Byte, 1}, {Period, Integer, 2}, {DDate, Byte, 4},
                                   {UnitUsed, Text, 4}, {TaxType, Integer, 2}, {DiscountType, Integer, 2},
                                   {DiscountPerc, Integer, 2}, {Description, Text, 40}};
    for (int m = CostPrice; m <= FCurrDiscountAmount; ++m)
        f.push_back({m, Float, 8});
    f.insert(f.end(), {{CostCode, Text, 5}, {Reserved1, Text, 8}, {Reserved2, Text, 1}, {Physical, Byte, 1},
                       {Fixed, Byte, 1}, {ItemLineFlag, Byte, 1}, {LinkNum, Integer, 4}, {Reserved5, Integer, 4},
                       {Reserved6, Float, 8}, {Reserved7, Integer, 4}, {StoreCode, Text, 3}, {Reserved8, Byte, 1},
                       {Reserved9, Integer, 2}, {Reserved10, Text, 8}, {Reserved11, Text, 1}, {Reserved12, Text, 4},
                       {Reserved13, Integer, 4}, {Qty2, Float, 8}, {Reserved14, Text, 15}, {Qty3, Float, 8},
                       {Reserved15, Float, 8}, {CostSyncDone, Integer, 4}});
    return f;
}

// The entries that hold a field: the spare ones add nothing to the record.
FieldTable filled(const FieldTable& table)
{
    FieldTable out;
    for (const FieldEntry& e : table)
        if (e.length != 0)
            out.push_back(e);
    return out;
}

// Builds the table entry by entry into `entries` slots, as the package's tables are sized.
HistoryRecordLayout build(std::vector<HistoryField> fields, std::size_t entries, std::int32_t recordLength)
{
    HistoryRecordLayout layout;
    // Every slot starts empty, and those not filled below remain as the spare ones.
    layout.table.assign(entries, FieldEntry{});
    std::int16_t index = 0;
    for (const HistoryField& f : fields) {
        if (isDate(f)) {
            // A date takes four one-byte entries; index runs on over all fields, so entries and
            // fields no longer match one to one after the first date.
            for (int i = 0; i < 4; ++i)
                SetFieldDescriptor(layout.table, Byte, 1, index);
        } else {
            SetFieldDescriptor(layout.table, f.type, f.width, index);
        }
    }
    // Moved only now, because the loop above still reads the list.
    layout.fields = std::move(fields);
    // Pack and Unpack use this table without spare entries, since they supply or expect one value
    // for each entry that holds a field.
    layout.packed = filled(layout.table);
    layout.recordLength = recordLength;
    return layout;
}

// Has to split fields exactly as build does: three fields of which one is a date need 1 + 1 + 4 =
// 6 entries.
std::size_t entryCount(const std::vector<HistoryField>& fields)
{
    std::size_t n = 0;
    for (const HistoryField& f : fields)
        n += isDate(f) ? 4 : 1;
    return n;
}

HistoryRecordLayout headerLayout(HistoryLayout layout)
{
    // Indexed by the value of the layout, so the lengths must stay in the order of HistoryLayout.
    static const std::int32_t lengths[] = {453, 454, 454, 463, 473, 474};
    std::vector<HistoryField> fields = headerFields(layout);
    // Counted before the list is moved into build.
    const std::size_t n = entryCount(fields);
    return build(std::move(fields), n, lengths[static_cast<int>(layout)]);
}

HistoryRecordLayout lineLayout(HistoryLayout layout, bool costSyncDone)
{
    using namespace hl;
    struct Shape {
        int last;         // the layout's last field
        std::size_t spare; // empty entries after the fields
        std::int32_t length;
    };
    // One row for each layout, in the order of HistoryLayout. V07 and V08 end with the same field,
    // but their records are 224 and 234 bytes long.
    static const Shape shapes[] = {{StoreCode, 0, 223}, {Reserved8, 0, 224}, {Reserved8, 2, 234},
                                   {Reserved13, 2, 243}, {Reserved15, 2, 276}, {Reserved15, 1, 280}};
    Shape s = shapes[static_cast<int>(layout)];
    // Only V11 can carry this further field; for other layouts the flag has no effect.
    if (layout == HistoryLayout::V11 && costSyncDone)
        s.last = CostSyncDone;
    std::vector<HistoryField> fields = allLineFields();
    // The field number serves as a position here, hence one more to keep the last field itself.
    fields.resize(static_cast<std::size_t>(s.last) + 1);
    const std::size_t n = entryCount(fields);
    return build(std::move(fields), n + s.spare, s.length);
}

} // namespace

// Any version outside 6 to 10, a lower one included, gets the V11 layout.
HistoryLayout HistoryLayoutFor(std::int16_t companyVersion)
{
    switch (companyVersion) {
    case 6:
        return HistoryLayout::V06;
    case 7:
        return HistoryLayout::V07;
    case 8:
        return HistoryLayout::V08;
    case 9:
        return HistoryLayout::V09;
    case 10:
        return HistoryLayout::V10;
    default:
        return HistoryLayout::V11;
    }
}

// Answers 0 for a field that the layout does not have, and 4 for a date.
std::int16_t HistoryRecordLayout::width(int field) const
{
    for (const HistoryField& f : fields)
        if (f.field == field)
            return f.width;
    return 0;
}

// All six layouts are built on the first call and live until the program ends, so callers may keep
// the reference. Their order must be that of HistoryLayout, whose value is the index.
const HistoryRecordLayout& HistoryRecords::BuildHeaderFieldTable(HistoryLayout layout)
{
    static const std::array<HistoryRecordLayout, 6> layouts = {
        headerLayout(HistoryLayout::V06), headerLayout(HistoryLayout::V07), headerLayout(HistoryLayout::V08),
        headerLayout(HistoryLayout::V09), headerLayout(HistoryLayout::V10), headerLayout(HistoryLayout::V11)};
    return layouts[static_cast<std::size_t>(layout)];
}

const HistoryRecordLayout& HistoryRecords::BuildLineFieldTable(HistoryLayout layout, bool costSyncDone)
{
    static const std::array<HistoryRecordLayout, 7> layouts = {
        lineLayout(HistoryLayout::V06, false), lineLayout(HistoryLayout::V07, false),
        lineLayout(HistoryLayout::V08, false), lineLayout(HistoryLayout::V09, false),
        lineLayout(HistoryLayout::V10, false), lineLayout(HistoryLayout::V11, false),
        lineLayout(HistoryLayout::V11, true)};
    // Places 0 to 5 follow HistoryLayout; place 6 is V11 with the extra field.
    const bool withCostSync = layout == HistoryLayout::V11 && costSyncDone;
    return layouts[withCostSync ? 6 : static_cast<std::size_t>(layout)];
}

// Turns values into the bytes of one record. The values are indexed by field number, and a list
// too short for the layout raises std::out_of_range.
ByteArray HistoryRecords::Pack(const HistoryRecordLayout& layout, const std::vector<FieldValue>& values)
{
    RecordStructure structure;
    structure.reserve(layout.table.size());
    for (const HistoryField& f : layout.fields) {
        const FieldValue& v = values.at(static_cast<std::size_t>(f.field));
        if (isDate(f)) {
            const auto* d = std::get_if<PastelDateBytes>(&v);
            // A value that is not a date is written as four zero bytes, which keeps the following
            // entries in step.
            for (int i = 0; i < 4; ++i)
                structure.emplace_back(d ? d->bytes[static_cast<std::size_t>(i)] : std::uint8_t{0});
        } else {
            structure.push_back(v);
        }
    }
    // Starts with zeros at the full record length, so bytes that no field covers go out as zero.
    ByteArray row = ByteArray::zeros(1, static_cast<std::size_t>(layout.recordLength));
    // A failed conversion gives an empty array, which the caller must test for before writing.
    if (RecordAlignment::StructToRow(row, layout.packed, structure) != RecordAlignment::Converted)
        return {};
    return row;
}

// The reverse of Pack. fieldCount must be greater than the highest field number in the layout,
// because the values are stored without a range check; fields that the layout lacks keep their
// default value.
std::vector<FieldValue> HistoryRecords::Unpack(const HistoryRecordLayout& layout, const ByteArray& row, int fieldCount)
{
    RecordStructure structure;
    std::vector<FieldValue> values(static_cast<std::size_t>(fieldCount));
    if (RecordAlignment::RowToStruct(row, layout.packed, structure) != RecordAlignment::Converted)
        return values;
    // Counts entries, not fields. In a header the first three fields are entries 0 to 2, the date
    // takes 3 to 6, and the order number is entry 7.
    std::size_t at = 0;
    for (const HistoryField& f : layout.fields) {
        if (isDate(f)) {
            PastelDateBytes d;
            for (std::size_t i = 0; i < 4; ++i) {
                const auto* b = std::get_if<std::uint8_t>(&structure[at + i]);
                d.bytes[i] = b ? *b : 0;
            }
            values[static_cast<std::size_t>(f.field)] = d;
            at += 4;
        } else {
            values[static_cast<std::size_t>(f.field)] = structure[at++];
        }
    }
    return values;
}

// Nine characters: the number cut or padded to 8, then the low byte of the type as one character.
// Type 108 becomes the character with code 108, not the digits.
QString HistoryRecords::DocumentKey(const QString& number, std::int16_t type)
{
    return FitText(number, 8) + QChar(static_cast<char16_t>(type & 0xFF));
}

QString FitText(const QString& text, std::int32_t width)
{
    // The cut comes first because leftJustified leaves longer text as it is. With width 5, "AB"
    // gets three blanks and "ABCDEFG" becomes "ABCDE".
    return text.left(width).leftJustified(width, u' ');
}

} // namespace qb::ledgerlink::lib
