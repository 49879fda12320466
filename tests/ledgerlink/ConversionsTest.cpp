/*
 * Checks the conversion between typed field values and the raw bytes of a record, and a builder
 * that appends values to a growing byte array. A field table gives the type code and width of each
 * field; StructToRow writes a structure by it and RowToStruct reads it back. These conversions
 * answer with a status code, while the builder throws an Error. Numbers lie low byte first in
 * both.
 */
#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordAlignment.h"
#include "ledgerlink/pastel/records/clsByteArrayBuilder.h"

#include "platform/types/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using lib::FieldEntry;
using lib::FieldTable;
using lib::FieldValue;
using lib::PastelDateBytes;
using lib::RecordStructure;
namespace RA = lib::RecordAlignment;
using Bytes = std::vector<std::uint8_t>;

TEST(RecordAlignment, EveryTypeCodeRoundTripsInItsBytes)
{
    struct Case {
        const char* name;
        FieldEntry field;
        FieldValue value;
        Bytes bytes;
        FieldValue readBack; // where it differs from the value
    };
    // The year takes two bytes, low byte first: 217 + 7 * 256 = 2009.
    const PastelDateBytes date{{16, 3, 217, 7}}; // 16 March 2009
    // Type code and width together pick the type of the value: code 1 is a 16-bit number at two
    // bytes and a 32-bit one at four, code 21 a single byte or a date. Amounts are stored times
    // 10000, so 12.3456 becomes 123456, which is 0x1E240 or the bytes 0x40, 0xE2, 1.
    const std::vector<Case> cases = {
        {"text padded", {0, 6}, u"AB"_s, {'A', 'B', ' ', ' ', ' ', ' '}, u"AB    "_s},
        {"text cut", {0, 3}, u"ABCDEF"_s, {'A', 'B', 'C'}, u"ABC"_s},
        {"text in code page 1252", {0, 2}, u"\u20ACé"_s, {0x80, 0xE9}, {}},
        {"16 bits", {1, 2}, std::int16_t{-2}, {0xFE, 0xFF}, {}},
        {"32 bits", {1, 4}, std::int32_t{0x01020304}, {4, 3, 2, 1}, {}},
        {"float", {2, 4}, 1.5f, {0, 0, 0xC0, 0x3F}, {}},
        {"double", {2, 8}, -2.0, {0, 0, 0, 0, 0, 0, 0, 0xC0}, {}},
        {"amount", {6, 8}, Currency::fromScaled(123456), {0x40, 0xE2, 1, 0, 0, 0, 0, 0}, {}},
        {"amount from a double", {6, 8}, 12.3456, {0x40, 0xE2, 1, 0, 0, 0, 0, 0}, Currency::fromScaled(123456)},
        {"flag", {7, 1}, true, {1}, {}},
        {"byte", {21, 1}, std::uint8_t{200}, {200}, {}},
        {"date bytes", {21, 4}, date, {16, 3, 217, 7}, {}},
        {"never assigned", {1, 4}, std::monostate{}, {0, 0, 0, 0}, std::int32_t{0}},
    };
    for (const Case& c : cases) {
        const FieldTable table{c.field};
        ByteArray row = ByteArray::zeros(1, c.bytes.size());
        ASSERT_EQ(RA::StructToRow(row, table, {c.value}), RA::Converted) << c.name;
        EXPECT_EQ(row.bytes, c.bytes) << c.name;
        RecordStructure back;
        ASSERT_EQ(RA::RowToStruct(row, table, back), RA::Converted) << c.name;
        // An empty readBack stands for the value itself. A value never assigned needs its own
        // entry, because its four zero bytes come back as the number 0.
        const FieldValue expected = std::holds_alternative<std::monostate>(c.readBack) ? c.value : c.readBack;
        EXPECT_TRUE(back.at(0) == expected) << c.name;
    }
    // A flag reads any non-zero byte as true.
    RecordStructure flag;
    ASSERT_EQ(RA::RowToStruct(ByteArray(1, {0xFF}), {{7, 1}}, flag), RA::Converted);
    EXPECT_EQ(std::get<bool>(flag.at(0)), true);
}

TEST(RecordAlignment, FieldsLieBackToBackAndMismatchesFail)
{
    FieldTable table(3);
    RA::SetField(table[0], 0, 4);
    RA::SetField(table[1], 1, 2);
    RA::SetField(table[2], 21, 1);
    // The sum is 4 + 2 + 1, with no gap for alignment. In the row below, 258 = 1 * 256 + 2
    // therefore lies at offsets 4 and 5 as 2, 1.
    EXPECT_EQ(RA::RecordLength(table), 7);

    ByteArray row = ByteArray::zeros(1, 9); // a layout may be shorter than the record
    ASSERT_EQ(RA::StructToRow(row, table, {u"CODE"_s, std::int16_t{258}, std::uint8_t{7}}), RA::Converted);
    EXPECT_EQ(row.bytes, (Bytes{'C', 'O', 'D', 'E', 2, 1, 7, 0, 0}));

    // Filled beforehand to show that a failed read replaces nothing: six bytes are one short of
    // the table's seven, and the two fields that would fit are not handed over.
    RecordStructure s{u"keep"_s};
    EXPECT_EQ(RA::RowToStruct(ByteArray(1, {'C', 'O', 'D', 'E', 2, 1}), table, s), RA::RowTooShort);
    EXPECT_EQ(s, RecordStructure{u"keep"_s});

    // The refused writes below must leave the row as it was. The text X would fit the first field,
    // so writing field by field before checking the rest would already have overwritten CODE.
    const ByteArray before = row;
    EXPECT_EQ(RA::StructToRow(row, table, {u"X"_s, std::int16_t{1}}), RA::StructureMismatch);
    EXPECT_EQ(RA::StructToRow(row, table, {u"X"_s, u"not a number"_s, std::uint8_t{1}}), RA::StructureMismatch);
    EXPECT_EQ(RA::StructToRow(row, table, {u"X"_s, std::int32_t{70000}, std::uint8_t{1}}), RA::StructureMismatch);
    ByteArray tooShort = ByteArray::zeros(1, 5);
    EXPECT_EQ(RA::StructToRow(tooShort, table, {u"X"_s, std::int16_t{1}, std::uint8_t{1}}), RA::RowTooShort);
    EXPECT_EQ(RA::StructToRow(row, {{3, 4}}, {std::int32_t{1}}), RA::UnknownField);
    EXPECT_EQ(row, before);
}

TEST(ByteArrayBuilder, AppendsInOrderAndSizesItself)
{
    lib::clsByteArrayBuilder b;
    EXPECT_TRUE(b.Product().empty());
    EXPECT_EQ(b.Product().lower, 0);
    // These two bytes hold the place of the size, which counts itself: with nothing else added it
    // reads 2, 0.
    b.AddInteger(0);
    b.SetLeadingBytesToIndicateSize();
    EXPECT_EQ(b.Product().bytes, (Bytes{2, 0}));
    b.AddInteger(-1);
    b.AddInteger(256);
    b.AddString(u"UC"_s, true);
    b.AddString(u"UC"_s, false);
    b.AddByte(9);
    b.AddLong(-2);
    EXPECT_EQ(b.Product().bytes, (Bytes{2, 0, 255, 255, 0, 1, 85, 67, 85, 67, 9, 0xFE, 0xFF, 0xFF, 0xFF}));
    // Appending does not touch the size bytes, so they are written anew: five items of two bytes,
    // one of one and one of four make 15.
    b.SetLeadingBytesToIndicateSize();
    EXPECT_EQ(b.Product().bytes.at(0), 15);
    b.MakeSize(20);
    EXPECT_EQ(b.ProductElementCount(), 20);
    EXPECT_EQ(b.Product().bytes.back(), 0);
    // Cutting keeps the front of the array, and the size bytes still say 15 because MakeSize does
    // not update them.
    b.MakeSize(4);
    EXPECT_EQ(b.ProductElementCount(), 4);
    EXPECT_EQ(b.Product().bytes, (Bytes{15, 0, 255, 255}));

    // Above 32767 bytes the count no longer fits.
    b.MakeSize(40000);
    EXPECT_THROW(b.ProductElementCount(), Error);
    EXPECT_THROW(b.SetLeadingBytesToIndicateSize(), Error);
    // A character without a byte in the code page.
    lib::clsByteArrayBuilder c;
    try {
        c.AddString(u"A\u4E2D"_s, true);
        ADD_FAILURE() << "expected an overflow";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::Overflow);
    }
    // The A before the failing character is not kept either: a string is added whole or not at
    // all.
    EXPECT_TRUE(c.Product().empty());
}

} // namespace
} // namespace qb::ledgerlink::test
