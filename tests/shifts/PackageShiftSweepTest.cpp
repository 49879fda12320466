// A shift of every kind of money document posted by the supervisor's cash-up into a Pastel
// Partner company folder through the built library, the posting ended (as kill -9 leaves it) just
// before each of its writes to the documents, the shifts, the posting records and the package in
// turn, and at seeded random moments inside the database's work, then posted again: the company
// folder (its batches, documents and open items), the documents, the shift and the posting records
// come out as one uninterrupted posting leaves them. The shift's customers keep open items. A
// shift of supplier debit notes, which the package numbers under no order number of ours, is swept
// the same way, and so is a shift of the documents the package numbers for a user without a series,
// which it files first with a blank number, and a shift of the customer invoices filed one by one
// and those of its sales agents.

#include "NumbersTakenMeanwhile.h"
#include "PastelOpenItems.h"
#include "PastelWorkstation.h"
#include "ShiftsFixture.h"

#include "accounting/PackagePostingLog.h"
#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/LoadLedgerlink.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelParameter.h"
#include "core/modDatabase.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "ledgerlink/pastel/DocumentFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteDriver.h"
#include "platform/system/Regional.h"
#include "shifts/CashUpPosting.h"
#include "shifts/PackageShiftPosters.h"
#include "shifts/PackageShiftPosting.h"
#include "support/CountedLedgerlink.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <tuple>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

using ledgerlink::lib::PastelInvoiceImport;
using ledgerlink::test::DocumentCompany;

const QString Shift = u"SFT00005"_s;
// Rounds run side by side, each on its own copy of the database and the company folder.
constexpr int SideBySide = 6;
constexpr int RandomKills = 60;

// ---- In the helper processes ----

int writesSeen = 0;
int endAtWrite = 0;
int stepsSeen = 0;
int endAtStep = 0;

void countWrite(sqlite3_context* context, int, sqlite3_value**)
{
    if (++writesSeen == endAtWrite)
        std::_Exit(0);
    sqlite3_result_null(context);
}

int countStep(void*)
{
    if (++stepsSeen == endAtStep)
        std::_Exit(0);
    return 0;
}

sqlite3* handle() { return dynamic_cast<db::SqliteDriver&>(CompanyConnection()->driver()).handle(); }

void countPackageWrite()
{
    if (++writesSeen == endAtWrite)
        std::_Exit(0);
}

// Every write to the documents, the shifts, the posting records and the package is counted, and
// the database's work in steps of ten instructions.
void countWrites()
{
    ledgerlink::Factory counted;
    counted.journal = [] { return std::make_unique<test::CountedJournal<countPackageWrite>>(); };
    counted.invoice = [] { return std::make_unique<test::CountedInvoice<countPackageWrite>>(); };
    ledgerlink::setFactory(std::move(counted));
    noteOpenItemSaves(countPackageWrite);
    sqlite3_create_function(handle(), "count_write", 0, SQLITE_UTF8, nullptr, countWrite, nullptr, nullptr);
    for (const char* table : {"TransactionHeader", "TransactionShift", "PackagePostings", "PackageOpenItems"})
        for (const char* change : {"INSERT", "UPDATE", "DELETE"})
            CompanyConnection()->executeNative(u"CREATE TEMP TRIGGER count_%1_%2 BEFORE %2 ON main.%1 "
                                               u"BEGIN SELECT count_write(); END"_s.arg(QLatin1String(table),
                                                                                       QLatin1String(change)));
    sqlite3_progress_handler(handle(), 10, countStep, nullptr);
}

void cashUp(Currency total)
{
    CashUpShiftChoice choice;
    choice.Rows.push_back({Shift, u"Ann"_s, true, total});
    PackageShiftPosting posting(CashUpInterface::Pastel, std::make_shared<PackageShiftPosters>());
    CashUpPosting(true).PostShiftsToPackage(choice, posting);
}

QString roundDatabase(const QString& base, int round) { return base + u"/round%1.db"_s.arg(round); }
QString roundFolder(const QString& base, int round) { return base + u"/round%1"_s.arg(round); }

// In a process of its own, on the copy of its round: the cash-up, ended just before the write
// numbered in QB_TEST_END_WRITES or the step numbered in QB_TEST_END_STEPS (0: not ended). It
// prints how many writes and steps it came to.
TEST(SweptCashUp, PostsTheShiftUntilItsEnd)
{
    if (helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the swept cash-up test";
    const QString base = qEnvironmentVariable("QB_TEST_BASE");
    const int round = qEnvironmentVariable("QB_TEST_FIRST_ROUND").toInt() + helperIndex();
    CompanyConnection() =
        db::openFileDatabase(roundDatabase(base, round), qEnvironmentVariable("QB_TEST_PASSWORD"));
    ASSERT_TRUE(placeLedgerlink());
    linkPastelWorkstation(roundFolder(base, round));
    // Where the refundable charges go; only a shift with refundable invoices files a line there.
    PastelParameters()->setETRefundableCharges(9);
    PastelParameters()->setRefundableChargesAcc(u"2300/000"_s);
    const auto endOf = [&](const char* name) {
        const QStringList ends = qEnvironmentVariable(name).split(u',', Qt::SkipEmptyParts);
        return helperIndex() < ends.size() ? ends[helperIndex()].toInt() : 0;
    };
    endAtWrite = endOf("QB_TEST_END_WRITES");
    endAtStep = endOf("QB_TEST_END_STEPS");
    countWrites();
    cashUp(Currency::parseStored(qEnvironmentVariable("QB_TEST_TOTAL")).value_or(Currency()));
    sqlite3_progress_handler(handle(), 0, nullptr, nullptr);
    std::printf("COUNTED %d %d\n", writesSeen, stepsSeen);
    std::fflush(stdout);
}

// ---- The test ----

class PackageShiftSweepTest : public ShiftsFixture {
protected:
    DocumentCompany company;
    Currency total;
    QString base;

    void SetUp() override
    {
        ShiftsFixture::SetUp();
        ASSERT_TRUE(placeLedgerlink());
        company = DocumentCompany::make(u"sweep_company"_s, 14);
        for (const char* account : {"8400000", "2100000", "2200000", "2300000"})
            company.addCodeRecord(u"accmas.dat"_s, account, 590, ' ');
        company.addCodeRecord(u"accstore.dat"_s, "001", 43, ' ');
        company.addCustomer(u"CASH"_s, u"Cash sales"_s);
        for (const QString& customer : {u"C001"_s, u"CASH"_s})
            keepAsOpenItemCustomer(company.folder, customer);
        linkPastelWorkstation(company.folder);
        seed();
        base = scratchFolder() + u"/sweep_rounds"_s;
        QDir().mkpath(base);
        // The copies start from the file alone.
        CompanyConnection()->executeNative(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
    }
    void TearDown() override
    {
        UsePastelInterface() = false;
        PastelPath().clear();
        PastelParameters().reset();
        clock::unpin();
        ShiftsFixture::TearDown();
    }

    std::int32_t add(int type, int payment, const QString& price, const QString& columns, const QString& values)
    {
        total = total + *Currency::parse(price);
        return document(Shift, type, payment, price.toUtf8().constData(), "0", columns, values);
    }
    // A drill charge of the document, linked to the package's item.
    static void drillLine(std::int32_t id, int quantity, const char* amount)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxCode) VALUES (?, 'D1', ?, "_s +
                              QString::fromUtf8(amount) + u", 1)"_s,
                          {Variant(id), Variant(quantity)});
    }

    virtual void seed()
    {
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, PastelCode, PhysicalQty, AllowTax) VALUES "
                          u"('D1', 'Hammer drill', 'DRILL', 1, True)"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'CS000001', RemoveRemarks = True"_s);
        Parameters()->Refresh();
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C001', 'Acme Hire')"_s);
        ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd) VALUES "
                          u"(9, 'C001', #1 January 2024#, #31 December 2024#)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode) VALUES (3, 'C001')"_s);
        ExecuteCompanySql(u"DELETE FROM DepositParameter"_s);
        ExecuteCompanySql(u"INSERT INTO DepositParameter (ControlAcc, DueAcc, ETRaised, ETApplied, ETRefund) "
                          u"VALUES ('2100000', '2200000', 4, 7, 8)"_s);
        shift(Shift, 7, false);
        ExecuteCompanySql(u"UPDATE TransactionShift SET ShiftEnd = #15 April 2024 18:00:00# WHERE ShiftNumber = "_s +
                          SqlString(Shift));

        const QString receipt = u", DocumentNum, CustCode, CBEntryType"_s;
        // Account payments, one through the cash book; two whose numbers the package's reference
        // cuts to one, of one amount.
        add(2, 0, u"50"_s, receipt, u", 'RC000001', 'C001', 0"_s);
        add(2, 0, u"60"_s, receipt, u", 'RC000002', 'C001', 6"_s);
        add(2, 0, u"70"_s, receipt, u", 'RC1000001', 'C001', 0"_s);
        add(2, 0, u"70"_s, receipt, u", 'RC1000002', 'C001', 0"_s);
        // Payment reversals of several customers: "R1" is the start of "R10", and R1 has two of
        // one amount.
        for (const auto& [customer, price] : {std::pair{"R1", "10"}, {"R10", "11"}, {"R1", "12"}, {"R2", "10"},
                                              {"R1", "10"}})
            add(9, 0, QString::fromLatin1(price), receipt,
                  u", 'PR%1', '%2', 0"_s.arg(QString::fromLatin1(price), QString::fromLatin1(customer)));
        // Cash sales through the cash book, and through the shift's cash-sales document.
        add(0, 0, u"20"_s, receipt, u", 'CB000001', '', 6"_s);
        add(0, 0, u"25"_s, receipt, u", 'CB000002', '', 6"_s);
        drillLine(add(0, 0, u"114"_s, receipt, u", 'CS000011', '', 0"_s), 1, "114");
        drillLine(add(0, 0, u"228"_s, receipt, u", 'CS000012', '', 0"_s), 2, "228");
        // Deposits of contract 9 paid twice alike and refunded, and one applied.
        const QString deposit = u", DocumentNum, CustCode, ContractNum, Price2"_s;
        add(3, 0, u"100"_s, deposit, u", 'DP000001', 'C001', 9, 0"_s);
        add(3, 0, u"100"_s, deposit, u", 'DP000002', 'C001', 9, 0"_s);
        add(6, 0, u"-40"_s, deposit, u", 'DR000001', 'C001', 9, 0"_s);
        add(5, 0, u"60"_s, deposit, u", 'DA000001', 'C001', 9, 0"_s);
        // A contract invoice whose nine-character number the package keeps cut.
        drillLine(add(14, 5, u"114"_s, u", DocumentNum, InvoiceNum, CustCode, GroupNum"_s,
                        u", 'CI0000001', 'CI0000001', 'C001', 3"_s),
                  1, "114");
        // An account payment split over two invoices: one line, an open item for each part.
        const QString split = u", DocumentNum, CustCode, CBEntryType, IsSplitPayment, SplitReceiptTotal, InvoiceNum"_s;
        add(2, 0, u"30"_s, split, u", 'RC000003', 'C001', 0, True, 50, 'IN000001'"_s);
        add(2, 0, u"20"_s, split, u", 'RC000003', 'C001', 0, True, 0, 'IN000002'"_s);
    }

    void prepareRounds(int first, int count) const
    {
        for (int round = first; round < first + count; ++round) {
            QFile::remove(roundDatabase(base, round));
            ASSERT_TRUE(QFile::copy(CompanyConnection()->path(), roundDatabase(base, round)));
            QDir(roundFolder(base, round)).removeRecursively();
            QDir().mkpath(roundFolder(base, round));
            QDir folder(company.folder);
            for (const QString& file : folder.entryList(QDir::Files))
                ASSERT_TRUE(QFile::copy(folder.filePath(file), roundFolder(base, round) + u'/' + file));
        }
    }
    // One wave of helpers on the rounds from `first`: each ended at its write or step (0: not).
    std::vector<QStringList> wave(int first, int count, const QStringList& writes, const QStringList& steps) const
    {
        QProcessEnvironment env;
        env.insert(u"QB_TEST_BASE"_s, base);
        env.insert(u"QB_TEST_FIRST_ROUND"_s, QString::number(first));
        env.insert(u"QB_TEST_PASSWORD"_s, companyDatabasePassword());
        env.insert(u"QB_TEST_TOTAL"_s, total.toString());
        env.insert(u"QB_TEST_END_WRITES"_s, writes.join(u','));
        env.insert(u"QB_TEST_END_STEPS"_s, steps.join(u','));
        HelperProcesses helpers(count, u"SweptCashUp.*"_s, env);
        return helpers.finish(120000);
    }

    // What a posting leaves: every batch line, document and open item of the company, the marks,
    // the shift, the posting records and the invoice series.
    QStringList leftBy(int round) const
    {
        QStringList lines;
        const QDir folder(roundFolder(base, round));
        const QString path = roundFolder(base, round);
        for (const QString& file : folder.entryList({u"ACCBTN*"_s}, QDir::Files, QDir::Name)) {
            const std::unique_ptr<ledgerlink::_clsBtrvDataAdapter> batch = ledgerlink::NewBtrvDataAdapter();
            batch->OpenConnection(path + u"\\"_s + file, QString());
            if (!batch->Status())
                continue;
            for (batch->GetFirst(0); !batch->Eof(); batch->GetNext()) {
                const std::unique_ptr<ledgerlink::Journal> line = ledgerlink::NewJournal();
                line->LoadFromByteArray(batch->Record());
                lines << u"line %1|%2|%3|%4|%5"_s.arg(file.toUpper(), line->pAccountNumber.trimmed(),
                                                     line->pReference.trimmed(), line->pDescription.trimmed(),
                                                     line->pAmount.toString());
            }
            batch->CloseConnection();
        }
        const DocumentCompany copy{path, company.version};
        for (const auto& header : copy.headers())
            lines << u"document %1|%2|%3|%4"_s.arg(
                         PastelInvoiceImport::textOf(header, ledgerlink::lib::hh::DocumentNumber).trimmed(),
                         PastelInvoiceImport::textOf(header, ledgerlink::lib::hh::CustomerCode).trimmed(),
                         PastelInvoiceImport::textOf(header, ledgerlink::lib::hh::OrderNumber).trimmed(),
                         QString::number(PastelInvoiceImport::numberOf<double>(header, ledgerlink::lib::hh::Total)));
        lines << u"document lines %1"_s.arg(copy.lines().size());
        lines << openItems(copy);

        const std::shared_ptr<db::Connection> own = CompanyConnection();
        CompanyConnection() = db::openFileDatabase(roundDatabase(base, round), companyDatabasePassword());
        const auto rows = [&](const QString& kind, const QString& sql) {
            const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
            for (; !rs->eof(); rs->moveNext()) {
                QStringList values;
                for (int i = 0; i < rs->fieldCount(); ++i) {
                    const Variant value = rs->field(i).value();
                    values << (value.isNull() ? u"<null>"_s : value.toString());
                }
                lines << kind + u' ' + values.join(u'|');
            }
            rs->close();
        };
        rows(u"mark"_s, u"SELECT ID, SupervisorCashupStatus, InvoiceNum FROM TransactionHeader ORDER BY ID"_s);
        rows(u"shift"_s, u"SELECT ShiftNumber, CashUpStatus, InvoiceNum, PastelBeforeUpdate, PastelAfterUpdate "
                         u"FROM TransactionShift"_s);
        rows(u"record"_s, u"SELECT SourceKind, SourceId, State, DocumentNumber FROM PackagePostings "
                          u"ORDER BY SourceKind, SourceId"_s);
        rows(u"owed"_s, u"SELECT SourceKind, SourceId, Ordinal, AccountCode, MatchReference, Reference, Amount "
                        u"FROM PackageOpenItems ORDER BY SourceKind, SourceId, Ordinal"_s);
        rows(u"series"_s, u"SELECT Trim(NextCustInvNum), Trim(NextCNNum) FROM Parameter"_s);
        rows(u"deposit"_s, u"SELECT ResNum, InvNum FROM Deposits ORDER BY ResNum"_s);
        rows(u"errors"_s, u"SELECT COUNT(*) FROM ErrorLog"_s);
        CompanyConnection()->close();
        CompanyConnection() = own;
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // What one uninterrupted posting leaves, checked to be left alone by a second one, and how many
    // writes and steps it came to.
    QStringList postedWhole(int& writes, int& steps)
    {
        prepareRounds(0, 1);
        const std::vector<QStringList> output = wave(0, 1, {}, {});
        for (const QString& line : output[0])
            if (line.startsWith(u"COUNTED "_s)) {
                writes = line.split(u' ')[1].toInt();
                steps = line.split(u' ')[2].toInt();
            }
        const QStringList expected = leftBy(0);
        wave(0, 1, {}, {});
        EXPECT_EQ(leftBy(0), expected);
        return expected;
    }
    static std::vector<int> everyWriteOf(int writes)
    {
        std::vector<int> every(static_cast<std::size_t>(writes));
        for (int i = 0; i < writes; ++i)
            every[static_cast<std::size_t>(i)] = i + 1;
        return every;
    }

    // Between the end of a round's first posting and the next: what another workstation does to
    // the round's company, answering the numbers of our series it took; and what a round leaves
    // as it is then compared, given those numbers.
    struct Meanwhile {
        std::function<QStringList(int round)> act;
        std::function<QStringList(const QStringList& left, const QStringList& taken)> seen;
    };

    // Each round ended at its point, posted again, and compared with the uninterrupted posting.
    void sweep(const QStringList& expected, const std::vector<int>& writes, const std::vector<int>& steps,
               int firstRound, const Meanwhile& meanwhile = {})
    {
        const QStringList whole = meanwhile.seen ? meanwhile.seen(expected, {}) : expected;
        const std::size_t rounds = std::max(writes.size(), steps.size());
        for (std::size_t from = 0; from < rounds; from += SideBySide) {
            const int count = static_cast<int>(std::min<std::size_t>(SideBySide, rounds - from));
            const int first = firstRound + static_cast<int>(from);
            QStringList endWrites;
            QStringList endSteps;
            for (int i = 0; i < count; ++i) {
                const std::size_t at = from + static_cast<std::size_t>(i);
                endWrites << QString::number(at < writes.size() ? writes[at] : 0);
                endSteps << QString::number(at < steps.size() ? steps[at] : 0);
            }
            prepareRounds(first, count);
            wave(first, count, endWrites, endSteps);
            std::vector<QStringList> taken(static_cast<std::size_t>(count));
            if (meanwhile.act)
                for (int i = 0; i < count; ++i)
                    taken[static_cast<std::size_t>(i)] = meanwhile.act(first + i);
            wave(first, count, {}, {});
            for (int i = 0; i < count; ++i) {
                SCOPED_TRACE(u"ended before write %1, step %2"_s.arg(endWrites[i], endSteps[i]).toStdString());
                const QStringList left = meanwhile.seen
                                             ? meanwhile.seen(leftBy(first + i), taken[static_cast<std::size_t>(i)])
                                             : leftBy(first + i);
                EXPECT_EQ(left, whole) << "left:\n"
                                       << left.join(u'\n').toStdString() << "\nexpected:\n"
                                       << whole.join(u'\n').toStdString();
                if (left != whole || HasFailure())
                    return;
            }
        }
    }
};

TEST_F(PackageShiftSweepTest, EveryEndOfThePostingLeavesTheCompanyAsOneUninterruptedPosting)
{
    // One uninterrupted posting, and a second one that changes nothing.
    int writes = 0;
    int steps = 0;
    const QStringList expected = postedWhole(writes, steps);
    ASSERT_FALSE(HasFailure());

    // Every document once, each in its own place, the closing journals with what the documents
    // left, the shift cashed up and no record left behind.
    const auto has = [&](const QString& line) { return expected.count(line); };
    EXPECT_EQ(has(u"line ACCBTN5.001|CASH|SFT00005|Payment Reversal : R1|10"_s), 2);
    EXPECT_EQ(has(u"line ACCBTN5.001|CASH|SFT00005|Payment Reversal : R1|12"_s), 1);
    EXPECT_EQ(has(u"line ACCBTN5.001|CASH|SFT00005|Payment Reversal : R10|11"_s), 1);
    EXPECT_EQ(has(u"line ACCBTN5.001|C001|RC100000|C001 Receipt: 0|-70"_s), 2);
    EXPECT_EQ(has(u"line ACCBTN6.001|CASH|CB000001|Shift Cash Sales|-20"_s), 1);
    EXPECT_EQ(has(u"line ACCBTN4.001|2100000|ND000000|C001 - Deposit Payment|-100"_s), 2);
    EXPECT_EQ(has(u"line ACCBTN8.001|2100000|ND000000|C001 - Deposit Refund|40"_s), 1);
    EXPECT_EQ(has(u"line ACCBTN7.001|2100000|ND000000|C001 - Acme Hire|60"_s), 1);
    EXPECT_EQ(has(u"line ACCBTN7.001|C001|ND000000|C001 - Acme Hire|-60"_s), 1);
    // The cash sales the document took less those the cash book did; the receipts less what the
    // cash book, the reversals and the contract invoice took.
    EXPECT_EQ(has(u"line ACCBTN5.001|CASH|SFT00005|Shift Cash Sales|-297"_s), 1);
    EXPECT_EQ(has(u"line ACCBTN5.001|8400000|SFT00005|Shift Receipts Total|802"_s), 1);
    // The documents without tax.
    EXPECT_EQ(has(u"document CI000000|C001|3|100"_s), 1);
    EXPECT_EQ(has(u"document CS000001|CASH|SFT00005|300"_s), 1);
    EXPECT_EQ(has(u"document lines 2"_s), 1);
    // The open items of the open-item customers: each receipt's and the applied deposit's, and
    // the shift's closing one naming its cash-sales document.
    EXPECT_EQ(has(u"openitem C001|RC1000001||-70|0|5|C001 Receipt: 0"_s), 1);
    EXPECT_EQ(has(u"openitem C001|RC000002||-60|0|6|C001 Receipt: 0"_s), 1);
    EXPECT_EQ(has(u"openitem CASH|SFT00005|CS000001|-297|0|5|Shift Cash Sales"_s), 1);
    // The parts of the split payment on the batch line of its first part.
    EXPECT_EQ(has(u"line ACCBTN5.001|C001|RC000003|C001 Receipt: 0|-50"_s), 1);
    EXPECT_EQ(has(u"openitem C001|RC000003|IN000001|-30|10500001|5|C001 Receipt: 0"_s), 1);
    EXPECT_EQ(has(u"openitem C001|RC000003|IN000002|-20|10500001|5|C001 Receipt: 0"_s), 1);
    EXPECT_EQ(std::count_if(expected.begin(), expected.end(),
                            [](const QString& l) { return l.startsWith(u"openitem "_s); }),
              8);
    EXPECT_EQ(has(u"mark 18|True|CI0000001"_s), 1);
    EXPECT_EQ(std::count_if(expected.begin(), expected.end(),
                            [](const QString& l) { return l.startsWith(u"mark "_s) && l.contains(u"|True|"_s); }),
              20);
    EXPECT_EQ(has(u"shift SFT00005|True|CS000001|False|False"_s), 1);
    for (const QString& line : expected)
        EXPECT_FALSE(line.startsWith(u"record "_s)) << line.toStdString();
    EXPECT_EQ(has(u"errors 0"_s), 1);
    ASSERT_GT(writes, 60);
    ASSERT_GT(steps, writes);

    // Ended just before each write, to the database or to the package, in turn.
    sweep(expected, everyWriteOf(writes), {}, 1);

    // Ended at random moments of the database's work.
    std::mt19937 random(218);
    std::uniform_int_distribution<int> anywhere(1, steps);
    std::vector<int> moments(RandomKills);
    for (int& moment : moments)
        moment = anywhere(random);
    sweep(expected, {}, moments, 1);
}

// Two debit notes of supplier S001 alike, of one day and amount, and one more of the supplier
// that comes to a little less than its lines' total at the unit price the package keeps; the
// package holds a debit note alike filed by hand before. The package numbers each under no order
// number of ours, so a debit note whose posting was cut short after the package took it is found
// by what it carries: one more alike than before, those our other debit notes were marked with
// counted off.
class DebitNoteSweepTest : public PackageShiftSweepTest {
protected:
    void seed() override
    {
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, PastelCode, PhysicalQty, AllowTax) VALUES "
                          u"('DRILL', 'Hammer drill', 'DRILL', 1, True)"_s);
        shift(Shift, 7, false);
        ExecuteCompanySql(u"UPDATE TransactionShift SET ShiftEnd = #15 April 2024 18:00:00# WHERE ShiftNumber = "_s +
                          SqlString(Shift));
        company.setNextNumber(1, 8, "SD000001");
        auto byHand = company.importer();
        byHand->setpCustomerCode(u"S001"_s);
        byHand->setpDate(ledgerlink::test::DateBytes(2024, 4, 15));
        byHand->setpLinesSearchType(4);
        byHand->setpLinesProductCode(u"DRILL"_s);
        byHand->setpLinesDescription(u"Hammer drill"_s);
        byHand->setpLinesQty(1);
        byHand->setpLinesInclusivePrice(30);
        byHand->setpLinesTaxType(1);
        byHand->AddLine();
        ASSERT_EQ(byHand->ImportDocument(109, 1, QString()), u"Import Completed Successfully"_s);
        for (const auto& [number, quantity, amount] :
             {std::tuple{"DN000001", 1, "30"}, {"DN000002", 1, "30"}, {"DN000003", 3, "10"}}) {
            const std::int32_t id = document(Shift, 27, 8, amount, "0",
                                             u", InHouseAmount, SuppCode, DocumentNum, InvoiceNum, PaymentDate"_s,
                                             u", %1, 'S001', '%2', '%2', #15 April 2024 10:00:00#"_s.arg(
                                                 QLatin1String(amount), QLatin1String(number)));
            ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxCode) VALUES "
                              u"(?, 'DRILL', ?, "_s + QLatin1String(amount) + u", 1)"_s,
                              {Variant(id), Variant(quantity)});
        }
    }
};

TEST_F(DebitNoteSweepTest, EveryEndOfThePostingLeavesEachDebitNoteInThePackageOnce)
{
    int writes = 0;
    int steps = 0;
    const QStringList expected = postedWhole(writes, steps);
    ASSERT_FALSE(HasFailure());

    // The one filed by hand and each of ours once (without tax), ours marked with the package's
    // numbers in the order the package gave them.
    EXPECT_EQ(expected.filter(QRegularExpression(u"^document SD"_s)),
              (QStringList{u"document SD000001|S001||26.3158"_s, u"document SD000002|S001||26.3158"_s,
                           u"document SD000003|S001||26.3158"_s, u"document SD000004|S001||8.7718"_s}));
    EXPECT_EQ(expected.filter(u"|True|SD00000"_s), (QStringList{u"mark 1|True|SD000002"_s, u"mark 2|True|SD000003"_s,
                                                                 u"mark 3|True|SD000004"_s}));
    for (const QString& line : expected)
        EXPECT_FALSE(line.startsWith(u"record "_s)) << line.toStdString();
    EXPECT_EQ(expected.count(u"errors 0"_s), 1);
    // Each debit note's record, filing, mark and record gone at least.
    ASSERT_GT(writes, 12);

    // Ended just before each write, to the database or to the package, in turn.
    sweep(expected, everyWriteOf(writes), {}, 1);
}

// Cut short under an older build, which counted nothing before the filing, while the package
// holds debit notes alike that none of ours was marked with: which is this one cannot be told, so
// it waits, the message naming what to look for, and nothing is filed.
TEST_F(DebitNoteSweepTest, ADebitNoteThatCannotBeToldWaitsNamingWhatToLookFor)
{
    const auto importShift = [] {
        PackageShiftPosting posting(CashUpInterface::Pastel, std::make_shared<PackageShiftPosters>());
        posting.SetShiftListValues(Currency(), QString());
        return posting.ImportShift(Shift, u"Ann"_s).DocumentImportResult;
    };
    ASSERT_EQ(importShift(), u"0"_s);
    ASSERT_EQ(company.headers().size(), 4u);
    ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = False, InvoiceNum = 'DN000002' "
                      u"WHERE ID = 2"_s);
    ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State) VALUES ('ShiftDocument', 2, 1)"_s);

    const QString refused = importShift();
    for (const char* named : {"transaction 2", "2 documents for account S001 of amount 30.00", "no order number",
                              "cannot be told"})
        EXPECT_TRUE(refused.contains(QLatin1String(named), Qt::CaseInsensitive)) << refused.toStdString();
    EXPECT_EQ(company.headers().size(), 4u);
    EXPECT_EQ(text(u"SELECT SupervisorCashupStatus FROM TransactionHeader WHERE ID = 2"_s), u"False"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings WHERE SourceId = 2"_s), 1);
}

// A package user without a series for any of the documents the package numbers: the first of each
// kind is filed with a blank number, the next under the blank's successor. The shift holds two
// debit notes of S001 alike, a payout to the supplier out of the till, a payout to customer C001,
// two reservation credit notes of one booking alike and a contract credit note, none of them
// offered a number of ours, and a contract credit note offered its own.
class BlankSeriesSweepTest : public PackageShiftSweepTest {
protected:
    void seed() override
    {
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, PastelCode, PhysicalQty, AllowTax) VALUES "
                          u"('DRILL', 'Hammer drill', 'DRILL', 1, True)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C001', 'Acme Hire')"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode) VALUES (3, 'C001')"_s);
        shift(Shift, 7, false);
        ExecuteCompanySql(u"UPDATE TransactionShift SET ShiftEnd = #15 April 2024 18:00:00# WHERE ShiftNumber = "_s +
                          SqlString(Shift));
        const QString columns = u", InHouseAmount, SuppCode, CustCode, DocumentNum, InvoiceNum, BookingNum, "_s
                                u"GroupNum, PaymentDate"_s;
        const struct {
            int type;
            int payment;
            const char* amount;
            const char* supplier;
            const char* customer;
            const char* number;    // ours
            const char* invoice;   // the number offered to the package (a debit note's own series)
            int booking;
            int contract;
        } documents[] = {
            {27, 8, "30", "S001", "", "DN000001", "DN000001", 0, 0},
            {27, 8, "30", "S001", "", "DN000002", "DN000002", 0, 0},
            {7, 0, "50", "S001", "", "PO000001", "", 0, 0},
            {7, 0, "40", "", "C001", "PO000002", "", 0, 0},
            {13, 0, "20", "", "C001", "RC000001", "", 12, 0},
            {13, 0, "20", "", "C001", "RC000002", "", 12, 0},
            {15, 0, "25", "", "C001", "CC000001", "", 0, 3},
            {15, 0, "15", "", "C001", "CC000002", "CN000009", 0, 3},
        };
        for (const auto& d : documents) {
            const std::int32_t id = document(
                Shift, d.type, d.payment, d.amount, "0", columns,
                u", %1, '%2', '%3', '%4', '%5', %6, %7, #15 April 2024 10:00:00#"_s.arg(
                    QLatin1String(d.type == 27 ? d.amount : "0"), QLatin1String(d.supplier),
                    QLatin1String(d.customer), QLatin1String(d.number), QLatin1String(d.invoice),
                    QString::number(d.booking), QString::number(d.contract)));
            ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxCode) VALUES "
                              u"(?, 'DRILL', 1, "_s +
                                  QLatin1String(d.type == 27 ? "" : "-") + QLatin1String(d.amount) + u", 1)"_s,
                              {Variant(id)});
        }
    }
    static QStringList documentsOf(const QStringList& left, const QString& account)
    {
        return left.filter(QRegularExpression(u"^document [^|]*\\|"_s + account + u"\\|"_s));
    }
};

// Each document is taken once, the blank one as filed: marked, and no blank kept as its number (a
// debit note's own number gives way to none); a second posting files nothing more.
TEST_F(BlankSeriesSweepTest, ADocumentFiledWithABlankNumberIsTakenOnce)
{
    cashUp(total);
    cashUp(total);
    CompanyConnection()->executeNative(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
    prepareRounds(0, 1);
    const QStringList left = leftBy(0);
    const auto joined = [](const QStringList& lines) { return lines.join(u'\n').toStdString(); };
    // The debit notes, the supplier invoice and the credit notes each under their own numbering.
    EXPECT_EQ(joined(documentsOf(left, u"S001"_s)),
              "document !|S001||26.3158\ndocument |S001|3|43.8596\ndocument |S001||26.3158");
    EXPECT_EQ(joined(documentsOf(left, u"C001"_s)), "document !|C001|12|17.5439\ndocument \"|C001|12|17.5439\n"
                                                     "document #|C001|3|21.9298\ndocument CN000009|C001|3|13.1579\n"
                                                     "document |C001|SFT00005|35.0877");
    EXPECT_EQ(joined(left.filter(u"mark "_s)), "mark 1|True|\nmark 2|True|!\nmark 3|True|\nmark 4|True|\n"
                                                "mark 5|True|\nmark 6|True|\nmark 7|True|\nmark 8|True|CN000009");
    EXPECT_EQ(joined(left.filter(QRegularExpression(u"^(record|errors|shift) "_s))),
              "errors 0\nshift SFT00005|True|<null>|False|False");
}

// Ended before each write of the posting and posted again: each document is in the package once,
// the one filed with a blank number found again by what it carries, and the payouts' journal
// lines after their documents once.
TEST_F(BlankSeriesSweepTest, EveryEndOfThePostingLeavesEachDocumentInThePackageOnce)
{
    int writes = 0;
    int steps = 0;
    const QStringList expected = postedWhole(writes, steps);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(documentsOf(expected, u"S001"_s).size(), 3);
    EXPECT_EQ(documentsOf(expected, u"C001"_s).size(), 5);
    EXPECT_EQ(expected.filter(QRegularExpression(u"^mark \\d+\\|True\\|"_s)).size(), 8);
    // The payouts' lines, out of the till to the supplier and to the customer.
    EXPECT_EQ(expected.filter(QRegularExpression(u"^line .*\\|S001\\|3\\|"_s)).size(), 1);
    EXPECT_EQ(expected.filter(QRegularExpression(u"^line .*\\|C001\\|PO000002\\|"_s)).size(), 1);
    EXPECT_EQ(expected.count(u"errors 0"_s), 1);
    for (const QString& line : expected)
        EXPECT_FALSE(line.startsWith(u"record "_s)) << line.toStdString();
    ASSERT_GT(writes, 25);

    sweep(expected, everyWriteOf(writes), {}, 1);
}

// Two payment reversals of receipts taken in an earlier shift: C001's made at a workstation linked
// to Pastel Partner, which posted its reallocation journal then, and C002's at one without the
// link, which owes it to this posting.
class ReversalSweepTest : public PackageShiftSweepTest {
protected:
    void seed() override
    {
        ExecuteCompanySql(u"DELETE FROM PastelParameter"_s);
        ExecuteCompanySql(u"INSERT INTO PastelParameter (ETAccReallocationPayments) VALUES (5)"_s);
        company.addCustomer(u"C002"_s, u"Harbour Hire"_s);
        shift(Shift, 7, false);
        ExecuteCompanySql(u"INSERT INTO TransactionSupervisorShift ([Number], UserID, Status) VALUES "_s
                          u"('SUP00001', 7, False)"_s);
        ExecuteCompanySql(u"UPDATE TransactionShift SET ShiftEnd = #15 April 2024 18:00:00#, SuperVisorShiftNumber = "_s
                          u"'SUP00001' WHERE ShiftNumber = "_s +
                          SqlString(Shift));
        for (const auto& [customer, amount, receipt, reversal] :
             {std::tuple{"C001", "15", "RC000091", "PR000001"}, {"C002", "20", "RC000092", "PR000002"}}) {
            const std::int32_t received = document(
                u"SFT00004"_s, 2, 0, amount, "0", u", DocumentNum, CustCode, SupervisorCashupStatus"_s,
                u", '%1', '%2', True"_s.arg(QLatin1String(receipt), QLatin1String(customer)));
            const std::int32_t reversed =
                add(9, -1, u"-"_s + QLatin1String(amount), u", DocumentNum, CustCode, NegRcptOriginalTranID, PaymentDate"_s,
                    u", '%1', '%2', %3, #14 April 2024#"_s.arg(QLatin1String(reversal), QLatin1String(customer))
                        .arg(received));
            if (QLatin1String(customer) == "C002")
                PackagePostingLog::Owe(PackagePostingLog::Source::ReversalJournal, reversed);
        }
    }

    // What a supervisor does at another workstation between the end of a round's posting and the
    // next: the shift cashed up without the link (re-opened where that took it, for the linked
    // workstation to post), or "Open Updated Shift". What came of it: taken, refused or passed
    // over. Refused, nothing of the round changed.
    enum class Elsewhere { CashUpWithoutThePackage, Reopen };
    QStringList actedElsewhere(int round, Elsewhere act) const
    {
        // The claim an ended posting left is taken over, and let go.
        const auto unclaimed = [](QStringList left) {
            left.removeIf([](const QString& line) { return line.startsWith(u"record ShiftClaim"_s); });
            return left;
        };
        const QStringList before = unclaimed(leftBy(round));
        const bool packageHoldsSome = !before.filter(QRegularExpression(u"^line "_s)).isEmpty();
        const std::shared_ptr<db::Connection> own = CompanyConnection();
        CompanyConnection() = db::openFileDatabase(roundDatabase(base, round), companyDatabasePassword());
        QString road = u"passed over"_s;
        QString told;
        if (act == Elsewhere::CashUpWithoutThePackage) {
            CashUpShiftChoice choice;
            choice.Rows.push_back({Shift, u"Ann"_s, true, total});
            CashUpShiftResult shown;
            CashUpPosting(false, [&](const CashUpShiftResult& r) { shown = r; }).CashUpShiftsWithoutPackage(choice);
            if (shown.Succeeded) {
                road = u"taken"_s;
                EXPECT_EQ(reopenUpdatedShift(Shift), u"Shift re-opened."_s);
            } else if (shown.Reason.isEmpty()) {
                road = u"refused"_s;
                told = shown.Error;
            }
        } else if (before.filter(QRegularExpression(u"^shift [^|]*\\|True\\|"_s)).isEmpty()) {
            // Once the posting is whole, re-opening the shift posts it again: the duplicate the
            // re-opening warns of.
            told = reopenUpdatedShift(Shift);
            road = told == u"Shift re-opened."_s ? u"taken"_s : u"refused"_s;
        }
        CompanyConnection()->close();
        CompanyConnection() = own;
        if (road == u"taken"_s) {
            EXPECT_FALSE(packageHoldsSome);
        }
        if (road == u"refused"_s) {
            EXPECT_EQ(told, QString::fromLatin1(act == Elsewhere::Reopen ? PostingUnfinishedMessage
                                                                         : PostingCutShortLine));
            EXPECT_EQ(unclaimed(leftBy(round)), before);
        }
        return {road};
    }
    // The re-opening leaves the shift's invoice number empty where it had none.
    static QStringList seenAfterTheWayOn(const QStringList& left, const QStringList& road)
    {
        if (road != QStringList{u"taken"_s})
            return left;
        QStringList lines = left;
        for (QString& line : lines)
            if (line.startsWith(u"shift "_s + Shift + u"|"_s))
                line.replace(QRegularExpression(u"^(shift [^|]*\\|[^|]*\\|)(\\|)"_s), u"\\1<null>\\2"_s);
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

// Ended before each write of the posting and posted again: the reallocation journal the
// reversal made without the link owes goes in once, before its cash-sales line, and the owed
// record goes with the cash-up; the reversal made linked gets its cash-sales line alone.
TEST_F(ReversalSweepTest, EveryEndOfThePostingFilesTheOwedReallocationJournalOnce)
{
    int writes = 0;
    int steps = 0;
    const QStringList expected = postedWhole(writes, steps);
    ASSERT_FALSE(HasFailure());
    const auto joined = [](const QStringList& lines) { return lines.join(u'\n').toStdString(); };
    EXPECT_EQ(joined(expected.filter(u"line "_s)),
              "line ACCBTN5.001|C002|RC000092|Kestra receipt RC000092 reallocation|20\n"
              "line ACCBTN5.001|CASH|SFT00005|Payment Reversal : C001|-15\n"
              "line ACCBTN5.001|CASH|SFT00005|Payment Reversal : C002|-20");
    EXPECT_EQ(expected.filter(QRegularExpression(u"^mark \\d+\\|True\\|"_s)).size(), 4);
    EXPECT_EQ(expected.count(u"errors 0"_s), 1);
    for (const QString& line : expected)
        EXPECT_FALSE(line.startsWith(u"record "_s)) << line.toStdString();

    sweep(expected, everyWriteOf(writes), {}, 1);
}

// Ended before each write of the posting, then, at another workstation, cashed up without the link
// or re-opened: a shift whose posting had begun is refused there, naming the linked cash-up, with
// nothing changed, and one it had not is taken only while the package holds nothing of it (cashed
// up without the link, it is re-opened). The linked cash-up that follows leaves the company as one
// uninterrupted posting, the owed journal once.
TEST_F(ReversalSweepTest, ACashUpWithoutThePackageOrAReopeningAfterEachEndRefusesAShiftItsPostingBegan)
{
    int writes = 0;
    int steps = 0;
    const QStringList expected = postedWhole(writes, steps);
    ASSERT_FALSE(HasFailure());
    for (const Elsewhere act : {Elsewhere::CashUpWithoutThePackage, Elsewhere::Reopen}) {
        SCOPED_TRACE(act == Elsewhere::Reopen ? "re-opened" : "cashed up without the package");
        std::map<QString, int> roads;
        sweep(expected, everyWriteOf(writes), {}, 1,
              {[&](int round) {
                   const QStringList road = actedElsewhere(round, act);
                   ++roads[road.value(0)];
                   return road;
               },
               &seenAfterTheWayOn});
        EXPECT_GT(roads[u"taken"_s], 0);
        EXPECT_GT(roads[u"refused"_s], roads[u"taken"_s]);
    }
}

// Two alike of each of the customer invoices the posting files one by one: sales on account and
// internal maintenance of customer C001, offered their own numbers; reservation invoices and
// deposit forfeits of booking 12, which the package numbers; refundable invoices of contract 3,
// two numbered by the package with their refund charge in two lines, two offered their own
// numbers with it in one line; and till sales of two sales agents alike besides one of no agent,
// gathered into an invoice for each agent and the shift's cash-sales invoice.
class CustomerInvoiceSweepTest : public PackageShiftSweepTest {
protected:
    void seed() override
    {
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, PastelCode, PhysicalQty, AllowTax) VALUES "
                          u"('DRILL', 'Hammer drill', 'DRILL', 1, True)"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'CS000001', NextCNNum = 'AG000001', "
                          u"RemoveRemarks = True"_s);
        Parameters()->Refresh();
        ExecuteCompanySql(u"UPDATE POSParameter SET AgentCode = True"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C001', 'Acme Hire')"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode) VALUES (3, 'C001')"_s);
        insertContractBooking(12, "D1", "C001", "30", 0);
        for (const char* agent : {"AG1", "AG2"})
            company.addCodeRecord(u"accsale.dat"_s, agent, 552, ' ');
        ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount) VALUES (12, 100)"_s);
        shift(Shift, 7, false);
        ExecuteCompanySql(u"UPDATE TransactionShift SET ShiftEnd = #15 April 2024 18:00:00# WHERE ShiftNumber = "_s +
                          SqlString(Shift));
        const QString columns = u", Price2, CustCode, AgentCode, DocumentNum, InvoiceNum, BookingNum, GroupNum, "_s
                                u"PaymentDate, CreationTimeStamp"_s;
        const struct {
            int type;
            int payment;
            const char* amount;
            const char* price2;
            const char* customer;
            const char* agent;
            const char* number;    // ours
            const char* invoice;   // the number offered to the package
            int booking;
            int contract;
        } documents[] = {
            {0, 1, "40", "0", "C001", "", "SA000001", "SA000001", 0, 0},
            {0, 1, "40", "0", "C001", "", "SA000002", "SA000002", 0, 0},
            {21, 8, "35", "0", "C001", "", "IM000001", "IM000001", 0, 0},
            {21, 8, "35", "0", "C001", "", "IM000002", "IM000002", 0, 0},
            {12, 4, "30", "0", "C001", "", "RV000001", "", 12, 0},
            {12, 4, "30", "0", "C001", "", "RV000002", "", 12, 0},
            {17, 4, "25", "0", "C001", "", "DF000001", "", 12, 0},
            {17, 4, "25", "0", "C001", "", "DF000002", "", 12, 0},
            {16, 1, "50", "20", "C001", "", "RF000001", "", 0, 3},
            {16, 1, "50", "20", "C001", "", "RF000002", "", 0, 3},
            {16, 0, "45", "45", "C001", "", "RI000001", "RI000001", 0, 3},
            {16, 0, "45", "45", "C001", "", "RI000002", "RI000002", 0, 3},
            {0, 0, "20", "0", "", "AG1", "TS000001", "", 0, 0},
            {0, 0, "20", "0", "", "AG2", "TS000002", "", 0, 0},
            {0, 0, "15", "0", "", "", "TS000003", "", 0, 0},
        };
        for (const auto& d : documents) {
            const std::int32_t id =
                add(d.type, d.payment, QString::fromLatin1(d.amount), columns,
                    u", %1, '%2', '%3', '%4', '%5', %6, %7, #15 April 2024 10:00:00#, #14 April 2024 16:00:00#"_s.arg(
                        QLatin1String(d.price2), QLatin1String(d.customer), QLatin1String(d.agent),
                        QLatin1String(d.number), QLatin1String(d.invoice), QString::number(d.booking),
                        QString::number(d.contract)));
            if (d.type == 0 && d.payment == 1)
                ExecuteCompanySql(u"UPDATE TransactionHeader SET AccountAmount = Price1 WHERE ID = ?"_s, {Variant(id)});
            ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxCode) VALUES "
                              u"(?, 'DRILL', 1, "_s +
                                  QLatin1String(d.amount) + u", 1)"_s,
                              {Variant(id)});
        }
    }
    static QStringList documentsOf(const QStringList& left, const QString& account)
    {
        return left.filter(QRegularExpression(u"^document [^|]*\\|"_s + account + u"\\|"_s));
    }

    // Another workstation numbers an invoice of its own from each of our series (a booking's, and
    // a sales agent's of its own shift) and files it: both go in under those numbers.
    QStringList numbersTakenElsewhere(int round) const
    {
        const std::shared_ptr<db::Connection> own = CompanyConnection();
        CompanyConnection() = db::openFileDatabase(roundDatabase(base, round), companyDatabasePassword());
        QStringList taken;
        {
            db::TransactionGuard guard(CompanyConnection());
            const db::RecordsetPtr rs =
                OpenCompanyRecordset(u"SELECT Trim(NextCustInvNum), Trim(NextCNNum) FROM Parameter"_s,
                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
            taken << rs->field(0).value().toString() << rs->field(1).value().toString();
            rs->close();
            ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = ?, NextCNNum = ?"_s,
                              {Variant(NextAlphaNumericCode(taken[0])), Variant(NextAlphaNumericCode(taken[1]))});
            guard.commit();
        }
        CompanyConnection()->close();
        CompanyConnection() = own;
        const DocumentCompany copy{roundFolder(base, round), company.version};
        for (const QString& number : taken) {
            const auto invoice = copy.invoice();
            invoice->setpOrderNumber(u"OTHER"_s);
            try {
                EXPECT_EQ(invoice->ImportDocument(3, 1, number), u"Import Completed Successfully"_s)
                    << number.toStdString();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the other workstation's " << number.toStdString() << ": " << e.what();
            }
        }
        return taken;
    }
    // The other workstation's invoices, of a line each, are left out with the numbers it took.
    static QStringList seenBesideNumbersTaken(const QStringList& left, const QStringList& taken)
    {
        QStringList lines;
        for (const QString& line : left) {
            static const QRegularExpression count(u"^document lines (\\d+)$"_s);
            const QRegularExpressionMatch m = count.match(line);
            lines << (m.hasMatch() ? u"document lines %1"_s.arg(m.captured(1).toLongLong() - taken.size()) : line);
        }
        return byOrderOfNumbers(lines, taken, {u"CS000001"_s, u"AG000001"_s},
                                QRegularExpression(u"^series CS\\d{6}\\|AG\\d{6}$"_s));
    }
};

// Ended before each write of the posting and posted again: each invoice is in the package once, by
// the number it was offered or, numbered by the package, found again by what it carries; the
// refundable invoices' charge lines once; the forfeits' number on the booking's deposit; and the
// agents' invoices once, as one uninterrupted posting leaves them.
TEST_F(CustomerInvoiceSweepTest, EveryEndOfThePostingLeavesEachInvoiceInThePackageOnce)
{
    int writes = 0;
    int steps = 0;
    const QStringList expected = postedWhole(writes, steps);
    ASSERT_FALSE(HasFailure());
    const auto joined = [](const QStringList& lines) { return lines.join(u'\n').toStdString(); };
    // Without tax: the offered numbers kept, the package's own in the order it gave them.
    EXPECT_EQ(joined(documentsOf(expected, u"C001"_s)),
              "document IM000001|C001|3|35\ndocument IM000002|C001|4|35\n"
              "document IN000001|C001|12|26.3158\ndocument IN000002|C001|12|26.3158\n"
              "document IN000003|C001|12|21.9298\ndocument IN000004|C001|12|21.9298\n"
              "document IN000005|C001|3|43.8596\ndocument IN000006|C001|3|43.8596\n"
              "document RI000001|C001|3|39.4737\ndocument RI000002|C001|3|39.4737\n"
              "document SA000001|C001|1|35.0877\ndocument SA000002|C001|2|35.0877");
    EXPECT_EQ(joined(documentsOf(expected, u"CASH"_s)),
              "document AG000001|CASH|SFT00005|17.5439\ndocument AG000002|CASH|SFT00005|17.5439\n"
              "document CS000001|CASH|SFT00005|13.1579");
    EXPECT_EQ(joined(expected.filter(QRegularExpression(u"^line ACCBTN9"_s))),
              "line ACCBTN9.001|2300000|3|Refund Charge on (3) to (C001)|20\n"
              "line ACCBTN9.001|2300000|3|Refund Charge on (3) to (C001)|20\n"
              "line ACCBTN9.001|2300000|3|Refund Charge on (3) to (C001)|45\n"
              "line ACCBTN9.001|2300000|3|Refund Charge on (3) to (C001)|45\n"
              "line ACCBTN9.001|C001|3|Refund Charge on (3) to (C001)|-20\n"
              "line ACCBTN9.001|C001|3|Refund Charge on (3) to (C001)|-20");
    // The till sales, the agents' among them, journalled once.
    EXPECT_EQ(expected.count(u"line ACCBTN5.001|CASH|SFT00005|Shift Cash Sales|-55"_s), 1);
    EXPECT_EQ(expected.filter(QRegularExpression(u"^mark \\d+\\|True\\|"_s)).size(), 15);
    // The second forfeit's number on the booking's deposit.
    EXPECT_EQ(expected.count(u"deposit 12|IN000004"_s), 1);
    EXPECT_EQ(expected.count(u"series CS000002|AG000003"_s), 1);
    EXPECT_EQ(expected.count(u"shift SFT00005|True|CS000001|False|False"_s), 1);
    EXPECT_EQ(expected.count(u"errors 0"_s), 1);
    for (const QString& line : expected)
        EXPECT_FALSE(line.startsWith(u"record "_s)) << line.toStdString();
    ASSERT_GT(writes, 40);

    sweep(expected, everyWriteOf(writes), {}, 1);
}

// Ended before each write, another workstation then taking the next number of the invoice series
// and of the agents' for invoices of its own, and posted again: the shift's cash-sales invoice and
// the agents' invoices are each in the package once, under a number nothing else was given, and
// no number of either series is skipped.
TEST_F(CustomerInvoiceSweepTest, NumbersTakenElsewhereAfterEachEndLeaveEachInvoiceInThePackageOnce)
{
    int writes = 0;
    int steps = 0;
    const QStringList expected = postedWhole(writes, steps);
    ASSERT_FALSE(HasFailure());
    ASSERT_GT(writes, 40);
    sweep(expected, everyWriteOf(writes), {}, 1,
          {[this](int round) { return numbersTakenElsewhere(round); }, &seenBesideNumbersTaken});
}

} // namespace
} // namespace qb::test
