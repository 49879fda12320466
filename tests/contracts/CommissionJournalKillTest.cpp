// A property let's commission journal transferred and reversed through the built accounting-link
// library into a Pastel Partner company folder, after a commission invoice into the business
// company's folder where the company keeps one, the program ended (as kill -9 leaves it) just
// before each of its writes to our records, to the package's batch and to the business company in
// turn, then run again.

#include "contracts/clsInvUpdatePastel.h"
#include "contracts/clsSubhire.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/LoadLedgerlink.h"
#include "core/clsPastelParameter.h"
#include "core/modDatabase.h"
#include "core/WorkstationSettings.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "ledgerlink/pastel/DocumentFixture.h"
#include "platform/db/SqliteDriver.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "support/BuiltFiles.h"
#include "support/CountedLedgerlink.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <QProcessEnvironment>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using ledgerlink::test::DocumentCompany;

const QString Transfer = u"transfer"_s;
const QString Reversal = u"reversal"_s;

// The business company's folder empty where the company keeps none.
void linkWorkstation(const QString& folder, bool evolution, const QString& businessFolder = {})
{
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    for (const char* name : {"EvoInt", "EvoVer", "XeroInt"})
        SetRegistryValue(HKEY_CURRENT_USER, key, QLatin1String(name), u"0"_s);
    TPInterfaceType() = 1;
    UsePastelInterface() = !evolution;
    XeroInterface() = false;
    EvolutionInterface() = evolution;
    PastelPath() = folder;
    WriteWorkstationValue(u"PastelPathBusinessCompany"_s, businessFolder);
    CurrentUser()->setPasCustUserId(1);
    clock::pin(DateTime::fromDate(QDate(2024, 4, 20), QTime(9, 30)));
}

::testing::AssertionResult placeLibrary()
{
    ::testing::AssertionResult placed = test::linkBuiltFile(u"libledgerlink.so"_s);
    if (placed && !ledgerlink::LoadLedgerlink())
        return ::testing::AssertionFailure() << "the library did not load";
    return placed;
}

// The transfer of sub-hire 4's commission (booking 1), or its reversal; what it was answered.
QString run(const QString& road)
{
    clsSubhire s;
    s.LoadFromId(4);
    clsInvUpdatePastel u;
    if (road == Transfer) {
        clsReservation r;
        r.LoadFromId(1);
        u.TransferCommission(r, s);
    } else {
        u.ReverseCommission(s);
    }
    return u.ErrorDescription();
}

// ---- In the helper processes ----

int writesSeen = 0;
int endAtWrite = 0;

void countWrite()
{
    if (++writesSeen == endAtWrite)
        std::_Exit(0);
}

void countDatabaseWrite(sqlite3_context* context, int, sqlite3_value**)
{
    countWrite();
    sqlite3_result_null(context);
}

// Runs the road of QB_ROAD until its end, or until just before the write numbered in
// QB_END_WRITE, and tells how many writes it came to.
TEST(CommissionJournalHelper, RunsUntilItsEnd)
{
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the commission journal tests";
    CompanyConnection() =
        db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"), qEnvironmentVariable("QB_TEST_PASSWORD"));
    BusinessType() = business::PropertyManagement;
    Captions() = std::make_unique<clsCaptions>();
    Parameters() = std::make_shared<clsParameters>();
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
    ASSERT_TRUE(placeLibrary());
    linkWorkstation(qEnvironmentVariable("QB_TEST_FOLDER"), qEnvironmentVariable("QB_EVOLUTION") == u"1"_s,
                    qEnvironmentVariable("QB_BUSINESS_FOLDER"));
    endAtWrite = qEnvironmentVariable("QB_END_WRITE").toInt();
    ledgerlink::Factory f;
    f.journal = [] { return std::make_unique<test::CountedJournal<countWrite>>(); };
    f.invoice = [] { return std::make_unique<test::CountedInvoice<countWrite>>(); };
    ledgerlink::setFactory(std::move(f));
    sqlite3* handle = dynamic_cast<db::SqliteDriver&>(CompanyConnection()->driver()).handle();
    sqlite3_create_function(handle, "count_write", 0, SQLITE_UTF8, nullptr, countDatabaseWrite, nullptr, nullptr);
    for (const char* table : {"PackagePostings", "CommissionJournalLines", "CommissionHistory", "Subhires", "AuditLog"})
        for (const char* change : {"INSERT", "UPDATE", "DELETE"})
            CompanyConnection()->executeNative(u"CREATE TEMP TRIGGER count_%1_%2 BEFORE %2 ON main.%1 "_s
                                               u"BEGIN SELECT count_write(); END"_s.arg(QLatin1String(table),
                                                                                        QLatin1String(change)));
    ASSERT_EQ(run(qEnvironmentVariable("QB_ROAD")), QString());
    std::printf("COUNTED %d\n", writesSeen);
    std::fflush(stdout);
}

// ---- The tests ----

// Booking 1 of flat I001 earns 460.00 and its owner's sub-hire 4 costs 300.00: a commission of
// 160.00 from the control account 1000000 to the income account 2000010, entry type 5; with a
// business company, first invoiced there to the owner's customer account BUS01.
class CommissionJournalKillTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        BusinessType() = business::PropertyManagement;
        Captions() = std::make_unique<clsCaptions>();
        ASSERT_TRUE(placeLibrary());
        ExecuteCompanySql(u"UPDATE Parameter SET CommissionInvDate = 0, UseSeparateBusinessCompany = False"_s);
        Parameters()->Refresh();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PastelCode, TaxCode, PasCommIncomeBuss) VALUES "_s
                          u"('I001', 'Flat 1', 'FLAT', 1, 'COMM')"_s);
        ExecuteCompanySql(u"INSERT INTO SupplierDetails (Code, LinkedCust) VALUES ('S1', 'BUS01')"_s);
        insertBooking(1, u"I001"_s, u"R"_s, u"15 April 2024"_s, u"17 April 2024"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 460, TaxCode = 1, TaxPerc = 15, DurationCharged = 1, "_s
                          u"SubhireNum = 4 WHERE BookingNumber = 1"_s);
        ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode, DateStart, DateEnd, Price, DurationCharged, "_s
                          u"InvNum, Invoiced) VALUES (4, 'S1', #15 April 2024#, #17 April 2024#, 100, 3, 'SUP-9', True)"_s);
        clsPastelParameter p;
        p.setForceTPInterface(true);
        p.setTPInterfaceToForce(0);
        p.Load();
        p.setCommissionControlAcc(u"1000/000"_s);
        p.setCommissionIncomeAcc(u"2000/010"_s);
        p.setETCommissionTransfer(5);
        p.SaveOrRaise();
    }
    void TearDown() override
    {
        ledgerlink::setFactory({});
        TPInterfaceType() = 0;
        UsePastelInterface() = false;
        EvolutionInterface() = false;
        PastelPath().clear();
        WriteWorkstationValue(u"PastelPathBusinessCompany"_s, QString());
        clock::unpin();
    }

    static DocumentCompany company(const QString& name)
    {
        const DocumentCompany c = DocumentCompany::make(name, 14);
        for (const char* account : {"1000000", "2000010"})
            c.addCodeRecord(u"accmas.dat"_s, account, 590, ' ');
        return c;
    }
    // The business company of a case that keeps one, its own per case.
    static DocumentCompany businessCompany(const QString& name)
    {
        const DocumentCompany c = DocumentCompany::make(name + u"_business"_s, 14);
        c.addCustomer(u"BUS01"_s, u"Flat owner"_s);
        c.addItem(u"COMM"_s);
        return c;
    }
    // The roads run here first, uninterrupted, on this workstation.
    static void before(const DocumentCompany& c, const QStringList& roads, bool evolution,
                       const DocumentCompany* business = nullptr)
    {
        ExecuteCompanySql(u"DELETE FROM CommissionJournalLines"_s);
        ExecuteCompanySql(u"DELETE FROM PackagePostings"_s);
        ExecuteCompanySql(u"DELETE FROM CommissionHistory"_s);
        ExecuteCompanySql(u"DELETE FROM AuditLog"_s);
        ExecuteCompanySql(u"UPDATE Subhires SET CommissionInvNum = NULL"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET UseSeparateBusinessCompany = "_s +
                          (business ? u"True"_s : u"False"_s));
        Parameters()->Refresh();
        linkWorkstation(c.folder, evolution, business ? business->folder : QString());
        for (const QString& road : roads)
            ASSERT_EQ(run(road), QString()) << road.toStdString();
    }
    // The road in a helper process, ended just before its write `endAt` (0: not ended); the
    // number of writes it came to when it was not.
    static int helper(const DocumentCompany& c, const QString& road, int endAt, bool evolution,
                      const DocumentCompany* business = nullptr)
    {
        QProcessEnvironment env;
        env.insert(u"QB_TEST_FOLDER"_s, c.folder);
        env.insert(u"QB_BUSINESS_FOLDER"_s, business ? business->folder : QString());
        env.insert(u"QB_ROAD"_s, road);
        env.insert(u"QB_END_WRITE"_s, QString::number(endAt));
        env.insert(u"QB_EVOLUTION"_s, evolution ? u"1"_s : u"0"_s);
        env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
        env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
        test::HelperProcesses process(1, u"CommissionJournalHelper.RunsUntilItsEnd"_s, env);
        int writes = 0;
        const std::vector<QStringList> output = process.finish();
        for (const QString& line : output.front())
            if (line.startsWith(u"COUNTED "_s))
                writes = line.mid(8).toInt();
        return writes;
    }

    // The batch's lines in the package's order.
    static QStringList batch(const DocumentCompany& c)
    {
        QStringList lines;
        const std::unique_ptr<ledgerlink::_clsBtrvDataAdapter> file = ledgerlink::NewBtrvDataAdapter();
        file->OpenConnection(c.folder + u"\\ACCBTN5.000"_s, QString());
        if (!file->Status())
            return lines;
        for (file->GetFirst(0); !file->Eof(); file->GetNext()) {
            const std::unique_ptr<ledgerlink::Journal> line = ledgerlink::NewJournal();
            line->LoadFromByteArray(file->Record());
            lines << u"line %1|%2|%3|%4|%5"_s.arg(line->pAccountNumber.trimmed(), line->pReference.trimmed(),
                                                 line->pDescription.trimmed(), line->pAmount.toFixed(2),
                                                 line->pDate.date().toString(Qt::ISODate));
        }
        file->CloseConnection();
        return lines;
    }
    // What the package's batch and our records hold, and the business company where there is one.
    static QStringList state(const DocumentCompany& c, const DocumentCompany* business = nullptr)
    {
        QStringList held = batch(c);
        if (business)
            held << u"business company %1 documents, next %2"_s.arg(business->headers().size())
                        .arg(business->nextNumber(1, 2));
        const auto rows = [&](const QString& kind, const QString& sql) {
            const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
            for (; !rs->eof(); rs->moveNext()) {
                QStringList values;
                for (int i = 0; i < rs->fieldCount(); ++i)
                    values << (rs->field(i).value().isNull() ? u"<null>"_s : rs->field(i).value().toString());
                held << kind + u' ' + values.join(u'|');
            }
            rs->close();
        };
        rows(u"kept"_s, u"SELECT SubhireNum, Line, BookingNumber, EntryType, JournalDate, AccountNumber, Reference, "_s
                        u"Description, Amount FROM CommissionJournalLines ORDER BY SubhireNum, Line"_s);
        rows(u"record"_s, u"SELECT SourceKind, SourceId, State FROM PackagePostings ORDER BY SourceKind, SourceId"_s);
        if (business) {
            rows(u"history"_s, u"SELECT InvNum, InvDate, BussCustCode, InvTotal, DocType "_s
                               u"FROM CommissionHistory ORDER BY InvNum"_s);
            rows(u"sub-hire"_s, u"SELECT CommissionInvNum FROM Subhires WHERE [Number] = 4"_s);
            rows(u"audit"_s, u"SELECT COUNT(*) FROM AuditLog WHERE ActionPerformed = 10 AND BookingNumber = 4"_s);
        }
        return held;
    }
    // What each account's lines in the batch come to.
    static std::map<QString, Currency> sums(const DocumentCompany& c)
    {
        std::map<QString, Currency> sum;
        const std::unique_ptr<ledgerlink::_clsBtrvDataAdapter> file = ledgerlink::NewBtrvDataAdapter();
        file->OpenConnection(c.folder + u"\\ACCBTN5.000"_s, QString());
        if (!file->Status())
            return sum;
        for (file->GetFirst(0); !file->Eof(); file->GetNext()) {
            const std::unique_ptr<ledgerlink::Journal> line = ledgerlink::NewJournal();
            line->LoadFromByteArray(file->Record());
            sum[line->pAccountNumber.trimmed()] += line->pAmount;
        }
        file->CloseConnection();
        return sum;
    }
};

const QStringList Commission{u"line 1000000|NCT00001|Property: I001, Supplier: S1|-160.00|2024-04-20"_s,
                             u"line 2000010|NCT00001|Property: I001, Supplier: S1|160.00|2024-04-20"_s};
const QStringList CommissionBack{u"line 1000000|NCT00001|Property: I001, Supplier: S1|160.00|2024-04-20"_s,
                                 u"line 2000010|NCT00001|Property: I001, Supplier: S1|-160.00|2024-04-20"_s};

// Ended before each write in turn and run again, the transfer and the reversal leave the batch
// and our records as one uninterrupted run does: each line once, the transfer's kept, the
// reversal's taking them back, no record left. Lines alike that an earlier transfer and its
// reversal left are not taken for this one's, on an Evolution workstation too (the journal goes
// into the Pastel Partner company whatever the workstation is linked to). With a business
// company, its invoice goes in once and the journal after it, ended between them too; a further
// transfer is refused by the invoice.
TEST_F(CommissionJournalKillTest, EndedBeforeEachWriteAndRunAgainEachLineGoesInOnce)
{
    struct Case {
        const char* name;
        QStringList before;
        QString road;
        bool evolution;
        QStringList expected;
        bool business = false;
    };
    const QStringList kept{u"kept 4|1|1|5|20/04/2024|1000000|NCT00001|Property: I001, Supplier: S1|-160"_s,
                           u"kept 4|2|1|5|20/04/2024|2000010|NCT00001|Property: I001, Supplier: S1|160"_s};
    const QStringList invoiced{u"history IN000001|20/04/2024|BUS01|160|103"_s, u"sub-hire IN000001"_s,
                               u"audit 1"_s};
    const QString refusedByItsInvoice = u"The commission of "_s +
                                        CaptionWord(&clsCaptions::SubhireCaption, u"Sub-hire"_s).toLower() +
                                        u" 4 has already been transferred with invoice IN000001."_s;
    const std::vector<Case> cases{
        {"the transfer", {}, Transfer, false, Commission + kept},
        {"a transfer after a reversal", {Transfer, Reversal}, Transfer, false,
         Commission + CommissionBack + Commission + kept},
        {"the transfer on an Evolution workstation", {}, Transfer, true, Commission + kept},
        {"the reversal", {Transfer}, Reversal, false, Commission + CommissionBack},
        {"a second reversal", {Transfer, Reversal, Transfer}, Reversal, false,
         Commission + CommissionBack + Commission + CommissionBack},
        {"the transfer with a business company", {}, Transfer, false,
         Commission + QStringList{u"business company 1 documents, next IN000002"_s} + kept + invoiced, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name).replace(u' ', u'_');
        const auto business = [&](const QString& suffix) {
            return c.business ? std::optional(businessCompany(name + suffix)) : std::nullopt;
        };
        const DocumentCompany whole = company(name + u"_whole"_s);
        const std::optional<DocumentCompany> wholeBusiness = business(u"_whole"_s);
        const DocumentCompany* const wb = wholeBusiness ? &*wholeBusiness : nullptr;
        ASSERT_NO_FATAL_FAILURE(before(whole, c.before, c.evolution, wb));
        const int writes = helper(whole, c.road, 0, c.evolution, wb);
        ASSERT_EQ(state(whole, wb), c.expected);
        // The claim, the package's two lines and ours at least.
        ASSERT_GE(writes, 5);

        for (int endAt = 1; endAt <= writes; ++endAt) {
            SCOPED_TRACE(endAt);
            const DocumentCompany cut = company(name + u"_"_s + QString::number(endAt));
            const std::optional<DocumentCompany> cutBusiness = business(u"_"_s + QString::number(endAt));
            const DocumentCompany* const cb = cutBusiness ? &*cutBusiness : nullptr;
            ASSERT_NO_FATAL_FAILURE(before(cut, c.before, c.evolution, cb));
            helper(cut, c.road, endAt, c.evolution, cb);
            EXPECT_EQ(run(c.road), QString());
            EXPECT_EQ(state(cut, cb), c.expected);
            // Nothing further on another run.
            EXPECT_EQ(run(c.road), c.business && c.road == Transfer ? refusedByItsInvoice : QString());
            EXPECT_EQ(state(cut, cb), c.expected);
        }
    }
}

// The other road after one cut short settles what it left: a transfer ended anywhere and then
// reversed leaves each account where it was, and a reversal ended anywhere and then transferred
// again leaves the commission in once, its lines kept; no record is left.
TEST_F(CommissionJournalKillTest, TheOtherRoadAfterOneCutShortLeavesTheBooksWhole)
{
    struct Case {
        const char* name;
        QStringList before;
        QString cut;
        QString then;
        std::map<QString, Currency> sums;
        int kept;
    };
    const std::vector<Case> cases{
        {"a transfer cut short, then reversed", {}, Transfer, Reversal, {}, 0},
        {"a reversal cut short, then transferred", {Transfer}, Reversal, Transfer,
         {{u"1000000"_s, Currency::fromInt(-160)}, {u"2000010"_s, Currency::fromInt(160)}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name).replace(u' ', u'_').remove(u',');
        const DocumentCompany whole = company(name + u"_whole"_s);
        ASSERT_NO_FATAL_FAILURE(before(whole, c.before, false));
        const int writes = helper(whole, c.cut, 0, false);
        ASSERT_GE(writes, 5);
        for (int endAt = 1; endAt <= writes; ++endAt) {
            SCOPED_TRACE(endAt);
            const DocumentCompany cut = company(name + u"_"_s + QString::number(endAt));
            ASSERT_NO_FATAL_FAILURE(before(cut, c.before, false));
            helper(cut, c.cut, endAt, false);
            EXPECT_EQ(run(c.then), QString());
            std::map<QString, Currency> left = sums(cut);
            std::erase_if(left, [](const auto& sum) { return sum.second == Currency(); });
            EXPECT_EQ(left, c.sums) << state(cut).join(u'\n').toStdString();
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM CommissionJournalLines"_s), c.kept);
            // A claim the ended process left is taken over by the next run of either road.
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings WHERE SourceKind NOT LIKE '%Claim'"_s), 0);
        }
    }
}

// Cut short after the package took a line, and a line alike filed by hand since: which of them is
// the transfer's cannot be told, so nothing is filed, the message names the line to look for and
// the record stays.
TEST_F(CommissionJournalKillTest, ALineThatCannotBeToldIsLeftNamingWhatToLookFor)
{
    const DocumentCompany c = company(u"cannot_tell"_s);
    ASSERT_NO_FATAL_FAILURE(before(c, {}, false));
    // The claim, the first line's record and our line, then the package's line: ended before its
    // record goes.
    helper(c, Transfer, 5, false);
    ASSERT_EQ(batch(c), QStringList{Commission[0]});
    const std::unique_ptr<ledgerlink::Journal> byHand = ledgerlink::NewJournal();
    byHand->SetDataPath(c.folder);
    byHand->pDate = DateTime::fromDate(QDate(2024, 4, 20));
    byHand->pGDC = u"G"_s;
    byHand->pAccountNumber = u"1000000"_s;
    byHand->pReference = u"NCT00001"_s;
    byHand->pDescription = u"Property: I001, Supplier: S1"_s;
    byHand->pAmount = Currency::fromInt(-160);
    ASSERT_EQ(byHand->ImportDocument(5, 0), u"0"_s);

    QString refused;
    try {
        run(Transfer);
    } catch (const Error& e) {
        refused = e.description();
    }
    for (const char* named : {"account 1000000", "reference NCT00001", "amount -160.00", "entry type 5",
                              "now holds 2 lines alike where it held 0 before", "check the batch"})
        EXPECT_TRUE(refused.contains(QLatin1String(named))) << refused.toStdString();
    EXPECT_EQ(batch(c), (QStringList{Commission[0], Commission[0]}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings WHERE SourceKind = 'CommControl'"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CommissionJournalLines"_s), 1);
}

} // namespace
} // namespace qb
