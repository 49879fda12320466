/*
 * Checks, byte by byte, the records that saving an open item puts into accoi.dat for company
 * versions 8, 9 and 10, and the error raised when nothing is written. A test builds a scratch
 * company with company(), sets the properties with fill(), saves, and reads the raw records back
 * with rows(), so the offsets are compared without the class that wrote them. The company has to
 * exist first, because fill() begins by giving the item its folder.
 */
#include "ledgerlink/RecordFixtures.h"

#include "ledgerlink/pastel/PastelRecord.h"
#include "ledgerlink/pastel/journals/OpenItem.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "core/LoadLedgerlink.h"

#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

// A company of the version with an empty open-item file and thirteen periods from March 2024.
QString company(const QString& name, int version)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder made(folder, version);
    // The catalogue behind CompanyFolder lacks these names, so the extra files of versions 8 and 9
    // are added here; version 7 and below get none.
    if (version == 8) {
        Touch(folder, "acctrnsn.dat");
        Touch(folder, "acctimeh.dat");
    } else if (version == 9) {
        Touch(folder, "accgaap.dat");
    } else if (version >= 10) {
        // CompanyFolder makes accprmsy.dat for every version, so from version 10 on it has to go
        // before NewerCompany sets the folder up.
        QFile::remove(folder + u"/accprmsy.dat"_s);
        NewerCompany(folder, {0xC8, 0x20});
    }
    const std::uint16_t ledger = version <= 7 ? 3882 : 3944;
    WriteDataFile(folder + u"\\accprmgl.dat"_s, ledger, {LedgerRecord(ledger, version > 7, QDate(2024, 3, 1))});
    return folder;
}

// Walks the file along key 0. The items that fill() makes share one key value, so a test that
// indexes the result relies on duplicates coming back in the order of their inserts.
std::vector<std::string> rows(const QString& folder)
{
    std::vector<std::string> out;
    lib::clsBtrvAPI file;
    file.OpenConnection(folder + u"\\accoi.dat"_s, QString());
    EXPECT_TRUE(file.Status());
    for (file.GetFirst(0); !file.Eof(); file.GetNext()) {
        const std::vector<std::uint8_t>& b = file.Record().bytes;
        out.emplace_back(b.begin(), b.end());
    }
    file.CloseConnection();
    return out;
}

// The properties as the journal posting sets them.
void fill(lib::OpenItem& item, const QString& folder)
{
    item.SetDataPath(folder);
    item.DC(u"D"_s);
    item.CSCode(u"C001"_s);
    item.BatchId(10500007);
    // The record keeps four date bytes, day, month and year, so the time of day must not show in
    // them.
    item.DDate(DateTime::fromDate(QDate(2024, 3, 1), QTime(15, 30)));
    item.EntryType(5);
    item.MatchReference(u"AB"_s);
    // Eleven characters: too long for the 8-byte field of versions 8 and 9, short enough for the
    // 25 bytes of version 10.
    item.Reference(u"INV12345678"_s);
    item.Amount(Currency::fromDouble(114.5));
    item.CurrAmount(Currency::fromDouble(114.5));
    item.TaxType(1);
    // Longer than the widest description field, 60, so each layout has to cut it.
    item.Description(QString(70, u'x'));
}

// Copies the bytes out because fields are not aligned: version 8 has a double at offset 38. The
// row must reach offset plus the size of T; nothing checks it here.
template <class T>
T at(const std::string& row, std::size_t offset)
{
    T v{};
    std::memcpy(&v, row.data() + offset, sizeof v);
    return v;
}

TEST(OpenItem, EachLayoutPlacesTheFieldsAtItsOffsets)
{
    struct Case {
        int version;
        std::size_t length, width, ninetyNine, amount, taxType, description, descriptionWidth;
    };
    // The offsets follow from the widths. In version 10 the first reference fills 8 to 32, the 99
    // stands at 33, the second reference at 33 + 14 = 47, the amounts at 47 + 25 = 72, the tax
    // type four doubles later at 104 and the description at 108. Its 60 bytes, ten zeros and nine
    // last bytes end at 187.
    const Case cases[] = {
        {8, 120, 8, 16, 38, 70, 74, 36},
        {9, 129, 8, 16, 38, 70, 74, 36},
        {10, 187, 25, 33, 72, 104, 108, 60},
    };
    std::map<int, std::string> records;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const QString folder = company(u"oi_layout_"_s + QString::number(c.version), c.version);
        lib::OpenItem item;
        fill(item, folder);
        item.Save();
        const std::vector<std::string> saved = rows(folder);
        ASSERT_EQ(saved.size(), 1u);
        const std::string& r = saved[0];
        records[c.version] = r;
        ASSERT_EQ(r.size(), c.length);
        const std::size_t w = c.width;
        EXPECT_EQ(r.substr(0, 8), "D5C001  ");
        // References right-aligned; one longer than the field keeps its first characters.
        EXPECT_EQ(r.substr(8, w), std::string(w - 2, ' ') + "AB");
        const std::size_t n = c.ninetyNine;
        EXPECT_EQ(at<std::int16_t>(r, n), 99);
        EXPECT_EQ(at<std::int32_t>(r, n + 2), 10500007);
        EXPECT_EQ(at<std::int16_t>(r, n + 6), 1); // the period of 1 March 2024
        // Day 1, month 3, then the year low byte first: 0x07E8 is 2024.
        EXPECT_EQ(r.substr(n + 8, 4), std::string("\x01\x03\xE8\x07", 4));
        EXPECT_EQ(at<std::int16_t>(r, n + 12), 5);
        EXPECT_EQ(r.substr(n + 14, w), w == 8 ? std::string("INV12345") : std::string(14, ' ') + "INV12345678");
        EXPECT_EQ(at<double>(r, c.amount), 114.5);
        EXPECT_EQ(at<double>(r, c.amount + 8), 0.0); // tax amount never set
        EXPECT_EQ(at<double>(r, c.amount + 16), 114.5);
        EXPECT_EQ(at<double>(r, c.amount + 24), 0.0);
        EXPECT_EQ(at<std::int16_t>(r, c.taxType), 1);
        EXPECT_EQ(r.substr(c.taxType + 2, 2), std::string("N\x01"));
        EXPECT_EQ(r.substr(c.description, c.descriptionWidth), std::string(c.descriptionWidth, 'x'));
        EXPECT_EQ(r.substr(c.description + c.descriptionWidth, 10), std::string(10, '\0'));
        if (c.length > 120) {
            // A character 0 and eight zero bytes; without the count of 9 the string would end at
            // the first zero byte.
            EXPECT_EQ(r.substr(c.length - 9), std::string("0\0\0\0\0\0\0\0\0", 9));
        }
    }
    // Version 9 is version 8's record and its nine further bytes.
    EXPECT_EQ(records[9].substr(0, 120), records[8]);
}

TEST(OpenItem, TheValuesStayAndBelongToTheLayoutOfTheirTime)
{
    const QString folder = company(u"oi_state"_s, 10);
    lib::OpenItem item;
    // Set before the layout is chosen: layout A's, not part of the record.
    item.TaxAmount(Currency::fromInt(50));
    fill(item, folder);
    item.Save();
    // Unchanged, a second save inserts the same record; a date in no period has period 0.
    item.Save();
    item.DDate(DateTime::fromDate(QDate(2030, 1, 1)));
    item.Save();
    const std::vector<std::string> saved = rows(folder);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0], saved[1]);
    // Offsets of the version 10 layout: tax amount 72 + 8, period 33 + 6, date 33 + 8. The 50 set
    // before fill() must not appear.
    EXPECT_EQ(at<double>(saved[0], 80), 0.0);
    EXPECT_EQ(at<std::int16_t>(saved[2], 39), 0);
    EXPECT_EQ(saved[2].substr(41, 4), std::string("\x01\x01\xEE\x07", 4));
}

TEST(OpenItem, ASaveThatWritesNothingRaisesRecordNotSaved)
{
    const QString folder = company(u"oi_refused"_s, 8);
    // A file that takes one item per account.
    QFile::remove(folder + u"/accoi.dat"_s);
    // The same eight key bytes as in the catalogue but without the Duplicates flag, so a second
    // item for the account is refused.
    ASSERT_EQ(CreateDataFile(folder + u"\\accoi.dat"_s, 120, {{{1, 8, Modifiable, StringType}}}), lib::btr::Success);
    lib::OpenItem item;
    fill(item, folder);
    EXPECT_EQ(errorOf([&] { item.Save(); }), 0);
    EXPECT_EQ(errorOf([&] { item.Save(); }), lib::RecordNotSaved);
    EXPECT_EQ(rows(folder).size(), 1u);
    // A company without the file.
    QFile::remove(folder + u"/accoi.dat"_s);
    // The item still holds its folder, so only the missing file makes this save fail.
    EXPECT_EQ(errorOf([&] { item.Save(); }), lib::RecordNotSaved);
}

TEST(OpenItem, TheLibraryMakesItByClassId)
{
    ASSERT_TRUE(qb::test::linkBuiltFile(u"libledgerlink.so"_s));
    ASSERT_TRUE(LoadLedgerlink());
    EXPECT_NE(CreateLedgerlinkObject<lib::OpenItem>(), nullptr);
}

} // namespace
} // namespace qb::ledgerlink::test
