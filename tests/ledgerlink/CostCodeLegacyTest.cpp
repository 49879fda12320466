/*
 * Checks that a cost code is read from and written to its fixed-width record in accjcode.dat. Each
 * file test builds a company folder with prepared records, points an object at it with
 * SetDataPath, and then loads or saves by code. A load that finds nothing keeps the current fields
 * without an error, while a save that cannot write throws.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"

#include "ledgerlink/pastel/CostCodeLegacy.h"

#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

QString companyWithCodes(const std::vector<RecordBytes>& records)
{
    const QString folder = qb::test::scratchFolder() + u"/Company"_s;
    const CompanyFolder company(folder, 10);
    std::vector<std::vector<std::uint8_t>> rows;
    for (const RecordBytes& r : records)
        rows.push_back(r.bytes());
    InsertRecords(company.file(u"accjcode.dat"_s), 36, rows);
    return folder;
}

RecordBytes costCode(const char* code, const char* description, std::uint8_t blocked)
{
    RecordBytes r(36, ' ');
    // The code takes offsets 0 to 4, the description 5 to 34 and the blocked byte the last one,
    // 35. The blank filler pads both texts.
    r.text(0, code).text(5, description).byte(35, blocked);
    return r;
}

TEST(CostCodeLegacy, ReadsAndWritesTheFieldsAtTheirWidths)
{
    lib::CostCodeLegacy c;
    EXPECT_EQ(c.Code(), QString());
    EXPECT_EQ(c.Description(), QString());
    EXPECT_FALSE(c.Blocked());
    EXPECT_EQ(c.RecordLength(), 36);
    // The field holds five characters, so PROJECT loses its last two.
    c.setCode(u"PROJECT"_s);
    EXPECT_EQ(c.Code(), u"PROJE"_s);
    c.setDescription(u"  Site works  "_s);
    EXPECT_EQ(c.Description(), u"Site works"_s);
    c.setBlocked(true);
    EXPECT_TRUE(c.Blocked());
}

TEST(CostCodeLegacy, LoadsByTheCodePaddedToFive)
{
    const QString folder = companyWithCodes({costCode("AB", "Alpha build", 2), costCode("ABC", "Three", 0)});
    lib::CostCodeLegacy c;
    c.SetDataPath(folder);
    // The key looked for is AB with three blanks, so ABC, which starts alike, is not taken for it.
    c.LoadFromCode(u"AB"_s);
    EXPECT_EQ(c.Code(), u"AB"_s);
    EXPECT_EQ(c.Description(), u"Alpha build"_s);
    EXPECT_TRUE(c.Blocked()) << "any byte but 0";
    // An unknown code, a longer one looked for as its five characters, and a folder without the
    // file leave the fields as they were.
    for (const QString& code : {u"ZZ"_s, u"ABCDEFG"_s}) {
        c.LoadFromCode(code);
        EXPECT_EQ(c.Code(), u"AB"_s) << code.toStdString();
    }
    c.SetDataPath(qb::test::scratchFolder() + u"/none"_s);
    EXPECT_NO_THROW(c.LoadFromCode(u"ABC"_s));
    EXPECT_EQ(c.Code(), u"AB"_s);
}

TEST(CostCodeLegacy, SaveUpdatesTheCodeInPlaceOrAddsIt)
{
    const QString folder = companyWithCodes({costCode("AB", "Alpha build", 0)});
    lib::CostCodeLegacy c;
    c.SetDataPath(folder);
    c.LoadFromCode(u"AB"_s);
    c.setDescription(u"Renamed"_s);
    c.setBlocked(true);
    c.Save();
    // Save goes by the code the object holds now, not by the one it loaded: NEW01 is not on file,
    // so a record is added and AB stays.
    c.setCode(u"NEW01"_s);
    c.setDescription(u"Added"_s);
    c.setBlocked(false);
    c.Save();

    // A second object has to get its values from the file, so what c merely holds in memory cannot
    // satisfy the checks.
    lib::CostCodeLegacy read;
    read.SetDataPath(folder);
    read.LoadFromCode(u"AB"_s);
    EXPECT_EQ(read.Description(), u"Renamed"_s);
    EXPECT_TRUE(read.Blocked());
    read.LoadFromCode(u"NEW01"_s);
    EXPECT_EQ(read.Description(), u"Added"_s);
    EXPECT_FALSE(read.Blocked());

    // A save that cannot write says so.
    c.SetDataPath(qb::test::scratchFolder() + u"/none"_s);
    try {
        c.Save();
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), lib::RecordNotSaved);
    }
}

} // namespace
} // namespace qb::ledgerlink::test
