/*
 * Checks the supplier classes by writing suppliers to a scratch company and examining the raw
 * records. Pointing a supplier at a folder already lays the company's defaults over its fields;
 * NewSupplier then clears the supplier and applies them again, and Save adds a record or rewrites
 * the one with the same code. The tests read the file back with a separate clsBtrvAPI client and
 * compare bytes at offsets that depend on the layout. Flags, text widths, banking details and
 * period balances are checked on objects in memory as well.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"

#include "ledgerlink/pastel/PastelSuppliers.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using lib::PastelSupplierRecord;

// One row per supplier class. The shift of 2 belongs to the layouts that start with a two-byte
// category number, which moves the supplier code from offset 0 to 2.
struct SupplierVersion {
    const char* name;
    int version; // of the company folder
    std::function<std::unique_ptr<PastelSupplierRecord>()> make;
    std::uint16_t length;
    std::size_t shift;     // of every field after the category number
    // Where this is false, the credit limit of a new supplier stays 0 although the company's
    // default is 5000.
    bool takesCreditLimit;
    bool textFlags;        // Blocked is a one-character text
    std::size_t paramsLength;
    std::size_t paramsShift;
};

const SupplierVersion versions[] = {
    {"6", 6, [] { return std::make_unique<lib::clsSupplierVer06>(); }, 1333, 0, true, false, 1636, 0},
    {"7", 7, [] { return std::make_unique<lib::clsSupplierVer07>(); }, 1333, 0, true, false, 1636, 0},
    {"8", 8, [] { return std::make_unique<lib::clsSupplierVer08>(); }, 1333, 0, false, true, 1644, 0},
    {"9", 9, [] { return std::make_unique<lib::clsSupplierVer09>(); }, 1337, 0, false, false, 1652, 0},
    {"10", 10, [] { return std::make_unique<lib::clsSupplierVer10>(); }, 1337, 2, true, false, 1655, 2},
    {"12.16", 11, [] { return std::make_unique<lib::clsSupplierVer1216>(); }, 1614, 2, true, false, 1655, 2},
};

// A company of the version whose supplier file follows the class's layout, with supplier
// defaults: credit limit 5000, payment terms 3, settlement terms 4, category "07", freight "Road"
// and ship "Crate".
QString company(const SupplierVersion& v, const QString& name)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder c(folder, v.version);
    QFile::remove(folder + u"/accmasc.dat"_s);
    // Key positions count from 1 and record offsets from 0, so the code at offset 0 has key
    // position 1, and 3 with a shift of 2. The second key covers the 40 characters that follow the
    // code. Only that key allows duplicates, so a code can be stored once.
    const std::uint16_t key = static_cast<std::uint16_t>(1 + v.shift);
    EXPECT_EQ(CreateDataFile(c.file(u"accmasc.dat"_s), v.length,
                             {{{key, 6, Modifiable, StringType}},
                              {{static_cast<std::uint16_t>(key + 6), 40, Duplicates | Modifiable, StringType}}}),
              lib::btr::Success);
    RecordBytes params(v.paramsLength);
    const std::size_t s = v.paramsShift;
    // Suppliers take the second entry of the paired defaults: the second term at 609, the second
    // payment term at 615, the second freight and ship texts at 1589 and 1615. From version 10
    // these lie two bytes further on, while the category stays at 49.
    params.int32(23, 5000).text(49, "07").int16(609 + s, 4).int16(615 + s, 3).byte(618 + s, 1);
    params.text(1589 + s, "Road      ").text(1615 + s, "Crate           ");
    InsertRecords(c.file(u"accprmdc.dat"_s), static_cast<std::uint16_t>(v.paramsLength), {params.bytes()});
    return folder;
}

// Walks the file in the order of key 0 until a call no longer succeeds. All records are returned
// so that a test can tell a rewritten supplier from an added one.
std::vector<ByteArray> storedSuppliers(const QString& folder)
{
    lib::clsBtrvAPI client;
    client.OpenConnection(folder + u"\\accmasc.dat"_s, QString());
    std::vector<ByteArray> rows;
    for (client.GetFirst(0); client.LastStatus() == lib::btr::Success; client.GetNext())
        rows.push_back(client.Record());
    client.CloseConnection();
    return rows;
}

// Indexes the bytes directly, so offsets count from 0 and the array's lower bound plays no part.
// The range has to lie within the record.
QString textAt(const ByteArray& r, std::size_t at, std::size_t n)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(r.bytes.data() + at), static_cast<qsizetype>(n));
}

void putDouble(RecordBytes& bytes, std::size_t at, double v)
{
    std::uint8_t b[8];
    std::memcpy(b, &v, 8);
    for (std::size_t i = 0; i < 8; ++i)
        bytes.byte(at + i, b[i]);
}

TEST(PastelSuppliers, ANewSupplierIsSavedInTheVersionsRecord)
{
    for (const SupplierVersion& v : versions) {
        SCOPED_TRACE(v.name);
        const QString folder = company(v, u"suppliers%1"_s.arg(QLatin1String(v.name)));
        auto s = v.make();
        EXPECT_EQ(s->RecordLength(), v.length);
        // The folder alone lays the defaults over the fields.
        s->SetDataPath(folder);
        EXPECT_EQ(s->PaymentTerms(), 3);
        EXPECT_EQ(s->SettlementTerms(), 4);
        EXPECT_EQ(s->Freight(), u"Road"_s);
        EXPECT_EQ(s->Ship(), u"Crate"_s);
        EXPECT_EQ(s->CreditLimit(), v.takesCreditLimit ? 5000 : 0);

        // A stored supplier with amounts no member reads and the number at 634.
        RecordBytes stored(v.length, ' ');
        stored.text(v.shift, "AB").text(6 + v.shift, "Acme Hire").byte(634 + v.shift, 0x42);
        // Puts a recognisable amount where no field reads it. Once the new supplier is saved under
        // the same code, these eight bytes have to be zero, while the 0x42 at 634 has to survive
        // both NewSupplier and Save.
        putDouble(stored, 360 + v.shift, 99.5);
        s->LoadFromByteArray(ByteArray(1, stored.bytes()));
        s->Save();
        ASSERT_EQ(storedSuppliers(folder).size(), 1u);

        s->NewSupplier();
        EXPECT_EQ(s->Description(), QString());
        EXPECT_EQ(s->CreditLimit(), v.takesCreditLimit ? 5000 : 0);
        s->setNumber(u"AB"_s);
        s->setDescription(u"Acme Tools"_s);
        s->Save();
        const std::vector<ByteArray> rows = storedSuppliers(folder);
        ASSERT_EQ(rows.size(), 1u) << "the code's record is rewritten, not added";
        const ByteArray& r = rows.front();
        EXPECT_EQ(r.bytes.size(), v.length);
        EXPECT_EQ(textAt(r, v.shift, 6), u"AB    "_s);
        EXPECT_EQ(r.bytes.at(634 + v.shift), 0x42) << "the four bytes at 634 are kept";
        EXPECT_EQ(std::vector<std::uint8_t>(r.bytes.begin() + 360 + v.shift, r.bytes.begin() + 368 + v.shift),
                  std::vector<std::uint8_t>(8, 0))
            << "the whole record is written from the fields";
        const QString stamp = textAt(r, 1300 + v.shift, 19);
        EXPECT_TRUE(QDateTime::fromString(stamp, u"dd/MM/yyyy HH:mm:ss"_s).isValid()) << stamp.toStdString();
        if (v.length >= 1337) {
            // The date fills the last four bytes, 1333 to 1336, in shifted and unshifted records
            // alike. Records of 1333 bytes end just before it.
            EXPECT_EQ(lib::PastelDateToDate(ByteArray(0, std::vector<std::uint8_t>(r.bytes.begin() + 1333, r.bytes.begin() + 1337))),
                      QDate::currentDate());
        }
        if (v.shift) {
            // The category number is stored low byte first, so the default "07" shows as 7 in the
            // first byte.
            EXPECT_EQ(r.bytes.at(0), 7) << "the default category";
        }

        auto again = v.make();
        again->SetDataPath(folder);
        again->LoadFromID(u"AB"_s);
        EXPECT_EQ(again->Number(), u"AB"_s);
        EXPECT_EQ(again->Description(), u"Acme Tools"_s);
        again->setDescription(u"Unchanged"_s);
        again->LoadFromID(u"ZZ"_s);
        EXPECT_EQ(again->Description(), u"Unchanged"_s) << "a missing code leaves the fields";
    }
}

TEST(PastelSuppliers, FlagsReadAndWriteInTheVersionsForm)
{
    for (const SupplierVersion& v : versions) {
        SCOPED_TRACE(v.name);
        auto s = v.make();
        const std::size_t blocked = 646 + v.shift;
        RecordBytes bytes(v.length, 0);
        // In the text form only the character with code 1 means blocked. The digit '1' has code 49
        // and reads as false, as a blank does. The other layouts accept both 1 and 255.
        if (v.textFlags) {
            for (const auto& [stored, reads] : {std::pair{std::uint8_t{1}, true}, std::pair{std::uint8_t{' '}, false},
                                                std::pair{std::uint8_t{'1'}, false}}) {
                bytes.byte(blocked, stored);
                s->LoadFromByteArray(ByteArray(1, bytes.bytes()));
                EXPECT_EQ(s->Blocked(), reads) << int(stored);
            }
        } else {
            for (std::uint8_t stored : {std::uint8_t{1}, std::uint8_t{255}}) {
                bytes.byte(blocked, stored);
                s->LoadFromByteArray(ByteArray(1, bytes.bytes()));
                EXPECT_TRUE(s->Blocked()) << int(stored);
            }
        }
        s->setBlocked(false);
        EXPECT_FALSE(s->Blocked());
        s->setBlocked(true);
        EXPECT_TRUE(s->Blocked());
        s->setExclusive(true);
        EXPECT_TRUE(s->Exclusive());
        s->setExclusive(false);
        EXPECT_FALSE(s->Exclusive());
    }

    // Blocked true is stored as 1 in every form.
    for (const SupplierVersion& v : versions) {
        SCOPED_TRACE(v.name);
        const QString folder = company(v, u"flags%1"_s.arg(QLatin1String(v.name)));
        auto s = v.make();
        s->SetDataPath(folder);
        s->NewSupplier();
        s->setNumber(u"F1"_s);
        s->setBlocked(true);
        s->Save();
        EXPECT_EQ(storedSuppliers(folder).front().bytes.at(646 + v.shift), 1);
    }
}

TEST(PastelSuppliers, TextsLinesAndTheBankingDetails)
{
    lib::clsSupplierVer1216 s;
    s.setNumber(u"ABCDEFGH"_s);
    // The code is cut to six characters and the description loses its outer blanks, whereas the
    // banking texts are filled up to their full width of 50 or 20.
    EXPECT_EQ(s.Number(), u"ABCDEF"_s);
    s.setDescription(u"  Acme  "_s);
    EXPECT_EQ(s.Description(), u"Acme"_s);
    s.setSupName(u"Ann"_s);
    EXPECT_EQ(s.SupName(), u"Ann"_s.leftJustified(50)) << "the banking texts keep their blanks";
    s.setBankAccNumber(u"123"_s);
    EXPECT_EQ(s.BankAccNumber(), u"123"_s.leftJustified(20));
    s.setDeliveryAddress(5, u"Dock 5"_s);
    EXPECT_EQ(s.DeliveryAddress(5), u"Dock 5"_s);
    EXPECT_EQ(errorOf([&] { s.Address(6); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { s.setUserField(0, u"x"_s); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { s.DeliveryAddress(0); }), err::SubscriptOutOfRange);

    // The row has to be the one for clsSupplierVer1216, the class of s, so that the company's
    // files fit its records.
    const SupplierVersion& newest = versions[5];
    const QString folder = company(newest, u"banking"_s);
    s.SetDataPath(folder);
    s.NewSupplier();
    EXPECT_EQ(s.BankAccRelation(), 1);
    EXPECT_EQ(s.GUID().trimmed().size(), 32);
    const QString first = s.GUID();
    s.NewSupplier();
    EXPECT_NE(s.GUID(), first) << "each new supplier its own identifier";
}

// Balances run from the start of last year to the period of the date. With 12.3457 in last year's
// first period, 10 in its other twelve and 1 in each of this year's, June 2022 is period 4 and
// gives 12.3457 + 30 = 42.3457. April 2023 is period 2 of this year and gives 12.3457 + 120 + 2 =
// 134.3457. A date in neither year adds up everything, 145.3457.
TEST(PastelSuppliers, BalancesByTheDatesPeriods)
{
    const QString folder = qb::test::scratchFolder() + u"/supplierbalances"_s;
    QDir().mkpath(folder);
    Touch(folder, "acctrnsn.dat");
    // Periods from March 2023 a month each; the previous year from March 2022.
    WriteDataFile(folder + u"\\accprmgl.dat"_s, 3944, {LedgerRecord(3944, true, QDate(2023, 3, 1))});
    RecordBytes bytes(1337, 0);
    for (std::size_t p = 0; p < 13; ++p) {
        putDouble(bytes, 48 + 8 * p, 1); // this year
        putDouble(bytes, 152 + 8 * p, 10); // last year
    }
    // Has to follow the loop, which would otherwise put 10 back. The extra decimals show that an
    // amount is rounded to four places: 12.345678 counts as 12.3457.
    putDouble(bytes, 152, 12.345678);
    lib::clsSupplierVer10 s;
    s.SetDataPath(folder);
    s.LoadFromByteArray(ByteArray(1, bytes.bytes()));
    const auto at = [](int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); };
    const Currency lastYearFirst = Currency::fromScaled(123457);
    EXPECT_EQ(s.BalancePerPeriod(at(2030, 1, 1)), lastYearFirst + Currency::fromInt(120 + 13)) << "all 26";
    EXPECT_EQ(s.BalancePerPeriod(at(2022, 6, 10)), lastYearFirst + Currency::fromInt(30)) << "last year's 1 to 4";
    EXPECT_EQ(s.BalancePerPeriod(at(2023, 4, 15)), lastYearFirst + Currency::fromInt(120 + 2));
}

} // namespace
} // namespace qb::ledgerlink::test
