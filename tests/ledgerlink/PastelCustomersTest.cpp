/*
 * Checks the customer classes against the bytes they leave on disk. A test prepares a company
 * whose files have the record lengths of the layout, fills a customer through NewCustomer,
 * LoadFromID or LoadFromByteArray, saves it, and reads the stored record back with a separate
 * clsBtrvAPI client, so that a mistake shared by the class's reading and writing still shows. A
 * customer and its delivery address are two records in two files, and Save has to write both or
 * neither; the last two tests prove this by killing a helper process between the two writes.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"

#include "ledgerlink/pastel/PastelCustomers.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "platform/types/Error.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using lib::PastelCustomerRecord;

// One row per customer class: the record lengths its company needs and the bytes in which it
// stores its flags. The folder's version can differ from the name, as both 12 and 12.16 run in a
// version-11 company.
struct CustomerVersion {
    const char* name;
    int version; // of the company folder
    std::function<std::unique_ptr<PastelCustomerRecord>()> make;
    std::uint16_t length;
    // What Save writes at offset 650 for true. Reading is wider: 1 and 255 both count as blocked
    // in every row.
    std::uint8_t blockedTrue;
    std::uint8_t flagTrue; // TaxExempt
    std::uint8_t newExclusive; // the byte of a new customer when the default is 0
    // True where LoadFromByteArray also looks up the delivery address for the number in the bytes;
    // the other classes keep the address they already hold.
    bool deliveryFromBytes;
    std::size_t paramsLength;
    std::size_t paramsShift;
    std::uint16_t deliveryLength;
};

const CustomerVersion versions[] = {
    {"6", 6, [] { return std::make_unique<lib::clsCustomerVer06>(); }, 1091, 255, 255, 255, true, 1636, 0, 288},
    {"7", 7, [] { return std::make_unique<lib::clsCustomerVer07>(); }, 1092, 255, 255, 255, false, 1636, 0, 288},
    {"8", 8, [] { return std::make_unique<lib::clsCustomerVer08>(); }, 1092, 255, 255, 1, false, 1644, 0, 288},
    {"9", 9, [] { return std::make_unique<lib::clsCustomerVer09>(); }, 1096, 1, 1, 1, false, 1652, 0, 288},
    {"10", 10, [] { return std::make_unique<lib::clsCustomerVer10>(); }, 1096, 1, 255, 1, false, 1655, 2, 288},
    {"12", 11, [] { return std::make_unique<lib::clsCustomerVer12>(); }, 1096, 1, 255, 1, false, 1655, 2, 860},
    {"12.16", 11, [] { return std::make_unique<lib::clsCustomerVer1216>(); }, 1373, 1, 255, 1, false, 1655, 2, 860},
    {"14", 14, [] { return std::make_unique<lib::clsCustomerVer14>(); }, 1373, 1, 255, 1, false, 1655, 2, 860},
};

RecordBytes delivery(std::uint16_t length, const char* number, const char* contact)
{
    RecordBytes r(length, ' ');
    r.text(0, number).text(14, contact);
    return r;
}

// A company of the version with customer defaults (exclusive byte d, credit limit 5000,
// category "07") and delivery addresses.
QString company(const CustomerVersion& v, const QString& name, std::uint8_t incExc, const std::vector<RecordBytes>& deliveries)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder c(folder, v.version);
    // The files of a version-10 or 11 company follow its layouts.
    for (const auto& [file, length] : {std::pair{u"accmasd.dat"_s, v.length}, std::pair{u"accdeliv.dat"_s, v.deliveryLength}}) {
        // The file has to go before it is created again with the record length of this row. Its
        // keys still come from the catalogue; a name the catalogue does not list would leave the
        // company without that file.
        QFile::remove(folder + u'/' + file);
        for (const CatalogueFile& f : CatalogueFor(v.version)) {
            if (f.name == file) {
                EXPECT_EQ(CreateDataFile(c.file(file), length, f.keys), lib::btr::Success);
            }
        }
    }
    RecordBytes params(v.paramsLength);
    // The exclusive byte is the only one of these three defaults that moves: 621 up to version 9,
    // 621 + 2 = 623 from version 10.
    params.int32(23, 5000).text(47, "07").byte(621 + v.paramsShift, incExc);
    InsertRecords(c.file(u"accprmdc.dat"_s), static_cast<std::uint16_t>(v.paramsLength), {params.bytes()});
    std::vector<std::vector<std::uint8_t>> rows;
    for (const RecordBytes& r : deliveries)
        rows.push_back(r.bytes());
    InsertRecords(c.file(u"accdeliv.dat"_s), v.deliveryLength, rows);
    return folder;
}

// Reads the customer through key 0. The key is six characters wide, so the code is padded with
// blanks: "AB" is looked up as "AB    ". The record is taken before the connection closes. A code
// that is not found fails the expectation, but the function still returns.
ByteArray storedCustomer(const QString& folder, const char* code)
{
    lib::clsBtrvAPI client;
    client.OpenConnection(folder + u"\\accmasd.dat"_s, QString());
    EXPECT_TRUE(client.GetEqual(QString::fromLatin1(code).leftJustified(6), 0));
    ByteArray r = client.Record();
    client.CloseConnection();
    return r;
}

// Offsets count from 0 whatever the array's lower bound is: with a lower bound of 1, offset 650 is
// element 651.
std::uint8_t byteAt(const ByteArray& r, std::size_t at)
{
    return *r.at(static_cast<std::int32_t>(r.lower + at));
}

QString textAt(const ByteArray& r, std::size_t at, std::size_t n)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(r.at(static_cast<std::int32_t>(r.lower + at))),
                               static_cast<qsizetype>(n));
}

TEST(PastelCustomers, NewCustomerSavesTheVersionsRecordAndItsDeliveryAddress)
{
    for (const CustomerVersion& v : versions) {
        SCOPED_TRACE(v.name);
        const QString folder = company(v, u"new%1"_s.arg(QLatin1String(v.name)), 0, {});
        auto c = v.make();
        EXPECT_EQ(c->RecordLength(), v.length);
        EXPECT_EQ(c->Number(), QString(6, QChar(0))) << "zero bytes before any record";
        c->SetDataPath(folder);
        c->NewCustomer();
        // The stored default has the opposite sense of the property: 0 makes a new customer
        // exclusive and 1 does not, as the second company below shows.
        EXPECT_TRUE(c->Exclusive()) << "a default of 0";
        EXPECT_EQ(c->CreditLimit(), 5000);
        EXPECT_EQ(c->CustomerCategory(), 7);
        c->setNumber(u"AB"_s);
        c->setBlocked(true);
        c->setTaxExempt(true);
        c->setTaxRefNo(u"T12"_s);
        EXPECT_EQ(c->TaxRefNo(), u"T12"_s.leftJustified(16));
        c->setContact(u"Ann"_s);
        c->Save();

        const ByteArray r = storedCustomer(folder, "AB");
        EXPECT_EQ(r.bytes.size(), v.length);
        EXPECT_EQ(textAt(r, 2, 6), u"AB    "_s);
        EXPECT_EQ(byteAt(r, 650), v.blockedTrue);
        EXPECT_EQ(byteAt(r, 652), v.flagTrue);
        EXPECT_EQ(byteAt(r, 654), v.newExclusive);
        EXPECT_EQ(textAt(r, 1002, 13), u"NNNNNNNNNNNNN"_s);
        const QString stamp = textAt(r, 1071, 19);
        EXPECT_TRUE(stamp.startsWith(QDate::currentDate().toString(u"dd/MM/yyyy"_s))) << stamp.toStdString();
        EXPECT_EQ(QDateTime::fromString(stamp, u"dd/MM/yyyy HH:mm:ss"_s).isValid(), true);
        if (v.length >= 1096) {
            // The shorter layouts end at 1091 or 1092 bytes and have no room for this second date
            // at 1092.
            EXPECT_EQ(lib::PastelDateToDate(ByteArray(0, std::vector<std::uint8_t>(r.bytes.begin() + 1092, r.bytes.end()))),
                      QDate::currentDate());
        }

        if (v.length == 1373) {
            EXPECT_EQ(c->RecordLength(), 1373);
            // The bank fields belong to a separate base class that only the 1373-byte layouts are
            // asked for. The cast gives null for a class without it, so the assertion has to come
            // before the first use.
            auto* banked = dynamic_cast<lib::PastelCustomerBankRecord*>(c.get());
            ASSERT_NE(banked, nullptr);
            EXPECT_EQ(banked->BankAccRelation(), 1);
            EXPECT_EQ(banked->GUID().trimmed().size(), 32) << "a new identifier";
            EXPECT_EQ(banked->CustName(), QString(50, u' ')) << "untrimmed";
        }

        // The delivery address is saved with the customer, in the layout of the version.
        auto again = v.make();
        again->SetDataPath(folder);
        again->LoadFromID(u"AB"_s);
        EXPECT_EQ(again->Number(), u"AB"_s);
        EXPECT_EQ(again->Contact(), u"Ann"_s);
        EXPECT_TRUE(again->TaxExempt());

        // A default of 1 gives a customer that is not exclusive; a stored 1 or 255 reads true.
        const QString other = company(v, u"new%1b"_s.arg(QLatin1String(v.name)), 1, {});
        auto second = v.make();
        second->SetDataPath(other);
        second->NewCustomer();
        EXPECT_FALSE(second->Exclusive());
        for (std::uint8_t stored : {std::uint8_t{1}, std::uint8_t{255}}) {
            RecordBytes bytes(v.length, 0);
            bytes.byte(650, stored);
            second->LoadFromByteArray(ByteArray(1, bytes.bytes()));
            EXPECT_TRUE(second->Blocked()) << int(stored);
        }
    }
}

// Customer AB is never stored, only its address, so LoadFromID finds the address alone. The bytes
// loaded next carry number CD: version 6 follows it to Carol, while the others still show Ann from
// the earlier look-up.
TEST(PastelCustomers, OnlyVersion6ReadsTheDeliveryAddressWithTheBytes)
{
    for (const CustomerVersion& v : versions) {
        SCOPED_TRACE(v.name);
        const QString folder = company(v, u"bytes%1"_s.arg(QLatin1String(v.name)), 0, {delivery(v.deliveryLength, "AB", "Ann"), delivery(v.deliveryLength, "CD", "Carol")});
        auto c = v.make();
        c->SetDataPath(folder);
        c->LoadFromID(u"AB"_s);
        EXPECT_EQ(c->Contact(), u"Ann"_s) << "the delivery address is read although the customer is missing";
        EXPECT_NE(c->Number(), u"AB"_s);
        RecordBytes bytes(v.length, ' ');
        bytes.text(2, "CD").byte(638, 7).byte(641, 9).text(8, "  Carol Ltd  ");
        c->LoadFromByteArray(ByteArray(1, bytes.bytes()));
        EXPECT_EQ(c->Description(), u"Carol Ltd"_s);
        EXPECT_EQ(c->Contact(), v.deliveryFromBytes ? u"Carol"_s : u"Ann"_s);

        // A new customer keeps only the four bytes at 638.
        c->NewCustomer();
        c->setNumber(u"EF"_s);
        c->Save();
        const ByteArray r = storedCustomer(folder, "EF");
        // Offsets 638 and 641 are the first and last of the four bytes kept. The description from
        // the same loaded record is gone, which shows that nothing else was carried over to it.
        EXPECT_EQ(byteAt(r, 638), 7);
        EXPECT_EQ(byteAt(r, 641), 9);
        EXPECT_EQ(textAt(r, 8, 40), QString(40, u' '));
        EXPECT_EQ(c->Contact(), QString()) << "a fresh delivery address";
    }
}

TEST(PastelCustomers, FieldsAndTheirLimits)
{
    lib::clsCustomerVer09 c;
    c.setCategory(5);
    EXPECT_EQ(c.CustomerCategory(), 5);
    c.setCustomerCategory(6);
    EXPECT_EQ(c.Category(), 6);
    c.setAddress(5, u"Line five"_s);
    EXPECT_EQ(c.Address(5), u"Line five"_s);
    EXPECT_EQ(errorOf([&] { c.Address(6); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { c.setUserField(0, u"x"_s); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { c.DeliveryAddress(6); }), err::SubscriptOutOfRange);
    c.setNumber(u"ABCDEFGH"_s);
    EXPECT_EQ(c.Number(), u"ABCDEF"_s);

    // Version 14 keeps OpenItem as 1 or 0; the others take any byte but 0.
    RecordBytes bytes(1373, 0);
    // The byte 255 is what separates the two classes: version 14 takes it as false, 12.16 as true.
    for (const auto& [stored, v14, v12] : {std::tuple{1, true, true}, std::tuple{255, false, true}, std::tuple{0, false, false}}) {
        bytes.byte(651, static_cast<std::uint8_t>(stored));
        lib::clsCustomerVer14 newest;
        newest.LoadFromByteArray(ByteArray(1, bytes.bytes()));
        lib::clsCustomerVer1216 older;
        older.LoadFromByteArray(ByteArray(1, bytes.bytes()));
        EXPECT_EQ(newest.OpenItem(), v14) << stored;
        EXPECT_EQ(older.OpenItem(), v12) << stored;
    }
}

// A balance adds up the periods from the start of last year to the one asked for. Last year holds
// 13 * 10 = 130, this year 100 and 50 in its first two periods. April 2023 is this year's period
// 2, giving 130 + 100 + 50 = 280; March gives 230. May 2022 is last year's period 3, giving 30.
// BalanceForPeriod counts this year's periods, so 0 means last year alone.
TEST(PastelCustomers, BalancesByDateAndByPeriod)
{
    const QString folder = qb::test::scratchFolder() + u"/balances"_s;
    QDir().mkpath(folder);
    Touch(folder, "acctrnsn.dat");
    // Periods from March 2023 a month each; the previous year from March 2022.
    WriteDataFile(folder + u"\\accprmgl.dat"_s, 3944, {LedgerRecord(3944, true, QDate(2023, 3, 1))});
    RecordBytes bytes(1096, 0);
    // Writes the eight bytes of the double in the machine's own order. It changes the shared
    // record, not the customer, which sees a new amount only after another LoadFromByteArray.
    const auto amount = [&bytes](std::size_t at, double v) {
        std::uint8_t b[8];
        std::memcpy(b, &v, 8);
        for (std::size_t i = 0; i < 8; ++i)
            bytes.byte(at + i, b[i]);
    };
    for (std::size_t p = 0; p < 13; ++p)
        amount(152 + 8 * p, 10);
    amount(48, 100);
    amount(56, 50);
    lib::clsCustomerVer09 c;
    c.SetDataPath(folder);
    c.LoadFromByteArray(ByteArray(1, bytes.bytes()));
    const auto at = [](int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); };
    EXPECT_EQ(c.BalancePerPeriod(at(2023, 4, 15)), Currency::fromInt(280));
    EXPECT_EQ(c.BalancePerPeriod(at(2023, 3, 10)), Currency::fromInt(230));
    EXPECT_EQ(c.BalancePerPeriod(at(2022, 5, 10)), Currency::fromInt(30)) << "a previous-year date";
    EXPECT_EQ(c.BalancePerPeriod(at(2030, 1, 1)), Currency::fromInt(280)) << "in neither year: all 26";
    EXPECT_EQ(c.BalanceForPeriod(0), Currency::fromInt(130));
    EXPECT_EQ(c.BalanceForPeriod(2), Currency::fromInt(280));
    EXPECT_EQ(errorOf([&] { c.BalanceForPeriod(14); }), err::SubscriptOutOfRange);

    amount(48, 12.345678);
    c.LoadFromByteArray(ByteArray(1, bytes.bytes()));
    // 12.345678 is rounded to 12.3457 before it is added, so the sum is 130 + 12.3457 = 142.3457,
    // or 1423457 in ten-thousandths.
    EXPECT_EQ(c.BalanceForPeriod(1), Currency::fromScaled(1300000 + 123457)) << "each amount to four places";
}

TEST(PastelCustomers, ACustomerThatCannotBeWrittenKeepsItsDeliveryAddressUnwritten)
{
    // Only the delivery-address file: the customer file does not open.
    const QString folder = qb::test::scratchFolder() + u"/nocustomers"_s;
    QDir().mkpath(folder);
    for (const CatalogueFile& f : CatalogueFor(9)) {
        if (f.name == u"accdeliv.dat"_s) {
            ASSERT_EQ(CreateDataFile(folder + u'\\' + f.name, f.recordLength, f.keys), lib::btr::Success);
        }
    }
    lib::clsCustomerVer09 c;
    c.SetDataPath(folder);
    c.NewCustomer();
    c.setNumber(u"AB"_s);
    c.setContact(u"Ann"_s);
    // The address file exists and could take the record, so the check below shows that a failed
    // customer write also holds back the address.
    EXPECT_EQ(errorOf([&] { c.Save(); }), lib::RecordNotSaved);
    lib::clsDeliveryAddresses d;
    d.SetDataPath(folder);
    d.LoadFromID(u"AB"_s);
    EXPECT_EQ(d.Number(), QString()) << "neither is written";
}

TEST(PastelCustomerWriter, SavesACustomerAndWaitsToBeKilledBeforeItsAddress)
{
    // In an ordinary run the helper index is negative and the test is skipped; otherwise it would
    // wait for a partner that never comes.
    if (qb::test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the customer tests";
    const QString folder = qEnvironmentVariable("QB_TEST_FOLDER");
    // The delivery address's look-up on key 2 comes after the customer is written.
    lib::setRecordManagerObserver([&folder](const lib::RecordManagerCall& c) {
        if (c.operation == lib::btr::GetEqual && c.keyNumber == 2) {
            // Both processes call meetAt with the same folder, name and count of two, so the
            // parent goes on only once Save has reached this point. The sleep then holds Save
            // between its two writes until the parent ends the process.
            qb::test::meetAt(folder, u"between"_s, 2);
            QThread::sleep(60); // killed here
        }
    });
    lib::clsCustomerVer14 customer;
    customer.SetDataPath(folder);
    customer.NewCustomer();
    customer.setNumber(u"AB"_s);
    customer.Save();
}

TEST(PastelCustomers, AProcessKilledBetweenACustomerAndItsAddressLeavesNeither)
{
    const QString folder = qb::test::scratchFolder() + u"/killed"_s;
    const CompanyFolder company(folder, 14);
    QProcessEnvironment env;
    env.insert(u"QB_TEST_FOLDER"_s, folder);
    {
        // The inner block sets the time of the kill: the helper is ended when writer goes out of
        // scope, which must come after the meeting and before the files are examined.
        qb::test::HelperProcesses writer(1, u"PastelCustomerWriter.*"_s, env);
        ASSERT_TRUE(qb::test::meetAt(folder, u"between"_s, 2));
    }
    // The open is checked first, because a file that failed to open would also yield no record and
    // look empty. The status of GetFirst is read before the connection closes, so that the close
    // cannot replace it.
    const auto holdsRecords = [](const QString& path) {
        lib::clsBtrvAPI client;
        client.OpenConnection(path, QString());
        EXPECT_TRUE(client.Status());
        client.GetFirst(0);
        const bool any = client.LastStatus() == lib::btr::Success;
        client.CloseConnection();
        return any;
    };
    // The customer had been written when the helper was killed, so an empty customer file means
    // that this write was undone and not merely that it never happened.
    EXPECT_FALSE(holdsRecords(company.file(u"accmasd.dat"_s)));
    EXPECT_FALSE(holdsRecords(company.file(u"accdeliv.dat"_s)));
}

} // namespace
} // namespace qb::ledgerlink::test
