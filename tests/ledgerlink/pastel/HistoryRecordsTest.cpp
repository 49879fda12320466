/*
 * Pins down the byte layout of history header and line records in layouts V06 to V11, and the form
 * of a document key. The tests build a field table for a layout, then check its size and record
 * length or pack one set of header values through several tables. As the values stay the same,
 * differences between the packed headers come from the tables alone.
 */
#include "ledgerlink/pastel/documents/HistoryRecords.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using lib::HistoryLayout;
using lib::HistoryRecords;

// Counts entries with a nonzero length. A table can also hold entries that cover no bytes: V08
// lines have 41 entries but 39 fields.
std::size_t used(const lib::FieldTable& table)
{
    std::size_t n = 0;
    for (const lib::FieldEntry& e : table)
        n += e.length != 0 ? 1 : 0;
    return n;
}

TEST(HistoryRecords, LayoutsHaveTheirFieldsEntriesAndLengths)
{
    struct Case {
        HistoryLayout layout;
        bool costSync;
        std::size_t headerFields;
        std::int32_t headerLength;
        std::size_t lineFields;
        std::size_t lineEntries;
        // The fields need not reach the end of the record: V06 lines cover 215 of 223 bytes, so
        // both numbers are checked.
        std::int32_t lineCovers;
        std::int32_t lineLength;
    };
    const Case cases[] = {
        {HistoryLayout::V06, false, 46, 453, 38, 38, 215, 223},
        {HistoryLayout::V07, false, 47, 454, 39, 39, 216, 224},
        {HistoryLayout::V08, false, 47, 454, 39, 41, 216, 234},
        {HistoryLayout::V09, false, 50, 463, 44, 46, 235, 243},
        {HistoryLayout::V10, false, 50, 473, 48, 50, 274, 276},
        {HistoryLayout::V11, false, 51, 474, 48, 49, 274, 280},
        {HistoryLayout::V11, true, 51, 474, 49, 50, 278, 280},
    };
    for (const Case& c : cases) {
        // Multiplying by ten leaves room for the flag, so a failure tells the two V11 rows apart.
        SCOPED_TRACE(static_cast<int>(c.layout) * 10 + c.costSync);
        const auto& header = HistoryRecords::BuildHeaderFieldTable(c.layout);
        EXPECT_EQ(header.table.size(), c.headerFields);
        EXPECT_EQ(lib::RecordAlignment::RecordLength(header.table), c.headerLength);
        EXPECT_EQ(header.recordLength, c.headerLength);
        const auto& line = HistoryRecords::BuildLineFieldTable(c.layout, c.costSync);
        EXPECT_EQ(used(line.table), c.lineFields);
        EXPECT_EQ(line.table.size(), c.lineEntries);
        EXPECT_EQ(lib::RecordAlignment::RecordLength(line.table), c.lineCovers);
        EXPECT_EQ(line.recordLength, c.lineLength);
    }
}

TEST(HistoryRecords, HeaderOffsetsMoveWithTheOrderNumberAndTheTailsDiffer)
{
    std::vector<lib::FieldValue> values(lib::hh::Count);
    values[lib::hh::OrderNumber] = u"PO-1234567890123456789"_s;
    values[lib::hh::SalesmanCode] = u"S1"_s;
    values[lib::hh::Reserved7] = std::uint8_t{7};
    values[lib::hh::Reserved8] = u"R8"_s;
    values[lib::hh::HeaderDate] = lib::PastelDateBytes{{1, 1, 218, 7}};
    const ByteArray v06 = HistoryRecords::Pack(HistoryRecords::BuildHeaderFieldTable(HistoryLayout::V06), values);
    const ByteArray v07 = HistoryRecords::Pack(HistoryRecords::BuildHeaderFieldTable(HistoryLayout::V07), values);
    const ByteArray v09 = HistoryRecords::Pack(HistoryRecords::BuildHeaderFieldTable(HistoryLayout::V09), values);
    const ByteArray v10 = HistoryRecords::Pack(HistoryRecords::BuildHeaderFieldTable(HistoryLayout::V10), values);
    const ByteArray v11 = HistoryRecords::Pack(HistoryRecords::BuildHeaderFieldTable(HistoryLayout::V11), values);
    // Takes a zero-based offset, while the record's at() counts from 1: offset 20 is read with
    // at(21).
    auto text = [](const ByteArray& r, int at, int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(*r.at(1 + at + i));
        return s;
    };
    // The order number is 15 characters wide in V06 and 25 in V10, so the salesman code behind it
    // moves from 20 + 15 = 35 to 20 + 25 = 45.
    EXPECT_EQ(text(v06, 20, 15), u"PO-123456789012"_s);
    EXPECT_EQ(text(v06, 35, 2), u"S1"_s);
    EXPECT_EQ(text(v10, 20, 25), u"PO-1234567890123456789   "_s);
    EXPECT_EQ(text(v10, 45, 2), u"S1"_s);
    EXPECT_EQ((std::vector<int>{*v06.at(17), *v06.at(18), *v06.at(19), *v06.at(20)}), (std::vector<int>{1, 1, 218, 7}));
    // The tails: text then byte up to version 8, byte then text from version 9.
    EXPECT_EQ(text(v07, 433, 2), u"R8"_s);
    EXPECT_EQ(*v07.at(1 + 453), 7);
    EXPECT_EQ(*v09.at(1 + 433), 7);
    EXPECT_EQ(text(v09, 434, 2), u"R8"_s);
    ASSERT_EQ(v11.bytes.size(), 474u);
    // V11 puts one byte behind an otherwise unchanged V10 record: 473 + 1 = 474.
    EXPECT_TRUE(std::equal(v10.bytes.begin(), v10.bytes.end(), v11.bytes.begin()));
    EXPECT_EQ(v11.bytes.back(), 0) << "a field never assigned stays zero";
}

TEST(HistoryRecords, TheDocumentKeyIsTheNumberThenTheTypeAsA16BitInteger)
{
    const QString key = HistoryRecords::DocumentKey(u"IN0001"_s, 3);
    EXPECT_EQ(key, u"IN0001  \x03"_s);
    // The number is padded or cut to eight characters before the type follows, so this one loses
    // its last two digits and 103 shows as the character g.
    EXPECT_EQ(HistoryRecords::DocumentKey(u"IN00000123"_s, 103), u"IN000001g"_s);
}

} // namespace
} // namespace qb::ledgerlink::test
