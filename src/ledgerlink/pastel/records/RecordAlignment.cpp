/*
 * Turns packed rows into typed members and back by walking the field table with a moving byte
 * pointer. Both directions first pass every entry through known(), which is why readField and
 * writeField can treat their last branch as type 21 without a check. Results are built aside and
 * moved to the caller at the end, so a failure changes nothing. MakeShape works out offsets once
 * for callers that read single fields through ReadField.
 */
#include "ledgerlink/pastel/records/RecordAlignment.h"

#include "ledgerlink/pastel/records/AnsiText.h"

#include <algorithm>
#include <cstring>

namespace qb::ledgerlink::lib::RecordAlignment {

namespace {

// Decides type and length together: type 2 with length 8 passes, with length 10 it does not. A new
// type or length has to be added here and in both readField and writeField.
bool known(const FieldEntry& e)
{
    switch (e.type) {
    case 0:
        return e.length > 0;
    case 1:
        return e.length == 2 || e.length == 4;
    case 2:
        return e.length == 4 || e.length == 8;
    case 6:
        return e.length == 8;
    case 7:
        return e.length == 1;
    case 21:
        return e.length == 1 || e.length == 4;
    default:
        return false;
    }
}

// Puts the number together by shifts, so E8 03 reads as 1000, and then copies the bits into T,
// which also serves float and double. T has 2, 4 or 8 bytes.
template <class T>
T readLe(const std::uint8_t* p)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    T out;
    if constexpr (sizeof(T) == 8) {
        std::memcpy(&out, &v, 8);
    } else if constexpr (sizeof(T) == 4) {
        const auto v32 = static_cast<std::uint32_t>(v);
        std::memcpy(&out, &v32, 4);
    } else {
        const auto v16 = static_cast<std::uint16_t>(v);
        std::memcpy(&out, &v16, 2);
    }
    return out;
}

template <class T>
void writeLe(std::uint8_t* p, T value)
{
    std::uint64_t v = 0;
    std::memcpy(&v, &value, sizeof(T));
    for (std::size_t i = 0; i < sizeof(T); ++i)
        p[i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

FieldValue readField(const FieldEntry& e, const std::uint8_t* p)
{
    switch (e.type) {
    case 0:
        // The text keeps its trailing blanks and has exactly the field's width.
        return AnsiText::fromBytes(p, static_cast<std::size_t>(e.length));
    case 1:
        if (e.length == 2)
            return readLe<std::int16_t>(p);
        return readLe<std::int32_t>(p);
    case 2:
        if (e.length == 4)
            return readLe<float>(p);
        return readLe<double>(p);
    case 6:
        // The stored integer counts ten-thousandths, so 12500 is 1.25.
        return Currency::fromScaled(readLe<std::int64_t>(p));
    case 7:
        return p[0] != 0;
    default: // 21
        if (e.length == 1)
            return p[0];
        PastelDateBytes d;
        std::memcpy(d.bytes.data(), p, 4);
        return d;
    }
}

// Writes one member; false when the member's type does not fit the field.
bool writeField(const FieldEntry& e, const FieldValue& value, std::uint8_t* p)
{
    const auto n = static_cast<std::size_t>(e.length);
    // An empty member gives zero bytes even in a text field, where an empty QString gives blanks.
    if (std::holds_alternative<std::monostate>(value)) {
        std::memset(p, 0, n);
        return true;
    }
    switch (e.type) {
    case 0: {
        const QString* text = std::get_if<QString>(&value);
        if (!text)
            return false;
        std::vector<std::uint8_t> bytes = AnsiText::toBytes(*text);
        // Cuts or pads in one step: "AB" in a field of four becomes 41 42 20 20.
        bytes.resize(n, static_cast<std::uint8_t>(' '));
        std::memcpy(p, bytes.data(), n);
        return true;
    }
    case 1: {
        std::int64_t v = 0;
        if (const auto* a = std::get_if<std::int16_t>(&value))
            v = *a;
        else if (const auto* b = std::get_if<std::int32_t>(&value))
            v = *b;
        else
            return false;
        if (e.length == 2) {
            // A 32-bit value such as 40000 is refused for a two-byte field instead of wrapping to
            // a negative number.
            if (v < INT16_MIN || v > INT16_MAX)
                return false;
            writeLe(p, static_cast<std::int16_t>(v));
        } else {
            writeLe(p, static_cast<std::int32_t>(v));
        }
        return true;
    }
    case 2: {
        double v = 0;
        if (const auto* f = std::get_if<float>(&value))
            v = *f;
        else if (const auto* d = std::get_if<double>(&value))
            v = *d;
        else
            return false;
        if (e.length == 4)
            writeLe(p, static_cast<float>(v));
        else
            writeLe(p, v);
        return true;
    }
    case 6: {
        Currency c;
        if (const auto* a = std::get_if<Currency>(&value))
            c = *a;
        else if (const auto* d = std::get_if<double>(&value))
            c = Currency::fromDouble(*d);
        else
            return false;
        writeLe(p, c.scaled());
        return true;
    }
    case 7: {
        if (const auto* b = std::get_if<bool>(&value)) {
            p[0] = *b ? 1 : 0;
            return true;
        }
        if (const auto* u = std::get_if<std::uint8_t>(&value)) {
            p[0] = *u != 0 ? 1 : 0;
            return true;
        }
        return false;
    }
    default: // 21
        if (e.length == 1) {
            const auto* u = std::get_if<std::uint8_t>(&value);
            if (!u)
                return false;
            p[0] = *u;
            return true;
        }
        const auto* d = std::get_if<PastelDateBytes>(&value);
        if (!d)
            return false;
        std::memcpy(p, d->bytes.data(), 4);
        return true;
    }
}

} // namespace

// Adds up offsets as it goes: lengths 6, 2 and 8 give offsets 0, 6 and 8 and a record of 16 bytes.
// A negative length counts as 0 so that offsets do not run backwards, and one unknown entry marks
// the whole shape as not known.
std::shared_ptr<const RecordShape> MakeShape(FieldTable table)
{
    auto shape = std::make_shared<RecordShape>();
    shape->offsets.reserve(table.size());
    for (const FieldEntry& e : table) {
        shape->known = shape->known && known(e);
        shape->offsets.push_back(shape->length);
        shape->length += static_cast<std::size_t>(std::max(e.length, 0));
    }
    shape->zeroRow.assign(shape->length, 0);
    shape->blankRow.assign(shape->length, 0);
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].type == 0)
            std::memset(shape->blankRow.data() + shape->offsets[i], ' ', static_cast<std::size_t>(std::max(table[i].length, 0)));
    // Moved last, because the loops above still read the table.
    shape->table = std::move(table);
    return shape;
}

FieldValue ReadField(const FieldEntry& entry, const std::uint8_t* bytes)
{
    return known(entry) ? readField(entry, bytes) : FieldValue{};
}

void SetField(FieldEntry& entry, std::int32_t typeCode, std::int32_t length)
{
    entry.type = typeCode;
    entry.length = length;
}

std::int32_t RecordLength(const FieldTable& table)
{
    std::int32_t total = 0;
    for (const FieldEntry& e : table)
        total += e.length;
    return total;
}

std::int16_t RowToStruct(const ByteArray& row, const FieldTable& table, RecordStructure& structure)
{
    for (const FieldEntry& e : table)
        if (!known(e))
            return UnknownField;
    // A longer row is accepted and its surplus bytes are ignored.
    if (static_cast<std::int64_t>(row.bytes.size()) < RecordLength(table))
        return RowTooShort;
    RecordStructure out;
    out.reserve(table.size());
    const std::uint8_t* p = row.bytes.data();
    for (const FieldEntry& e : table) {
        out.push_back(readField(e, p));
        p += e.length;
    }
    structure = std::move(out);
    return Converted;
}

std::int16_t StructToRow(ByteArray& row, const FieldTable& table, const RecordStructure& structure)
{
    for (const FieldEntry& e : table)
        if (!known(e))
            return UnknownField;
    if (structure.size() != table.size())
        return StructureMismatch;
    if (static_cast<std::int64_t>(row.bytes.size()) < RecordLength(table))
        return RowTooShort;
    // Starts from a copy of the row, so bytes beyond the record length are kept and a member
    // refused halfway leaves the caller's row as it was.
    std::vector<std::uint8_t> packed(row.bytes);
    std::uint8_t* p = packed.data();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!writeField(table[i], structure[i], p))
            return StructureMismatch;
        p += table[i].length;
    }
    row.bytes = std::move(packed);
    return Converted;
}

} // namespace qb::ledgerlink::lib::RecordAlignment
