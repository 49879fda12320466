/*
 * Checks, layout by layout, that the parameter record classes read their values from the right
 * byte offsets. A test puts known values into a zeroed record, stores it as the one record of a
 * parameter file in a scratch company, points the object at that folder with SetDataPath, calls
 * Load and compares what the getters return. The layouts are rows of a table, so one test body
 * serves them through a common base class. Objects are reused across folders to show what a later
 * load replaces and what it leaves.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"

#include "ledgerlink/pastel/clsCustSuppParam.h"
#include "ledgerlink/pastel/clsInventoryParameters.h"

#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

// Zero characters count towards the length of a QString, so a comparison with this text checks the
// full width of a field as well as its zero bytes.
QString nuls(int n)
{
    return QString(n, QChar(0));
}

// A company folder of the version whose parameter file holds the one record.
QString companyWith(const QString& name, int version, const QString& file, const RecordBytes& record)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder company(folder, version);
    InsertRecords(company.file(file), static_cast<std::uint16_t>(record.bytes().size()), {record.bytes()});
    return folder;
}

// One row per layout. The length both sizes the test record and is the RecordLength expected;
// shift is added to the offsets written from 607 on.
struct CustSuppVersion {
    int version;
    std::function<std::unique_ptr<lib::CustSuppParamRecord>()> make;
    std::size_t length;
    std::size_t shift; // versions 10 and later: the fields after offset 49 lie two bytes further on
};

// The rows stay in version order: the category test takes the first and the last as its samples of
// shift 0 and shift 2.
const std::vector<CustSuppVersion>& custSuppVersions()
{
    static const std::vector<CustSuppVersion> versions = {
        {6, [] { return std::make_unique<lib::clsCustSuppParamVer06>(); }, 1636, 0},
        {7, [] { return std::make_unique<lib::clsCustSuppParamVer07>(); }, 1636, 0},
        {8, [] { return std::make_unique<lib::clsCustSuppParamVer08>(); }, 1644, 0},
        {9, [] { return std::make_unique<lib::clsCustSuppParamVer09>(); }, 1652, 0},
        {10, [] { return std::make_unique<lib::clsCustSuppParamVer10>(); }, 1655, 2},
    };
    return versions;
}

// Neighbouring slots hold different values, so a getter that reads one slot too early or too late
// fails.
TEST(CustSuppParam, EachLayoutReadsItsOffsets)
{
    for (const CustSuppVersion& v : custSuppVersions()) {
        SCOPED_TRACE(v.version);
        const std::size_t s = v.shift;
        RecordBytes r(v.length);
        r.int16(10, 30).int32(23, -250000).int16(27, 4).text(47, "07");
        r.int16(607 + s, 60).int16(609 + s, 90).byte(611 + s, 2).byte(612 + s, 255);
        r.int16(613 + s, 1).int16(615 + s, 2).byte(617 + s, 1).byte(618 + s, 0).byte(621 + s, 3).byte(622 + s, 4);
        r.int16(623 + s, 5).int16(625 + s, 6).int16(627 + s, 7).int16(629 + s, 8).int16(631 + s, 9).int16(633 + s, 10);
        r.int16(847 + s, 1250);
        // First and last entries of two lists of 32. The percentages take four bytes each, so
        // number 32 starts at 1056 + 31 * 4 = 1180 and ends where the days begin, at 1184; the
        // days take two bytes each, which puts their last at 1246. The shift comes on top.
        r.int32(1056 + s, 33).int32(1056 + s + 31 * 4, -1).int16(1184 + s, 7).int16(1184 + s + 31 * 2, 120);
        // Freight texts are 10 characters wide, ship texts 16. They are padded in different ways
        // because leading blanks, trailing blanks and zero bytes all have to come back unchanged.
        r.text(1579 + s, "ROAD").text(1589 + s, "RAIL      ").text(1599 + s, "  SHIP").text(1615 + s, "AIR");

        const auto p = v.make();
        EXPECT_EQ(p->RecordLength(), static_cast<std::int16_t>(v.length));
        // Before a load: zero bytes throughout.
        EXPECT_EQ(p->DefaultCreditLimit(), 0);
        EXPECT_EQ(p->TermDays(32), 0);
        EXPECT_EQ(p->DefaultCategory(), u"0"_s);
        EXPECT_EQ(p->Freight(1), nuls(10));

        p->SetDataPath(companyWith(u"v%1"_s.arg(v.version), v.version, u"accprmdc.dat"_s, r));
        p->Load();
        EXPECT_EQ(p->DefaultInterestAfter(), 30);
        EXPECT_EQ(p->DefaultCreditLimit(), -250000);
        EXPECT_EQ(p->DefaultPriceRegime(), 4);
        EXPECT_EQ(p->DefaultCategory(), u"7"_s);
        EXPECT_EQ(p->DefaultTerms(1), 60);
        EXPECT_EQ(p->DefaultTerms(2), 90);
        // Codes as stored, not flags.
        EXPECT_EQ(p->MonthOrDay(1), 2);
        // The byte is widened without a sign: 255 does not become -1.
        EXPECT_EQ(p->MonthOrDay(2), 255);
        EXPECT_EQ(p->DefaultPayTerms(2), 2);
        EXPECT_EQ(p->DefaultOpenItem(1), 1);
        EXPECT_EQ(p->DefaultOpenItem(2), 0);
        EXPECT_EQ(p->DefaultIncExc(1), 3);
        EXPECT_EQ(p->DefaultIncExc(2), 4);
        EXPECT_EQ(p->DefaultAgedMessages(1), 5);
        EXPECT_EQ(p->DefaultStatementPrintOrEmail(2), 8);
        EXPECT_EQ(p->DefaultDocPrintOrEmail(1), 9);
        EXPECT_EQ(p->DefaultDocPrintOrEmail(2), 10);
        EXPECT_EQ(p->DefaultDiscount(), 1250);
        EXPECT_EQ(p->TermPercent(1), 33);
        EXPECT_EQ(p->TermPercent(32), -1);
        EXPECT_EQ(p->TermDays(1), 7);
        EXPECT_EQ(p->TermDays(32), 120);
        EXPECT_EQ(p->Freight(1), u"ROAD"_s + nuls(6));
        EXPECT_EQ(p->Freight(2), u"RAIL      "_s);
        EXPECT_EQ(p->Ship(1), u"  SHIP"_s + nuls(10));
        EXPECT_EQ(p->Ship(2), u"AIR"_s + nuls(13));

        // Subscripts count from 1, so 0 fails just as 3 does for a pair and 33 for a list of 32.
        for (const auto& outside : std::vector<std::function<void()>>{
                 [&] { p->MonthOrDay(0); }, [&] { p->MonthOrDay(3); }, [&] { p->Freight(3); },
                 [&] { p->TermDays(0); }, [&] { p->TermDays(33); }, [&] { p->TermPercent(33); }})
            EXPECT_EQ(errorOf(outside), err::SubscriptOutOfRange);

        // A folder without the file changes nothing; an empty file turns every value to zero.
        p->SetDataPath(qb::test::scratchFolder() + u"/none"_s);
        p->Load();
        EXPECT_EQ(p->DefaultTerms(1), 60);
        const QString empty = qb::test::scratchFolder() + u"/empty%1"_s.arg(v.version);
        const CompanyFolder emptyCompany(empty, v.version);
        p->SetDataPath(empty);
        p->Load();
        EXPECT_EQ(p->DefaultTerms(1), 0);
        EXPECT_EQ(p->DefaultCategory(), u"0"_s);
        EXPECT_EQ(p->Ship(2), nuls(16));
    }
}

// The two characters at 47 are read as a number and given back as text: "07" and " 5" lose their
// first character, "-3" keeps its sign, ".5" drops its fraction, and letters or blanks give "0".
TEST(CustSuppParam, TheCategoryAsAWholeNumber)
{
    struct Case {
        const char* stored;
        const char* category;
    };
    for (const Case c : {Case{"07", "7"}, Case{" 5", "5"}, Case{"12", "12"}, Case{"05", "5"}, Case{"-3", "-3"}, Case{".5", "0"},
                         Case{"  ", "0"}, Case{"AB", "0"}, Case{"", "0"}}) {
        for (const CustSuppVersion& v : {custSuppVersions().front(), custSuppVersions().back()}) {
            RecordBytes r(v.length);
            r.text(47, c.stored);
            const auto p = v.make();
            p->LoadFromByteArray(ByteArray(1, r.bytes()));
            EXPECT_EQ(p->DefaultCategory(), QLatin1String(c.category)) << c.stored << " " << v.version;
        }
    }
}

// Version 10 has the supplier category in the two bytes at 49, which moves the later fields on:
// the first default term goes from 607 to 609 and the second from 609 to 611.
TEST(CustSuppParam, VersionTenAddsTheSupplierCategoryAndGoodsReceivedNotes)
{
    RecordBytes first(1655);
    // The two categories are treated differently. The one at 47 becomes a number, so "0 " gives
    // "0"; the supplier's is returned as stored, with its blank.
    first.text(47, "0 ").text(49, " 9").byte(1580, 1).int16(609, 30);
    RecordBytes second(1655);
    second.text(47, "12").byte(1580, 0).int16(611, 45);

    lib::clsCustSuppParamVer10 p;
    EXPECT_EQ(p.DefaultSupplierCategory(), nuls(2));
    p.SetDataPath(companyWith(u"first"_s, 10, u"accprmdc.dat"_s, first));
    p.Load();
    EXPECT_EQ(p.DefaultCategory(), u"0"_s);
    EXPECT_EQ(p.DefaultSupplierCategory(), u" 9"_s);
    EXPECT_EQ(p.UseGRN(), 1);
    EXPECT_EQ(p.DefaultTerms(1), 30);
    // A second company replaces every value.
    p.SetDataPath(companyWith(u"second"_s, 10, u"accprmdc.dat"_s, second));
    p.Load();
    EXPECT_EQ(p.DefaultCategory(), u"12"_s);
    EXPECT_EQ(p.DefaultSupplierCategory(), nuls(2));
    EXPECT_EQ(p.UseGRN(), 0);
    EXPECT_EQ(p.DefaultTerms(1), 0);
    EXPECT_EQ(p.DefaultTerms(2), 45);
}

TEST(CustSuppParam, NoFolderNamesNoFile)
{
    // "\accprmdc.dat" names no file, not one at the root of the machine.
    lib::clsCustSuppParamVer10 p;
    p.Load();
    EXPECT_EQ(p.DefaultCreditLimit(), 0);
    EXPECT_EQ(p.DefaultCategory(), u"0"_s);
}

struct InventoryVersion {
    int version;
    std::function<std::unique_ptr<lib::InventoryParametersRecord>()> make;
    std::size_t length;
    std::int16_t priceLists;
    std::size_t width;   // of a price-list name
    std::size_t group;   // offset of the item group
    std::size_t perUser; // offset of the numbering byte; the defaults follow it at +9 to +16
    // Empty for versions 6 and 7. An empty std::function tests as false and throws when called,
    // hence the check before each use.
    std::function<bool(const lib::InventoryParametersRecord&)> serialItem;
};

// Reaches DefaultSerialItem through the derived class T. The static_cast checks nothing, so T has
// to match the class that make creates in the same row; a mismatch is undefined behaviour.
template <class T>
std::function<bool(const lib::InventoryParametersRecord&)> serialItemOf()
{
    return [](const lib::InventoryParametersRecord& p) { return static_cast<const T&>(p).DefaultSerialItem(); };
}

TEST(InventoryParameters, EachLayoutReadsItsOffsets)
{
    const InventoryVersion versions[] = {
        {6, [] { return std::make_unique<lib::clsInventoryParametersVer06>(); }, 868, 3, 12, 43, 655, nullptr},
        {7, [] { return std::make_unique<lib::clsInventoryParametersVer07>(); }, 1122, 10, 20, 207, 869, nullptr},
        {8, [] { return std::make_unique<lib::clsInventoryParametersVer08>(); }, 1154, 10, 20, 207, 891,
         serialItemOf<lib::clsInventoryParametersVer08>()},
        {9, [] { return std::make_unique<lib::clsInventoryParametersVer09>(); }, 1159, 10, 20, 207, 891,
         serialItemOf<lib::clsInventoryParametersVer09>()},
        // A version-9 company read through the class of version 10.
        {9, [] { return std::make_unique<lib::clsInventoryParametersVer10>(); }, 1159, 10, 20, 207, 891,
         serialItemOf<lib::clsInventoryParametersVer10>()},
    };
    // Counts rows, not versions: two rows use a version-9 company, and folders named by version
    // would collide.
    int n = 0;
    for (const InventoryVersion& v : versions) {
        SCOPED_TRACE(n);
        RecordBytes r(v.length);
        // The last name starts at 1 + 2 * 12 = 25 in version 6 and at 1 + 9 * 20 = 181 in the
        // other layouts.
        r.text(1, "Retail").text(1 + v.width, "Trade  ").text(1 + (v.priceLists - 1) * v.width, "Last");
        r.text(v.group, " A ").byte(v.perUser, 255).byte(v.perUser + 9, 1).byte(v.perUser + 10, 0);
        r.byte(v.perUser + 11, 2).text(v.perUser + 12, "ea  ").int16(v.perUser + 16, 3);
        // Bytes no member reads: the 3-character text at 1079 of version 7, the byte before the
        // serial-item default of versions 8 and later.
        if (v.version == 7)
            r.text(1079, "XYZ");
        // The records of versions 6 and 7 have 868 and 1122 bytes, so offsets 1141 and 1142 would
        // lie past their end.
        if (v.serialItem)
            r.byte(1141, 1).byte(1142, 1);

        const auto p = v.make();
        EXPECT_EQ(p->RecordLength(), static_cast<std::int16_t>(v.length));
        EXPECT_EQ(p->RegimeDescription(0), nuls(static_cast<int>(v.width)));
        EXPECT_FALSE(p->NumberPerUser());
        p->SetDataPath(companyWith(u"i%1"_s.arg(n++), v.version, u"accprmst.dat"_s, r));
        p->Load();
        EXPECT_EQ(p->RegimeDescription(0), u"Retail"_s + nuls(static_cast<int>(v.width) - 6));
        EXPECT_EQ(p->RegimeDescription(1), u"Trade  "_s + nuls(static_cast<int>(v.width) - 7));
        EXPECT_EQ(p->RegimeDescription(v.priceLists - 1).left(4), u"Last"_s);
        // Blanks are trimmed from the group but zero characters are not, so the empty file further
        // down gives three of them.
        EXPECT_EQ(p->DftGroup(), u"A"_s);
        EXPECT_TRUE(p->NumberPerUser());
        EXPECT_TRUE(p->DefaultFixed());
        EXPECT_FALSE(p->DefaultShowQty());
        EXPECT_TRUE(p->DefaultPhysical());
        EXPECT_EQ(p->DefaultUnit(), u"ea"_s);
        EXPECT_EQ(p->DefaultDiscountTyp(), 3);
        if (v.serialItem) {
            EXPECT_TRUE(v.serialItem(*p));
        }
        // Version 6 has three names, which makes 3 its first subscript outside; the other layouts
        // have ten, and 0 stands for no error.
        EXPECT_EQ(errorOf([&] { p->RegimeDescription(3); }), v.version == 6 ? err::SubscriptOutOfRange : 0);
        EXPECT_EQ(errorOf([&] { p->RegimeDescription(10); }), err::SubscriptOutOfRange);
        EXPECT_EQ(errorOf([&] { p->RegimeDescription(-1); }), err::SubscriptOutOfRange);

        const QString empty = qb::test::scratchFolder() + u"/iempty%1"_s.arg(n);
        const CompanyFolder emptyCompany(empty, v.version);
        p->SetDataPath(empty);
        p->Load();
        EXPECT_FALSE(p->DefaultFixed());
        EXPECT_EQ(p->DftGroup(), nuls(3));
    }
}

TEST(InventoryParameters, VersionTenReadsTheIntegrationFlag)
{
    RecordBytes r(1159);
    // The byte at 1141 is 1 and the default at 1142 is 0, so a getter that read the wrong
    // neighbour would turn DefaultSerialItem true.
    r.byte(201, 1).byte(1142, 0).byte(1141, 1);
    lib::clsInventoryParametersVer10 p;
    EXPECT_FALSE(p.Integrated());
    p.SetDataPath(companyWith(u"ten"_s, 10, u"accprmst.dat"_s, r));
    p.Load();
    EXPECT_TRUE(p.Integrated());
    EXPECT_FALSE(p.DefaultSerialItem());
}

} // namespace
} // namespace qb::ledgerlink::test
