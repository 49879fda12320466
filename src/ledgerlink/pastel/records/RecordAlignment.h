#pragma once
// Conversion between a record as a data file stores it (the row: the fields packed in table
// order without gaps, numbers little-endian) and a record structure of typed values, driven by
// the record class's field table.

#include "core/AccountingLink/ByteArray.h"
#include "platform/types/Currency.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace qb::ledgerlink::lib {

// One 8-byte field-table entry: type code and length.
struct FieldEntry {
    std::int32_t type = 0;
    std::int32_t length = 0;
    bool operator==(const FieldEntry&) const = default;
};
using FieldTable = std::vector<FieldEntry>;

// The four bytes of a date as a record holds them: day, month, 16-bit year low byte first.
struct PastelDateBytes {
    std::array<std::uint8_t, 4> bytes{};
    bool operator==(const PastelDateBytes&) const = default;
};

// One member of the record structure. By type code and length: 0 text of the field's width;
// 1/2 and 1/4 16- and 32-bit integers; 2/4 float; 2/8 double; 6/8 the amount (ten-thousandths,
// a 64-bit integer on file); 7/1 flag; 21/1 byte; 21/4 date bytes. An empty member writes zero
// bytes.
using FieldValue =
    std::variant<std::monostate, QString, std::int16_t, std::int32_t, float, double, Currency, bool, std::uint8_t, PastelDateBytes>;
using RecordStructure = std::vector<FieldValue>;

// A field table with what reading its fields one at a time needs, worked out once: each field's
// offset, the record length, whether every entry is one the conversions know, and the bytes of a
// blank record (texts blank, the rest zeros) and of a record of zero bytes.
struct RecordShape {
    FieldTable table;
    std::vector<std::size_t> offsets;
    std::size_t length = 0;
    bool known = true;
    std::vector<std::uint8_t> blankRow;
    std::vector<std::uint8_t> zeroRow;
};

namespace RecordAlignment {

// Results of the conversions: 0 converted.
constexpr std::int16_t Converted = 0;
constexpr std::int16_t RowTooShort = 1;
constexpr std::int16_t UnknownField = 2;
constexpr std::int16_t StructureMismatch = 3;

void SetField(FieldEntry& entry, std::int32_t typeCode, std::int32_t length);
// The sum of the field lengths.
std::int32_t RecordLength(const FieldTable& table);
// Fills the structure from the row (read from its first element), one member per entry; a row
// shorter than its table fails and leaves the structure unchanged.
std::int16_t RowToStruct(const ByteArray& row, const FieldTable& table, RecordStructure& structure);
// Packs the structure into the row, which the caller has sized (and zero-filled) to the record
// length; text is cut or padded with blanks. A failure leaves the row unchanged.
std::int16_t StructToRow(ByteArray& row, const FieldTable& table, const RecordStructure& structure);

std::shared_ptr<const RecordShape> MakeShape(FieldTable table);
// The member of one field from its bytes, as RowToStruct converts it; empty for an entry the
// conversions do not know.
FieldValue ReadField(const FieldEntry& entry, const std::uint8_t* bytes);

} // namespace RecordAlignment

} // namespace qb::ledgerlink::lib
