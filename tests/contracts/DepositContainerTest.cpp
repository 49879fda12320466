/*
 * A contract needs a deposit container item of its branch and a booking line that carries it;
 * these tests cover finding or making the item and then building the line from the contract
 * header. GetDepositContainerItem is tried alone, from two processes at once, and through
 * ApplyHeaderToLines, which also stores the line and adds it to the contract. Results are read
 * back from the database, since the stored rows are what later contracts and other workstations
 * see. The two-process test starts this same test program again, with DepositContainerMaker doing
 * the work in the helpers.
 */
#include "contracts/DepositContainer.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsPastelTax.h"
#include "platform/types/Error.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <iostream>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

DateTime march(int day) { return DateTime::fromDate(QDate(2024, 3, day)); }

struct StoredItem {
    QString code;
    std::int32_t branch;
    bool disposed = false;
};

// Items stored here are shown on the grid, whereas those the code makes are hidden. The listing
// can thus tell a made container from a stored one, even when it was copied from a shown item. Tax
// code 0 is the one the failure test leaves without a rate.
void insertItem(const StoredItem& item)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Branch, Disposed, ShowOnGrid, TaxCode) VALUES (?, "
                      u"'Deposit Container', ?, ?, True, 0)"_s,
                      {Variant(item.code), Variant(item.branch), Variant(item.disposed)});
}

class DepositContainerTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        PastelTax() = std::make_unique<clsPastelTax>();
        // The table is global and one test blanks the rate of code 0, so the rates are set afresh
        // before each test.
        for (TaxType& t : TaxTypes())
            t.TaxPercentage = u"0"_s;
        TaxTypes()[1].TaxPercentage = u"15"_s;
    }
    void TearDown() override { PastelTax().reset(); }

    // "code branch disposed ShowOnGrid" of every container item, by code.
    static QStringList containerItems()
    {
        QStringList items;
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT Code, Branch, Disposed, ShowOnGrid FROM Item WHERE Code LIKE 'ZGR%' "
                                 u"ORDER BY Code"_s,
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            items << QStringList{rs->value(u"Code"_s).toString(), rs->value(u"Branch"_s).toString(),
                                 rs->value(u"Disposed"_s).toBool() ? u"disposed"_s : u"live"_s,
                                 rs->value(u"ShowOnGrid"_s).toBool() ? u"shown"_s : u"hidden"_s}
                         .join(u' ');
        return items;
    }

    // The customer texts have blanks around them to show that they are trimmed before being
    // stored, and the increment date is text that has to be read as a date.
    static ContractHeaderValues header(int fromDay, int toDay)
    {
        ContractHeaderValues h;
        h.BranchId = 5;
        h.CustomerCode = u" C1 "_s;
        h.CustomerDescription = u" Customer "_s;
        h.StartDate = march(fromDay);
        h.EndDate = march(toDay);
        h.AgentCode = u"AG"_s;
        h.IncrementDate = u"15 March 2024"_s;
        h.OrderNum = u"PO7"_s;
        h.MonthlyBilled = true;
        h.FixedTerm = true;
        h.FixedTermUnit = 2;
        return h;
    }
};

TEST_F(DepositContainerTest, TheBranchsLowestLiveContainerIsUsedOrOneIsMade)
{
    struct Case {
        const char* name;
        std::vector<StoredItem> stored;
        std::int32_t branch;
        QString expected;
        QStringList itemsAfter;
    };
    // A container counts only when it belongs to the branch, is not disposed and has its code in
    // capitals. Otherwise a new one is made with a number not in use, whoever holds the others:
    // with 1 and 2 at other branches, branch 3 gets ZGR00003. Disposed items and codes in small
    // letters cannot be used but still block their number, so both of those cases give ZGR00002.
    const std::vector<Case> cases = {
        {"none: the first container of the database",
         {},
         5,
         u"ZGR00001"_s,
         {u"ZGR00001 5 live hidden"_s}},
        {"the lowest of the branch's live containers",
         {{u"ZGR00007"_s, 5}, {u"ZGR00003"_s, 5}},
         5,
         u"ZGR00003"_s,
         {u"ZGR00003 5 live shown"_s, u"ZGR00007 5 live shown"_s}},
        {"other branches hold 1 and 2: a copy of ZGR00001 for the branch",
         {{u"ZGR00001"_s, 1}, {u"ZGR00002"_s, 2}},
         3,
         u"ZGR00003"_s,
         {u"ZGR00001 1 live shown"_s, u"ZGR00002 2 live shown"_s, u"ZGR00003 3 live hidden"_s}},
        {"a disposed ZGR00001 gives a live copy",
         {{u"ZGR00001"_s, 5, true}},
         5,
         u"ZGR00002"_s,
         {u"ZGR00001 5 disposed shown"_s, u"ZGR00002 5 live hidden"_s}},
        {"a code in small letters is no container and keeps its number",
         {{u"zgr00001"_s, 5}},
         5,
         u"ZGR00002"_s,
         {u"zgr00001 5 live shown"_s, u"ZGR00002 5 live hidden"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, and an item left by an earlier case would change both the
        // search and the next number.
        ExecuteCompanySql(u"DELETE FROM Item"_s);
        for (const StoredItem& s : c.stored)
            insertItem(s);
        EXPECT_EQ(GetDepositContainerItem(c.branch), c.expected);
        EXPECT_EQ(containerItems(), c.itemsAfter);
        // The next contract of the branch finds it again.
        EXPECT_EQ(GetDepositContainerItem(c.branch), c.expected);
        EXPECT_EQ(containerItems().size(), c.itemsAfter.size());
    }
}

TEST_F(DepositContainerTest, TheFirstContainerItemIsADepositContainerOfTheBranch)
{
    // With no container to copy from, the fields checked below come from the code that makes the
    // very first one. The assertion stops the test here if the row to read is not there.
    ASSERT_EQ(GetDepositContainerItem(5), u"ZGR00001"_s);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Item WHERE Code = 'ZGR00001'"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    EXPECT_EQ(rs->value(u"Description"_s).toString(), u"Deposit Container"_s);
    EXPECT_EQ(rs->value(u"Branch"_s).toInt32(), 5);
    EXPECT_EQ(rs->value(u"TaxCode"_s).toInt32(), 0);
    EXPECT_EQ(rs->value(u"WebUpdate"_s).toString(), u"Y"_s);
    EXPECT_FALSE(rs->value(u"DisplayOnWeb"_s).toBool());
    EXPECT_FALSE(rs->value(u"RainDayItem"_s).toBool());
    EXPECT_TRUE(rs->value(u"AllowOneDayBooking"_s).toBool());
}

// A plain test without the fixture, because it has to open the database of the parent process and
// not a fresh one.
TEST(DepositContainerMaker, FindsOrMakesTheBranchsContainer)
{
    // A negative index means an ordinary run of the test program, where the environment variables
    // read below are not set up by a parent.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the two-workstation test";
    CompanyConnection() =
        db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"), qEnvironmentVariable("QB_TEST_PASSWORD"));
    // The globals are set by hand here, as no fixture does it in this process.
    BusinessType() = 2;
    Captions() = std::make_unique<clsCaptions>();
    Parameters() = std::make_shared<clsParameters>();
    // Waits until both helpers have got this far, so that their searches for a container overlap.
    // Without the meeting, one could finish before the other begins and the test would pass
    // without any contention.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"start"_s, 2));
    // The parent picks the code out of the output by the word in front of it; change the two
    // together.
    std::cout << "container " << GetDepositContainerItem(4).toStdString() << std::endl;
}

TEST_F(DepositContainerTest, TwoWorkstationsSavingForOneBranchMakeOneItem)
{
    // The only container belongs to branch 1 while the helpers ask for branch 4, so both find
    // nothing to use and want to make one.
    insertItem({u"ZGR00001"_s, 1});
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    test::HelperProcesses makers(2, u"DepositContainerMaker.*"_s, env);
    QStringList codes;
    for (const QStringList& output : makers.finish())
        for (const QString& line : output)
            if (line.startsWith(u"container "_s))
                codes << line.mid(10).trimmed();
    // Both helpers must report the same code: the later one has to find the item of the earlier
    // one instead of adding ZGR00003 or failing on a duplicate.
    EXPECT_EQ(codes, (QStringList{u"ZGR00002"_s, u"ZGR00002"_s}));
    EXPECT_EQ(containerItems(), (QStringList{u"ZGR00001 1 live shown"_s, u"ZGR00002 4 live hidden"_s}));
}

TEST_F(DepositContainerTest, TheContainerLineTakesTheHeaderAndCountsTheDaysOfThePeriod)
{
    // Both end days count: 1 to 1 March is 1 day, and 1 to 31 March is 31.
    for (const auto& [to, days] : {std::pair{1, 1}, std::pair{31, 31}}) {
        SCOPED_TRACE(days);
        clsGroupReservation g;
        g.setNumber(0);
        // An ordinary line already in the contract must not be taken for the container, and must
        // keep its place in front of it.
        auto unsaved = std::make_shared<clsReservation>();
        unsaved->setItemCode(u"DRILL"_s);
        g.Reservations().Add(unsaved);

        const ContainerLine made = ApplyHeaderToLines(g, header(1, to));
        ASSERT_TRUE(made.Line);
        // A number other than 0 shows that the line has been stored; the same number goes back to
        // the caller as the contract's BookingContainer.
        const std::int32_t number = made.Line->BookingNumber();
        EXPECT_NE(number, 0);
        EXPECT_EQ(made.BookingContainer, number);
        EXPECT_EQ(made.RowTexts, (QStringList{u"0"_s, QString::number(number)}));
        EXPECT_EQ(g.Reservations().Count(), 2);
        // The collection counts from 1, so the container line is the second and last entry.
        EXPECT_EQ(g.Reservations().Item(2), made.Line);
        EXPECT_EQ(made.Cells.value(1), u"ZGR00001"_s);
        EXPECT_EQ(made.Cells.value(2), u"Deposit - 0.00"_s);

        // Loaded into a new object by its number, so the checks below see what was written and not
        // what the line in memory still holds.
        clsReservation stored;
        stored.LoadFromId(number);
        EXPECT_EQ(stored.DurationCharged(), Currency::fromInt(days));
        EXPECT_EQ(stored.ArrivalDate(), march(1));
        EXPECT_EQ(stored.DepartureDate(), march(to));
        EXPECT_EQ(stored.ItemCode(), u"ZGR00001"_s);
        EXPECT_EQ(stored.ClientCode(), u"C1"_s);
        EXPECT_EQ(stored.ClientDescription(), u"Customer"_s);
        EXPECT_EQ(stored.Status(), u"P"_s);
        EXPECT_EQ(stored.BranchID(), 5);
        EXPECT_EQ(stored.AgentCode(), u"AG"_s);
        EXPECT_EQ(stored.OrderNum(), u"PO7"_s);
        EXPECT_EQ(stored.IncrementDate(), march(15));
        EXPECT_TRUE(stored.MonthlyBilled());
        // The header's monthly billing is passed on to the line, but does not turn it into a
        // monthly container.
        EXPECT_FALSE(stored.MonthlyContainer());
        EXPECT_TRUE(stored.FixedTerm());
        EXPECT_EQ(stored.FixedTermUnit(), 2);
        EXPECT_EQ(stored.OHDStatus(), 1);
        EXPECT_EQ(stored.NBW(), u"Y"_s);
        EXPECT_EQ(stored.QtyTotal(), 0);
    }
    // The second pass made a line of its own but used the item made by the first.
    EXPECT_EQ(containerItems().size(), 1);
}

TEST_F(DepositContainerTest, AFailedContainerLineLeavesNeitherItemNorLine)
{
    struct Case {
        const char* name;
        bool taxWithoutRate;
        QString incrementDate;
    };
    // Each failure comes from a different input: a blank rate for tax code 0, which the container
    // has, or an increment date that cannot be read.
    for (const Case& c : {Case{"the container's tax code has no rate", true, u"15 March 2024"_s},
                          Case{"the increment date is no date", false, u"soon"_s}}) {
        SCOPED_TRACE(c.name);
        // Set in both cases, so that the second has a valid rate again and can fail on its date
        // only.
        TaxTypes()[0].TaxPercentage = c.taxWithoutRate ? QString() : u"0"_s;
        clsGroupReservation g;
        g.setNumber(0);
        ContractHeaderValues h = header(1, 5);
        h.IncrementDate = c.incrementDate;
        {
            // The contract save's own transaction, which the container line joins.
            db::TransactionGuard save(CompanyConnection());
            EXPECT_THROW(ApplyHeaderToLines(g, h), Error);
        }
        // The contract in memory must not keep the line either, or it would hold a booking that
        // the database does not have.
        EXPECT_EQ(g.Reservations().Count(), 0);
        EXPECT_TRUE(containerItems().isEmpty());
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 0);
    }
}

} // namespace
} // namespace qb
