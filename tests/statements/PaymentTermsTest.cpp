/*
 * Runs the payment terms list and its entries against a real company database and checks both the
 * objects' state and the rows they leave behind. SetUp opens the shared company connection and
 * empties the table, which must come before a test touches a list or a helper. The tests put rows
 * in through the objects or by plain SQL, then read the table back by SQL, so a wrong flag cannot
 * hide a wrong write.
 */
#include "statements/clsPaymentTerms.h"
#include "statements/collPaymentTerms.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class PaymentTermsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM PaymentTerms"_s);
    }
    static void terms(const QString& code, const QString& description)
    {
        ExecuteCompanySql(u"INSERT INTO PaymentTerms (PTCode, Description) VALUES (?, ?)"_s,
                          {Variant(code), Variant(description)});
    }
    static QStringList stored()
    {
        // Sorting by code makes the expected lists independent of the order of insertion.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM PaymentTerms ORDER BY PTCode"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList out;
        for (; !rs->eof(); rs->moveNext())
            out << rs->value(u"PTCode"_s).toString() + u'|' + rs->value(u"Description"_s).toString();
        rs->close();
        return out;
    }
};

TEST_F(PaymentTermsTest, ANewTermIsInsertedAStoredOneUpdatesItsDescriptionAndAnUnchangedOneWritesNothing)
{
    collPaymentTerms list;
    const auto added = list.AddNew();
    EXPECT_TRUE(added->IsNew());
    EXPECT_TRUE(added->IsDirty());
    added->setPTCode(u"C3"_s);
    added->setDescription(u"Cash in 30 days"_s);
    collPaymentTerms::Save(*added);
    EXPECT_FALSE(added->IsNew());
    EXPECT_FALSE(added->IsDirty());
    EXPECT_EQ(stored(), QStringList{u"C3|Cash in 30 days"_s});

    // The trigger aborts an UPDATE of this table, so a save that gets through has sent none.
    // Inserts are not hindered.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE UPDATE ON PaymentTerms "
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    added->setDescription(u"Cash in 30 days"_s);
    EXPECT_NO_THROW(added->Save()) << "the same text is no change, so nothing is written";
    added->setDescription(u"Thirty days"_s);
    EXPECT_ANY_THROW(added->Save());
    EXPECT_TRUE(added->IsDirty()) << "a failed save keeps the record dirty";
}

TEST_F(PaymentTermsTest, CodesAreFoundInAnyLetterCaseAndLoadedInCodeOrder)
{
    terms(u"Z1"_s, u"Last"_s);
    terms(u"A1"_s, QString());
    // This row leaves Description out; its code falls between A1 and Z1, which makes it item 2
    // below.
    ExecuteCompanySql(u"INSERT INTO PaymentTerms (PTCode) VALUES ('M1')"_s);
    EXPECT_TRUE(clsPaymentTerms::PaymentTermsCodeExists(u"z1"_s));
    // Taken as a LIKE pattern, Z% would match the stored Z1; the code has to be compared as plain
    // text.
    EXPECT_FALSE(clsPaymentTerms::PaymentTermsCodeExists(u"Z%"_s));
    collPaymentTerms list;
    list.GetPaymentTerms();
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Item(1)->PTCode(), u"A1"_s);
    EXPECT_EQ(list.Item(2)->Description(), QString()) << "a null description reads as empty text";
    EXPECT_FALSE(list.Item(3)->IsNew());
    EXPECT_FALSE(list.Item(3)->IsDirty());
}

TEST_F(PaymentTermsTest, CancelEditPutsBackWhatBeginEditKept)
{
    terms(u"C1"_s, u"Old"_s);
    collPaymentTerms list;
    list.GetPaymentTerms();
    clsPaymentTerms& t = *list.Item(1);
    t.BeginEdit();
    t.setDescription(u"New"_s);
    EXPECT_TRUE(t.IsDirty());
    t.CancelEdit();
    EXPECT_EQ(t.Description(), u"Old"_s);
    EXPECT_FALSE(t.IsDirty());
}

TEST_F(PaymentTermsTest, RemovingAnUnsavedEntryOnlyDropsItAndASavedOneDeletesItsRow)
{
    terms(u"C1"_s, u"Kept"_s);
    terms(u"C2"_s, u"Gone"_s);
    collPaymentTerms list;
    list.GetPaymentTerms();
    // The new entry lands at place 3, behind the two loaded rows, and carries the code of the
    // stored C1. Deleting by code without a look at IsNew would take that row away.
    list.AddNew()->setPTCode(u"C1"_s);
    list.Remove(3);
    EXPECT_EQ(stored(), (QStringList{u"C1|Kept"_s, u"C2|Gone"_s})) << "an unsaved entry named like a stored one deletes nothing";
    list.Remove(2);
    EXPECT_EQ(stored(), QStringList{u"C1|Kept"_s});
    EXPECT_EQ(list.Count(), 1);
}

} // namespace
} // namespace qb
