/*
 * Checks loading and saving of a supplier record and of the details record that goes with it. Most
 * tests write rows through SQL, load them by code and compare the fields, or save an object and
 * read the tables back. What a save does depends on the lookup before it: a lookup that found
 * nothing makes the next save an insert, otherwise it is an update. The remaining tests cover odd
 * codes, wrong line numbers and an insert that fails.
 */
#include "accounting/clsSupplierDetails.h"
#include "statements/clsSupplierKestra.h"

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SupplierRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM SupplierMaster"_s);
        ExecuteCompanySql(u"DELETE FROM SupplierDetails"_s);
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
    }

    // No row and a null value give different marks, so a failed comparison tells which of the two
    // was found.
    static QString one(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString v = rs->eof() ? u"<none>"_s : rs->field(0).value().isNull() ? u"<null>"_s : rs->field(0).value().toString();
        rs->close();
        return v;
    }
    static int count(const QString& table) { return one(u"SELECT COUNT(*) FROM "_s + table).toInt(); }
};

TEST_F(SupplierRecordTest, LoadsAStoredSupplierByItsCodeInAnyCase)
{
    // Columns count from 1 and the accessors from 0: Address1 is Address(0), DeliveryAddress5 is
    // DeliveryAddress(4) and UserDefined3 is UserDefined(2). The blanks around the description are
    // dropped on loading.
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description, Address1, DeliveryAddress5, UserDefined3, "
                      u"Cellphone, Email, Fax, Telephone, ToPastel, UpdatePastel, ChangeTimeStamp) "
                      u"VALUES ('ABC001', ' Acme Hire  ', 'Line 1', 'Yard 5', 'U3', '082', 'a@b.c', '021 2', '021 1', "
                      u"True, True, ?)"_s,
                      QList<Variant>{Variant(DateTime::fromDate(QDate(2025, 3, 4), QTime(10, 30)))});
    ExecuteCompanySql(u"INSERT INTO SupplierDetails (Code, LinkedCust, LinkedSupp, Type) VALUES ('ABC001', 'C1', 'S1', 2)"_s);
    clsSupplierKestra s;
    s.LoadFromId(u"abc001"_s);
    EXPECT_FALSE(s.IsNew());
    EXPECT_EQ(s.Number(), u"ABC001"_s);
    EXPECT_EQ(s.Description(), u"Acme Hire"_s);
    EXPECT_EQ(s.Address(0), u"Line 1"_s);
    EXPECT_EQ(s.DeliveryAddress(4), u"Yard 5"_s);
    EXPECT_EQ(s.UserDefined(2), u"U3"_s);
    EXPECT_EQ(s.CellPhone(), u"082"_s);
    EXPECT_EQ(s.email(), u"a@b.c"_s);
    EXPECT_EQ(s.Fax(), u"021 2"_s);
    EXPECT_EQ(s.Telephone(), u"021 1"_s);
    EXPECT_TRUE(s.ToPastel());
    EXPECT_TRUE(s.UpdatePastel());
    EXPECT_EQ(s.ChangeTimeStamp(), DateTime::fromDate(QDate(2025, 3, 4), QTime(10, 30)));
    EXPECT_EQ(s.Details().LinkedCust(), u"C1"_s);
    EXPECT_EQ(s.Details().TypeOfSupplier(), 2);

    // The existence test looks without touching the object.
    EXPECT_TRUE(clsSupplierKestra::SupplierExist(u"Abc001"_s));
    EXPECT_FALSE(clsSupplierKestra::SupplierExist(u"ABC00"_s));
    EXPECT_EQ(s.Description(), u"Acme Hire"_s);
    EXPECT_FALSE(s.IsNew());

    // Nulls: empty texts, False flags, today's date.
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number) VALUES ('N1')"_s);
    // Setting the number looks the supplier up and refills the whole object, so nothing of ABC001
    // may remain.
    s.setNumber(u"N1"_s);
    EXPECT_TRUE(s.Description().isEmpty());
    EXPECT_TRUE(s.Address(4).isEmpty());
    EXPECT_FALSE(s.ToPastel());
    EXPECT_FALSE(s.UpdatePastel());
    // A stored supplier with a null stamp gets today's date at midnight. A code that is not found
    // gives the current time as well, as the next test shows.
    EXPECT_EQ(s.ChangeTimeStamp(), DateTime::fromDate(test::pinnedNow().date()));
    EXPECT_TRUE(s.Details().IsNew());
}

TEST_F(SupplierRecordTest, AnEmptyOrUnknownCodeEmptiesTheRecordAndTheNextSaveInsertsIt)
{
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('OLD', 'Old')"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierDetails (Code, LinkedCust) VALUES ('OLD', 'C9')"_s);
    for (const QString& code : {QString(), u"NEW1"_s}) {
        SCOPED_TRACE(code.toStdString());
        clsSupplierKestra s;
        s.LoadFromId(u"OLD"_s);
        // The record of OLD is loaded first, so that values left over from it would be noticed.
        // The number stays empty even for NEW1: the code looked for is not kept, and the save has
        // to be given it.
        s.setNumber(code);
        EXPECT_TRUE(s.IsNew());
        EXPECT_TRUE(s.Number().isEmpty());
        EXPECT_TRUE(s.Description().isEmpty());
        EXPECT_TRUE(s.Details().LinkedCust().isEmpty());
        EXPECT_TRUE(s.Details().IsNew());
        EXPECT_EQ(s.ChangeTimeStamp(), test::pinnedNow());
    }

    clsSupplierKestra s;
    s.LoadFromId(u"NEW1"_s);
    s.setDescription(u"New One"_s);
    s.setAddress(4, u"Postal 5"_s);
    s.setDeliveryAddress(0, u"Yard 1"_s);
    s.setUserDefined(4, u"U5"_s);
    s.setUpdatePastel(true);
    s.setChangeTimeStamp(DateTime::fromDate(QDate(2026, 1, 2), QTime(8, 15, 30)));
    // The apostrophe would end a quoted SQL text early if the value were pasted into the
    // statement.
    s.Details().setLinkedSupp(u"P'1"_s);
    // Saves the details along with the supplier, and afterwards the object no longer counts as
    // new.
    s.Save(u"NEW1"_s);
    EXPECT_FALSE(s.IsNew());

    clsSupplierKestra back;
    back.LoadFromId(u"new1"_s);
    EXPECT_EQ(back.Number(), u"NEW1"_s);
    EXPECT_EQ(back.Description(), u"New One"_s);
    EXPECT_EQ(back.Address(4), u"Postal 5"_s);
    EXPECT_EQ(back.DeliveryAddress(0), u"Yard 1"_s);
    EXPECT_EQ(back.UserDefined(4), u"U5"_s);
    EXPECT_FALSE(back.ToPastel());
    EXPECT_TRUE(back.UpdatePastel());
    EXPECT_EQ(back.ChangeTimeStamp(), DateTime::fromDate(QDate(2026, 1, 2), QTime(8, 15, 30)));
    EXPECT_EQ(back.Details().LinkedSupp(), u"P'1"_s);
    EXPECT_EQ(count(u"SupplierMaster"_s), 2);
}

TEST_F(SupplierRecordTest, AnUpdateChangesOnlyThatSupplierAndNeverItsCode)
{
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('ABC', 'First')"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('ABD', 'Second')"_s);
    clsSupplierKestra s;
    s.LoadFromId(u"ABC"_s);
    s.setDescription(u"Changed"_s);
    // The row is found without regard to case, and its code stays ABC instead of becoming abc.
    s.Save(u"abc"_s);
    EXPECT_EQ(one(u"SELECT Number FROM SupplierMaster WHERE Description = 'Changed'"_s), u"ABC"_s);
    EXPECT_EQ(one(u"SELECT Description FROM SupplierMaster WHERE Number = 'ABD'"_s), u"Second"_s);

    // Never looked up: an update of the code given, or of its own code when none is given.
    clsSupplierKestra fresh;
    fresh.setDescription(u"Blind"_s);
    fresh.Save(u"ABD"_s);
    EXPECT_EQ(one(u"SELECT Description FROM SupplierMaster WHERE Number = 'ABD'"_s), u"Blind"_s);
    fresh.setDescription(u"Again"_s);
    // No code is given, so the one from the save before, ABD, is used.
    fresh.Save(QString());
    EXPECT_EQ(one(u"SELECT Description FROM SupplierMaster WHERE Number = 'ABD'"_s), u"Again"_s);
    clsSupplierKestra nowhere;
    // An object that was never looked up does not count as new. Its save is an update that matches
    // no row, so the table still holds two suppliers and no error is raised.
    nowhere.Save(u"ZZZ"_s);
    EXPECT_EQ(count(u"SupplierMaster"_s), 2);
}

TEST_F(SupplierRecordTest, CodesAreValuesAndNeverPatterns)
{
    clsSupplierKestra s;
    s.LoadFromId(u"O'B%"_s);
    s.setDescription(u"O'Brien & Sons"_s);
    s.Save(u"O'B%"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('OXBY', 'Other')"_s);
    EXPECT_TRUE(clsSupplierKestra::SupplierExist(u"o'b%"_s));
    // Read as a LIKE pattern, O_B% would fit both O'B% and OXBY, and % would fit every code.
    // Compared as plain values, neither exists.
    EXPECT_FALSE(clsSupplierKestra::SupplierExist(u"O_B%"_s));
    EXPECT_FALSE(clsSupplierKestra::SupplierExist(u"%"_s));
    s.LoadFromId(u"O'B%"_s);
    EXPECT_EQ(s.Description(), u"O'Brien & Sons"_s);
    s.setDescription(u"Renamed"_s);
    s.Save(u"O'B%"_s);
    EXPECT_EQ(one(u"SELECT Description FROM SupplierMaster WHERE Number = 'OXBY'"_s), u"Other"_s);
}

TEST_F(SupplierRecordTest, AnIndexOutsideTheFiveLinesIsTheSubscriptError)
{
    clsSupplierKestra s;
    // The five lines have the indexes 0 to 4. Both sides are tried, -1 and 5, through getters as
    // well as setters.
    const std::function<void()> reads[] = {
        [&s] { (void)s.Address(5); },          [&s] { (void)s.DeliveryAddress(-1); },
        [&s] { s.setUserDefined(5, u"x"_s); }, [&s] { s.setAddress(-1, u"x"_s); },
    };
    for (const auto& read : reads) {
        try {
            read();
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), err::SubscriptOutOfRange);
        }
    }
}

TEST_F(SupplierRecordTest, AFailedDetailsInsertWarnsOnceAndTheNextSaveUpdates)
{
    clsSupplierDetails d;
    d.setCode(u"DUP"_s);
    ASSERT_TRUE(d.IsNew());
    // Written after the lookup found nothing, so the object still believes it is new and its
    // insert meets an existing code.
    ExecuteCompanySql(u"INSERT INTO SupplierDetails (Code, LinkedCust) VALUES ('DUP', 'before')"_s);
    d.setLinkedCust(u"after"_s);
    // The message has to be announced before the save that shows it.
    test::prompts().expectMsgBox(ui::TextMatch::contains(
        u"An error occurred while attempting to save the supplier's details.\r\n\r\nThis is most likely caused"_s));
    d.Save(u"DUP"_s);
    // The failed insert clears the new state, so the second save is an update and brings "after"
    // into the row.
    EXPECT_FALSE(d.IsNew());
    d.Save(u"DUP"_s);
    EXPECT_EQ(one(u"SELECT LinkedCust FROM SupplierDetails WHERE Code = 'DUP'"_s), u"after"_s);
    ExecuteCompanySql(u"UPDATE SupplierDetails SET Type = NULL"_s);
    // Setting the code again reads the row afresh, and the null type comes back as 0.
    d.setCode(u"dup"_s);
    EXPECT_EQ(d.TypeOfSupplier(), 0);
}

} // namespace
} // namespace qb
