/*
 * Checks a database upgrade made of numbered steps, from the step list as plain data up to a full
 * run over an old layout. The data tests read the list without a database. The fixture tests open
 * a fresh company database, put its connection in RunState().UpdateConnection, insert rows by SQL,
 * run one step or conversion, and compare what they read back as text. That connection is shared
 * state which the conversions pick up for themselves, so it must be set before any of them runs.
 * The last part undoes the steps' recorded effects on the catalogue to get the starting layout,
 * runs the steps in order, and compares the result with a new database.
 */
#include "dbpatch/ladder/DataConversions.h"
#include "core/modGeneral/CodeLetters.h"
#include "dbpatch/ladder/VersionLadder.h"
#include "dbpatch/run/StatementRunner.h"
#include "dbpatch/schema/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QSet>
#include <map>

#include <gtest/gtest.h>

using namespace qb;
using namespace qb::dbpatch;
using namespace Qt::StringLiterals;

namespace {

// ---- the ladder's own data ---------------------------------------------------------------

TEST(VersionLadder, StepsRiseFrom4009To7402EachStartingWhereThePreviousEnded)
{
    const auto& steps = VersionLadder();
    ASSERT_EQ(steps.size(), 243u);
    EXPECT_EQ(steps.front().threshold, u"4.009"_s);
    EXPECT_EQ(steps.back().version, u"7.402"_s);
    // The loop proves the list is one unbroken chain. A step's number is its index plus one, and
    // its threshold must equal the version before it, so a step inserted or removed without
    // renumbering and relinking its neighbours fails here.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const LadderStep& s = steps[i];
        EXPECT_EQ(s.number, int(i) + 1);
        // Versions are held as text but compared as numbers, because comparing the text would go
        // wrong as soon as the digits before the point differ in count.
        EXPECT_LT(s.threshold.toDouble(), s.version.toDouble()) << s.number;
        if (i > 0) {
            EXPECT_EQ(s.threshold, steps[i - 1].version) << s.number;
        }
        // The shortest decimal form: 5.1, never 5.100 or 5.0.
        EXPECT_EQ(s.version, QString::number(s.version.toDouble(), 'g', 6)) << s.number;
    }
}

TEST(VersionLadder, WhenEachStepSetsItsVersionAndWhatEndsIt)
{
    struct Case {
        int step;
        bool versionFirst;
        bool stops;
        bool fill;
    };
    // The fields are step, versionFirst, stops and fill. The chosen steps sit on both sides of
    // each change in behaviour: the charge fill is on at 86 and off at 87, stopping on an error is
    // off at 137 and on at 138, and the version is set first at 170 and 174 but not at 171 or 173.
    const Case cases[] = {{1, false, false, true},    {86, false, false, true},  {87, false, false, false},
                          {137, false, false, false}, {138, true, true, false},  {170, true, true, false},
                          {171, false, true, false},  {173, false, true, false}, {174, true, true, false},
                          {221, false, true, false},  {236, false, true, false}, {243, true, true, false}};
    for (const Case& c : cases) {
        const LadderStep& s = VersionLadder()[std::size_t(c.step - 1)];
        EXPECT_EQ(s.versionFirst, c.versionFirst) << c.step;
        EXPECT_EQ(s.stopsOnError, c.stops) << c.step;
        EXPECT_EQ(s.fillsChargeQuantity, c.fill) << c.step;
    }
    // Steps without changes still hold their number and version, so taking them out would break
    // the chain checked above.
    for (int n : {4, 129, 221})
        EXPECT_TRUE(VersionLadder()[std::size_t(n - 1)].changes.empty()) << n;
}

TEST(VersionLadder, EveryTableItCreatesOrSeedsIsInTheCatalogue)
{
    for (const LadderStep& s : VersionLadder())
        for (const LadderChange& c : s.changes) {
            // For Create and Seed changes the sql field holds a table name, not a statement, which
            // is why it can be looked up in the catalogue directly.
            if (c.kind == ChangeKind::Create) {
                EXPECT_NE(schema::findTable(c.sql), nullptr) << s.number << " " << c.sql.toStdString();
            }
            if (c.kind == ChangeKind::Seed) {
                const schema::Table* t = schema::findTable(c.sql);
                // This has to be an ASSERT: the next line dereferences the table, and an EXPECT
                // would carry on with a null pointer.
                ASSERT_NE(t, nullptr) << c.sql.toStdString();
                EXPECT_FALSE(t->seedSql.isEmpty()) << c.sql.toStdString();
            }
        }
}

// ---- a database to run steps and conversions on ------------------------------------------

class LadderDb : public ::testing::Test {
protected:
    // Each test gets its own call for a fresh database, so rows put in by one test are not counted
    // on by another. WholeLadder replaces this method to start from an old layout instead.
    void SetUp() override { open(test::freshCompanyDatabase()); }

    void open(const QString& path)
    {
        m_path = path;
        // The conversions take no connection argument, so this assignment is what points them at
        // the test's database. c() dereferences the same pointer, and so must not be called before
        // open.
        RunState().UpdateConnection = db::openFileDatabase(path, test::companyDatabasePassword());
    }
    db::Connection& c() { return *RunState().UpdateConnection; }
    void sql(const QString& text, const QList<Variant>& params = {}) { c().execute(text, params); }
    Variant value(const QString& text, const QList<Variant>& params = {})
    {
        // Gives the first field of the first row. A result without rows gives null, so a caller
        // cannot tell a missing row from a null field.
        auto rs = c().openRecordset(text, db::CursorType::ForwardOnly, db::LockType::ReadOnly, params);
        return rs->eof() ? Variant::null() : rs->field(0).value();
    }
    // Turns a whole result into one string for each row, with the fields joined by colons, so that
    // a test can compare many rows in one check. Row order follows the query, so a test with
    // several rows needs an ORDER BY unless they are alike.
    QStringList column(const QString& text)
    {
        QStringList out;
        for (auto rs = c().openRecordset(text); !rs->eof(); rs->moveNext()) {
            // Null is written as <null> to keep it apart from empty text: "1:1:<null>" and "1:1:"
            // are different results, and the rain day test depends on that.
            QStringList fields;
            for (int i = 0; i < rs->fieldCount(); ++i)
                fields.append(rs->field(i).value().isNull() ? u"<null>"_s : rs->field(i).value().toString());
            out.append(fields.join(u':'));
        }
        return out;
    }
    // Tests use the one-based step numbers, while RunLadderStep takes a zero-based index: step 68
    // is index 67.
    void runStep(int number) { RunLadderStep(std::size_t(number - 1)); }

    QString m_path;
};

TEST_F(LadderDb, AnEarlyStepGoesOnPastAFailedRenameAndStillFillsTheColumn)
{
    // A new database has ReturnNoteNumber already and no ArrivalMode to rename.
    sql(u"INSERT INTO Bookings (BookingNumber, ReturnNoteNumber) VALUES (1, 5)"_s);
    sql(u"INSERT INTO Rates (Code, PhysicalQty) VALUES ('R1', 3)"_s);
    runStep(68);
    // The 5 turning into 0 shows that later statements of the step ran despite the failure.
    // PhysicalQty going from 3 to 1 shows that the charge fill ran as well.
    EXPECT_EQ(value(u"SELECT ReturnNoteNumber FROM Bookings"_s).toInt32(), 0);
    EXPECT_EQ(value(u"SELECT PhysicalQty FROM Rates"_s).toInt32(), 1);
    EXPECT_EQ(RunState().CurrentVersion, u"5.607"_s);
}

TEST_F(LadderDb, ALateStepEndsAtItsFirstFailureWithItsVersionAlreadySet)
{
    // A code that does not begin with category and sub-category digits fails the look-up.
    sql(u"INSERT INTO Item (Code, Type, IsLinkCode, ItemCategoryCode, ItemSubCategoryCode) "
        "VALUES ('01002001', 'Non-Serial', False, 1, 2)"_s);
    // The order of the inserts matters. The bad code goes in between two good ones, so one item is
    // handled before the failure and one is still waiting when it comes.
    sql(u"INSERT INTO Item (Code, Type, IsLinkCode) VALUES ('AB123', 'Non-Serial', False)"_s);
    sql(u"INSERT INTO Item (Code, Type, IsLinkCode, ItemCategoryCode, ItemSubCategoryCode) "
        "VALUES ('01003001', 'Non-Serial', False, 1, 3)"_s);
    sql(u"INSERT INTO Rates (Code, PhysicalQty) VALUES ('R1', 3)"_s);
    runStep(186);
    EXPECT_EQ(RunState().CurrentVersion, u"6.805"_s);
    // 01002001 has its link item 01002002, while 01003001 was not reached and has none. By code
    // 01003001 sorts before AB123, so the result also shows that the items are not taken in code
    // order.
    EXPECT_EQ(column(u"SELECT Code, LinkCode FROM Item WHERE IsLinkCode = False ORDER BY Code"_s),
              (QStringList{u"01002001:01002002"_s, u"01003001:"_s, u"AB123:"_s}));
    EXPECT_EQ(value(u"SELECT PhysicalQty FROM Rates"_s).toInt32(), 3);  // no charge fill after step 86
}

TEST_F(LadderDb, ChargeTaxCodesComeFromTheirChargeAndAreZeroWithoutOne)
{
    sql(u"INSERT INTO Rates (Code, TaxCode) VALUES ('VAT', 2)"_s);
    sql(u"INSERT INTO Rates (Code) VALUES ('NOTAX')"_s);
    // Rows start with tax code 9, so a 0 afterwards must have been written by the conversion. VAT
    // finds its charge and takes 2, while NONE and the empty code match no charge and take 0.
    for (const char* code : {"VAT", "NONE", ""})
        sql(u"INSERT INTO ReservationAdditionalCosts (RateCode, TaxCode) VALUES (?, 9)"_s, {QString::fromLatin1(code)});
    sql(u"INSERT INTO GroupAdditionalCosts (Rate, TaxCode) VALUES ('VAT', 9)"_s);
    // NOTAX does have a charge, but one inserted without a tax code, and this also ends as 0.
    for (const char* code : {"VAT", "NOTAX"})
        sql(u"INSERT INTO TransactionLines (Rate, TaxCode) VALUES (?, 9)"_s, {QString::fromLatin1(code)});
    FillChargeTaxCodes();
    EXPECT_EQ(column(u"SELECT TaxCode FROM ReservationAdditionalCosts ORDER BY RateCode DESC"_s),
              (QStringList{u"2"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(column(u"SELECT TaxCode FROM GroupAdditionalCosts"_s), QStringList{u"2"_s});
    EXPECT_EQ(column(u"SELECT TaxCode FROM TransactionLines ORDER BY Rate DESC"_s), (QStringList{u"2"_s, u"0"_s}));
}

TEST_F(LadderDb, TablesStandingAlreadyKeepTheirRowsAndReplacedOnesStartAgainFromTheirSeed)
{
    // A lock table that stands already gets a second "RB" row; the e-mail settings are made anew.
    sql(u"INSERT INTO EmailGlobalSettings (Subject) VALUES ('Mine')"_s);
    // A step runs by its index and is not held back by the current version, so 230 can follow 120
    // directly. The version left at the end is the one set by the later call.
    runStep(120);
    runStep(230);
    EXPECT_EQ(column(u"SELECT LockKey FROM WaitingLock"_s), (QStringList{u"RB"_s, u"RB"_s}));
    EXPECT_EQ(column(u"SELECT Subject FROM EmailGlobalSettings"_s), QStringList{u"Monthly Statement"_s});
    EXPECT_EQ(RunState().CurrentVersion, u"7.209"_s);
}

TEST(LinkItemCodes, NextCodeLetter)
{
    // The step goes from the first character and replaces it with the following letter. Y goes
    // straight to A, passing over Z, and empty text comes back empty instead of failing.
    EXPECT_EQ(NextCodeLetter(u"B01"_s), u"C01"_s);
    EXPECT_EQ(NextCodeLetter(u"Y01"_s), u"A01"_s);
    EXPECT_EQ(NextCodeLetter(u""_s), u""_s);
    EXPECT_EQ(NextCodeLetter(u"B0B"_s), u"C0C"_s);  // every occurrence of the first letter
    EXPECT_EQ(NextCodeLetter(u"Z01"_s), u"A01"_s);  // the letters start again after Z too
}

TEST(LinkItemCodes, FirstCandidateCountsOnFromTheSubCategorysHighestCode)
{
    // Each pair is the highest code in use and the candidate expected. The three places after the
    // prefix count from 001 to 999, then go on as a letter with two digits: 999 gives A01, B05
    // gives B06 and B99 gives C01. With no code yet the count starts at 001, and an ending that
    // does not fit the pattern, such as BX, gives empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"", "01002001"},         {"01002099", "01002100"}, {"01002999", "01002A01"},
        {"01002B05", "01002B06"}, {"01002B99", "01002C01"}, {"01002BX", ""},
    };
    for (const auto& [last, expected] : cases)
        EXPECT_EQ(FirstLinkItemCandidate(u"01002"_s, QString::fromLatin1(last)), QString::fromLatin1(expected)) << last;
}

class LinkItems : public LadderDb {
protected:
    // Category and sub-category are cut from the code, so the two cannot disagree: 01002099 gives
    // category 1 and sub-category 2. Leaving out the link stores a database null, not empty text.
    void item(const QString& code, bool isLink = false, const QString& link = QString())
    {
        sql(u"INSERT INTO Item (Code, Description, Type, IsLinkCode, LinkCode, ItemCategoryCode, ItemSubCategoryCode, "
            "MonthlyBilledItem) VALUES (?, 'Scaffold', 'Non-Serial', ?, ?, ?, ?, False)"_s,
            {code, isLink, link.isNull() ? Variant::null() : Variant(link), code.left(2).toInt(),
             code.mid(2, 3).toInt()});
    }
};

TEST_F(LinkItems, NonSerialItemsGetANewLinkItemPastCodesTakenByCharges)
{
    item(u"01002099"_s);
    // The copy sets the yes/no column at position 28 to False.
    const QString at28 = c().openRecordset(u"SELECT * FROM Item"_s)->field(28).name();
    // Set to True first, so that False on the new item can only come from the copy and not from
    // the value it was copied from.
    sql(u"UPDATE Item SET [%1] = True"_s.arg(at28));
    // The highest item code ends in 099, so the first candidate is 01002100. This charge already
    // uses it, and the search must go on to 01002101.
    sql(u"INSERT INTO Rates (Code, Description) VALUES ('01002100', 'Delivery')"_s);
    GiveNonSerialItemsLinkItems();
    EXPECT_EQ(column(u"SELECT Code, [%1] FROM Item ORDER BY Code"_s.arg(at28)),
              (QStringList{u"01002099:True"_s, u"01002101:False"_s}))
        << at28.toStdString();

    // The link is written in both directions: the old item names the new one here, and the new one
    // names the old one below.
    EXPECT_EQ(value(u"SELECT LinkCode FROM Item WHERE Code = '01002099'"_s).toString(), u"01002101"_s);
    auto rs = c().openRecordset(u"SELECT * FROM Item WHERE Code = '01002101'"_s);
    ASSERT_FALSE(rs->eof());
    EXPECT_TRUE(rs->value(u"IsLinkCode"_s).toBool());
    EXPECT_EQ(rs->value(u"LinkCode"_s).toString(), u"01002099"_s);
    EXPECT_FALSE(rs->value(u"ToSyncMaster"_s).toBool());
    EXPECT_EQ(rs->value(u"Description"_s).toString(), u"Scaffold"_s);
    // The equality holds only while clock::now() gives the same value in the conversion and here.
    EXPECT_EQ(rs->value(u"ChangeTimeStamp"_s).toDate(), clock::now());
}

TEST_F(LinkItems, ItemsAlreadyLinkedOrOnASyncSlaveGetNone)
{
    item(u"01002005"_s);
    item(u"01002900"_s, true, u"01002005"_s);  // the link item names the item: it takes that link
    GiveNonSerialItemsLinkItems();
    EXPECT_EQ(value(u"SELECT LinkCode FROM Item WHERE Code = '01002005'"_s).toString(), u"01002900"_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Item"_s).toInt32(), 2);

    item(u"01003001"_s);
    // The new item 01003001 has no link and would otherwise be given one. The count staying at 3
    // shows that the SyncSlave mark stops the whole conversion.
    sql(u"UPDATE Parameter SET SyncSlave = True"_s);
    GiveNonSerialItemsLinkItems();
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Item"_s).toInt32(), 3);
}

TEST_F(LinkItems, LinkItemsTakeTheMonthlyBillingMarkOfTheirItem)
{
    item(u"01002001"_s, false, u"01002501"_s);
    item(u"01002501"_s, true, u"01002001"_s);
    item(u"01002002"_s, false, u"01002502"_s);
    item(u"01002502"_s, true, u"01002002"_s);
    // The two pairs disagree in opposite ways, one with the mark on the item and one with it on
    // the link item. The conversion must therefore both set and clear the mark on link items, not
    // just switch it on.
    sql(u"UPDATE Item SET MonthlyBilledItem = True WHERE Code = '01002001'"_s);
    sql(u"UPDATE Item SET MonthlyBilledItem = True WHERE Code = '01002502'"_s);
    CopyMonthlyBillingToLinkItems();
    EXPECT_EQ(column(u"SELECT MonthlyBilledItem FROM Item WHERE IsLinkCode = True ORDER BY Code"_s),
              (QStringList{u"True"_s, u"False"_s}));
}

TEST_F(LadderDb, OffHireRowsOfSeveralDaysBecomeOneRowPerDay)
{
    // Each pair is a quantity and its booking number. A quantity of 3 becomes three rows of 1, and
    // -2 becomes two rows of -1, keeping the sign. 1 and -1 stay single rows, and 1.5 is rounded
    // up to two rows of 1.
    const std::pair<double, int> rows[] = {{3, 1}, {-2, 2}, {1, 3}, {-1, 4}, {1.5, 5}};
    for (const auto& [qty, booking] : rows)
        sql(u"INSERT INTO RainDayHistory (RDDate, BookingNumber, ClientCode, GroupNumber, QTY) VALUES (?, ?, 'C1', 7, ?)"_s,
            {DateTime::fromDate(QDate(2024, 3, 1)), booking, qty});
    SplitRainDayQuantities();
    // Sorting by ID within a booking puts the original row first. It keeps its null Notes, while
    // the added rows have empty text there, so the output tells them apart.
    const QStringList got =
        column(u"SELECT BookingNumber, QTY, Notes FROM RainDayHistory ORDER BY BookingNumber, ID"_s);
    EXPECT_EQ(got, (QStringList{u"1:1:<null>"_s, u"1:1:"_s, u"1:1:"_s, u"2:-1:<null>"_s, u"2:-1:"_s,
                                u"3:1:<null>"_s, u"4:-1:<null>"_s, u"5:1:<null>"_s, u"5:1:"_s}));
}

TEST_F(LadderDb, ReceiptTotalsAreThePaymentsLessTheirDeletedPayments)
{
    for (int b : {10, 11, 12})
        sql(u"INSERT INTO Bookings (BookingNumber, ReceiptTotal) VALUES (?, 0)"_s, {b});
    // The id is given explicitly because TransactionDeletedPayments refers to a receipt by it.
    const auto receipt = [&](int id, int booking, int type, double price) {
        sql(u"INSERT INTO TransactionHeader (Id, BookingNum, TransactionType, Price1) VALUES (?, ?, ?, ?)"_s,
            {id, booking, type, price});
    };
    receipt(1, 10, 1, 100);
    receipt(2, 10, 3, 50);
    receipt(3, 11, 1, 80);
    receipt(4, 11, 14, 999);  // an invoice is no receipt
    sql(u"INSERT INTO TransactionDeletedPayments (TransId, Amount) VALUES (3, 30)"_s);
    sql(u"INSERT INTO TransactionDeletedPayments (TransId, Amount) VALUES (3, 5)"_s);
    RecalculateReceiptTotals();
    // Booking 10 adds types 1 and 3 to 150. Booking 11 is 80 less both deletions, 30 and 5, which
    // leaves 45, with the 999 ignored. Booking 12 has no receipts and gets 0.
    EXPECT_EQ(column(u"SELECT ReceiptTotal FROM Bookings ORDER BY BookingNumber"_s),
              (QStringList{u"150"_s, u"45"_s, u"0"_s}));
}

TEST_F(LadderDb, SplitPaymentTotalsOwingOnlyOnUngroupedInvoicesAndSalesOnAccount)
{
    struct Row {
        int type, payment, group;
        double price;
        const char* outstanding;
    };
    // The first pair differs only in the group: the ungrouped invoice owes its 120, the grouped
    // one nothing. Of the others, type 0 with payment type 1 owes its price, while changing either
    // of those two values brings the amount to 0.
    const Row rows[] = {{14, 0, 0, 120, "120"}, {14, 0, 5, 120, "0"}, {0, 1, 0, 75, "75"},
                        {0, 1, 0, 0, "0"},     {0, 0, 0, 75, "0"},   {1, 1, 0, 75, "0"}};
    for (const Row& r : rows)
        sql(u"INSERT INTO TransactionHeader (TransactionType, PaymentType, GroupNum, Price1, Outstanding) "
            "VALUES (?, ?, ?, ?, 9)"_s,
            {r.type, r.payment, r.group, r.price});
    // Every row went in with Outstanding at 9, so the expected zeros show that the conversion
    // writes all rows and not only those that owe something.
    InitSplitPaymentTotals();
    QStringList expected;
    for (const Row& r : rows)
        expected.append(QString::fromLatin1(r.outstanding));
    EXPECT_EQ(column(u"SELECT Outstanding FROM TransactionHeader ORDER BY Id"_s), expected);
    EXPECT_EQ(value(u"SELECT SUM(ReceivedTotal) + SUM(SplitReceiptTotal) FROM TransactionHeader"_s).toInt32(), 0);
}

TEST_F(LadderDb, BookingsTakeTheChargingFlagsOfTheirItemOrOfItsLinkedItem)
{
    sql(u"INSERT INTO Item (Code, IsLinkCode, Saturday, SaturdayHalfDay, Sunday, Holiday) "
        "VALUES ('O''NEIL', False, True, False, True, False)"_s);
    // LNK has its own flags set to False and still must give True, which shows that a link item's
    // flags are passed over in favour of those of the item it names.
    sql(u"INSERT INTO Item (Code, IsLinkCode, LinkCode, Saturday, Sunday) VALUES ('LNK', True, 'O''NEIL', False, False)"_s);
    sql(u"INSERT INTO Item (Code, IsLinkCode, LinkCode) VALUES ('LOST', True, 'NONE')"_s);
    // Bookings 3 and 4 lead to no usable item, one through a link to a missing code and one
    // directly, and keep the False they had. The apostrophe in O'NEIL checks that such a code
    // survives the look-up.
    const char* bookings[][2] = {{"1", "O'NEIL"}, {"2", "LNK"}, {"3", "LOST"}, {"4", "MISSING"}};
    for (const auto& b : bookings)
        sql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ChargeSaturday, ChargeSunday) VALUES (?, ?, False, False)"_s,
            {QString::fromLatin1(b[0]).toInt(), QString::fromLatin1(b[1])});
    CopyItemChargingFlags();
    EXPECT_EQ(column(u"SELECT ChargeSaturday, ChargeSunday FROM Bookings ORDER BY BookingNumber"_s),
              (QStringList{u"True:True"_s, u"True:True"_s, u"False:False"_s, u"False:False"_s}));
}

TEST_F(LadderDb, DocumentCountersStartFromTheHighestNumbersInUse)
{
    // A new database has this table already. Dropping it lets the step create it and fill its
    // counters from the numbers in use.
    sql(u"DROP TABLE DocumentNumberMaster"_s);
    sql(u"INSERT INTO Bookings (BookingNumber) VALUES (1200)"_s);
    sql(u"INSERT INTO Bookings (BookingNumber) VALUES (17)"_s);
    sql(u"INSERT INTO Groups (Number) VALUES (340)"_s);
    runStep(117);
    // The larger of 1200 and 17 is taken for bookings, and a counter with no numbers behind it
    // starts at 0.
    EXPECT_EQ(column(u"SELECT DocumentKey, CurrentNumber FROM DocumentNumberMaster ORDER BY DocumentKey"_s),
              (QStringList{u"BookingNumber:1200"_s, u"GroupNumber:340"_s, u"LCHVMainID:0"_s}));
    EXPECT_EQ(RunState().CurrentVersion, u"6.106"_s);
}

TEST_F(LadderDb, MonthlyBillingIsOnOnlyForTheExactRegistryTextTrue)
{
    const std::pair<const char*, bool> cases[] = {{"True", true}, {"true", false}, {"1", false}, {nullptr, false}};
    for (const auto& [text, expected] : cases) {
        RegistryStore store(HKEY_CURRENT_USER);
        store.createKey(u"Software\\Quellbay"_s);
        // The value left by the previous case has to go first, or the last case, which stands for
        // a missing value, would read old text.
        store.deleteValue(u"Software\\Quellbay"_s, u"MonthlyBilling"_s);
        if (text)
            store.setValue(u"Software\\Quellbay"_s, RegistryValue::fromText(u"MonthlyBilling"_s, QString::fromLatin1(text)));
        SetMonthlyBillingFromRegistry();
        // The first case turns the setting on, so the ones after it show that the conversion also
        // writes False and does not just leave the column alone.
        EXPECT_EQ(value(u"SELECT UseMonthlyBilling FROM Parameter"_s).toBool(), expected) << (text ? text : "missing");
    }
}

TEST_F(LadderDb, UnallocatedReceiptsBecomeFundsOnlyForClientsWithoutFunds)
{
    sql(u"INSERT INTO CustomerUnallocatedFunds (Number, Amount, TransactionID) VALUES ('HAS', 5, 1)"_s);
    sql(u"INSERT INTO UnallocatedReceipts (ClientCode, Amount, TransactionID) VALUES ('HAS', 10, 2)"_s);
    sql(u"INSERT INTO UnallocatedReceipts (ClientCode, Amount, TransactionID) VALUES ('O''B', 20, 3)"_s);
    sql(u"INSERT INTO UnallocatedReceipts (ClientCode, Amount, TransactionID) VALUES ('O''B', 30, 4)"_s);
    sql(u"INSERT INTO UnallocatedReceipts (ClientCode, Amount) VALUES ('NOID', 40)"_s);
    // HAS keeps its single row of 5 and its receipt of 10 is not copied. Both receipts of O'B must
    // arrive, so the row copied first must not count as existing funds when the second is
    // considered. The receipt without a transaction number is left out.
    CopyUnallocatedReceipts();
    EXPECT_EQ(column(u"SELECT Number, Amount, TransactionID FROM CustomerUnallocatedFunds ORDER BY TransactionID"_s),
              (QStringList{u"HAS:5:1"_s, u"O'B:20:3"_s, u"O'B:30:4"_s}));
}

TEST_F(LadderDb, TransactionsTakeTheBranchOfTheirContractGroup)
{
    sql(u"INSERT INTO Groups (Number, BranchID) VALUES (5, 3)"_s);
    sql(u"INSERT INTO Groups (Number) VALUES (6)"_s);
    // One transaction for each situation: no group, a group with branch 3, a group without a
    // branch, and a group that does not exist. Only the second gets a branch, and the rest stay at
    // 0.
    for (int group : {0, 5, 6, 9})
        sql(u"INSERT INTO TransactionHeader (GroupNum, BranchId) VALUES (?, 0)"_s, {group});
    FillTransactionBranchIds();
    EXPECT_EQ(column(u"SELECT BranchId FROM TransactionHeader ORDER BY Id"_s),
              (QStringList{u"0"_s, u"3"_s, u"0"_s, u"0"_s}));
}


// ---- the whole ladder, from a database made at 4.009 --------------------------------------

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The result points into the table's own column list, so it is good only until a column is added
// or removed. Null means there is no such column.
schema::Column* findColumn(schema::Table& t, const QString& name)
{
    for (schema::Column& c : t.columns)
        if (sameName(c.name, name))
            return &c;
    return nullptr;
}

void removeColumn(schema::Table& t, const QString& name)
{
    std::erase_if(t.columns, [&](const schema::Column& c) { return sameName(c.name, name); });
    // A key that has lost one of its columns would no longer be the same key, and creating it
    // would name a missing column, so the whole key is cleared.
    if (t.primaryKey.contains(name, Qt::CaseInsensitive))
        t.primaryKey.clear();
    // Indexes that use the column, as a key or as an included column, go with it, since they could
    // not be created on the older table.
    std::erase_if(t.indexes, [&](const schema::Index& i) {
        return i.columns.contains(name, Qt::CaseInsensitive) || i.include.contains(name, Qt::CaseInsensitive);
    });
}

// The catalogue taken back down the ladder: every table and column the ladder creates or adds
// taken away, every column it drops or renames put back as it was.
std::map<QString, schema::Table> layoutAt4009()
{
    // These are copies under lower-case names, so the catalogue itself stays untouched and the
    // steps' spelling of a table name does not matter.
    std::map<QString, schema::Table> tables;
    for (const schema::Table& t : schema::catalogue())
        tables[t.name.toLower()] = t;
    const auto& steps = VersionLadder();
    // Steps, changes and effects are all walked backwards, because each undo expects the layout as
    // it was just after its effect. If a column was added and later renamed, the rename must be
    // undone first, or the removal would look for a name that is not there.
    for (auto s = steps.rbegin(); s != steps.rend(); ++s)
        for (auto c = s->changes.rbegin(); c != s->changes.rend(); ++c)
            for (auto e = c->effects.rbegin(); e != c->effects.rend(); ++e) {
                const QString key = e->table.toLower();
                if (e->op == SchemaEffect::CreateTable) {
                    tables.erase(key);
                    continue;
                }
                if (e->op == SchemaEffect::DropTable) {
                    // A dropped table comes back in its catalogue form, and the earlier effects
                    // still to be undone then take it further back. The look-up is dereferenced
                    // unchecked, so a table dropped by a step must be in the catalogue.
                    tables[key] = *schema::findTable(e->table);
                    continue;
                }
                auto it = tables.find(key);
                if (it == tables.end())
                    continue;
                schema::Table& t = it->second;
                switch (e->op) {
                case SchemaEffect::AddColumn:
                    removeColumn(t, e->column);
                    break;
                case SchemaEffect::DropColumn:
                    // For a dropped column, other carries its type, which is needed to put the
                    // column back.
                    if (!findColumn(t, e->column))
                        t.columns.push_back({.name = e->column, .jetType = e->other});
                    break;
                case SchemaEffect::RenameColumn:
                    // In a rename, column is the old name and other the new one. Nothing is done
                    // if the old name is present already, as the table would then have it twice.
                    if (schema::Column* col = findColumn(t, e->other); col && !findColumn(t, e->column)) {
                        col->name = e->column;
                        col->primaryKey = false;
                    }
                    break;
                case SchemaEffect::AlterColumn:
                    // A type no step gives, so that an ALTER COLUMN that did nothing shows.
                    if (schema::Column* col = findColumn(t, e->column))
                        col->jetType = u"VARCHAR(3)"_s;
                    break;
                default:
                    break;
                }
            }
    return tables;
}

struct Layout {
    QStringList tables;                    // lower case
    std::map<QString, QString> columns;    // "table.column" (lower case) -> declared type (upper case)
};

Layout layoutOf(db::Connection& c)
{
    Layout out;
    // These queries are in SQLite's own terms, so they go through the native call. The name filter
    // keeps SQLite's internal tables out of the comparison.
    auto names = c.openNativeRecordset(
        u"SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name"_s);
    for (; !names->eof(); names->moveNext())
        out.tables.append(names->field(0).value().toString().toLower());
    for (const QString& t : out.tables) {
        auto info = c.openNativeRecordset(u"PRAGMA table_info(\"%1\")"_s.arg(t));
        for (; !info->eof(); info->moveNext())
            out.columns[t + u'.' + info->value(u"name"_s).toString().toLower()] =
                info->value(u"type"_s).toString().toUpper();
    }
    return out;
}

class WholeLadder : public LadderDb {
protected:
    void SetUp() override
    {
        const QString path = QDir(test::scratchFolder()).filePath(u"Company 4009.mdb"_s);
        {
            // The inner block closes and releases this connection before open connects to the same
            // file again.
            auto fresh = db::createFileDatabase(path, test::companyDatabasePassword());
            for (const auto& [key, table] : layoutAt4009()) {
                fresh->execute(schema::createTableSql(table));
                for (const schema::Index& index : table.indexes)
                    fresh->execute(schema::createIndexSql(table, index));
            }
            fresh->close();
        }
        open(path);
        sql(u"INSERT INTO Parameter (Version) VALUES ('4.009')"_s);
        // The old columns carry values that can be recognised after the conversion: the 55 in
        // ARSuperPremium is read back as PricePerService, and the doubled quote checks that text
        // with an apostrophe survives the table rebuilds.
        sql(u"INSERT INTO Bookings (BookingNumber, GroupNumber, ItemCode, MemberNumber1, ArrivalMode, CVVNum, "
            "ARSuperPremium, OrderNum) VALUES (1200, 340, '01002001', 'M1', 'Car', '123', 55, 'PO''7')"_s);
        sql(u"INSERT INTO Groups (Number) VALUES (340)"_s);
        sql(u"INSERT INTO Item (Code, Description, Type) VALUES ('01002001', 'Trestle', 'Non-Serial')"_s);
        sql(u"INSERT INTO Rates (Code, Description, PhysicalQty) VALUES ('DEL', 'Delivery', 4)"_s);
        sql(u"INSERT INTO Persons (Id, CustCode, FirstName) VALUES (7, 'C0001', 'Ann')"_s);
        sql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C0001', 'Acme')"_s);
        sql(u"INSERT INTO TransactionHeader (BookingNum, GroupNum, TransactionType, PaymentType, Price1, ShiftNumber) "
            "VALUES (1200, 340, 1, 0, 80, 'SFT00001')"_s);
        // This row is not expected to survive: the final check finds only SFT00001.
        sql(u"INSERT INTO TransactionHeader (BookingNum, TransactionType, Price1, ShiftNumber) VALUES (1, 1, 5, 'Z1')"_s);
    }
};

// Where the ladder's result and a new database from the catalogue differ because of what the
// steps themselves do.
struct KnownDifference {
    // Compared in lower case. A table entry excuses only that table being missing or extra; a
    // difference inside a table needs its own "table.column" entry.
    const char* what;      // "table", or "table.column"
    const char* reason;
};
// None at present: the catalogue gives every column the type its step gives it, and the columns
// the ladder adds only on SQL Server are not in it.
const std::vector<KnownDifference> kKnownDifferences = {};

// The file database changes a column's type, drops and renames columns by rebuilding the table.
bool fileDatabaseRebuildsTables(db::Connection& c)
{
    // Support is found by trying it on a small table, and an exception counts as a no. The probe
    // table is dropped again, as it would otherwise appear as an extra table in the layout
    // comparison.
    try {
        c.execute(u"CREATE TABLE RebuildProbe (A LONG, B LONG)"_s);
        c.execute(u"ALTER TABLE RebuildProbe ALTER COLUMN A VARCHAR(5)"_s);
        c.execute(u"ALTER TABLE RebuildProbe DROP COLUMN B"_s);
        c.execute(u"DROP TABLE RebuildProbe"_s);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

TEST_F(WholeLadder, A4009DatabaseEndsWithTheCatalogueTablesItsRowsKeptAndConverted)
{
    if (!fileDatabaseRebuildsTables(c()))
        GTEST_SKIP() << "the file database cannot yet change a column's type or drop a column";
    // The version is shared state that other tests change too, so the starting point is set here.
    RunState().CurrentVersion = u"4.009"_s;
    // Steps that meet an error do not report it here. A failed statement shows up afterwards, as a
    // difference in the layout or in the rows.
    for (std::size_t i = 0; i < VersionLadder().size(); ++i)
        RunLadderStep(i);
    EXPECT_EQ(RunState().CurrentVersion, u"7.402"_s);

    const Layout got = layoutOf(c());
    // The reference has its own connection, so RunState still points at the upgraded database for
    // the row checks below.
    auto reference = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    const Layout want = layoutOf(*reference);

    QSet<QString> known;
    for (const KnownDifference& k : kKnownDifferences)
        known.insert(QString::fromLatin1(k.what).toLower());
    // Differences are gathered and reported together, so one run shows the full list and not just
    // the first.
    QStringList unexplained;
    for (const QString& t : want.tables)
        if (!got.tables.contains(t) && !known.contains(t))
            unexplained.append(u"missing table "_s + t);
    for (const QString& t : got.tables)
        if (!want.tables.contains(t) && !known.contains(t))
            unexplained.append(u"extra table "_s + t);
    for (const auto& [name, type] : want.columns) {
        const QString table = name.section(u'.', 0, 0);
        // A missing table has been reported already, and listing each of its columns too would
        // bury the other differences.
        if (!got.tables.contains(table) || known.contains(name))
            continue;
        const auto it = got.columns.find(name);
        if (it == got.columns.end())
            unexplained.append(u"missing column "_s + name);
        else if (it->second != type)
            unexplained.append(u"type of "_s + name + u": "_s + it->second + u" for "_s + type);
    }
    for (const auto& [name, type] : got.columns)
        if (want.columns.find(name) == want.columns.end() && want.tables.contains(name.section(u'.', 0, 0)) &&
            !known.contains(name))
            unexplained.append(u"extra column "_s + name);
    EXPECT_TRUE(unexplained.isEmpty()) << unexplained.join(u'\n').toStdString();
    // Guards against an empty comparison: if no columns could be read on either side, the lists
    // above would find no difference and pass.
    EXPECT_GT(got.columns.size(), 2000u);

    // The rows stand, converted.
    EXPECT_EQ(column(u"SELECT ID, FirstName FROM Persons"_s), QStringList{u"C0001/007:Ann"_s});
    EXPECT_EQ(column(u"SELECT PricePerService, ReturnNoteNumber, OrderNum FROM Bookings"_s),
              QStringList{u"55:0:PO'7"_s});
    EXPECT_EQ(column(u"SELECT PhysicalQty FROM Rates"_s), QStringList{u"1"_s});
    EXPECT_EQ(column(u"SELECT DocumentKey, CurrentNumber FROM DocumentNumberMaster ORDER BY DocumentKey"_s),
              (QStringList{u"BookingNumber:1200"_s, u"GroupNumber:340"_s, u"LCHVMainID:0"_s}));
    EXPECT_EQ(column(u"SELECT ShiftNumber FROM TransactionHeader"_s), QStringList{u"SFT00001"_s});
    // The item had no link at the start, so the second row was made by the ladder, and the two
    // name each other.
    EXPECT_EQ(column(u"SELECT Code, LinkCode, IIF(IsLinkCode = True, 'link', 'item') FROM Item ORDER BY Code"_s),
              (QStringList{u"01002001:01002002:item"_s, u"01002002:01002001:link"_s}));
    EXPECT_EQ(column(u"SELECT UseMonthlyBilling, GhanaSalesTaxPerc FROM Parameter"_s), QStringList{u"False:0"_s});
}

} // namespace
