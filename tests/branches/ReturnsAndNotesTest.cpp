/*
 * Checks what follows once transfers exist: marking them returned, and numbering and laying out
 * their notes. Both work on lists of row IDs passed as text, and an empty list must change
 * nothing. Note numbers continue from the highest one stored in TransferHistory, so the last test
 * lets two processes number rows at the same time and looks for duplicates.
 */
#include "branches/MarkTransfersReturned.h"
#include "branches/TransferNotes.h"

#include "BranchesFixture.h"

#include <iostream>
#include <set>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ReturnsAndNotesTest : public test::BranchesDatabase {
protected:
    static void returnable(std::int32_t id)
    {
        // Completed but still in process, as a transfer awaiting its return. The stamp of 1 March
        // differs from the pinned 2 April, so a rewritten stamp can be told from an untouched one.
        transfer(id, CapeTown, Durban, u"Completed"_s, QDate(2024, 3, 1), u"InProcess, ToSyncMaster, ChangeTimeStamp"_s,
                 u"True, False, #1 March 2024#"_s);
    }
    static Variant column(std::int32_t id, const QString& name)
    {
        return stored(u"TransferHistory"_s, name, u"ID = "_s + QString::number(id));
    }
};

TEST_F(ReturnsAndNotesTest, MarkedReturnedOnlySyncTransfersOnASlaveGetTheSyncMark)
{
    struct Case {
        bool syncTransfer;
        bool syncSlave;
        bool marked;
    };
    // These are the four combinations of the two flags; the mark needs both.
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    std::int32_t id = 0;
    for (const Case& c : cases) {
        returnable(++id);
        MarkTransfersReturned({{QString::number(id), c.syncTransfer}}, c.syncSlave);
        EXPECT_FALSE(column(id, u"InProcess"_s).toBool()) << id;
        EXPECT_EQ(column(id, u"ToSyncMaster"_s).toBool(), c.marked) << id;
        // The time stamp goes with the sync mark: a row that is not marked keeps 1 March even
        // though its InProcess was cleared.
        EXPECT_EQ(column(id, u"ChangeTimeStamp"_s).toDate().date(), c.marked ? QDate(2024, 4, 2) : QDate(2024, 3, 1))
            << id;
        EXPECT_EQ(column(id, u"Status"_s).toString(), u"Completed"_s) << id;
    }
    // An empty list must not be taken as "no condition", which would end the process for this row
    // too.
    returnable(9);
    MarkTransfersReturned({}, true);
    EXPECT_TRUE(column(9, u"InProcess"_s).toBool());
}

TEST_F(ReturnsAndNotesTest, EachNoteTakesTheNextNumberForAllItsRows)
{
    for (std::int32_t id = 1; id <= 4; ++id)
        transfer(id, CapeTown, id == 3 ? Workshop : Durban, u"On Transfer"_s, QDate(2024, 3, 1));
    // Asking for the next number does not use it up, as NumberTransfers gets the same one straight
    // after.
    EXPECT_EQ(NextTransferNumber(), u"STR00001"_s);
    EXPECT_EQ(NumberTransfers({u"1"_s, u"2"_s, u"3"_s}), u"STR00001"_s);
    for (std::int32_t id = 1; id <= 3; ++id)
        EXPECT_EQ(column(id, u"DocumentNumber"_s).toString(), u"STR00001"_s) << id;
    EXPECT_TRUE(column(4, u"DocumentNumber"_s).isNull());
    // A row printed again on a new note takes the new number.
    EXPECT_EQ(NumberTransfers({u"1"_s}), u"STR00002"_s);
    EXPECT_EQ(column(1, u"DocumentNumber"_s).toString(), u"STR00002"_s);
    // With no rows there is no note and no number is spent; the next one is still 3.
    EXPECT_EQ(NumberTransfers({}), QString());
    EXPECT_EQ(NextTransferNumber(), u"STR00003"_s);
    // The next number comes from the highest stored, 9 + 1 = 10. The unused 3 to 8 are not filled
    // in, and the padding stays at five digits.
    ExecuteCompanySql(u"UPDATE TransferHistory SET DocumentNumber = 'STR00009' WHERE ID = 4"_s);
    EXPECT_EQ(NextTransferNumber(), u"STR00010"_s);
}

TEST_F(ReturnsAndNotesTest, NoteLinesFitTheirFieldsAndEndOnTheLast)
{
    const QString longBranch(70, u'x');
    const auto rs = TransferNoteRecordset({{u"TRL1"_s, u"Trailer"_s, u"1"_s, DateTime::fromDate(QDate(2024, 3, 1)),
                                            u"Durban, RSA"_s, u"STR00001"_s},
                                           {u"TRL2"_s, u"Trailer"_s, u"123456"_s, DateTime::fromDate(QDate(2024, 3, 2)),
                                            longBranch, u"STR00002"_s}},
                                          true);
    // The recordset comes back standing on its last row, so the values are read without moving.
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->value(u"Code"_s).toString(), u"TRL2"_s);
    EXPECT_EQ(rs->value(u"DocumentNumber"_s).toString(), u"STR00002"_s);
    // Text too long for its field is cut, not refused: 70 characters become 30, and "123456"
    // becomes "12345".
    EXPECT_EQ(rs->value(u"BranchTo"_s).toString().size(), 30);
    EXPECT_EQ(rs->value(u"Qty"_s).toString(), u"12345"_s);
    EXPECT_EQ(rs->recordCount(), 2);
}

// A helper of the two-workstation test: numbers its own five rows, one note each.
TEST(TransferNoteNumberer, NumbersItsRows)
{
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the two-workstation test";
    test::joinAsWorkstation(2);
    // Gives each helper its own rows: index 0 takes 1 to 5, index 1 takes 6 to 10. One call per
    // row makes ten separate requests for a number.
    for (int i = 1; i <= 5; ++i)
        std::cout << "note " << NumberTransfers({QString::number(test::helperIndex() * 5 + i)}).toStdString() << std::endl;
    Parameters() = nullptr;
    CompanyConnection().reset();
}

TEST_F(ReturnsAndNotesTest, TwoWorkstationsPrintingAtOnceNeverShareANumber)
{
    for (std::int32_t id = 1; id <= 10; ++id)
        transfer(id, CapeTown, Durban, u"On Transfer"_s, QDate(2024, 3, 1));
    const QString path = CompanyConnection()->path();
    const auto printers = workstations(2, u"TransferNoteNumberer.*"_s);
    // A set drops repeats, so a number handed out twice would leave fewer than ten entries.
    std::set<QString> numbers;
    for (const QStringList& lines : printers->finish(120000)) {
        for (const QString& line : lines) {
            if (line.startsWith(u"note "_s))
                numbers.insert(line.mid(5));
        }
    }
    EXPECT_EQ(numbers.size(), 10u);
    // Zero padding makes text order follow number order. Ten different numbers with STR00010 as
    // the highest mean that 1 to 10 were used without a gap.
    EXPECT_EQ(*numbers.rbegin(), u"STR00010"_s);
    CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
}

} // namespace
} // namespace qb
