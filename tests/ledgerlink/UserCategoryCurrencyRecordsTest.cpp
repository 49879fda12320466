/*
 * Checks the classes that read user, customer-category and currency records against files and
 * buffers laid out byte by byte here. The user tests run one set of checks over several record
 * layouts and compare the stored bytes with what was put in, reading them by direct record-manager
 * calls so that the classes under test do not vouch for themselves. An observer on the record
 * manager counts opens, closes and writes where the file's content alone would not show them. The
 * currency test needs no file, since it loads from a byte array.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"

#include "ledgerlink/pastel/clsAccountUser.h"
#include "ledgerlink/pastel/clsCurrency.h"
#include "ledgerlink/pastel/clsCustCategory.h"

#include "platform/system/Regional.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

// One user layout: how to make its object, its record length, and the highest index of its next
// numbers, so a layout has lastIndex + 1 of them.
struct UserVersion {
    int version;
    std::function<std::unique_ptr<lib::AccountUserRecord>()> make;
    std::uint16_t length;
    std::int16_t lastIndex;
};

// Built once and used by position too: the save test picks entries 1 and 4, versions 7 and 10. A
// row inserted above them would shift that choice.
const std::vector<UserVersion>& userVersions()
{
    static const std::vector<UserVersion> versions = {
        {6, [] { return std::make_unique<lib::clsAccountUserVer06>(); }, 706, 9},
        {7, [] { return std::make_unique<lib::clsAccountUserVer07>(); }, 602, 10},
        {8, [] { return std::make_unique<lib::clsAccountUserVer08>(); }, 705, 10},
        {9, [] { return std::make_unique<lib::clsAccountUserVer09>(); }, 707, 10},
        {10, [] { return std::make_unique<lib::clsAccountUserVer10>(); }, 717, 10},
    };
    return versions;
}

// A user record: password, number, name, a marked filler that no member reads, a last date and
// next numbers "INV00001" upwards; the tail bytes marked too.
RecordBytes userRecord(std::size_t length, std::uint8_t id, const char* name, int entries)
{
    RecordBytes r(length, ' ');
    r.text(0, "SECRET").byte(8, id).text(9, name).text(19, "carried");
    // The last date takes four bytes: day 15, month 6, then the year with its low byte first, E6
    // 07 = 0x07E6 = 2022.
    r.byte(83, 15).byte(84, 6).byte(85, 0xE6).byte(86, 7);
    // Next numbers are eight characters each from byte 88, so entry 1 starts at 96 and entry 10 at
    // 168.
    for (int i = 0; i < entries; ++i)
        r.text(88 + 8 * static_cast<std::size_t>(i), QStringLiteral("INV%1").arg(i + 1, 5, 10, QChar(u'0')).toLatin1().constData());
    // Marks the very end of the record, so a save that cuts the record short or blanks its tail
    // shows up.
    r.byte(length - 1, 0x5A);
    return r;
}

// The stored bytes of a user by its number; empty when none.
std::vector<std::uint8_t> storedUser(const QString& path, std::uint8_t id, std::uint16_t length)
{
    std::vector<std::uint8_t> name = lib::AnsiText::zeroEnded(path, 256);
    std::uint8_t pos[128] = {};
    std::uint8_t owner[8] = {};
    std::uint32_t n = 0;
    // A file that cannot be opened gives the same empty result as an unknown user.
    if (lib::BTRCALL(lib::btr::Open, pos, owner, &n, name.data(), 0, 0) != lib::btr::Success)
        return {};
    std::vector<std::uint8_t> record(length, 0);
    // The number is the key's first byte and the rest is zero; the lookup uses key 1.
    std::uint8_t key[256] = {id};
    // The length goes in as the size of the buffer. It was 0 for the open, so it has to be set
    // before the read.
    n = length;
    const std::int16_t status = lib::BTRCALL(lib::btr::GetEqual, pos, record.data(), &n, key, 0, 1);
    // Closed before the status is looked at, so a failed lookup does not leave the file open.
    lib::BTRCALL(lib::btr::Close, pos, nullptr, &n, key, 0, 0);
    return status == lib::btr::Success ? record : std::vector<std::uint8_t>{};
}

QString companyWithUsers(const QString& name, int version, std::uint16_t length, const std::vector<RecordBytes>& users)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder company(folder, version);
    std::vector<std::vector<std::uint8_t>> rows;
    for (const RecordBytes& r : users)
        rows.push_back(r.bytes());
    InsertRecords(company.file(u"accuser.dat"_s), length, rows);
    return folder;
}

// The writes the record manager was asked for while `call` ran.
int writesDuring(const std::function<void()>& call)
{
    // The observer holds a reference to this local, so it must be cleared before the function
    // returns.
    int writes = 0;
    lib::setRecordManagerObserver([&writes](const lib::RecordManagerCall& c) {
        if (c.operation == lib::btr::Update || c.operation == lib::btr::Insert)
            ++writes;
    });
    call();
    lib::setRecordManagerObserver({});
    return writes;
}

TEST(AccountUserRecord, EachLayoutLoadsItsUserAndBoundsItsNextNumbers)
{
    for (const UserVersion& v : userVersions()) {
        SCOPED_TRACE(v.version);
        // One entry more than the highest index fills the layout's whole table, so its last entry
        // can be checked as well.
        const RecordBytes stored = userRecord(v.length, 5, "Alice", v.lastIndex + 1);
        const QString folder = companyWithUsers(u"u"_s + QString::number(v.version), v.version, v.length, {stored});
        auto user = v.make();
        EXPECT_EQ(user->RecordLength(), v.length);
        user->SetDataPath(folder);

        // An unknown user on a new object: number 0, blanks everywhere, and nothing to save.
        user->LoadFromID(9);
        EXPECT_EQ(user->ID(), 0);
        EXPECT_EQ(user->Password(), QString(8, u' '));
        EXPECT_EQ(user->UserDesc(), QString(10, u' '));
        for (std::int16_t i = 0; i <= v.lastIndex; ++i)
            EXPECT_EQ(user->NextNumber(i), QString(8, u' ')) << i;
        // Saving after a failed load must not write the blank user 0 into the file.
        EXPECT_EQ(writesDuring([&] { user->Save(); }), 0);

        // Bytes handed in are no load either.
        user->LoadFromByteArray(ByteArray(1, stored.bytes()));
        EXPECT_EQ(user->ID(), 5);
        user->setNextNumber(0, u"X"_s);
        // The bytes did fill the fields, as number 5 shows, yet a save still writes nothing: only
        // a load from the file makes the object savable.
        EXPECT_EQ(writesDuring([&] { user->Save(); }), 0);
        EXPECT_EQ(storedUser(folder + u"\\accuser.dat"_s, 5, v.length), stored.bytes());

        user->LoadFromID(5);
        EXPECT_EQ(user->UserDesc(), u"Alice     "_s);
        EXPECT_EQ(user->Password(), u"SECRET  "_s);
        EXPECT_EQ(user->LastDate(), QDate(2022, 6, 15));
        // For version 6 index 9 gives INV00010; for the others index 10 gives INV00011.
        EXPECT_EQ(user->NextNumber(v.lastIndex), QStringLiteral("INV%1").arg(v.lastIndex + 1, 5, 10, QChar(u'0')));
        // One entry past the layout's, and -1, fail and change nothing.
        EXPECT_EQ(errorOf([&] { user->NextNumber(static_cast<std::int16_t>(v.lastIndex + 1)); }), err::SubscriptOutOfRange);
        EXPECT_EQ(errorOf([&] { user->setNextNumber(-1, u"Y"_s); }), err::SubscriptOutOfRange);
        EXPECT_EQ(user->NextNumber(0), u"INV00001"_s);
    }
}

// Works on an object with no folder and no load: the setter itself fits the text to eight
// characters.
TEST(AccountUserRecord, NextNumbersArePaddedOrCutToEight)
{
    lib::clsAccountUserVer10 user;
    user.setNextNumber(0, u"A12"_s);
    EXPECT_EQ(user.NextNumber(0), u"A12     "_s);
    user.setNextNumber(0, u"ABCDEFGHIJ"_s);
    EXPECT_EQ(user.NextNumber(0), u"ABCDEFGH"_s);
}

TEST(AccountUserRecord, SaveStampsTheDayAndKeepsWhatAnotherWorkstationTook)
{
    for (const UserVersion& v : {userVersions()[1], userVersions()[4]}) {
        SCOPED_TRACE(v.version);
        const RecordBytes stored = userRecord(v.length, 7, "Bob", v.lastIndex + 1);
        const QString folder = companyWithUsers(u"s"_s + QString::number(v.version), v.version, v.length, {stored});
        const QString path = folder + u"\\accuser.dat"_s;
        auto mine = v.make();
        auto theirs = v.make();
        mine->SetDataPath(folder);
        theirs->SetDataPath(folder);
        mine->LoadFromID(7);
        // Both objects load before either saves, so `mine` goes on holding INV00001 after `theirs`
        // has stored INV00002.
        theirs->LoadFromID(7);

        // The other workstation takes invoice number 1 first.
        theirs->setNextNumber(0, u"INV00002"_s);
        theirs->Save();

        // A fixed clock makes the stamped day predictable.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 1), QTime(15, 30)));
        mine->UpdateLastDate();
        // Changes entry 1 only. Entry 0 in this object is now out of date and must not be written
        // back over the other's.
        mine->setNextNumber(1, u"INV00099"_s);
        std::vector<std::uint32_t> updates;
        lib::setRecordManagerObserver([&updates](const lib::RecordManagerCall& c) {
            if (c.operation == lib::btr::Update)
                updates.push_back(c.dataLength);
        });
        // Observed on its own, after the other object's save, so the list holds this save's
        // updates alone.
        mine->Save();
        lib::setRecordManagerObserver({});
        clock::unpin();
        EXPECT_EQ(updates, std::vector<std::uint32_t>{v.length}) << "one record of the layout's length";

        const std::vector<std::uint8_t> after = storedUser(path, 7, v.length);
        ASSERT_EQ(after.size(), v.length);
        const std::vector<std::uint8_t> stamp(after.begin() + 83, after.begin() + 87);
        // Day 1, month 3, and the year as 232 + 7 × 256 = 2024.
        EXPECT_EQ(stamp, (std::vector<std::uint8_t>{1, 3, 232, 7}));
        // Entry 0 is the other object's number and entry 1 this one's: the save merges what was
        // changed here into what is stored.
        EXPECT_EQ(QString::fromLatin1(reinterpret_cast<const char*>(after.data()) + 88, 8), u"INV00002"_s);
        EXPECT_EQ(QString::fromLatin1(reinterpret_cast<const char*>(after.data()) + 96, 8), u"INV00099"_s);
        // Everything else passes through unchanged.
        std::vector<std::uint8_t> expected = stored.bytes();
        // The parts checked above, bytes 83 to 86 and 88 to 103, are copied from the result, so
        // the comparison tests the rest of the record: password, name, filler, later entries and
        // the end mark.
        std::copy(stamp.begin(), stamp.end(), expected.begin() + 83);
        std::copy(after.begin() + 88, after.begin() + 104, expected.begin() + 88);
        EXPECT_EQ(after, expected);
        EXPECT_EQ(mine->LastDate(), QDate(2024, 3, 1));
        EXPECT_EQ(mine->NextNumber(0), u"INV00002"_s) << "the object now holds what was stored";
    }
}

// Records are a 16-bit number and a 30-character name. 259 is 256 + 3, so it shares its low byte
// with Retail's 3, and a lookup that mixes the two up would return "Far away".
QString companyWithCategories(const QString& name, int version)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder company(folder, version);
    RecordBytes trade(32, ' ');
    trade.int16(0, 2).text(2, "Trade");
    RecordBytes retail(32, ' ');
    retail.int16(0, 3).text(2, "Retail");
    RecordBytes far(32, ' ');
    far.int16(0, 259).text(2, "Far away");
    InsertRecords(company.file(u"accdcat.dat"_s), 32, {trade.bytes(), retail.bytes(), far.bytes()});
    return folder;
}

TEST(CustCategoryRecord, FindsTheNumberByEitherKeyForm)
{
    const std::pair<int, std::function<std::unique_ptr<lib::CustCategoryRecord>()>> versions[] = {
        {6, [] { return std::make_unique<lib::clsCustCategoryVer06>(); }},
        {10, [] { return std::make_unique<lib::clsCustCategoryVer10>(); }},
    };
    for (const auto& [version, make] : versions) {
        SCOPED_TRACE(version);
        auto c = make();
        // Before a load the number is 0 and the name is empty, not blanks.
        EXPECT_EQ(c->Code(), 0);
        EXPECT_EQ(c->Description(), QString());
        c->SetDataPath(companyWithCategories(u"c"_s + QString::number(version), version));
        c->LoadFromID(3);
        EXPECT_EQ(c->Code(), 3);
        EXPECT_EQ(c->Description(), u"Retail"_s) << "the name without its 24 blanks";
        c->LoadFromID(4);
        EXPECT_EQ(c->Description(), u"Retail"_s) << "an unknown number keeps the fields";
    }
}

TEST(CustCategoryRecord, SettersChangeTheObjectAndANumberPast255IsRefusedWithTheFileClosed)
{
    lib::clsCustCategoryVer10 c;
    c.SetDataPath(companyWithCategories(u"refuse"_s, 10));
    c.LoadFromID(2);
    // The name field holds 30 characters, so the 40 passed in are cut to 30.
    c.setDescription(u"A name of exactly forty characters long.."_s.left(40));
    EXPECT_EQ(c.Description(), u"A name of exactly forty charac"_s);
    int opens = 0;
    int closes = 0;
    lib::setRecordManagerObserver([&](const lib::RecordManagerCall& call) {
        // Each comparison adds 1 or 0, so the lambda counts both operations without branching.
        opens += call.operation == lib::btr::Open;
        closes += call.operation == lib::btr::Close;
    });
    EXPECT_EQ(errorOf([&] { c.LoadFromID(300); }), err::InvalidProcedureCall);
    lib::setRecordManagerObserver({});
    // Equal counts mean that an open made before the refusal was matched by a close.
    EXPECT_EQ(opens, closes);
    EXPECT_EQ(c.Code(), 2);

    // Loads the same number again to replace the changed name with the stored one; the setter
    // alone writes nothing.
    c.LoadFromID(2);
    EXPECT_EQ(c.Description(), u"Trade"_s) << "nothing reached the file";
}

TEST(CurrencyRecord, DecodesTheRecordsFields)
{
    lib::clsCurrencyVer14 none;
    EXPECT_EQ(none.CurrCode(), 0);
    EXPECT_EQ(none.EntryMethod(), u"0"_s);
    EXPECT_EQ(none.CurrDesc(), QString(20, QChar(0))) << "NULs before any load";

    RecordBytes r(253, 0);
    // The fields fill the 253 bytes without gaps: 13 rates from byte 22 end at 126, 13 more end at
    // 230, then come the account, the percentage at 237, the format at 245, the code at 250 and
    // the entry method in the last byte.
    r.int16(0, 2).text(2, "US Dollar           ").text(230, "9500000").text(245, "0.00 ").text(250, "US").byte(252, 1);
    // Writes the double's bits lowest byte first, one byte at a time, because RecordBytes is
    // filled by text, bytes and 16-bit numbers here.
    auto putDouble = [&r](std::size_t at, double d) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &d, 8);
        for (std::size_t i = 0; i < 8; ++i)
            r.byte(at + i, static_cast<std::uint8_t>(bits >> (8 * i)));
    };
    putDouble(22, 1.25);
    // Byte 118 is 22 + 12 × 8, the last of the first 13 rates; 126 is where the second set begins.
    putDouble(118, 13.5);
    putDouble(126, 0.75);
    putDouble(237, 2.5);
    lib::clsCurrencyVer14 c;
    c.LoadFromByteArray(ByteArray(1, r.bytes()));
    EXPECT_EQ(c.CurrCode(), 2);
    EXPECT_EQ(c.CurrDesc(), u"US Dollar"_s);
    EXPECT_DOUBLE_EQ(c.RateThis(0), 1.25);
    EXPECT_DOUBLE_EQ(c.RateThis(12), 13.5);
    EXPECT_DOUBLE_EQ(c.RateLast(0), 0.75);
    // Without the bound, index 13 would land on byte 126 and return RateLast(0), a plausible but
    // wrong rate. RateLast(-1) would likewise reach back to byte 118.
    EXPECT_EQ(errorOf([&] { c.RateThis(13); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { c.RateLast(-1); }), err::SubscriptOutOfRange);
    EXPECT_EQ(c.VarianceAccount(), u"9500000"_s);
    EXPECT_DOUBLE_EQ(c.VariancePercentage(), 2.5);
    // The stored format has a trailing blank, which the getter drops.
    EXPECT_EQ(c.FieldFormat(), u"0.00"_s);
    EXPECT_EQ(c.EUcode(), u"US"_s);
    EXPECT_EQ(c.EntryMethod(), u"1"_s);

    r.text(2, "                    ").byte(252, 0);
    // Loaded into the same object, so the earlier name and entry method must be replaced: an
    // all-blank name becomes an empty string.
    c.LoadFromByteArray(ByteArray(1, r.bytes()));
    EXPECT_EQ(c.CurrDesc(), QString());
    EXPECT_EQ(c.EntryMethod(), u"0"_s);
}

} // namespace
} // namespace qb::ledgerlink::test
