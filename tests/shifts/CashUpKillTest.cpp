// A supervisor's cash-up ended at random points: after each end every shift is either cashed up
// with all of its documents marked, or untouched, and a later cash-up marks nothing twice. Posted
// to a Pastel Partner company folder, the cash-up ended anywhere and run again leaves each
// document's journal once in the package's batches, and the shift's closing journals once, and
// the open items of its open-item customers once each.

#include "PastelOpenItems.h"
#include "PastelWorkstation.h"
#include "ShiftsFixture.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/LoadLedgerlink.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelParameter.h"
#include "core/modDatabase.h"
#include "ledgerlink/pastel/DocumentFixture.h"
#include "platform/db/SqliteDriver.h"
#include "platform/system/Regional.h"
#include "shifts/CashUpPosting.h"
#include "shifts/PackageShiftPosters.h"
#include "shifts/PackageShiftPosting.h"
#include "shifts/ShiftPosters.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"
#include "transactions/clsTransaction.h"

#include <QDir>
#include <QFile>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <random>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

constexpr int BigShiftDocuments = 300;
constexpr int SmallShiftDocuments = 5;

CashUpShiftChoice bothShifts()
{
    CashUpShiftChoice c;
    c.Rows.push_back({u"SFT00001"_s, u"Ann"_s, true, money("3000")});
    c.Rows.push_back({u"SFT00002"_s, u"Ann"_s, true, money("50")});
    return c;
}

int updatesSeen = 0;
int endAtUpdate = 0;

void countPoint()
{
    if (++updatesSeen == endAtUpdate)
        std::_Exit(0);
}

void countUpdate(sqlite3_context* context, int, sqlite3_value**)
{
    countPoint();
    sqlite3_result_null(context);
}

sqlite3* handle() { return dynamic_cast<db::SqliteDriver&>(CompanyConnection()->driver()).handle(); }

// Every update of the documents and the shifts is counted, the process ended before the one
// numbered endAtUpdate.
void countUpdates()
{
    sqlite3_create_function(handle(), "count_update", 0, SQLITE_UTF8, nullptr, countUpdate, nullptr, nullptr);
    for (const char* table : {"TransactionHeader", "TransactionShift"})
        CompanyConnection()->executeNative(u"CREATE TEMP TRIGGER count_"_s + QString::fromLatin1(table) +
                                           u" BEFORE UPDATE ON main."_s + QString::fromLatin1(table) +
                                           u" BEGIN SELECT count_update(); END"_s);
}

// In a process of its own: the cash-up of both shifts, the process ended just before the update
// numbered QB_TEST_END_AT (a number past the run's updates lets it finish).
TEST(KilledCashUp, EndsAtTheNumberedUpdate)
{
    if (helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the killed cash-up test";
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    endAtUpdate = qEnvironmentVariableIntValue("QB_TEST_END_AT");
    countUpdates();
    Parameters() = std::make_shared<clsParameters>();
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
    CashUpPosting run(false);
    run.CashUpShiftsWithoutPackage(bothShifts());
}

class CashUpKillTest : public ShiftsFixture {
protected:
    void SetUp() override
    {
        ShiftsFixture::SetUp();
        shift(u"SFT00001"_s, 7, false);
        shift(u"SFT00002"_s, 7, false);
        for (int i = 0; i < BigShiftDocuments; ++i)
            document(u"SFT00001"_s, i % 3, 0, "10");
        for (int i = 0; i < SmallShiftDocuments; ++i)
            document(u"SFT00002"_s, 0, 0, "10");
    }

    static void backToNotCashedUp()
    {
        ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = False"_s);
        ExecuteCompanySql(u"UPDATE TransactionShift SET CashUpStatus = False"_s);
    }
    // The updates of a whole run, and of its first shift, counted in this process.
    static std::pair<int, int> updatesOfAWholeRun()
    {
        countUpdates();
        int firstShift = 0;
        CashUpPosting run(false, [&](const CashUpShiftResult& r) {
            if (r.ShiftNumber == u"SFT00001"_s)
                firstShift = updatesSeen;
        });
        run.CashUpShiftsWithoutPackage(bothShifts());
        const int whole = updatesSeen;
        for (const char* table : {"TransactionHeader", "TransactionShift"})
            CompanyConnection()->executeNative(u"DROP TRIGGER temp.count_"_s + QString::fromLatin1(table));
        backToNotCashedUp();
        return {whole, firstShift};
    }

    static int marked(const char* shiftNumber)
    {
        return count(u"SELECT COUNT(*) FROM TransactionHeader WHERE SupervisorCashupStatus = True AND "
                     u"ShiftNumber = '"_s + QString::fromLatin1(shiftNumber) + u"'"_s);
    }
    static bool cashedUp(const char* shiftNumber)
    {
        return text(u"SELECT CashUpStatus FROM TransactionShift WHERE ShiftNumber = '"_s +
                    QString::fromLatin1(shiftNumber) + u"'"_s) == u"True"_s;
    }
    // Whole or untouched; true when whole.
    static bool wholeOrUntouched(const char* shiftNumber, int documents)
    {
        const bool whole = cashedUp(shiftNumber);
        EXPECT_EQ(marked(shiftNumber), whole ? documents : 0) << shiftNumber;
        return whole;
    }
};

TEST_F(CashUpKillTest, EachShiftIsWhollyCashedUpOrUntouchedAndASecondCashUpMarksNothing)
{
    const auto [whole, firstShift] = updatesOfAWholeRun();
    ASSERT_GT(firstShift, BigShiftDocuments);
    std::mt19937 random(126);
    // Most ends fall inside the big shift; a few after it, inside the small one.
    std::uniform_int_distribution<int> inBig(1, firstShift);
    std::uniform_int_distribution<int> inSmall(firstShift + 1, whole);
    int bigWhole = 0;
    for (int kill = 0; kill < 20; ++kill) {
        const int endAt = kill % 5 == 4 ? inSmall(random) : inBig(random);
        SCOPED_TRACE(u"ended before update %1"_s.arg(endAt).toStdString());
        QProcessEnvironment env;
        env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
        env.insert(u"QB_TEST_PASSWORD"_s, companyDatabasePassword());
        env.insert(u"QB_TEST_END_AT"_s, QString::number(endAt));
        HelperProcesses killed(1, u"KilledCashUp.*"_s, env);
        killed.finish();
        const bool big = wholeOrUntouched("SFT00001", BigShiftDocuments);
        const bool small = wholeOrUntouched("SFT00002", SmallShiftDocuments);
        // The big shift is cashed up first: the small one never before it.
        EXPECT_FALSE(small && !big);
        bigWhole += big ? 1 : 0;
        EXPECT_EQ(big, endAt > firstShift);
        // Back to the shifts not cashed up, for the next end to fall anywhere in a whole run.
        backToNotCashedUp();
    }
    EXPECT_EQ(bigWhole, 4);

    CashUpPosting first(false);
    first.CashUpShiftsWithoutPackage(bothShifts());
    EXPECT_TRUE(wholeOrUntouched("SFT00001", BigShiftDocuments));
    EXPECT_TRUE(wholeOrUntouched("SFT00002", SmallShiftDocuments));
    EXPECT_EQ(first.CashUpAuditList().size(), 2u);

    // The second marks nothing, and lets go of the shifts it held a moment.
    countUpdates();
    const int updatesBefore = updatesSeen;
    QStringList reasons;
    CashUpPosting second(false, [&](const CashUpShiftResult& r) { reasons << r.Reason; });
    second.CashUpShiftsWithoutPackage(bothShifts());
    EXPECT_EQ(updatesSeen, updatesBefore);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
    EXPECT_TRUE(second.CashUpAuditList().empty());
    EXPECT_EQ(reasons, QStringList(2, u"The shift was cashed up meanwhile."_s));
}

// The package route: a shift of account payments, payment reversals and cash sales, some through
// the cash book, posted by the journal posters over the built library, its cash sales settled by
// the shift's cash-sales document.

constexpr int MixedDocuments = 24;
const QString PackageShift = u"SFT00003"_s;

QString firstText(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString t = rs->eof() || rs->field(0).value().isNull() ? QString() : rs->field(0).value().toString();
    rs->close();
    return t;
}

// The workstation's own journal posters over the built library; only the shift's cash-sales
// document is a stand-in.
class LibraryJournalPosters : public PackageShiftPosters {
public:
    // The shift's cash sales in one document: each sale settled, the shift given its number.
    QString ImportSalesDocument(ShiftPostingState& s, const QString& shiftNumber) override
    {
        const QString sales = u" WHERE ShiftNumber = "_s + SqlString(shiftNumber) +
                              u" AND TransactionType = 0 AND PaymentType <> 1"_s;
        s.CashSalesBalance =
            s.CashSalesBalance +
            Currency::parseStored(firstText(u"SELECT SUM(Price1) FROM TransactionHeader"_s + sales)).value_or(Currency());
        db::TransactionGuard guard(CompanyConnection());
        ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = True, InvoiceNum = 'CS1'"_s + sales);
        ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = 'CS1' WHERE ShiftNumber = "_s +
                          SqlString(shiftNumber));
        guard.commit();
        s.setLastDocumentNumber(u"CS1"_s);
        return u"CS1"_s;
    }
};

CashUpShiftChoice packageShift(Currency total)
{
    CashUpShiftChoice c;
    c.Rows.push_back({PackageShift, u"Ann"_s, true, total});
    return c;
}

void cashUpToPackage(Currency total)
{
    PackageShiftPosting posting(CashUpInterface::Pastel, std::make_shared<LibraryJournalPosters>());
    CashUpPosting(true).PostShiftsToPackage(packageShift(total), posting);
}

// Every change of the documents, the shifts and the posting records is counted, and so is each
// open item written.
void countPackageUpdates()
{
    countUpdates();
    noteOpenItemSaves(countPoint);
    for (const char* table : {"PackagePostings", "PackageOpenItems"})
        for (const char* change : {"INSERT", "UPDATE", "DELETE"})
            CompanyConnection()->executeNative(u"CREATE TEMP TRIGGER count_%1_%2 BEFORE %2 ON main.%1 "
                                               u"BEGIN SELECT count_update(); END"_s.arg(QLatin1String(table),
                                                                                        QLatin1String(change)));
}

TEST(KilledPackageCashUp, EndsAtTheNumberedChange)
{
    if (helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the killed cash-up test";
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    ASSERT_TRUE(placeLedgerlink());
    linkPastelWorkstation(qEnvironmentVariable("QB_TEST_FOLDER"));
    endAtUpdate = qEnvironmentVariableIntValue("QB_TEST_END_AT");
    countPackageUpdates();
    cashUpToPackage(Currency::parseStored(qEnvironmentVariable("QB_TEST_TOTAL")).value_or(Currency()));
}

class PackageCashUpKillTest : public ShiftsFixture {
protected:
    ledgerlink::test::DocumentCompany company;
    Currency total;
    Currency reversed;
    Currency cashBookSales;
    Currency cashBookPayments;
    Currency cashSales;
    QStringList payments;

    void SetUp() override
    {
        ShiftsFixture::SetUp();
        ASSERT_TRUE(placeLedgerlink());
        company = ledgerlink::test::DocumentCompany::make(u"cashup_kill"_s, 14);
        company.addCodeRecord(u"accmas.dat"_s, "8400000", 590, ' ');
        company.addCustomer(u"CASH"_s, u"Cash sales"_s);
        for (const QString& customer : {u"C001"_s, u"CASH"_s})
            keepAsOpenItemCustomer(company.folder, customer);
        linkPastelWorkstation(company.folder);
        shift(PackageShift, 7, false);
        ExecuteCompanySql(u"UPDATE TransactionShift SET ShiftEnd = #15 April 2024# WHERE ShiftNumber = "_s +
                          SqlString(PackageShift));
        for (int i = 0; i < MixedDocuments; ++i) {
            const QString price = QString::number(10 + i);
            const Currency amount = money(price.toUtf8().constData());
            const QString number = u", DocumentNum, CustCode"_s;
            const QString values = u", 'D%1', '%2'"_s.arg(i, 3, 10, QLatin1Char('0'));
            switch (i % 4) {
            case 0:   // an account payment, every other one through the cash book
                document(PackageShift, 2, 0, price.toUtf8().constData(), "0", number + u", CBEntryType"_s,
                         values.arg(u"C001"_s) + (i % 8 == 0 ? u", 6"_s : u", 0"_s));
                if (i % 8 == 0)
                    cashBookPayments = cashBookPayments + amount;
                payments.push_back(u"openitem C001|D%1||%2|0|%3|C001 Receipt: 0"_s.arg(i, 3, 10, QLatin1Char('0'))
                                       .arg((-amount).toString(), i % 8 == 0 ? u"6"_s : u"5"_s));
                break;
            case 1:   // a payment reversal of a customer of its own
                document(PackageShift, 9, 0, price.toUtf8().constData(), "0", number,
                         values.arg(u"R"_s + QString::number(i)));
                reversed = reversed + amount;
                break;
            case 2:   // a cash sale through the cash book
                document(PackageShift, 0, 0, price.toUtf8().constData(), "0", number + u", CBEntryType"_s,
                         values.arg(QString()) + u", 6"_s);
                cashBookSales = cashBookSales + amount;
                break;
            default:
                document(PackageShift, 0, 0, price.toUtf8().constData(), "0", number, values.arg(QString()));
                cashSales = cashSales + amount;
            }
            total = total + amount;
        }
    }
    void TearDown() override
    {
        UsePastelInterface() = false;
        PastelPath().clear();
        PastelParameters().reset();
        clock::unpin();
        ShiftsFixture::TearDown();
    }

    void backToNotPosted() const
    {
        ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = False, InvoiceNum = NULL"_s);
        ExecuteCompanySql(u"UPDATE TransactionShift SET CashUpStatus = False, InvoiceNum = NULL"_s);
        ExecuteCompanySql(u"DELETE FROM PackagePostings"_s);
        ExecuteCompanySql(u"DELETE FROM PackageOpenItems"_s);
        QDir folder(company.folder);
        for (const QString& file : folder.entryList({u"ACCBTN*"_s}, QDir::Files))
            ASSERT_TRUE(folder.remove(file));
    }
    // The changes and batch lines of a whole run, counted in this process.
    int changesOfAWholeRun()
    {
        updatesSeen = 0;
        endAtUpdate = 0;
        countPackageUpdates();
        cashUpToPackage(total);
        setPostingMakers({});
        const int whole = updatesSeen;
        for (const char* table : {"TransactionHeader", "TransactionShift"})
            CompanyConnection()->executeNative(u"DROP TRIGGER temp.count_"_s + QString::fromLatin1(table));
        for (const char* table : {"PackagePostings", "PackageOpenItems"})
            for (const char* change : {"INSERT", "UPDATE", "DELETE"})
                CompanyConnection()->executeNative(u"DROP TRIGGER temp.count_%1_%2"_s.arg(QLatin1String(table),
                                                                                        QLatin1String(change)));
        return whole;
    }

    struct BatchLine {
        QString account;
        QString reference;
        QString description;
        Currency amount;
    };
    std::vector<BatchLine> batchLines() const
    {
        std::vector<BatchLine> lines;
        for (const int entryType : {5, 6}) {
            const std::unique_ptr<ledgerlink::_clsBtrvDataAdapter> file = ledgerlink::NewBtrvDataAdapter();
            file->OpenConnection(company.file(u"ACCBTN%1.001"_s.arg(entryType)), QString());
            if (!file->Status())
                continue;
            for (file->GetFirst(0); !file->Eof(); file->GetNext()) {
                const std::unique_ptr<ledgerlink::Journal> line = ledgerlink::NewJournal();
                line->LoadFromByteArray(file->Record());
                lines.push_back({line->pAccountNumber.trimmed(), line->pReference.trimmed(),
                                 line->pDescription.trimmed(), line->pAmount});
            }
            file->CloseConnection();
        }
        return lines;
    }
    // The open items a posting added to those the file held before it.
    QStringList openItemsSince(QStringList before) const
    {
        QStringList added;
        for (const QString& item : openItems(company))
            if (!before.removeOne(item))
                added << item;
        return added;
    }
    // Each document's line and each closing journal once, the closing amounts what the
    // documents left; each open item once, the closing one naming the cash-sales document; every
    // document marked and the shift cashed up.
    void postedOnce(const QStringList& openItemsBefore) const
    {
        QStringList expected = payments;
        expected << u"openitem CASH|%1|CS1|%2|0|5|Shift Cash Sales"_s.arg(PackageShift, (-cashSales).toString());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(openItemsSince(openItemsBefore), expected);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE SupervisorCashupStatus = True"_s),
                  MixedDocuments);
        EXPECT_EQ(text(u"SELECT CashUpStatus FROM TransactionShift WHERE ShiftNumber = "_s + SqlString(PackageShift)),
                  u"True"_s);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackageOpenItems"_s), 0);
        const std::vector<BatchLine> lines = batchLines();
        // An account payment, a reversal and a cash-book sale each; the cash sales and receipts.
        QStringList keys;
        for (const BatchLine& l : lines)
            keys << l.account + u'|' + l.reference + u'|' + l.description;
        EXPECT_EQ(lines.size(), static_cast<std::size_t>(3 * MixedDocuments / 4 + 2)) << keys.join(u'\n').toStdString();
        keys.removeDuplicates();
        EXPECT_EQ(keys.size(), static_cast<qsizetype>(lines.size())) << keys.join(u'\n').toStdString();
        for (const BatchLine& l : lines) {
            if (l.reference != PackageShift || l.description.startsWith(u"Payment Reversal"_s))
                continue;
            if (l.description == u"Shift Receipts Total"_s)
                EXPECT_EQ(l.amount, total - reversed - cashBookSales - cashBookPayments);
            else
                EXPECT_EQ(l.amount, -cashSales) << l.description.toStdString();
        }
    }
};

TEST_F(PackageCashUpKillTest, EachDocumentAndClosingJournalIsPostedOnceHoweverTheCashUpEnded)
{
    const int whole = changesOfAWholeRun();
    postedOnce({});
    ASSERT_GT(whole, 3 * MixedDocuments);
    backToNotPosted();

    std::mt19937 random(197);
    std::uniform_int_distribution<int> anywhere(1, whole);
    for (int kill = 0; kill < 16; ++kill) {
        const int endAt = anywhere(random);
        SCOPED_TRACE(u"ended before change %1"_s.arg(endAt).toStdString());
        QProcessEnvironment env;
        env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
        env.insert(u"QB_TEST_PASSWORD"_s, companyDatabasePassword());
        env.insert(u"QB_TEST_FOLDER"_s, company.folder);
        env.insert(u"QB_TEST_END_AT"_s, QString::number(endAt));
        env.insert(u"QB_TEST_TOTAL"_s, total.toString());
        // The open items of the earlier rounds stay: alike ones the file holds already must not
        // count as this posting's.
        const QStringList before = openItems(company);
        HelperProcesses killed(1, u"KilledPackageCashUp.*"_s, env);
        killed.finish();

        cashUpToPackage(total);
        postedOnce(before);
        backToNotPosted();
    }
}

} // namespace
} // namespace qb::test
