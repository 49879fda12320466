/*
 * Exercises extended reads, where one request carries a filter, a record limit and a list of
 * fields, and one reply brings back many records. Request builds the buffer, ReadAll sends it
 * again and again from the first record on, and Read takes the reply apart. Request and reply
 * share the client's record buffer, so a request must be set before each read and be large enough
 * for the answer. The tests cover batch limits, filter terms, chosen fields and the ways a scan
 * ends early.
 */
#include "PeopleFile.h"

#include "ledgerlink/pastel/records/clsBtrvAPI.h"
#include "ledgerlink/pastel/records/clsByteArrayBuilder.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

namespace btr = lib::btr;
using lib::clsBtrvAPI;
using lib::clsByteArrayBuilder;

struct TermSpec {
    std::uint8_t type; // 0 text, 1 integer
    std::int16_t length;
    std::int16_t offset;
    std::uint8_t comparison; // 1 equal, 5 greater or equal, 6 less or equal
    QString text;
    std::int16_t number = 0;
};

struct Field {
    std::int16_t length;
    std::int16_t offset;
};

// The request as the batch readers build it.
ByteArray Request(bool first, const std::vector<TermSpec>& terms, std::int16_t records, const std::vector<Field>& fields,
                  std::int16_t maxReject = 0)
{
    clsByteArrayBuilder b;
    // Holds the place of the request's length, filled in by SetLeadingBytesToIndicateSize once the
    // parts are added. That call comes before MakeSize so that the length covers the request and
    // not the room added for the reply.
    b.AddInteger(0);
    // "UC" begins with the current record, so the one GetFirst found is tested too; "EG" begins
    // after it, which keeps a later batch from repeating the last record.
    b.AddString(first ? u"UC"_s : u"EG"_s, true);
    b.AddInteger(maxReject);
    b.AddInteger(static_cast<std::int16_t>(terms.size()));
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const TermSpec& t = terms[i];
        b.AddByte(t.type);
        b.AddInteger(t.length);
        b.AddInteger(t.offset);
        b.AddByte(t.comparison);
        b.AddByte(i + 1 < terms.size() ? 1 : 0);
        if (t.type == 0)
            b.AddString(t.text.leftJustified(t.length, u' ', true), true);
        else
            b.AddInteger(t.number);
    }
    b.AddInteger(records);
    b.AddInteger(static_cast<std::int16_t>(fields.size()));
    int extracted = 0;
    for (const Field& f : fields) {
        b.AddInteger(f.length);
        b.AddInteger(f.offset);
        extracted += f.length;
    }
    b.SetLeadingBytesToIndicateSize();
    // The reply needs a 2-byte count and, for each record, 2 bytes of length, 4 of position and
    // the extracted fields. For 58 whole records of 1096 bytes that is 2 + 58 * 1102 = 63918.
    const int reply = 2 + records * (extracted + 6);
    if (reply > b.ProductElementCount())
        b.MakeSize(reply);
    return b.Product();
}

struct Reply {
    std::vector<QString> codes; // the first six extracted bytes of each record
    std::vector<int> lengths;
};

// Entries are walked by their own lengths, low byte first. A count of 0 gives an empty result,
// which is how a refused request is seen below.
Reply Read(const ByteArray& buffer)
{
    Reply r;
    const std::uint8_t* p = buffer.at(0);
    const int count = p[0] | (p[1] << 8);
    std::size_t at = 2;
    for (int i = 0; i < count; ++i) {
        const int length = p[at] | (p[at + 1] << 8);
        r.lengths.push_back(length);
        r.codes.push_back(CodeOf(p + at + 6));
        at += 6 + static_cast<std::size_t>(length);
    }
    return r;
}

// Every record that passes, read in batches as the collections read them.
struct Scan {
    std::vector<int> batches;
    std::vector<QString> codes;
    std::vector<std::int16_t> statuses;
};

Scan ReadAll(clsBtrvAPI& api, const std::vector<TermSpec>& terms, std::int16_t perRead, const std::vector<Field>& fields,
             std::int16_t maxReject = 0)
{
    Scan s;
    api.GetFirst(0);
    bool first = true;
    // The end is tested after the reply is read because the last records and the end-of-file
    // status arrive together. The cap of ten batches stops a scan that never reports its end.
    do {
        api.setRecord(Request(first, terms, perRead, fields, maxReject));
        first = false;
        api.GetNextExtended();
        const Reply r = Read(api.Record());
        s.batches.push_back(static_cast<int>(r.codes.size()));
        s.codes.insert(s.codes.end(), r.codes.begin(), r.codes.end());
        s.statuses.push_back(api.LastStatus());
    } while (!api.Eof() && s.batches.size() < 10);
    return s;
}

TEST(ExtendedGet, BatchesOf58ComeAs58And58And1WithEndOfFile)
{
    const QString path = qb::test::scratchFolder() + u"\\accmasd.dat"_s;
    // The key position and the array elements count from 1, so position 2 is offset 1 of the
    // record. In the reply that becomes 2 + 6 + 1 = 9, where the last code is looked for.
    ASSERT_EQ(CreateDataFile(path, 1096, {{{2, 6, Modifiable, StringType}}}), btr::Success);
    clsBtrvAPI api;
    api.OpenConnection(path, QString());
    ASSERT_TRUE(api.Status());
    for (int i = 0; i < 117; ++i) {
        ByteArray r = ByteArray::zeros(1, 1096);
        const QByteArray code = QByteArray::number(1000 + i);
        std::memcpy(r.at(2), code.constData(), 4);
        *r.at(1096) = 0x5A;
        api.Insert(r);
        ASSERT_EQ(api.LastStatus(), btr::Success);
    }
    // 63998 / 1102 rounds down to 58, and 117 records are 58 + 58 + 1, which leaves a last batch
    // of one.
    const std::int16_t perRead = 63998 / (1096 + 6);
    ASSERT_EQ(perRead, 58);
    const Scan s = ReadAll(api, {}, perRead, {{1096, 0}});
    EXPECT_EQ(s.batches, (std::vector<int>{58, 58, 1}));
    EXPECT_EQ(s.statuses, (std::vector<std::int16_t>{0, 0, btr::EndOfFile}));
    ASSERT_EQ(s.codes.size(), 117u);
    // Whole records travel here, the last in code order: its code and its last byte.
    const ByteArray last = api.Record();
    EXPECT_EQ(last.at(0)[2] | (last.at(0)[3] << 8), 1096);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(last.at(0)) + 9, 4), QByteArray("1116"));
    EXPECT_EQ(last.at(0)[8 + 1095], 0x5A);
    api.CloseConnection();
}

class ExtendedFilter : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = qb::test::scratchFolder() + u"\\people.dat"_s;
        ASSERT_EQ(CreateDataFile(path, PeopleLength, PeopleKeys()), btr::Success);
        api.OpenConnection(path, QString());
        ASSERT_TRUE(api.Status());
        // Groups -1 and 256 catch wrong comparisons: read as unsigned, -1 would be 65535 and pass
        // "at least 2", and judged by its low byte alone, 256 would be 0 and fail it.
        for (const Bytes& r : {Person("A1", "SMITH", 2, 100), Person("A2", "JONES", -1, 250), Person("A3", "SMITH", 2, 300),
                               Person("A4", "BROWN", 256, 50), Person("A5", "SMITH", -1, 400)})
            api.Insert(ByteArray(1, r));
    }
    clsBtrvAPI api;
};

TEST_F(ExtendedFilter, TermsOfTextAndNumbersJoinedByAnd)
{
    struct Case {
        const char* name;
        std::vector<TermSpec> terms;
        std::vector<QString> codes;
    };
    // Bounds are inclusive: from 100 to 300 keeps A1 at 100 and A3 at 300 and drops 50 and 400.
    // Two bytes are enough for the 32-bit number because these values fit in its low half.
    const std::vector<Case> cases = {
        {"no term reads all", {}, {u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s, u"A5"_s}},
        {"text equal", {{0, 10, 6, 1, u"SMITH"_s}}, {u"A1"_s, u"A3"_s, u"A5"_s}},
        {"integer greater or equal", {{1, 2, 16, 5, {}, 2}}, {u"A1"_s, u"A3"_s, u"A4"_s}},
        {"integer less or equal, negative", {{1, 2, 16, 6, {}, -1}}, {u"A2"_s, u"A5"_s}},
        {"text and integer", {{0, 10, 6, 1, u"SMITH"_s}, {1, 2, 16, 6, {}, 0}}, {u"A5"_s}},
        {"a range of a 32-bit number by two 16-bit terms",
         {{1, 2, 18, 5, {}, 100}, {1, 2, 18, 6, {}, 300}},
         {u"A1"_s, u"A2"_s, u"A3"_s}},
        {"text greater or equal and less or equal", {{0, 10, 6, 5, u"C"_s}, {0, 10, 6, 6, u"K"_s}}, {u"A2"_s}},
    };
    for (const Case& c : cases) {
        const Scan s = ReadAll(api, c.terms, 2, {{6, 0}});
        EXPECT_EQ(s.codes, c.codes) << c.name;
        EXPECT_EQ(s.statuses.back(), btr::EndOfFile) << c.name;
    }
}

TEST_F(ExtendedFilter, OnlyTheExtractedBytesTravel)
{
    api.GetFirst(1); // by name: BROWN A4, JONES A2, SMITH A1 A3 A5
    // Fields travel in the order asked for, not in record order: the group from offset 16 comes
    // first, then the code. An entry is thus 6 + 2 + 6 = 14 bytes, with the code at 8.
    api.setRecord(Request(true, {}, 3, {{2, 16}, {6, 0}}));
    api.GetNextExtended();
    EXPECT_EQ(api.LastStatus(), btr::Success);
    EXPECT_FALSE(api.Eof());
    const ByteArray reply = api.Record();
    const std::uint8_t* p = reply.at(0);
    EXPECT_EQ(p[0] | (p[1] << 8), 3);
    // Each entry: length 8, the 4-byte position, the group and the code.
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t* e = p + 2 + i * 14;
        EXPECT_EQ(e[0] | (e[1] << 8), 8);
        EXPECT_EQ(CodeOf(e + 8), (std::vector<QString>{u"A4"_s, u"A2"_s, u"A1"_s})[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(static_cast<std::int16_t>(p[2 + 6] | (p[2 + 7] << 8)), 256);
    // "EG" goes on after the last record returned.
    api.setRecord(Request(false, {}, 3, {{6, 0}}));
    api.GetNextExtended();
    EXPECT_EQ(Read(api.Record()).codes, (std::vector<QString>{u"A3"_s, u"A5"_s}));
    EXPECT_TRUE(api.Eof());
}

TEST_F(ExtendedFilter, RejectLimitAndRefusedRequestsEndTheScan)
{
    // One reject allowed: A1 passes, A2 is rejected and ends the read with what was found.
    const Scan s = ReadAll(api, {{0, 10, 6, 1, u"SMITH"_s}}, 5, {{6, 0}}, 1);
    EXPECT_EQ(s.statuses, (std::vector<std::int16_t>{btr::FilterLimitReached}));
    EXPECT_EQ(s.codes, (std::vector<QString>{u"A1"_s}));
    // Eof is true although A3 and A5, which would pass, were not reached; the status is what tells
    // this from a complete scan.
    EXPECT_TRUE(api.Eof());

    // A refused request ends the scan too, and its buffer reads as no records, never as the
    // request itself.
    api.GetFirst(0);
    ByteArray bad = Request(true, {}, 2, {{6, 0}});
    *bad.at(2) = 'X';
    api.setRecord(bad);
    api.GetNextExtended();
    EXPECT_EQ(api.LastStatus(), btr::IncorrectDescriptor);
    EXPECT_TRUE(api.Eof());
    EXPECT_TRUE(Read(api.Record()).codes.empty());

    // An answer larger than the buffer is refused the same way.
    api.GetFirst(0);
    // Full size would be 2 + 50 * 38 = 1902 bytes. Cut to 100, the buffer still holds the whole
    // request, but the five people need 2 + 5 * 38 = 192.
    ByteArray small = Request(true, {}, 50, {{32, 0}});
    small.bytes.resize(100);
    api.setRecord(small);
    api.GetNextExtended();
    EXPECT_EQ(api.LastStatus(), btr::DataBufferTooShort);
    EXPECT_TRUE(Read(api.Record()).codes.empty());
}

} // namespace
} // namespace qb::ledgerlink::test
