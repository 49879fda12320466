/*
 * Drives the customer record against a real company database file: rows are planted with SQL, the
 * object loads, changes or saves them, and the checks read either its accessors or the stored
 * rows. setNumber and LoadFromId fill the record from a row, while Save writes that row together
 * with companion rows in CustomerTaxRef, CustomerMonthlyBillingDetails and CustomerDetails. All of
 * it goes through the one global connection, so the fixture opens that before any SQL runs.
 * Expected dates come from the pinned clock, not from the day of the run.
 */
#include "customers/clsCustomer.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CustomerRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh file per test replaces the global connection, which the DELETE below already
        // uses. Only CustomerMaster is emptied here, so tests that count whole companion tables
        // rely on the fresh file holding no rows in them.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
    }

    static QString one(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // eof is asked first because an empty set has no row to read a field from. The two markers
        // keep a missing row, a Null and an empty text apart in a failure message.
        const QString v = rs->eof() ? u"<none>"_s : rs->field(0).value().isNull() ? u"<null>"_s : rs->field(0).value().toString();
        rs->close();
        return v;
    }
    // The argument is all that follows FROM, so a caller may pass a bare table name or add a WHERE
    // clause.
    static int count(const QString& sql) { return one(u"SELECT COUNT(*) FROM "_s + sql).toInt(); }
    static void addCodes(const QStringList& codes)
    {
        for (const QString& c : codes)
            ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number) VALUES (?)"_s, {Variant(c)});
    }
};

// The state of a record with no stored row behind it. Both the unknown code and the empty number
// must end here. The three dates are the pinned day at midnight, whereas ChangeTimeStamp keeps the
// time of day.
void expectNew(const clsCustomer& c)
{
    const DateTime today = DateTime::fromDate(test::pinnedNow().date());
    EXPECT_TRUE(c.Number().isEmpty());
    EXPECT_TRUE(c.Description().isEmpty());
    EXPECT_TRUE(c.UpdatePastel());
    EXPECT_TRUE(c.DepositRequired());
    EXPECT_FALSE(c.ToPastel());
    EXPECT_FALSE(c.UseMonthlyBilling());
    EXPECT_EQ(c.BillingInterval(), -1);
    EXPECT_EQ(c.CreditLimit(), 0);
    EXPECT_EQ(c.BlockedDate(), today);
    EXPECT_EQ(c.CreationDate(), today);
    EXPECT_EQ(c.EmailCaptureDate(), today);
    EXPECT_EQ(c.ChangeTimeStamp(), test::pinnedNow());
    EXPECT_TRUE(c.Address(4).isEmpty());
    EXPECT_FALSE(c.AccessSuspended());
    EXPECT_TRUE(c.PaymentReferenceNumber().isEmpty());
}

TEST_F(CustomerRecordTest, AnUnknownCodeGivesANewCustomerAndAKnownOneLoadsWhateverItsCase)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Address1, DAddress5, UserDefined3, "
                      u"BillingInterval, CreditLimit, Branch, BlockedPastel, IsInactive) "
                      u"VALUES ('ABC001', '  Acme Hire ', 'Line 1', 'Yard 5', 'U3', 25, 5000, 7, True, True)"_s);
    clsCustomer c;
    // Set beforehand so that expectNew also proves that an unknown code clears what the record
    // held; the code itself is not kept either.
    c.setDescription(u"left over"_s);
    c.setNumber(u"NOPE"_s);
    expectNew(c);

    // The lookup ignores case, and the record then takes the stored spelling, not the one passed
    // in.
    c.setNumber(u"abc001"_s);
    EXPECT_EQ(c.Number(), u"ABC001"_s);
    EXPECT_EQ(c.Description(), u"Acme Hire"_s);
    // The accessors count from 0 and the columns from 1: Address(0) is Address1, DelivAddress(4)
    // is DAddress5, UserDefined(2) is UserDefined3.
    EXPECT_EQ(c.Address(0), u"Line 1"_s);
    EXPECT_EQ(c.DelivAddress(4), u"Yard 5"_s);
    EXPECT_EQ(c.UserDefined(2), u"U3"_s);
    EXPECT_EQ(c.BillingInterval(), 25);
    EXPECT_EQ(c.CreditLimit(), 5000);
    EXPECT_EQ(c.Branch(), 7);
    EXPECT_TRUE(c.IsInactive());
    EXPECT_FALSE(c.BlockedPastel());
    // Null columns read as the empty values, a null date as today.
    EXPECT_TRUE(c.Fax().isEmpty());
    // The INSERT gave no value for this column, and the loaded record reads false, although a new
    // record starts with true.
    EXPECT_FALSE(c.DepositRequired());
    EXPECT_EQ(c.CreationDate(), DateTime::fromDate(test::pinnedNow().date()));

    // Setting the number the record already has reads the row again, so the unsaved description is
    // lost.
    c.setDescription(u"unsaved"_s);
    c.setNumber(u"ABC001"_s);
    EXPECT_EQ(c.Description(), u"Acme Hire"_s);
    c.setNumber(QString());
    expectNew(c);

    // The valid indexes are 0 to 4, and these are the nearest values outside them on either side.
    for (std::int16_t bad : {std::int16_t(-1), std::int16_t(5)}) {
        try {
            c.setAddress(bad, u"x"_s);
            ADD_FAILURE() << bad;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), err::SubscriptOutOfRange);
        }
        EXPECT_THROW(c.UserDefined(bad), Error);
        EXPECT_THROW(c.DelivAddress(bad), Error);
    }
}

TEST_F(CustomerRecordTest, SaveRoundTripsTheCustomerWithItsCompanionRows)
{
    clsCustomer c;
    c.NewCustomer();
    c.setDescription(u"O'Brien Tools"_s);
    c.setAddress(0, u"1 Main Road"_s);
    c.setDelivAddress(4, u"Gate 5"_s);
    c.setUserDefined(1, u"second"_s);
    c.setTaxRefNum(u"VAT123"_s);
    c.setUseMonthlyBilling(true);
    // This amount and the user ID 70000 exceed the 16-bit maximum of 32767, so a narrower step on
    // the way to the table and back would change them.
    c.setCreditLimit(2000000000);
    c.setEmailCaptureUserID(70000);
    c.setBillingInterval(28);
    // Given with a time on purpose: BlockedDate comes back as the date alone, while
    // ChangeTimeStamp returns with its 9:15:30 intact.
    c.setBlockedDate(DateTime::fromDate(QDate(2024, 2, 1), QTime(15, 45)));
    c.setChangeTimeStamp(DateTime::fromDate(QDate(2024, 3, 1), QTime(9, 15, 30)));
    c.setAccessSuspended(true);
    c.setPaymentReferenceNumber(u"PAY-1"_s);
    // A new record takes its number from this argument. Once it has one, later saves keep it, as
    // the calls with IGNORED and with an empty text show.
    c.Save(u"C00042"_s);
    EXPECT_EQ(c.Number(), u"C00042"_s);
    EXPECT_EQ(count(u"CustomerTaxRef WHERE Number = 'C00042'"_s), 1);
    EXPECT_EQ(count(u"CustomerMonthlyBillingDetails WHERE Number = 'C00042'"_s), 1);

    clsCustomer back;
    back.LoadFromId(u"C00042"_s);
    EXPECT_EQ(back.Description(), u"O'Brien Tools"_s);
    // Only setTaxRefNum was called, yet after a load both accessors give the reference.
    EXPECT_EQ(back.TaxExempt(), u"VAT123"_s);
    EXPECT_EQ(back.TaxRefNum(), u"VAT123"_s);
    EXPECT_EQ(back.Address(0), u"1 Main Road"_s);
    EXPECT_EQ(back.DelivAddress(4), u"Gate 5"_s);
    EXPECT_EQ(back.UserDefined(1), u"second"_s);
    EXPECT_TRUE(back.UseMonthlyBilling());
    EXPECT_EQ(back.CreditLimit(), 2000000000);
    EXPECT_EQ(back.EmailCaptureUserID(), 70000);
    EXPECT_EQ(back.BillingInterval(), 28);
    EXPECT_EQ(back.BlockedDate(), DateTime::fromDate(QDate(2024, 2, 1)));
    EXPECT_EQ(back.ChangeTimeStamp(), DateTime::fromDate(QDate(2024, 3, 1), QTime(9, 15, 30)));
    EXPECT_TRUE(back.AccessSuspended());
    EXPECT_EQ(back.PaymentReferenceNumber(), u"PAY-1"_s);

    // The marker row is all that marks monthly billing; a second save with it kept adds none.
    back.Save(u"IGNORED"_s);
    EXPECT_EQ(count(u"CustomerMonthlyBillingDetails"_s), 1);
    EXPECT_EQ(count(u"CustomerDetails"_s), 1);
    // Clearing the flag makes the save delete the marker row. CustomerMaster still holds one row
    // afterwards, so the repeated saves updated it instead of inserting another.
    back.setUseMonthlyBilling(false);
    back.Save(QString());
    EXPECT_EQ(back.Number(), u"C00042"_s);
    EXPECT_EQ(count(u"CustomerMonthlyBillingDetails"_s), 0);
    EXPECT_EQ(count(u"CustomerMaster"_s), 1);
}

TEST_F(CustomerRecordTest, TheStoredTaxReferenceAndBlockedPastelColumnSurviveASave)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, BlockedPastel) VALUES ('T1', True)"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerTaxRef (Number, RefNum) VALUES ('T1', 'REF-9')"_s);
    clsCustomerKestra k;
    k.LoadFromId(u"T1"_s);
    EXPECT_EQ(k.TaxRefNum(), u"REF-9"_s);
    // The column and the property have opposite senses here: the stored True reads as false, a
    // save without a change leaves True in place, and setting the property to true stores False.
    EXPECT_FALSE(k.BlockedPastel());
    k.Save(QString());
    EXPECT_EQ(one(u"SELECT RefNum FROM CustomerTaxRef WHERE Number = 'T1'"_s), u"REF-9"_s);
    EXPECT_EQ(one(u"SELECT BlockedPastel FROM CustomerMaster WHERE Number = 'T1'"_s), u"True"_s);
    k.setBlockedPastel(true);
    k.Save(QString());
    EXPECT_EQ(one(u"SELECT BlockedPastel FROM CustomerMaster WHERE Number = 'T1'"_s), u"False"_s);
}

TEST_F(CustomerRecordTest, AFailedInsertWritesNothingAndLeavesTheRecordNew)
{
    addCodes({u"DUP1"_s});
    clsCustomer c;
    c.NewCustomer();
    c.setTaxRefNum(u"X"_s);
    // DUP1 is taken even when written in another case. The number stays empty after the failure,
    // so the next Save still treats the record as new and inserts it under NEW1.
    EXPECT_THROW(c.Save(u"dup1"_s), Error);
    EXPECT_TRUE(c.Number().isEmpty());
    EXPECT_EQ(count(u"CustomerTaxRef"_s), 0);
    EXPECT_EQ(count(u"CustomerDetails"_s), 0);
    c.Save(u"NEW1"_s);
    EXPECT_EQ(count(u"CustomerMaster WHERE Number = 'NEW1'"_s), 1);
}

TEST_F(CustomerRecordTest, PaymentReferenceIsUniqueWhenNoOtherCustomerHasIt)
{
    // The doubled apostrophe is SQL quoting, so the stored reference is R'1.
    ExecuteCompanySql(u"INSERT INTO CustomerDetails (CustCode, PaymentReferenceNumber) VALUES ('A1', 'R''1')"_s);
    clsCustomer c;
    c.NewCustomer();
    EXPECT_FALSE(c.IsPaymentRefNoUnique(u"R'1"_s));
    EXPECT_TRUE(c.IsPaymentRefNoUnique(u"R2"_s));
    // The master row is added only now because setNumber needs it to load A1. From then on the
    // reference belongs to the record itself and no longer counts as taken.
    addCodes({u"A1"_s});
    c.setNumber(u"A1"_s);
    EXPECT_TRUE(c.IsPaymentRefNoUnique(u"R'1"_s));
    EXPECT_EQ(c.PaymentReferenceNumber(), u"R'1"_s);
}

TEST_F(CustomerRecordTest, AutoCustomerNumberOffersTheNextFreeCode)
{
    addCodes({u"AB0001"_s, u"ab0002"_s, u"XY0001"_s});
    clsCustomer c;
    // AB0001 and ab0002 are both in use, the second despite its case, so the first free code is
    // AB0003.
    EXPECT_EQ(c.AutoCustomerNumber(u"AB"_s), u"AB0003"_s);
    EXPECT_EQ(c.AutoCustomerNumber(u"cd"_s), u"CD0001"_s);
    // Six letters leave no room for digits, so the last letter moves on from F to G. A full code
    // such as AB0001 is counted on from its number instead.
    EXPECT_EQ(c.AutoCustomerNumber(u"ABCDEF"_s), u"ABCDEG"_s);
    EXPECT_EQ(c.AutoCustomerNumber(u"AB0001"_s), u"AB0003"_s);
    try {
        c.AutoCustomerNumber(u"ABCDEFG"_s);
        ADD_FAILURE() << "a seven-character code was taken";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::InvalidProcedureCall);
    }
    EXPECT_FALSE(c.CustomerExist(u"AB0003"_s));
    EXPECT_TRUE(c.CustomerExist(u"xy0001"_s));
    // The percent sign must be compared literally; as a wildcard it would match XY0001.
    EXPECT_FALSE(c.CustomerExist(u"XY%"_s));
}

TEST_F(CustomerRecordTest, AutoCustomerNumberGivesUpAfterAHundredTakenCodes)
{
    QStringList codes;
    // Padding to three digits gives ABC001 to ABC100, the hundred codes tried before the search
    // stops.
    for (int i = 1; i <= 100; ++i)
        codes << u"ABC%1"_s.arg(i, 3, 10, QLatin1Char('0'));
    addCodes(codes);
    // The message is announced before the call that shows it.
    test::prompts().expectMsgBox(u"An unique code could not be created."_s).withTitle(u"Quellbay"_s);
    clsCustomer c;
    // On giving up, the text comes back exactly as passed, in lower case, unlike the successful
    // cd, which became CD0001.
    EXPECT_EQ(c.AutoCustomerNumber(u"abc"_s), u"abc"_s);
    EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Critical);
}

} // namespace
} // namespace qb
