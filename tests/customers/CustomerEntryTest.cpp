/*
 * Tests the rules behind the customer entry screen: the checks made on accepting, the saving of a
 * customer with its site, person and banking details, and small helpers for photo names, identity
 * numbers and billing intervals. The tests mostly start from one entry that passes every check and
 * change single fields, so a refusal points to the change made. Results are read back from the
 * database by SQL, not from the objects that were saved. Parameters, current user, connection and
 * clock are global; SetUp renews them, and message boxes are answered by a script.
 */
#include "customers/CustomerEntry.h"

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "customers/clsCustomer.h"
#include "customers/clsPerson.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Meant for SELECT COUNT(*), which gives one row even for an empty table. It reads the first field
// without looking for the end, so the query has to return a row.
int count(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const int n = rs->field(0).value().toInt32();
    rs->close();
    return n;
}

QString value(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString v = rs->eof() ? u"<none>"_s : rs->field(0).value().toString();
    rs->close();
    return v;
}

// A private customer whose every box passes.
CustomerEntry completeEntry(const QString& code)
{
    // The fields agree with each other: the identity number starts with 800101, the date of birth
    // given below. Email stays empty, which the saving and email tests depend on.
    CustomerEntry e;
    e.Number = code;
    e.Description = u"Ann Smith"_s;
    e.CategoryCode = u"0"_s;
    e.BillingInterval = u"25"_s;
    e.Address = {u"1 Main Road"_s, u"Town"_s, {}, {}, {}};
    e.DAddress = {u"2 Side Street"_s, u"City"_s, {}, {}, {}};
    e.FirstName = u"Ann"_s;
    e.LastName = u"Smith"_s;
    e.Initials = u"A"_s;
    e.IdNumber = u"8001015009087"_s;
    e.Tel = u"0215551234"_s;
    e.Mobile = u"0825551234"_s;
    e.ContactPerson = u"Ann"_s;
    e.CreditLimit = u"500"_s;
    e.DateOfBirth = DateTime::fromDate(QDate(1980, 1, 1));
    return e;
}

class CustomerEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // The tests count whole tables, so rows that come with the fresh database have to go
        // first.
        for (const char* table : {"CustomerMaster", "CustDeliveryAddresses", "Persons", "BankDetails", "CustomerDetails"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        Parameters() = std::make_shared<clsParameters>();
        // The first-save test expects this extension on the photo name, 8001015009087.jpg.
        Parameters()->setPhotoFileType(u"jpg"_s);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->setBranchID(7);
        // Holds the time still, so nothing written during a test depends on when it runs.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 5), QTime(10, 0)));
    }
    // The pinned clock would otherwise stay fixed for later tests in the process.
    void TearDown() override { clock::unpin(); }
};

// Each case spoils a complete entry in one way and expects a single message box, matched by text,
// icon and title.
TEST_F(CustomerEntryTest, AcceptRefusesInOrderWithTheExactTextsAndWritesNothing)
{
    struct Case {
        const char* name;
        std::function<void(CustomerEntry&)> change;
        const char* text;
        ui::Icon icon;
    };
    // Short values are as bad as empty ones: a postal line of two letters, a last name of one and
    // a telephone number of four digits are refused. The case without an identity number also
    // clears the last name, which shows that the identity check comes first. Item tariffs are
    // refused because the complete entry's category "0" counts as none chosen.
    const Case cases[] = {
        {"sync without adjective", [](CustomerEntry&) { Parameters()->setSyncSlave(true); },
         "Central Database Sync: Accept Not Allowed. Force Customer Code Adjective Not Selected at Setup Company.",
         ui::Icon::Exclamation},
        {"tariff without category", [](CustomerEntry& e) { e.UseItemTariff = true; },
         "Using Item Tariff Prices requires selection of a Customer Category", ui::Icon::Information},
        {"private without id", [](CustomerEntry& e) { e.IdNumber.clear(); e.LastName.clear(); },
         "ID Number Required", ui::Icon::Information},
        {"postal line of two", [](CustomerEntry& e) { e.Address[1] = u"ab"_s; }, "Postal Address Required",
         ui::Icon::Exclamation},
        {"physical line", [](CustomerEntry& e) { e.DAddress[0] = u"x"_s; }, "Physical Address Required",
         ui::Icon::Exclamation},
        {"last name of one", [](CustomerEntry& e) { e.LastName = u"S"_s; }, "Last Name Required", ui::Icon::Exclamation},
        {"first name", [](CustomerEntry& e) { e.FirstName.clear(); }, "First Name Required", ui::Icon::Exclamation},
        {"initials", [](CustomerEntry& e) { e.Initials.clear(); }, "Initials Required", ui::Icon::Exclamation},
        {"telephone of four", [](CustomerEntry& e) { e.Tel = u"1234"_s; }, "Telephone Number Required",
         ui::Icon::Exclamation},
        {"mobile", [](CustomerEntry& e) { e.Mobile = u"12"_s; }, "Mobile Number Required", ui::Icon::Exclamation},
        {"contact", [](CustomerEntry& e) { e.ContactPerson = u"Al"_s; }, "Contact Person Required",
         ui::Icon::Exclamation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case switches SyncSlave on. Without new parameters that refusal would come up
        // again in the cases after it and hide their own messages.
        Parameters() = std::make_shared<clsParameters>();
        CustomerEntry entry = completeEntry(u"SMI001"_s);
        c.change(entry);
        test::prompts().expectMsgBox(QString::fromUtf8(c.text)).answer(ui::vbOK);
        EXPECT_FALSE(AcceptChecksPass(entry));
        // Stops here if no box was shown, because back() on an empty list is undefined.
        ASSERT_FALSE(test::prompts().recorded().empty());
        EXPECT_EQ(test::prompts().recorded().back().icon, c.icon);
        EXPECT_EQ(test::prompts().recorded().back().title, u"Quellbay"_s);
        // Fails if a scripted box was never shown, so a refusal without its message does not pass.
        test::prompts().verifyDone();
    }
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CustomerMaster"_s), 0);
}

// Shows which requirements fall away for a corporate customer and under a setting, and which stay.
TEST_F(CustomerEntryTest, CorporateAndRemovedRequiredFieldsPassWhatTheyShould)
{
    CustomerEntry corporate = completeEntry(u"CORP01"_s);
    // The four fields cleared below are each required of a private customer; the corporate flag
    // alone lifts that.
    corporate.Corporate = true;
    corporate.IdNumber.clear();
    corporate.FirstName.clear();
    corporate.LastName.clear();
    corporate.Initials.clear();
    EXPECT_TRUE(AcceptChecksPass(corporate));

    // With this setting on, an entry passes with nothing filled in but an identity number. The
    // number "1" is enough, so acceptance asks for its presence and not for a valid check digit.
    Parameters()->setUniqueRateDesc(true);
    CustomerEntry bare;
    bare.IdNumber = u"1"_s;
    EXPECT_TRUE(AcceptChecksPass(bare));
    bare.IdNumber.clear();   // Accept's own ID check still applies
    test::prompts().expectMsgBox(u"ID Number Required"_s).answer(ui::vbOK);
    EXPECT_FALSE(AcceptChecksPass(bare));

    // The corporate entry passed before and has no email address. With recording forced the user
    // is asked, and the answer No refuses the entry.
    Parameters()->setForceEmailRecording(true);
    test::prompts()
        .expectMsgBox(u"Email Address not captured. Would you like to proceed ?\r\rProceeding will result in an entry on "_s
                      u"the daily Exception Report."_s)
        .answer(ui::vbNo);
    EXPECT_FALSE(AcceptChecksPass(corporate));
}

// One call has to fill four tables for a new customer. A second call for the same customer must
// update those rows without adding more.
TEST_F(CustomerEntryTest, TheFirstSaveWritesCustomerSiteAndPersonTogether)
{
    const int userId = 12;
    ExecuteCompanySql(u"INSERT INTO Users (UserID, UserName) VALUES (12, 'ann')"_s);
    // The user's id is an int16, hence the cast. 12 must show up later as the user who left out
    // the email address.
    CurrentUser()->setId(static_cast<std::int16_t>(userId));
    CurrentUser()->setBranchID(7);
    clsCustomer customer;
    collPersons persons;
    CustomerEntry entry = completeEntry(u"SMI001"_s);
    // Banking details are written only with electronic payment on; the second save turns it off to
    // see them removed.
    entry.ElectronicPayment = true;
    entry.AccountName = u"A Smith"_s;
    entry.AccountNumber = u"123456"_s;
    entry.BranchNumber = u"250655"_s;
    entry.TransactionCode = u"1234567"_s;
    SaveCustomerEntry(customer, persons, entry);

    EXPECT_EQ(customer.Number(), u"SMI001"_s);
    EXPECT_EQ(value(u"SELECT Branch FROM CustomerMaster WHERE Number = 'SMI001'"_s), u"7"_s);
    EXPECT_EQ(value(u"SELECT BillingInterval FROM CustomerMaster WHERE Number = 'SMI001'"_s), u"25"_s);
    // The entry has no email address, so the user who saved it is recorded. After the second save,
    // which gives an address, this column is 0.
    EXPECT_EQ(value(u"SELECT EmailCaptureUserID FROM CustomerMaster WHERE Number = 'SMI001'"_s), QString::number(userId));
    EXPECT_EQ(value(u"SELECT UpdatePastel FROM CustomerMaster WHERE Number = 'SMI001'"_s), u"True"_s);
    // Site and person rows share one id form, customer code, slash and a three-digit number. The
    // first of each is SMI001/001, and the site takes the first delivery line as its name.
    EXPECT_EQ(value(u"SELECT Site FROM CustDeliveryAddresses WHERE ID = 'SMI001/001'"_s), u"2 Side Street"_s);
    // The entry gives no position, so the site gets this placeholder text.
    EXPECT_EQ(value(u"SELECT GPS1 FROM CustDeliveryAddresses WHERE ID = 'SMI001/001'"_s), u"-000.000000"_s);
    EXPECT_EQ(value(u"SELECT PersonCode FROM Persons WHERE ID = 'SMI001/001'"_s), u"001"_s);
    // The photo name is built from the identity number and the file type set in SetUp.
    EXPECT_EQ(value(u"SELECT PhotoPath FROM Persons WHERE ID = 'SMI001/001'"_s), u"8001015009087.jpg"_s);
    EXPECT_EQ(value(u"SELECT AccountNumber FROM BankDetails WHERE SupplierOrCustomer = 1 AND "_s
                    u"SupplierCustomerCode = 'SMI001'"_s),
              u"123456"_s);

    // An existing customer: no second site, its Pastel flag kept, the banking details gone when untick.
    ExecuteCompanySql(u"UPDATE CustomerMaster SET ToPastel = True WHERE Number = 'SMI001'"_s);
    clsCustomer stored;
    stored.setNumber(u"SMI001"_s);
    collPersons storedPersons;
    // The stored person has to be loaded first, so that the save finds it by its identity number
    // and updates it. The count of one person below depends on this.
    storedPersons.GetPersons(u"SMI001"_s);
    entry.ElectronicPayment = false;
    entry.Email = u"ann@example.com"_s;
    SaveCustomerEntry(stored, storedPersons, entry);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CustDeliveryAddresses"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Persons"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM BankDetails"_s), 0);
    EXPECT_EQ(value(u"SELECT ToPastel FROM CustomerMaster WHERE Number = 'SMI001'"_s), u"True"_s);
    // True after the first save and False after the second, while ToPastel keeps the True set by
    // hand above.
    EXPECT_EQ(value(u"SELECT UpdatePastel FROM CustomerMaster WHERE Number = 'SMI001'"_s), u"False"_s);
    EXPECT_EQ(value(u"SELECT EmailCaptureUserID FROM CustomerMaster WHERE Number = 'SMI001'"_s), u"0"_s);
}

// A first save is all or nothing: when the customer's insert fails, no row that would belong to it
// may remain.
TEST_F(CustomerEntryTest, AFailedFirstSaveLeavesNoSiteNorPerson)
{
    // The code is taken meanwhile by another workstation: the customer's insert fails.
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('SMI001', 'Other')"_s);
    clsCustomer customer;
    collPersons persons;
    EXPECT_THROW(SaveCustomerEntry(customer, persons, completeEntry(u"SMI001"_s)), Error);
    // The object must not claim the code either, or it would look like a stored customer after the
    // failure.
    EXPECT_TRUE(customer.Number().isEmpty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CustDeliveryAddresses"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Persons"_s), 0);
    // The row that held the code first is left as it was.
    EXPECT_EQ(value(u"SELECT Description FROM CustomerMaster WHERE Number = 'SMI001'"_s), u"Other"_s);
}

// Follows the three outcomes of saving the default person: updating the same one, moving the flag
// to another, or adding a new one.
TEST_F(CustomerEntryTest, TheDefaultPersonIsAddedOrUpdatedByItsIdNumber)
{
    // Seeds C1/001 to C1/004 with numbers ID1 to ID4, the first one flagged as default.
    for (int i = 1; i <= 4; ++i)
        ExecuteCompanySql(u"INSERT INTO Persons (ID, CustCode, PersonCode, IdNumber, IsDefaultPerson) VALUES ('C1/00"_s +
                          QString::number(i) + u"', 'C1', '00"_s + QString::number(i) + u"', 'ID"_s +
                          QString::number(i) + (i == 1 ? u"', True)"_s : u"', False)"_s));
    // Loads the persons anew for each save, so each step starts from what the one before it stored
    // and not from objects still in memory.
    const auto save = [](const QString& idNumber) {
        collPersons persons;
        persons.GetPersons(u"C1"_s);
        CustomerEntry entry = completeEntry(u"C1"_s);
        entry.IdNumber = idNumber;
        SaveDefaultPerson(persons, entry);
    };
    const auto flagged = [] {
        return value(u"SELECT ID FROM Persons WHERE CustCode = 'C1' AND IsDefaultPerson = True"_s);
    };

    save(u"ID1  "_s);   // trailing blanks: still the default person
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Persons"_s), 4);
    // The seeded rows had no last name, so "Smith" shows that C1/001 itself was updated.
    EXPECT_EQ(value(u"SELECT LastName FROM Persons WHERE ID = 'C1/001'"_s), u"Smith"_s);

    save(u"ID3"_s);     // another person's number: that person becomes the default
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Persons"_s), 4);
    EXPECT_EQ(flagged(), u"C1/003"_s);

    save(u"NEW9"_s);    // a number nobody has: the next code, the former default unflagged
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Persons"_s), 5);
    // The highest code was 004, so the new person becomes 005 and takes the flag over from C1/003.
    EXPECT_EQ(flagged(), u"C1/005"_s);
    EXPECT_EQ(value(u"SELECT IdNumber FROM Persons WHERE ID = 'C1/005'"_s), u"NEW9"_s);

    save(QString());    // no number: nothing written
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Persons"_s), 5);
    // "0" is the answer for a customer without persons, so there is text to count on from.
    EXPECT_EQ(LastPersonCode(u"nobody"_s), u"0"_s);
}

// The identity number is typed by the user and becomes part of a path, so anything that could name
// another folder gives no file name at all.
TEST_F(CustomerEntryTest, ThePhotoNameTakesOnlyOneSafeFileNameComponent)
{
    // Surrounding blanks are dropped before the extension is added.
    EXPECT_EQ(PhotoFileName(u" 8001015009087 "_s, u"jpg"_s), std::optional<QString>(u"8001015009087.jpg"_s));
    // A dot inside the number is allowed; only a name of nothing but dots is refused below.
    EXPECT_EQ(PhotoFileName(u"A-12.3"_s, u"bmp"_s), std::optional<QString>(u"A-12.3.bmp"_s));
    // Covers empty and blank text, the two directory names, both slashes, a drive colon, a
    // wildcard and a control character.
    for (const QString& bad : {u""_s, u"  "_s, u"."_s, u".."_s, u"../x"_s, u"a/b"_s, u"a\\b"_s, u"c:x"_s, u"a*"_s,
                               u"a\tb"_s})
        EXPECT_FALSE(PhotoFileName(bad, u"jpg"_s).has_value()) << bad.toStdString();
}

// The last digit is a Luhn check digit. For 800101500908 the digits in odd places sum to 13 and
// the doubled others to 20, together 33, so 7 completes it to 40 and 8 fails.
TEST_F(CustomerEntryTest, IdentityNumbersNeedTheirCheckDigitAndARealBirthDate)
{
    // 8013015009082 has a correct check digit and fails on month 13 alone. 0002290000005 passes
    // because 00 can mean 2000, a leap year, while 0102290000003 names a 29 February that 2001 did
    // not have.
    const struct {
        const char* number;
        bool valid;
    } cases[] = {
        {"8001015009087", true},  {"8001015009088", false}, {"800101500908", false}, {"80010150090A7", false},
        {"8013015009082", false}, {"0002290000005", true},  {"0102290000003", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidIdNumber(QString::fromLatin1(c.number)), c.valid) << c.number;
}

// The two functions undo each other for the four list positions.
TEST_F(CustomerEntryTest, BillingIntervalsMapToTheirListPositions)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(BillingIntervalIndex(static_cast<std::int16_t>(BillingIntervalOfIndex(i).toInt())), i);
    // An interval that is not in the list gives -1, and position -1, nothing selected, gives an
    // empty text.
    EXPECT_EQ(BillingIntervalIndex(15), -1);
    EXPECT_TRUE(BillingIntervalOfIndex(-1).isEmpty());
}

} // namespace
} // namespace qb
