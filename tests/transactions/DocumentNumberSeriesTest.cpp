/*
 * Tests how a transaction gets its document number. The transaction type and payment type choose a
 * series, the highest stored number of that series is read, and the next one that no document or
 * invoice line holds is taken. Drawing and saving must happen in one write transaction, because
 * otherwise two workstations could take the same number. The later tests check that the reads use
 * indexes, that eight processes saving at once get separate numbers without gaps, and that a
 * process ended in mid-save leaves nothing behind. The helper tests DocumentSaver and KilledSaver
 * skip themselves in a normal run.
 */
#include "transactions/modPOSDocuments.h"
#include "transactions/modPOS.h"

#include "TransactionsFixture.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "support/QueryPlan.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <cstdlib>
#include <iostream>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::TransactionsTest;

// Builds an unsaved transaction in memory with no number and no lines of its own, so a test
// controls just the two values that choose the series.
TransactionPtr document(std::int32_t type, std::int32_t payment)
{
    auto t = std::make_shared<clsTransaction>();
    t->setTransactionType(type);
    t->setPaymentType(payment);
    t->setStatus(false);
    return t;
}

TEST(DocumentSeriesTest, TheRoutingTable)
{
    // For types such as 0, 1, 7 and 22 the payment type decides as well: type 7 goes to PAO with 0
    // or 6, to REF with 2 or 3, to SDN with 8, and to no series with 1, -1 or 7. Types without a
    // rule of their own, even -1, fall to DEP.
    const struct {
        std::int32_t type, payment;
        const char* series;
    } cases[] = {
        {0, 1, "NAS"}, {22, 1, "NAS"}, {1, 2, "GIN"}, {3, 3, "GIN"}, {2, 7, "REF"}, {0, -1, "REC"}, {0, 0, "REC"},
        {1, 4, "REC"}, {22, 8, "REC"}, {7, 0, "PAO"}, {7, 6, "PAO"}, {7, 2, "REF"}, {7, 3, "REF"}, {7, 8, "SDN"},
        {7, 1, ""}, {7, -1, ""}, {7, 7, ""}, {8, 5, "REC"}, {9, -1, "PR"}, {11, 0, "PRD"}, {18, 0, "PRN"},
        {19, 6, "PRN"}, {21, 7, "SDN"}, {27, 8, "DNS"}, {4, 0, "DEP"}, {10, 0, "DEP"}, {12, 4, "DEP"},
        {20, 0, "DEP"}, {26, 0, "DEP"}, {28, 0, "DEP"}, {-1, 0, "DEP"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentSeries(*document(c.type, c.payment)), QString::fromLatin1(c.series))
            << c.type << '/' << c.payment;
}

// Numbers and saves the document as one write transaction.
QString numbered(const TransactionPtr& t)
{
    // The number is read back from the same object, since the save writes it there. For a document
    // without a series it stays empty, though the document is saved.
    SaveNumberedTransaction(*t);
    return t->DocumentNum();
}

TEST_F(TransactionsTest, EachSeriesStartsAtOneAndStepsOn)
{
    // An open order of the receipt series holds an empty number: the series still starts at one.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, PaymentType, DocumentNum) VALUES (0, 0, '')"_s);
    EXPECT_EQ(numbered(document(0, 1)), u"NAS00001"_s);
    EXPECT_EQ(numbered(document(0, 0)), u"REC00001"_s);
    EXPECT_EQ(numbered(document(9, -1)), u"PR00001"_s);
    EXPECT_EQ(numbered(document(7, 0)), u"PAO00001"_s);
    // Payment types 0 and 6 of type 7 share one series, so this one follows PAO00001.
    EXPECT_EQ(numbered(document(7, 6)), u"PAO00002"_s);
    EXPECT_EQ(numbered(document(7, 1)), QString());
    EXPECT_EQ(numbered(document(27, 8)), u"DNS00001"_s);
    EXPECT_EQ(numbered(document(21, 7)), u"SDN00001"_s);
    // The row is written by plain SQL, which shows that the next number comes from the stored
    // documents and not from a counter kept in memory.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, PaymentType, DocumentNum) VALUES (4, 0, 'DEP00041')"_s);
    EXPECT_EQ(numbered(document(6, 0)), u"DEP00042"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, PaymentType, DocumentNum) VALUES (0, 0, 'REC99999')"_s);
    // The five digits are full after REC99999, so the step carries into the letters: C becomes D
    // and the digits start again at 1.
    EXPECT_EQ(numbered(document(1, 0)), u"RED00001"_s);

    // A document with a number keeps it.
    const TransactionPtr own = document(22, 7);
    own->setDocumentNum(u"WO000123"_s);
    EXPECT_EQ(numbered(own), u"WO000123"_s);
}

TEST_F(TransactionsTest, TypesTheSeriesQueryMissesStillGetNumbersOfTheirOwn)
{
    // Negative receipts are routed to DEP, whose query only sees types 4 to 6.
    EXPECT_EQ(numbered(document(10, 0)), u"DEP00001"_s);
    // The read again finds no DEP number among types 4 to 6, so counting starts at DEP00001 once
    // more. That number is held by the document just saved, and the search steps on to DEP00002.
    // The type 4 document then steps past both.
    EXPECT_EQ(numbered(document(10, 0)), u"DEP00002"_s);
    EXPECT_EQ(numbered(document(4, 0)), u"DEP00003"_s);
    EXPECT_EQ(numbered(document(21, 7)), u"SDN00001"_s);
    EXPECT_EQ(numbered(document(21, 7)), u"SDN00002"_s);
}

TEST_F(TransactionsTest, ANumberIsGivenOnlyInsideTheSavesWriteTransaction)
{
    const TransactionPtr t = document(0, 0);
    try {
        // The document would get REC00001 if it were numbered here, so the empty number checked
        // afterwards shows that the refusal comes before anything is set.
        AssignDocumentNumber(*t);
        FAIL() << "numbered outside a write transaction";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::InvalidProcedureCall);
    }
    EXPECT_EQ(t->DocumentNum(), QString());

    // A failed save leaves the document without the number it drew.
    const TransactionPtr failing = document(0, 0);
    auto lines = std::make_shared<collTransactionLines>();
    // Tax code 100 makes the save fail after a number has been drawn. Number and state must both
    // be put back, or a second try would keep a number that another document may have taken by
    // then.
    lines->AddLine(line(u"BEER"_s, "1"))->setTaxCode(100);
    failing->setLines(lines);
    EXPECT_THROW(SaveNumberedTransaction(*failing), Error);
    EXPECT_EQ(failing->DocumentNum(), QString());
    EXPECT_EQ(failing->State(), 0);
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader"_s), 0);
}

TEST_F(TransactionsTest, AFreeNumberIsOneThatNoDocumentNorInvoiceLineHolds)
{
    // INV001003 to INV001008: money documents and history lines, in either case of letters.
    for (int n = 3; n <= 8; ++n) {
        // Odd numbers go to History and even ones to TransactionHeader, so the search has to ask
        // both tables in turn. INV001005 is stored in small letters and must still count as held.
        const QString number = (n == 5 ? u"inv00100"_s : u"INV00100"_s) + QString::number(n);
        ExecuteCompanySql(n % 2 ? u"INSERT INTO History (Inv_Id) VALUES ("_s + SqlString(number) + u")"_s
                                : u"INSERT INTO TransactionHeader (TransactionType, PaymentType, DocumentNum) VALUES "
                                  u"(12, 4, "_s + SqlString(number) + u")"_s);
    }
    {
        db::TransactionGuard guard(CompanyConnection());
        // The starting number is itself a candidate: INV001002 is free and comes back unchanged,
        // while from INV001003 six held numbers are passed.
        EXPECT_EQ(FirstFreeDocumentNumber(u"INV001003"_s, DocumentNumberHeld), u"INV001009"_s);
        EXPECT_EQ(FirstFreeDocumentNumber(u"INV001002"_s, DocumentNumberHeld), u"INV001002"_s);
        // Every number of the form held: an error, not an endless search.
        try {
            FirstFreeDocumentNumber(u"Q"_s, [](const QString&) { return true; });
            ADD_FAILURE() << "a number where none is free";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), err::AdoFail);
        }
    }
    // Outside a write transaction another workstation could take the number before its write.
    try {
        // INV001009 is free, so the error can come from the missing transaction alone.
        FirstFreeDocumentNumber(u"INV001009"_s, DocumentNumberHeld);
        ADD_FAILURE() << "a number outside a write transaction";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::InvalidProcedureCall);
    }

    // A money document's series steps past a number an invoice line holds too.
    ExecuteCompanySql(u"INSERT INTO History (Inv_Id) VALUES ('REC00001')"_s);
    // No document holds REC00001, just the history line does, and that is enough to skip it.
    EXPECT_EQ(numbered(document(0, 0)), u"REC00002"_s);
}

// A stored document of the series tables below: type, payment type (-99 for none) and number
// (nullptr for none).
struct StoredDocument {
    std::int32_t type, payment;
    const char* number;
};

void storeDocuments(std::initializer_list<StoredDocument> rows)
{
    // The cases run in one test on one database, so rows left from the case before would change
    // the highest number of the next.
    ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
    for (const StoredDocument& r : rows)
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, PaymentType, DocumentNum) VALUES ("_s +
                          QString::number(r.type) + u", "_s +
                          (r.payment == -99 ? u"Null"_s : QString::number(r.payment)) + u", "_s +
                          (r.number ? SqlString(QString::fromLatin1(r.number)) : u"Null"_s) + u")"_s);
}

// The highest number each series reads and the number a new document then takes, over the
// series' types and payment types, numbers without a payment type, gaps, case, open orders'
// empty numbers, and the types a series routes but its read does not select.
TEST_F(TransactionsTest, TheSeriesHighestNumberOverItsTypesAndPaymentTypes)
{
    // Must stay the value that storeDocuments turns into Null. With another value the number
    // itself would be stored as a payment type.
    constexpr std::int32_t none = -99;
    const struct {
        const char* what;
        // The rows live as long as the table because the braces initialise this member directly.
        // Copying an initializer_list does not copy its elements, so do not fill it from a
        // temporary list.
        std::initializer_list<StoredDocument> stored;
        std::int32_t type, payment;
        // The number read from the types and payment types the series selects. It is a text
        // maximum, so a number with other letters can win: SDN00090 sorts above REF00006, and the
        // refund then continues as SDN00091.
        const char* highest;
        // Normally one above the highest, in capitals and with the same number of digits. It lies
        // further on when that number is held by a row the read does not select: after REC00049
        // comes REC00050, which a type 22 document holds, so REC00051 is taken.
        const char* taken;
    } cases[] = {
        {"nothing stored", {}, 0, 0, "REC00000", "REC00001"},
        {"a gap is not filled", {{0, 0, "REC00003"}, {0, 0, "REC00007"}}, 0, 0, "REC00007", "REC00008"},
        {"a receipt without a payment type counts", {{0, 0, "REC00004"}, {8, none, "REC00011"}}, 0, 0, "REC00011",
         "REC00012"},
        {"a sale without a payment type does not", {{0, none, "REC00020"}, {0, 0, "REC00004"}}, 0, 0, "REC00004",
         "REC00005"},
        {"every payment type of the receipt types",
         {{2, -1, "REC00002"}, {2, 4, "REC00008"}, {2, 0, "REC00005"}, {8, 5, "REC00001"}, {3, 9, "REC00006"}}, 0, 0,
         "REC00008", "REC00009"},
        {"the account and voucher sales stay out of the receipts",
         {{0, 1, "NAS00002"}, {0, 2, "GIN00005"}, {0, 3, "GIN00006"}}, 0, 0, "REC00000", "REC00001"},
        {"the receipts' types read a number of another series", {{1, 1, "NAS00009"}, {0, 1, "NAS00003"}}, 0, 0,
         "NAS00009", "NAS00010"},
        {"account sales", {{1, 1, "NAS00009"}, {0, 1, "NAS00003"}, {0, 5, "NAS00030"}}, 0, 1, "NAS00003",
         "NAS00004"},
        {"letters compare without case", {{0, 0, "REC00009"}, {3, 0, "rec00008"}}, 0, 0, "REC00009", "REC00010"},
        {"letters compare without case, lower first", {{0, 0, "rec00012"}, {2, 4, "REC00010"}}, 1, 0, "rec00012",
         "REC00013"},
        {"open orders' empty numbers", {{0, 0, ""}, {0, 0, nullptr}}, 0, 0, "REC00000", "REC00001"},
        {"an open order beside a number", {{0, 0, ""}, {0, 0, "REC00002"}}, 0, 0, "REC00002", "REC00003"},
        {"a type routed to the receipts but not read steps past", {{22, 0, "REC00050"}, {0, 0, "REC00049"}}, 22, 0,
         "REC00049", "REC00051"},
        {"a number that is not of the series' form", {{8, 0, "00017"}}, 0, 0, "00017", "00018"},
        {"vouchers", {{0, 2, "GIN00001"}, {0, 3, "GIN00004"}, {1, 2, "GIN00009"}}, 1, 2, "GIN00004", "GIN00005"},
        {"refunds read the maintenance documents' numbers",
         {{7, 2, "REF00004"}, {21, 3, "SDN00090"}, {21, 8, "REF00099"}, {2, 7, "REF00006"}}, 7, 2, "SDN00090",
         "SDN00091"},
        {"refunds", {{7, 7, "REF00004"}, {21, 2, "REF00005"}, {7, none, "REF00040"}}, 2, 7, "REF00005", "REF00006"},
        {"pay-outs", {{7, 0, "PAO00002"}, {7, 6, "PAO00005"}}, 7, 6, "PAO00002", "PAO00003"},
        {"debit notes", {{7, 8, "SDN00003"}, {21, 7, "SDN00008"}}, 21, 7, "SDN00003", "SDN00004"},
        {"pre-payments", {{9, none, "PR00004"}, {9, 5, "PR00002"}}, 9, -1, "PR00004", "PR00005"},
        {"pre-payment refunds", {{11, 0, "PRD00002"}, {11, 1, "PRD00009"}}, 11, 0, "PRD00002", "PRD00003"},
        {"pre-payment notes", {{18, 0, "PRN00003"}, {19, none, "PRN00007"}}, 19, 6, "PRN00007", "PRN00008"},
        {"deposits", {{4, 0, "DEP00001"}, {5, 9, "DEP00006"}, {6, none, "DEP00003"}, {10, 0, "DEP00020"}}, 10, 0,
         "DEP00006", "DEP00007"},
        {"deposit notes", {{27, 8, "DNS00002"}, {27, none, "DNS00004"}}, 27, 8, "DNS00004", "DNS00005"},
        {"a pay-out without a series", {{7, 1, "PAO00002"}}, 7, 1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storeDocuments(c.stored);
        const TransactionPtr t = document(c.type, c.payment);
        // Despite its name the function is expected to give the highest number in use, not the one
        // after it. It needs no write transaction, unlike the assignment below.
        EXPECT_EQ(NextDocumentNumber(*t), QString::fromLatin1(c.highest));
        // The guard lasts for one turn of the loop, so its transaction is over before the next
        // case clears the table. The assignment sets the number on the object and stores no row.
        db::TransactionGuard guard(CompanyConnection());
        AssignDocumentNumber(*t);
        EXPECT_EQ(t->DocumentNum(), QString::fromLatin1(c.taken));
    }
}

// The held-number test runs for every numbered document and every invoice: by an index each.
TEST_F(TransactionsTest, TheHeldNumberLookUpsAreServedByIndexes)
{
    const auto plan = test::queryPlan;
    // The plan is checked for the SQL written here, so a change to the look-up in the program has
    // to be repeated in this text to keep the test meaningful.
    EXPECT_TRUE(plan(u"SELECT Id FROM TransactionHeader WHERE DocumentNum = 'INV001003'"_s).contains(u"ByDocument"_s));
    EXPECT_TRUE(plan(u"SELECT Inv_Id FROM History WHERE Inv_Id = 'INV001003'"_s).contains(u"ByInvoice"_s));
}

// The series' highest number is read for every numbered document: each read one step of an index,
// so that a sale costs the same on a company of many years.
TEST_F(TransactionsTest, TheSeriesReadsAreStepsOfAnIndex)
{
    // The MIN reads can walk through the payment types present for a type: the lowest first, then
    // the lowest above the last one found. A MAX for each of them and one for Null then give the
    // highest number without reading the rows between.
    for (const QString& read : {u"SELECT MAX(DocumentNum) FROM TransactionHeader WHERE TransactionType = 0 AND PaymentType = 1"_s,
                                u"SELECT MAX(DocumentNum) FROM TransactionHeader WHERE TransactionType = 8 AND PaymentType IS NULL"_s,
                                u"SELECT MIN(PaymentType) FROM TransactionHeader WHERE TransactionType = 0"_s,
                                u"SELECT MIN(PaymentType) FROM TransactionHeader WHERE TransactionType = 0 AND PaymentType > 0"_s}) {
        const QString plan = test::queryPlan(read);
        // The name of the index is not enough, because SQLite can also run through a whole index
        // from end to end, and its plan calls that a SCAN.
        EXPECT_TRUE(plan.contains(u"BySeries"_s) && !plan.contains(u"SCAN"_s)) << read.toStdString() << '\n'
                                                                               << plan.toStdString();
    }
}

// The documents a saver makes in turn: cash sales, pay-outs, type-4 and type-10 deposit documents
// and take-away orders.
TransactionPtr mixedDocument(int i)
{
    // Cases 2 and 3 both draw from DEP, but the series read does not see type 10, so the step past
    // held numbers is tested under load too. The take-away orders share the REC series with the
    // cash sales.
    switch (i % 5) {
    case 0: return document(0, 0);
    case 1: return document(7, 0);
    case 2: return document(4, 0);
    case 3: return document(10, 0);
    default: {
        TransactionPtr t = document(0, 0);
        t->setOrderType(-1);
        return t;
    }
    }
}

// A helper of the concurrent saving test: saves documents with the others and prints
// "doc NUMBER" (and "takeaway N") for each, or "error" with the description.
TEST(DocumentSaver, SavesDocumentsWithTheOthers)
{
    // The index is negative unless the process was started as a helper, so a normal run of the
    // test program passes over this test.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the concurrent saving test";
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    test::fillTaxTable();
    const int count = qEnvironmentVariableIntValue("QB_TEST_COUNT");
    // The count of parties must equal the number of helpers started, since each waits here for the
    // others before its first save.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"start"_s,
                             qEnvironmentVariableIntValue("QB_TEST_PARTIES")));
    for (int i = 0; i < count; ++i) {
        // Adding the index starts the helpers at different places in the cycle of five, so that at
        // one moment they draw from different series as well as from the same one.
        const TransactionPtr t = mixedDocument(i + test::helperIndex());
        auto lines = std::make_shared<collTransactionLines>();
        // Exactly one line for each document, which lets the parent compare the count of stored
        // lines with the count of saved documents.
        lines->AddLine(std::make_shared<clsTransactionLine>())->setRate(
            std::make_shared<test::FixedRate>(u"FEE"_s, false));
        t->setLines(lines);
        try {
            SaveNumberedTransaction(*t);
            std::cout << "doc " << t->DocumentNum().toStdString() << std::endl;
            if (t->OrderType() == -1)
                std::cout << "takeaway " << t->TakeAwayNum() << std::endl;
        } catch (const Error& e) {
            std::cout << "error " << e.number() << ' ' << e.description().toStdString() << std::endl;
        }
    }
}

TEST_F(TransactionsTest, WorkstationsSavingAtOnceNeverShareANumber)
{
    constexpr int helpers = 8;
    constexpr int perHelper = 60;
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, path);
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    env.insert(u"QB_TEST_PARTIES"_s, QString::number(helpers));
    env.insert(u"QB_TEST_COUNT"_s, QString::number(perHelper));
    test::HelperProcesses savers(helpers, u"DocumentSaver.*"_s, env);

    std::map<QString, std::multiset<int>> numbers;   // by prefix
    std::multiset<int> takeAways;
    int errors = 0;
    for (const QStringList& lines : savers.finish(120000)) {
        for (const QString& out : lines) {
            if (out.startsWith(u"doc "_s)) {
                // The first three characters are the series and the rest is the count: "doc
                // REC00042" is filed as 42 under REC. The series used here all have three letters.
                const QString number = out.mid(4);
                numbers[number.left(3)].insert(number.mid(3).toInt());
            } else if (out.startsWith(u"takeaway "_s)) {
                takeAways.insert(out.mid(9).toInt());
            } else if (out.startsWith(u"error"_s)) {
                ++errors;
            }
        }
    }
    // A lost race is an error, never a document saved with another's number.
    int saved = 0;
    for (const auto& [prefix, taken] : numbers) {
        SCOPED_TRACE(prefix.toStdString());
        saved += static_cast<int>(taken.size());
        // A multiset keeps duplicates and a set drops them, so equal sizes mean that each number
        // was given once.
        EXPECT_EQ(std::set<int>(taken.begin(), taken.end()).size(), taken.size()) << "a number twice";
        EXPECT_EQ(*taken.begin(), 1);
        // With distinct numbers that start at 1, a highest number equal to their count leaves no
        // room for a gap. A save that failed must therefore not use up its number.
        EXPECT_EQ(*taken.rbegin(), static_cast<int>(taken.size())) << "a gap in the series";
    }
    // Each of the 480 attempts must be reported as saved or failed. A helper that died on the way
    // would leave the sum short.
    EXPECT_EQ(saved + errors, helpers * perHelper);
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader"_s), saved);
    EXPECT_EQ(count(u"SELECT * FROM TransactionLines"_s), saved);
    EXPECT_EQ(count(u"SELECT DISTINCT DocumentNum FROM TransactionHeader"_s), saved);
    EXPECT_EQ(std::set<int>(takeAways.begin(), takeAways.end()).size(), takeAways.size());
    // Some lost races are accepted, but fewer than 48 of the 480, so that a save which mostly
    // fails cannot pass.
    EXPECT_LT(errors, helpers * perHelper / 10);
}

// A charge whose code ends the process: the save stops after the header, before its lines.
class ProcessEndingRate : public clsRate {
public:
    // _Exit ends the process at once, without destructors or exit handlers. The open transaction
    // is therefore neither committed nor rolled back by the program, as in a crash.
    QString Code() const override { std::_Exit(0); }
};

TEST(KilledSaver, EndsInTheMiddleOfASave)
{
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the interrupted saving test";
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    test::fillTaxTable();
    const TransactionPtr t = document(0, 0);
    auto lines = std::make_shared<collTransactionLines>();
    lines->AddLine(std::make_shared<clsTransactionLine>())->setRate(std::make_shared<ProcessEndingRate>());
    t->setLines(lines);
    // Does not return when the test works: writing the line asks the rate for its code, and that
    // ends the process.
    SaveNumberedTransaction(*t);
    ADD_FAILURE() << "the save went on";
}

TEST_F(TransactionsTest, AProcessEndedMidSaveLeavesNoHeaderWithoutItsLines)
{
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, path);
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    test::HelperProcesses killed(1, u"KilledSaver.*"_s, env);
    // Waits for the helper to end, so the checks below see what it left behind and not a save
    // still running.
    killed.finish();
    const db::RecordsetPtr check = CompanyConnection()->openNativeRecordset(u"PRAGMA integrity_check"_s);
    EXPECT_EQ(check->field(0).value().toString(), u"ok"_s);
    // The header was written before the process ended, so an empty table means the unfinished
    // transaction was undone. Its number is free again too, as the next document shows by taking
    // REC00001.
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader"_s), 0);
    // The next save is not held up by the ended one.
    EXPECT_EQ(numbered(document(0, 0)), u"REC00001"_s);
}

} // namespace
} // namespace qb
