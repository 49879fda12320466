/*
 * Checks the four delivery-address record layouts, first on bytes in memory and then against real
 * files. A test builds its records with addressRecord, stores them through companyWithAddresses,
 * and then loads or saves through a layout object that was given the folder by SetDataPath. What a
 * save wrote is read back either by another load or as raw bytes through storedRecord and bytesAt,
 * which go round the layout classes, so an offset wrong in both load and save would still show.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"

#include "ledgerlink/pastel/clsDeliveryAddresses.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using lib::DeliveryAddressRecord;

// A record of the number with every field named by its offset, blanks elsewhere.
RecordBytes addressRecord(std::size_t length, const char* number)
{
    RecordBytes r(length, ' ');
    r.text(0, number).text(6, "D01").text(9, "SM1").text(14, "Joan").text(30, "011 555").text(46, "082 555");
    r.text(62, "011 556").text(78, "1 Long Street").text(198, "Cape Town").text(228, "joan@example.com");
    return r;
}

QString companyWithAddresses(const QString& name, int version, std::uint16_t length,
                             const std::vector<RecordBytes>& records)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder company(folder, version);
    std::vector<std::vector<std::uint8_t>> rows;
    for (const RecordBytes& r : records)
        rows.push_back(r.bytes());
    InsertRecords(company.file(u"accdeliv.dat"_s), length, rows);
    return folder;
}

// The raw record that key 2 finds for the number (padded to six).
ByteArray storedRecord(const QString& folder, const char* number)
{
    // A separate client reads the file itself, so the bytes are those on disk and not those an
    // object still holds. The record is taken before the connection is closed.
    lib::clsBtrvAPI client;
    client.OpenConnection(folder + u"\\accdeliv.dat"_s, QString());
    EXPECT_TRUE(client.Status());
    EXPECT_TRUE(client.GetEqual(QString::fromLatin1(number).leftJustified(6), 2));
    ByteArray r = client.Record();
    client.CloseConnection();
    return r;
}

// Counts from 0 whatever the array's lower bound: with a lower bound of 1, byte 644 is element
// 645. The caller keeps at + n within the record.
QString bytesAt(const ByteArray& r, std::size_t at, std::size_t n)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(r.at(static_cast<std::int32_t>(r.lower + at))),
                               static_cast<qsizetype>(n));
}

TEST(DeliveryAddresses, EveryLayoutReadsTheSharedFieldsAtTheirOffsets)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<DeliveryAddressRecord>()> make;
        int length;
        int emailKept; // of a 60-character address written
    };
    // The layouts differ in how much of the e-mail address they keep, 50 or 60 characters. Each
    // entry carries a factory because the classes differ and each round needs a blank object.
    const Case cases[] = {
        {"short", [] { return std::make_unique<lib::clsDeliveryAddresses>(); }, 288, 50},
        {"Ver12", [] { return std::make_unique<lib::clsDeliveryAddressesVer12>(); }, 860, 60},
        {"Ver1216", [] { return std::make_unique<lib::clsDeliveryAddressesVer1216>(); }, 860, 50},
        {"Ver14", [] { return std::make_unique<lib::clsDeliveryAddressesVer14>(); }, 860, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = c.make();
        EXPECT_EQ(d->RecordLength(), c.length);
        EXPECT_EQ(d->Number(), QString()) << "a new object is blank";
        d->LoadFromByteArray(ByteArray(1, addressRecord(static_cast<std::size_t>(c.length), "C12").bytes()));
        EXPECT_EQ(d->Number(), u"C12"_s);
        EXPECT_EQ(d->Code(), u"D01"_s);
        EXPECT_EQ(d->SalesMan(), u"SM1"_s);
        EXPECT_EQ(d->Contact(), u"Joan"_s);
        EXPECT_EQ(d->Telephone(), u"011 555"_s);
        EXPECT_EQ(d->CellPhone(), u"082 555"_s);
        EXPECT_EQ(d->Fax(), u"011 556"_s);
        EXPECT_EQ(d->Address(1), u"1 Long Street"_s);
        EXPECT_EQ(d->Address(2), QString()) << "blanks read empty";
        EXPECT_EQ(d->Address(5), u"Cape Town"_s);
        EXPECT_EQ(d->Email(), u"joan@example.com"_s);
        EXPECT_EQ(errorOf([&] { d->Address(0); }), err::SubscriptOutOfRange);
        EXPECT_EQ(errorOf([&] { d->setAddress(6, u"x"_s); }), err::SubscriptOutOfRange);

        // The change of letter after 50 shows where the cut falls: a layout that keeps 50 gives
        // back no "f", one that keeps 60 gives back all ten.
        const QString sixty = QString(50, u'e') + QString(10, u'f');
        d->setEmail(sixty);
        EXPECT_EQ(d->Email(), sixty.left(c.emailKept));
        d->setTelephone(u"0123456789012345678"_s);
        EXPECT_EQ(d->Telephone(), u"0123456789012345"_s) << "cut at the field";
        d->setContact(QString(u"\0Ann\0"_s));
        EXPECT_EQ(d->Contact(), QString(u"\0Ann\0"_s)) << "only spaces are trimmed";
    }
}

TEST(DeliveryAddresses, LoadsByTheNumberPaddedToSixAndKeepsFieldsWhenNoneIsFound)
{
    const QString folder = companyWithAddresses(u"deliv10"_s, 10, 288,
                                                {addressRecord(288, "12"), addressRecord(288, "123")});
    lib::clsDeliveryAddresses d;
    d.SetDataPath(folder);
    d.LoadFromID(u"12"_s);
    EXPECT_EQ(d.Number(), u"12"_s) << "\"12\" is searched as \"12\" and four blanks, not as a prefix";
    EXPECT_EQ(d.Address(1), u"1 Long Street"_s);
    d.LoadFromID(u"NONE"_s);
    EXPECT_EQ(d.Number(), u"12"_s) << "a number without a record leaves the object as it was";
    d.SetDataPath(qb::test::scratchFolder() + u"/nowhere"_s);
    d.LoadFromID(u"123"_s);
    EXPECT_EQ(d.Number(), u"12"_s) << "a folder without the file too";
}

TEST(DeliveryAddresses, SaveOverwritesTheRecordOfTheNumberWholeOrInserts)
{
    const QString folder = companyWithAddresses(u"deliv14"_s, 14, 860, {addressRecord(860, "C1")});
    // Nothing is loaded before this save, so the contact, telephone and address stored for C1 are
    // replaced by blanks. A caller who means to change one field has to load the record first,
    // then set the field, then save.
    lib::clsDeliveryAddressesVer14 fresh;
    fresh.SetDataPath(folder);
    fresh.setNumber(u"C1"_s);
    fresh.Save();
    const ByteArray r = storedRecord(folder, "C1");
    EXPECT_EQ(bytesAt(r, 0, 860), u"C1"_s.leftJustified(860)) << "a number alone: every other field blank";

    lib::clsDeliveryAddressesVer14 other;
    other.SetDataPath(folder);
    other.setNumber(u"C2"_s);
    other.setAddress(1, u"2 Short Road"_s);
    other.Save();
    // The object still holds "2 Short Road" from the save above, so the empty line read next
    // proves both that this load replaced it and that inserting C2 left C1 alone.
    other.LoadFromID(u"C1"_s);
    EXPECT_EQ(other.Address(1), QString());
    other.LoadFromID(u"C2"_s);
    EXPECT_EQ(other.Address(1), u"2 Short Road"_s) << "a new number is inserted";

    lib::clsDeliveryAddressesVer14 nowhere;
    nowhere.SetDataPath(qb::test::scratchFolder() + u"/nowhere"_s);
    nowhere.setNumber(u"C3"_s);
    EXPECT_EQ(errorOf([&] { nowhere.Save(); }), lib::RecordNotSaved) << "a save that writes nothing says so";
}

TEST(DeliveryAddresses, LayoutsShareTheEmailBytesAndKeepUnnamedFields)
{
    // Byte 288 opens a stretch of 140 bytes that no accessor used here reads; it ends at 428,
    // where the documents contact begins.
    RecordBytes stored = addressRecord(860, "C1");
    stored.text(288, "hidden text").text(428, "Docs Person");
    const QString folder = companyWithAddresses(u"deliv14b"_s, 14, 860, {stored});

    lib::clsDeliveryAddressesVer1216 split;
    split.SetDataPath(folder);
    split.LoadFromID(u"C1"_s);
    EXPECT_EQ(split.ContactDocs(), u"Docs Person"_s);
    split.setContactStmt(u"Stmt Person"_s);
    split.Save();
    const ByteArray kept = storedRecord(folder, "C1");
    EXPECT_EQ(bytesAt(kept, 288, 11), u"hidden text"_s) << "the unnamed 140 go back as read";
    EXPECT_EQ(bytesAt(kept, 644, 11), u"Stmt Person"_s);

    // The load must come before the setters, because the save writes the whole record: without it,
    // the "Stmt Person" saved through the other layout would be lost.
    lib::clsDeliveryAddressesVer12 whole;
    whole.SetDataPath(folder);
    whole.LoadFromID(u"C1"_s);
    whole.setEmail(QString(50, u'e') + QString(10, u'f'));
    whole.setEmailDocs(u"docs@example.com"_s);
    whole.Save();
    // The first object still holds what it read earlier, so it loads again. One layout's 60 bytes
    // of e-mail address are the other's 50 of Email and 10 of Spare.
    split.LoadFromID(u"C1"_s);
    EXPECT_EQ(split.Email(), QString(50, u'e'));
    EXPECT_EQ(split.Spare(), QString(10, u'f'));
    EXPECT_EQ(split.EmailDocs(), u"docs@example.com"_s);
    EXPECT_EQ(split.ContactStmt(), u"Stmt Person"_s);
}

} // namespace
} // namespace qb::ledgerlink::test
