/*
 * Exercises customer notes through collCustomerNote and checks the outcome against the
 * CustomerNotes table with separate SQL. The fixture puts a new database behind the shared
 * CompanyConnection() and empties the table, so no test depends on rows left by another. One test
 * follows a single note through add, edit, lookup and removal; the other covers list order,
 * repeated loading and the cases in which nothing may be written.
 */
#include "customers/clsCustomerNote.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CustomerNotesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM CustomerNotes"_s);
    }

    // Gives one "ClientCode|UserID|CustomerNote" string per row in ID order, read from the table
    // and not from the objects under test.
    static QStringList stored()
    {
        QStringList out;
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ClientCode, UserID, CustomerNote FROM CustomerNotes ORDER BY ID"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            out << rs->value(u"ClientCode"_s).toString() + u'|' + rs->value(u"UserID"_s).toString() + u'|' +
                       rs->value(u"CustomerNote"_s).toString();
        return out;
    }

    static std::shared_ptr<clsCustomerNote> add(collCustomerNote& notes, const QString& code, const QString& text,
                                                const QDate& day, std::int32_t user = 5)
    {
        const auto note = notes.AddNew();
        note->setClientCode(code);
        note->setCustomerNote(text);
        // The time of 16:20 gives the date-only check something to lose; with midnight it would
        // prove nothing.
        note->setNoteDate(DateTime::fromDate(day, QTime(16, 20)));
        note->setUserId(user);
        notes.Save(*note);
        return note;
    }
};

TEST_F(CustomerNotesTest, ANoteEditedAfterItWasAddedIsSaved)
{
    collCustomerNote notes;
    // The apostrophe would end an SQL literal early if it were pasted in raw, and 70000 does not
    // fit in 16 bits.
    const auto note = add(notes, u"O'K"_s, u"First"_s, QDate(2024, 3, 1), 70000);
    EXPECT_FALSE(note->IsNew());
    EXPECT_NE(note->Id(), 0);
    note->BeginEdit();
    note->setCustomerNote(u"First, corrected"_s);
    note->setUserId(9);   // a saved note keeps the user who wrote it
    notes.Save(*note);
    EXPECT_EQ(stored(), QStringList{u"O'K|70000|First, corrected"_s});
    EXPECT_EQ(clsCustomerNote::GetSpecificCustomerNote(u"O'K"_s, note->Id()), u"First, corrected"_s);
    // In a LIKE pattern the underscore matches any one character, so O_K would find O'K; the empty
    // result shows an exact comparison.
    EXPECT_EQ(clsCustomerNote::GetSpecificCustomerNote(u"O_K"_s, note->Id()), QString());

    notes.Remove(1);
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(notes.Count(), 0);
}

TEST_F(CustomerNotesTest, NotesComeNewestFirstWithTheirDateOnly)
{
    collCustomerNote writer;
    add(writer, u"A_1"_s, u"old"_s, QDate(2024, 1, 5));
    add(writer, u"A_1"_s, u"new"_s, QDate(2024, 3, 9));
    // As a pattern A_1 also matches AB1, which would make the count below 3 instead of 2.
    add(writer, u"AB1"_s, u"other customer"_s, QDate(2024, 2, 1));

    collCustomerNote notes;
    notes.GetCustomerNote(u"A_1"_s);
    ASSERT_EQ(notes.Count(), 2);
    EXPECT_EQ(notes.Item(1)->CustomerNote(), u"new"_s);
    EXPECT_EQ(notes.Item(1)->NoteDate(), DateTime::fromDate(QDate(2024, 3, 9)));
    EXPECT_EQ(notes.Item(2)->CustomerNote(), u"old"_s);
    EXPECT_FALSE(notes.Item(1)->IsDirty());
    // Loading appends to the collection without clearing it: 2 notes plus the same 2 again make 4.
    notes.GetCustomerNote(u"A_1"_s);
    EXPECT_EQ(notes.Count(), 4);

    // A let of the value held, or a clean note, writes nothing; an edit cancelled restores the
    // values and the flag.
    ExecuteCompanySql(u"UPDATE CustomerNotes SET CustomerNote = 'behind' WHERE CustomerNote = 'new'"_s);
    // The row now says "behind" while this object still holds "new", so any write by Save would
    // replace "behind" and fail the last check.
    const auto first = notes.Item(1);
    first->setCustomerNote(u"new"_s);
    first->Save();
    first->BeginEdit();
    first->setCustomerNote(u"changed"_s);
    first->CancelEdit();
    EXPECT_EQ(first->CustomerNote(), u"new"_s);
    EXPECT_FALSE(first->IsDirty());
    first->Save();
    EXPECT_TRUE(stored().contains(u"A_1|5|behind"_s));

    // Removing a note never saved deletes nothing.
    notes.AddNew();
    notes.Remove(notes.Count());
    EXPECT_EQ(stored().size(), 3);
}

} // namespace
} // namespace qb
