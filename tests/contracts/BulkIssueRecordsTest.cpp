/*
 * Checks that the bulk issue records, their list and the movement records store, reload and
 * protect their values in a real company database. The fixture puts a fresh database behind the
 * global CompanyConnection(), the records save through it, and the tests then read the tables with
 * plain SQL or through a newly loaded record. Two tests compare whole rows, column by column with
 * storage class, against fixed lists. The last pair starts helper processes of this same program,
 * so that two separate connections save over one row.
 */
#include "contracts/clsLCHV.h"
#include "contracts/clsLCHVTransactions.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/HelperProcesses.h"
#include "support/StoredRow.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <iostream>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

// The bulk row inserted, then updated, as the literal statements stored it.
const QStringList storedBulkRows = {
    u"MainID integer:7"_s,
    u"ClientCode text:'O''NE'"_s,
    u"GroupNum integer:-3"_s,
    u"ContractID integer:2147483647"_s,
    u"BookingNum integer:12"_s,
    u"ItemCode text:''"_s,
    u"Invoice text:'INV 1'"_s,
    u"Issued real:2.5001000000000002"_s,
    u"Returned integer:-2"_s,
    u"Balance real:0.0001"_s,
    u"BranchID null:NULL"_s,
    u"LinkCode text:'L\u00fc'"_s,
    u"InProcess integer:0"_s,
    u"MainID integer:7"_s,
    u"ClientCode text:''''''"_s,
    u"GroupNum integer:-3"_s,
    u"ContractID integer:2147483647"_s,
    u"BookingNum integer:12"_s,
    u"ItemCode text:''"_s,
    u"Invoice text:'INV 1'"_s,
    u"Issued integer:20"_s,
    u"Returned real:0.00050000000000000001"_s,
    u"Balance real:0.0001"_s,
    u"BranchID null:NULL"_s,
    u"LinkCode text:'L\u00fc'"_s,
    u"InProcess integer:0"_s,
};

class BulkIssueRecordsTest : public ::testing::Test {
protected:
    // Replaces the global connection before each test, so rows and numbers left by one test can't
    // be seen by the next.
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }
    // The condition is pasted into the SQL as it stands, so a caller has to double the apostrophes
    // inside its literals, as in 'O''NE'.
    static std::int32_t count(const QString& where)
    {
        return fields::firstNumber(u"SELECT COUNT(*) FROM LCHVMain WHERE "_s + where);
    }
    // Writes a row as it stands right after an issue: the balance equals the issued quantity and
    // nothing is returned. Fields without a parameter keep the defaults of a new record.
    static void store(std::int32_t id, std::int32_t group, std::int32_t booking, const QString& item,
                      double issued = 10)
    {
        clsLCHV r;
        r.setMainID(id);
        r.setGroupNum(group);
        r.setBookingNum(booking);
        r.setItemCode(item);
        r.setIssued(cur(issued));
        r.setBalance(cur(issued));
        r.Save();
    }
    // Looks up the group of the row first, because the list loads by group and not by MainID, then
    // picks the row out of that group. Each call builds its own list, so two calls give two
    // independent records of the same row; the conflict test depends on that. The result is null
    // when the group holds no such row.
    static std::shared_ptr<clsLCHV> load(std::int32_t id)
    {
        collLCHV list;
        const std::int32_t group = fields::firstNumber(u"SELECT GroupNum FROM LCHVMain WHERE MainID = "_s +
                                                       QString::number(id));
        list.GetLCHVMain(group, 0);
        for (const auto& r : list)
            if (r->MainID() == id)
                return r;
        return nullptr;
    }
};

TEST_F(BulkIssueRecordsTest, SavesOnlyWhatChangedAndKeepsApostrophes)
{
    clsLCHV r;
    EXPECT_TRUE(r.IsNew());
    // A new record counts as changed before any setter has run.
    EXPECT_TRUE(r.IsDirty());
    r.setMainID(7);
    r.setGroupNum(3);
    r.setClientCode(u"O'NE"_s);
    r.setItemCode(u"IT'01"_s);
    r.setIssued(cur(2.5));
    r.Save();
    EXPECT_FALSE(r.IsNew());
    EXPECT_FALSE(r.IsDirty());
    EXPECT_EQ(count(u"MainID = 7 AND ClientCode = 'O''NE' AND ItemCode = 'IT''01' AND Issued = 2.5"_s), 1);

    const auto loaded = load(7);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->IsDirty());
    // Setting the value the record already holds must leave it unchanged, otherwise merely filling
    // a form from the record would mark it for saving.
    loaded->setItemCode(u"IT'01"_s);
    EXPECT_FALSE(loaded->IsDirty());
    loaded->setItemCode(u"it'01"_s); // another case is another value
    EXPECT_TRUE(loaded->IsDirty());
    loaded->setReturned(cur(1));
    loaded->Save();
    EXPECT_EQ(count(u"ItemCode = 'it''01' AND Returned = 1"_s), 1);

    // CancelEdit has to bring back the value from before BeginEdit. The balance was not set on
    // this row, so it returns to zero, and the record is unchanged again because it was saved just
    // before.
    loaded->BeginEdit();
    loaded->setBalance(cur(9));
    loaded->CancelEdit();
    EXPECT_EQ(loaded->Balance(), Currency());
    EXPECT_FALSE(loaded->IsDirty());

    EXPECT_TRUE(clsLCHV::LCHVMainExits(u"7"_s));
    // The whole text is compared as one MainID value. If its apostrophes ended the literal, the OR
    // would match row 7 and the result would be true.
    EXPECT_FALSE(clsLCHV::LCHVMainExits(u"7' OR 1=1 OR '"_s));
    // The link depends on a Groups row whose Number is the record's group, here 3. It is missing
    // at first, and the same record reports the link as soon as the row is inserted.
    EXPECT_FALSE(loaded->LCHVMainLinkedToContract());
    ExecuteCompanySql(u"INSERT INTO Groups (Number) VALUES (3)"_s);
    EXPECT_TRUE(loaded->LCHVMainLinkedToContract());
    EXPECT_FALSE(clsLCHV().LCHVMainLinkedToContract());

    loaded->Delete();
    EXPECT_EQ(count(u"MainID = 7"_s), 0);
}

// The two arguments are alternatives: a row is loaded when its group matches or when its booking
// number matches. The list counts from 1 and is ordered by item code.
TEST_F(BulkIssueRecordsTest, ListLoadsByContractOrLineInItemOrder)
{
    store(1, 5, 100, u"ZZ"_s);
    store(2, 5, 101, u"AA"_s);
    store(3, 6, 100, u"BB"_s);
    collLCHV list;
    list.GetLCHVMain(5, 0);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(1)->ItemCode(), u"AA"_s);
    // Rows 1 and 2 match by group and row 3 by booking 100. Row 1 matches both ways but appears
    // once, and the second load replaces the first, so the count is 3 and not 5. The order AA, BB,
    // ZZ puts MainID 1 last.
    list.GetLCHVMain(5, 100);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Item(3)->MainID(), 1);
    EXPECT_THROW(list.Item(4), Error);

    // The added record goes to the end of the list, so removing position Count() takes it out
    // again and leaves the three loaded rows.
    const auto added = list.AddNew();
    EXPECT_TRUE(added->IsNew());
    list.Remove(list.Count());
    EXPECT_EQ(list.Count(), 3);
    EXPECT_THROW(list.Remove(0), Error);
    // Removing a loaded record also deletes its row. Position 1 is AA, which was stored as MainID
    // 2.
    list.Remove(1);
    EXPECT_EQ(count(u"MainID = 2"_s), 0);
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(BulkIssueRecordsTest, AReturnOverAChangedRowIsAConflictAndLosesNothing)
{
    store(9, 1, 1, u"BULK"_s, 10);
    // Both records are loaded before either is saved, so both start from 10 issued and balance 10.
    // Loading the second after the first save would show it the new figures, and no conflict would
    // arise.
    const auto first = load(9);
    const auto second = load(9);
    first->setReturned(cur(4));
    first->setBalance(cur(6));
    first->Save();
    second->setReturned(cur(3));
    second->setBalance(cur(7));
    // Saving 3 returned and balance 7 here would wipe out the 4 already returned. The save has to
    // fail, leave the table at 4 and 6, and keep the record marked as changed so that the entry
    // isn't lost.
    EXPECT_THROW(second->Save(), Error);
    EXPECT_TRUE(second->IsDirty());
    EXPECT_EQ(count(u"MainID = 9 AND Returned = 4 AND Balance = 6"_s), 1);
    // The saved record goes on from what it wrote.
    first->setReturned(cur(5));
    first->setBalance(cur(5));
    first->Save();
    EXPECT_EQ(count(u"MainID = 9 AND Balance = 5"_s), 1);
}

TEST_F(BulkIssueRecordsTest, ANewRowTakesTheNextFreeNumber)
{
    // Takes two numbers ahead of the new row, so that the insert has to step over both. If
    // FreeLCHVMainId() gives 1, rows 2 and 3 are taken and the new row must get 4.
    const std::int32_t next = FreeLCHVMainId() + 1;
    store(next, 1, 1, u"TAKEN"_s);
    store(next + 1, 1, 1, u"TAKEN"_s);
    clsLCHV r;
    r.setItemCode(u"NEW"_s);
    InsertLCHVMain(r);
    // The number chosen during the insert is written back into the record, which later saves need
    // to find their row.
    EXPECT_EQ(r.MainID(), next + 2);
    EXPECT_EQ(count(u"ItemCode = 'NEW'"_s), 1);
}

TEST_F(BulkIssueRecordsTest, MovementRecordTracksItsChanges)
{
    clsLCHVTransactions fresh;
    EXPECT_EQ(fresh.TransDate(), fields::today());
    fresh.setDocumentNumber(u"RN'1"_s);
    fresh.Save();
    const std::int32_t id = fresh.Id();
    ASSERT_NE(id, 0);

    clsLCHVTransactions missing;
    // An Id without a row is no error: the record simply stays new.
    missing.LoadFromId(id + 100);
    EXPECT_TRUE(missing.IsNew());

    clsLCHVTransactions m;
    m.LoadFromId(id);
    EXPECT_FALSE(m.IsDirty());
    EXPECT_EQ(m.DocumentNumber(), u"RN'1"_s);
    EXPECT_EQ(m.TransDate(), fields::today());
    // Covers a fraction of a day, the largest 16-bit number and a two-digit fraction, any of which
    // a wrong column type would cut or round.
    m.setSaturday(cur(0.5));
    m.setSunday(32767);
    m.setHireDays(cur(2.25));
    m.Save();
    EXPECT_FALSE(m.IsDirty());
    clsLCHVTransactions again;
    again.LoadFromId(id);
    EXPECT_EQ(again.Saturday(), cur(0.5));
    EXPECT_EQ(again.Sunday(), 32767);
    EXPECT_EQ(again.HireDays(), cur(2.25));
    // One row in the table shows that saving the loaded record updated it and did not insert a
    // second one.
    EXPECT_EQ(fields::firstNumber(u"SELECT COUNT(*) FROM LCHVTransactions"_s), 1);
}

// One workstation's return from the shared bulk row; prints what became of its save.
// The bulk record's row as the literal statements stored it, inserted and then updated.
TEST_F(BulkIssueRecordsTest, EveryColumnIsStoredAsItsLiteralStoredIt)
{
    // The values sit at the edges of their types: an apostrophe, a negative group, the largest
    // 32-bit number and a null string, which is stored as empty text. BranchID is left unset and
    // must be stored as NULL, not as 0.
    clsLCHV r;
    r.setMainID(7);
    r.setClientCode(u"O'NE"_s);
    r.setGroupNum(-3);
    r.setContractID(2147483647);
    r.setBookingNum(12);
    r.setItemCode(QString());
    r.setInvoice(u"INV 1"_s);
    // The scaled form counts ten-thousandths, so 25001 is 2.5001. Whole amounts are expected with
    // integer storage and fractions as real, as in Returned integer:-2 beside Issued real:2.5001.
    r.setIssued(Currency::fromScaled(25001));
    r.setReturned(Currency::fromInt(-2));
    r.setBalance(Currency::fromScaled(1));
    r.setLinkCode(u"L\u00fc"_s);
    r.setInProcess(Currency());
    r.Save();
    // The row is read here, before the update, because both states are compared in one list at the
    // end.
    QStringList rows = test::storedRow(*CompanyConnection(), u"LCHVMain"_s, u"MainID = 7"_s);
    // Three columns change and the other ten must come back exactly as the insert stored them. The
    // client code of two apostrophes is listed as six: each one doubled, plus the enclosing pair.
    r.setIssued(Currency::fromInt(20));
    r.setReturned(Currency::fromScaled(5));
    r.setClientCode(u"''"_s);
    r.Save();
    rows << test::storedRow(*CompanyConnection(), u"LCHVMain"_s, u"MainID = 7"_s);
    EXPECT_EQ(rows, storedBulkRows);
}

// The rows the field-by-field insert of the recordset stored for the test below.
const QStringList storedNewMovements = {
    u"Id integer:1"_s,
    u"MainID integer:-7"_s,
    u"ItemCode text:'B''1'"_s,
    u"ClientCode text:''"_s,
    u"ContractID integer:2147483647"_s,
    u"TransDate integer:45382"_s,
    u"DocumentNumber text:'RN 1'"_s,
    u"TransQTY real:-2.5001000000000002"_s,
    u"BookingNum integer:12"_s,
    u"Processed integer:-1"_s,
    u"HireDays integer:31"_s,
    u"ItemPrice real:123.4567"_s,
    u"TotalAmount integer:0"_s,
    u"TransTime real:0.33368055555555554"_s,
    u"Holiday real:0.5"_s,
    u"Sunday integer:-32768"_s,
    u"RainDay real:0.0001"_s,
    u"Saturday integer:4"_s,
    u"AdjustQTY integer:-1"_s,
    u"AdjustTimeQTY real:0.25"_s,
    u"SupplierPrice real:99.999899999999997"_s,
    u"SupplierTax integer:0"_s,
    u"Id integer:2"_s,
    u"MainID integer:0"_s,
    u"ItemCode text:''"_s,
    u"ClientCode text:''"_s,
    u"ContractID integer:0"_s,
    u"TransDate integer:45366"_s,
    u"DocumentNumber text:''"_s,
    u"TransQTY integer:0"_s,
    u"BookingNum integer:0"_s,
    u"Processed integer:0"_s,
    u"HireDays integer:0"_s,
    u"ItemPrice integer:0"_s,
    u"TotalAmount integer:0"_s,
    u"TransTime real:45366.4375"_s,
    u"Holiday integer:0"_s,
    u"Sunday integer:0"_s,
    u"RainDay integer:0"_s,
    u"Saturday integer:0"_s,
    u"AdjustQTY integer:0"_s,
    u"AdjustTimeQTY integer:0"_s,
    u"SupplierPrice integer:0"_s,
    u"SupplierTax integer:0"_s,
};

// A new movement's row as the field-by-field insert of the recordset stored it.
TEST_F(BulkIssueRecordsTest, ANewMovementStoresEveryColumnAsTheFieldByFieldInsertDid)
{
    clsLCHVTransactions m;
    m.setMainID(-7);
    m.setItemCode(u"B'1"_s);
    m.setClientCode(QString());
    m.setContractID(2147483647);
    // The time of day is dropped from this column: 31 March 2024 at 17:45 is expected as the whole
    // day number 45382, counted from 30 December 1899.
    m.setTransDate(DateTime::fromDate(QDate(2024, 3, 31), QTime(17, 45)));
    // The date is day zero of that count, so the fraction alone remains: 8:00:30 is 28830 of 86400
    // seconds, or 0.33368.
    m.setTransTime(DateTime::fromDate(QDate(1899, 12, 30), QTime(8, 0, 30)));
    m.setDocumentNumber(u"RN 1"_s);
    m.setTransQty(Currency::fromScaled(-25001));
    m.setBookingNum(12);
    m.setProcessed(true);
    m.setHireDays(Currency::fromInt(31));
    m.setItemPrice(Currency::fromScaled(1234567));
    m.setTotalAmount(Currency());
    m.setHoliday(Currency::fromScaled(5000));
    m.setSunday(-32768);
    m.setSaturday(Currency::fromInt(4));
    m.setRainDay(Currency::fromScaled(1));
    m.setAdjustQTY(Currency::fromInt(-1));
    m.setAdjustTimeQTY(Currency::fromScaled(2500));
    m.setSupplierPrice(Currency::fromScaled(999999));
    m.setSupplierTax(false);
    m.Save();
    // Shows what a movement stores when nearly nothing is set. Its expected date 45366 is 15 March
    // 2024 and its time 45366.4375 is 10:30 that day, so the comparison holds when the program's
    // clock stands at that moment.
    clsLCHVTransactions plain;
    plain.setProcessed(false);
    plain.Save();
    QStringList rows;
    // The expected rows include Ids 1 and 2, so the records have to be saved in this order and
    // into an empty table.
    for (const std::int32_t id : {m.Id(), plain.Id()})
        rows << test::storedRow(*CompanyConnection(), u"LCHVTransactions"_s, u"Id = "_s + QString::number(id));
    EXPECT_EQ(rows, storedNewMovements);
}

// Does not use the fixture, whose set-up would open a fresh database in place of the one shared
// with the other helper. In an ordinary run the helper index is negative and the test is skipped.
TEST(BulkReturnRacer, ReturnsFromTheSharedRow)
{
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the racing test";
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    collLCHV list;
    list.GetLCHVMain(1, 0);
    const auto row = list.Item(1);
    // Each helper returns a different quantity, index 0 two and index 1 three, so the stored
    // figures reveal whose save went through.
    const Currency qty = Currency::fromInt(test::helperIndex() + 2);
    // Neither helper may save until both have loaded the row. Otherwise the slower one could load
    // the already reduced balance and save without a conflict.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"loaded"_s, 2));
    row->setReturned(row->Returned() + qty);
    row->setBalance(row->Balance() - qty);
    try {
        row->Save();
        // The parent test reads this wording from the output, so the words and the single number
        // after them have to match what it parses.
        std::cout << "saved " << qty.toDouble() << std::endl;
    } catch (const Error&) {
        std::cout << "conflict" << std::endl;
    }
}

TEST_F(BulkIssueRecordsTest, TwoWorkstationsReturningFromOneRow)
{
    // The row must be stored before the helpers start, since they load it straight away by group 1
    // and take the first item.
    store(1, 1, 1, u"BULK"_s, 10);
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    test::HelperProcesses racers(2, u"BulkReturnRacer.*"_s, env);
    int conflicts = 0;
    double saved = 0;
    for (const QStringList& lines : racers.finish()) {
        for (const QString& out : lines) {
            // Lines of the test framework itself are mixed into the output and match neither form,
            // so they are passed over.
            if (out == u"conflict"_s)
                ++conflicts;
            else if (out.startsWith(u"saved "_s))
                saved += out.mid(6).toDouble();
        }
    }
    EXPECT_EQ(conflicts, 1);
    // Stops when nobody saved. With saved at 0 the two checks below would compare the untouched
    // row with itself and pass.
    ASSERT_GT(saved, 0);
    // If the helper returning 3 wins, the row must show balance 7 and returned 3. Any trace of the
    // other's 2 would mean both saves reached it.
    EXPECT_EQ(load(1)->Balance(), cur(10 - saved));
    EXPECT_EQ(load(1)->Returned(), cur(saved));
}

} // namespace
} // namespace qb
