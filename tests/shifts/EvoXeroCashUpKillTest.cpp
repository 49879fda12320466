// A supervisor's cash-up posting a shift of account payments, deposits, negative receipts and
// payment reversals to the Evolution company (the stand-in company database of the built library), there with payment
// reversals, a deposit refund and the invoices and credit notes of a booking and a contract as
// well, and, with a contract payment as well, to the Xero store; ended as kill -9 leaves it just
// before each write to the documents, the shift, the posting records and the Xero payment records
// in turn (the Xero shift with cash sales, whose invoice and receipt the store takes apart from
// them), and at seeded random writes three times over; posted again each time, the package holds
// what one uninterrupted posting leaves: every line, document, transaction and task once, none
// missing, every amount right.

#include "NumbersTakenMeanwhile.h"
#include "ShiftsFixture.h"

#include "accounting/PostingObjects.h"
#include "core/AccountingLink.h"
#include "core/AccountingLink/EvoPostings.h"
#include "core/AccountingWorkstation.h"
#include "core/LoadLedgerlink.h"
#include "core/RecordFields.h"
#include "core/clsPastelParameter.h"
#include "core/modDatabase.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "ledgerlink/evolution/sdk/EvoCompanySchema.h"
#include "ledgerlink/xero/XeroStoreFixture.h"
#include "platform/db/SqliteDriver.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "shifts/CashUpPosting.h"
#include "shifts/PackageShiftPosters.h"
#include "shifts/PackageShiftPosting.h"
#include "support/BuiltFiles.h"
#include "support/HelperProcesses.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sqlcipher/sqlite3.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <utility>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

const QString Shift = u"SFT00007"_s;
constexpr int Payments = 12;
const QString RegistryKey = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;

int writesSeen = 0;
int endAtWrite = 0;

void countWrite(sqlite3_context* context, int, sqlite3_value**)
{
    if (++writesSeen == endAtWrite)
        std::_Exit(0);
    sqlite3_result_null(context);
}

sqlite3* handle() { return dynamic_cast<db::SqliteDriver&>(CompanyConnection()->driver()).handle(); }

// The documents, the shift, the posting records, and the Xero payment records a posting takes off
// once the store has its tasks.
const char* const CountedTables[] = {"TransactionHeader", "TransactionShift", "PackagePostings", "XeroOverpayments",
                                     "XeroOverpaymentAllocations", "XeroBookingPayments"};
const char* const CountedChanges[] = {"INSERT", "UPDATE", "DELETE"};

// Every change of the documents, the shift and the posting records is counted; the process ends
// just before the one numbered endAtWrite.
void countWrites()
{
    writesSeen = 0;
    sqlite3_create_function(handle(), "count_write", 0, SQLITE_UTF8, nullptr, countWrite, nullptr, nullptr);
    for (const char* table : CountedTables)
        for (const char* change : CountedChanges)
            CompanyConnection()->executeNative(u"CREATE TEMP TRIGGER count_%1_%2 BEFORE %2 ON main.%1 BEGIN SELECT "_s
                                               u"count_write(); END"_s.arg(QString::fromLatin1(table),
                                                                           QString::fromLatin1(change)));
}

void stopCounting()
{
    for (const char* table : CountedTables)
        for (const char* change : CountedChanges)
            CompanyConnection()->executeNative(
                u"DROP TRIGGER temp.count_%1_%2"_s.arg(QString::fromLatin1(table), QString::fromLatin1(change)));
}

::testing::AssertionResult placeLibrary()
{
    ::testing::AssertionResult placed = linkBuiltFile(u"libledgerlink.so"_s);
    if (placed && !ledgerlink::LoadLedgerlink())
        return ::testing::AssertionFailure() << "the library did not load";
    return placed;
}

enum class Link { Evolution, Xero };

// The workstation of both processes, linked to the package in the folder, posting as package
// user 4 from cash on hand 8400.
void linkWorkstation(Link link, const QString& folder)
{
    Parameters() = std::make_shared<clsParameters>();
    POSParameter() = std::make_unique<clsPOSParameter>();
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
    CurrentUser()->setPasCustUserId(4);
    if (link == Link::Xero) {
        ledgerlink::test::LinkWorkstationToXero(folder);
        ActiveXeroInfo() = ledgerlink::test::XeroStoreContext(folder);
        // The library files the cash-sales invoice in the store only on a workstation linked to Xero.
        SetRegistryValue(HKEY_CURRENT_USER, RegistryKey, u"XeroInt"_s, u"1"_s);
        EvolutionInterface() = false;
    } else {
        ASSERT_TRUE(placeLibrary());
        const auto connector = ledgerlink::CreateLedgerlinkObject<ledgerlink::PastelEvolutionConnector>();
        ASSERT_NE(connector, nullptr);
        connector->EvoCommonConnString = connector->CompanyConnString =
            u"Server=%1; User Id=sa; Password=pw; "_s.arg(folder);
        connector->EvoCommonDBName = u"EvoCommon"_s;
        connector->CompanyDBName = u"Rentals"_s;
        ASSERT_EQ(connector->ConnectPastelEvolution(), QString());
        SetRegistryValue(HKEY_CURRENT_USER, RegistryKey, u"EvoInt"_s, u"1"_s);
        SetRegistryValue(HKEY_CURRENT_USER, RegistryKey, u"EvoVer"_s, u"7.0.100"_s);
        UsePastelInterface() = true;
        XeroInterface() = false;
        EvolutionInterface() = true;
        PastelPath() = folder;
    }
    PastelParameters() = std::make_unique<clsPastelParameter>();
    PastelParameters()->Load();
    PastelParameters()->setCashOnHandAcc(u"8400"_s);
    PastelParameters()->setCashSalesAcc(u"CASH01"_s);
    clock::pin(DateTime::fromDate(QDate(2026, 3, 20), QTime(9, 30)));
}

// The posting record an earlier posting cut short leaves for the source.
void leftCutShort(const QString& kind, std::int32_t id)
{
    ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State, StartedAt) VALUES (?, ?, 1, "_s
                      u"#20 March 2026 09:00:00#)"_s,
                      {Variant(kind), Variant(id)});
}

void cashUp(Link link)
{
    PackageShiftPosting posting(link == Link::Xero ? CashUpInterface::Xero : CashUpInterface::Evolution,
                                std::make_shared<PackageShiftPosters>());
    CashUpShiftChoice choice;
    choice.Rows.push_back({Shift, u"Ann"_s, true, Currency()});
    CashUpPosting(false).PostShiftsToPackage(choice, posting);
}

// In a process of its own: the cash-up, the process ended just before the write numbered
// QB_TEST_END_AT (a number past the posting's writes lets it finish).
TEST(KilledEvoXeroCashUp, EndsAtTheNumberedWrite)
{
    if (helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the killed Evolution and Xero cash-up test";
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    const Link link = qEnvironmentVariable("QB_TEST_LINK") == u"Xero"_s ? Link::Xero : Link::Evolution;
    ASSERT_NO_FATAL_FAILURE(linkWorkstation(link, qEnvironmentVariable("QB_TEST_FOLDER")));
    countWrites();
    endAtWrite = qEnvironmentVariableIntValue("QB_TEST_END_AT");
    cashUp(link);
}

class EvoXeroCashUpKillTest : public ShiftsFixture {
protected:
    QTemporaryDir folder;
    std::vector<std::int32_t> documents;

    void SetUp() override
    {
        ShiftsFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        shift(Shift, 7, false);
        ExecuteCompanySql(u"UPDATE TransactionShift SET ShiftEnd = #15 March 2026# WHERE ShiftNumber = "_s +
                          SqlString(Shift));
        for (const char* customer : {"C1", "C2", "C3"})
            ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES (?, ?)"_s,
                              {Variant(QString::fromLatin1(customer)), Variant(u"Customer "_s + customer)});
        ExecuteCompanySql(u"UPDATE CustomerMaster SET EvoLinkCode = 'EVO3' WHERE Number = 'C3'"_s);
        // Account payments of three customers, some of one amount and one customer, each under its
        // own receipt number.
        for (int i = 0; i < Payments; ++i) {
            const QString customer = u"C%1"_s.arg(i % 3 + 1);
            const QString price = QString::number(i % 4 == 0 ? 25 : 10 + i);
            documents.push_back(document(Shift, 2, 0, price.toUtf8().constData(), "0",
                                         u", CustCode, DocumentNum, PaymentDate"_s,
                                         u", '%1', 'R%2', #14 March 2026 15:30:00#"_s.arg(customer).arg(i + 1, 3, 10,
                                                                                               QLatin1Char('0'))));
        }
    }
    void TearDown() override
    {
        ActiveXeroInfo().reset();
        ActiveXeroSettings().reset();
        XeroInterface() = false;
        EvolutionInterface() = false;
        UsePastelInterface() = false;
        PastelPath().clear();
        PastelParameters().reset();
        SetRegistryValue(HKEY_CURRENT_USER, RegistryKey, u"EvoInt"_s, u"0"_s);
        SetRegistryValue(HKEY_CURRENT_USER, RegistryKey, u"XeroInt"_s, u"0"_s);
        clock::unpin();
        ShiftsFixture::TearDown();
    }

    // A deposit paid in the shift on contract 9 of customer C1, and one applied.
    void deposits()
    {
        ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd) VALUES "
                          "(9, 'C1', #1 January 2026#, #31 December 2026#)"_s);
        documents.push_back(document(Shift, 3, 0, "50", "0", u", ContractNum, CustCode, DocumentNum, PaymentDate"_s,
                                     u", 9, 'C1', 'DP1', #14 March 2026 15:30:00#"_s));
        documents.push_back(document(Shift, 5, 0, "35", "0", u", ContractNum, CustCode, DocumentNum, PaymentDate"_s,
                                     u", 9, 'C1', 'DA1', #14 March 2026 15:30:00#"_s));
    }

    // The posting's changes counted over one uninterrupted run in this process.
    int writesOfAWholeRun(Link link)
    {
        countWrites();
        endAtWrite = 0;
        cashUp(link);
        stopCounting();
        return writesSeen;
    }

    void endedAt(Link link, int write) const
    {
        QProcessEnvironment env;
        env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
        env.insert(u"QB_TEST_PASSWORD"_s, companyDatabasePassword());
        env.insert(u"QB_TEST_FOLDER"_s, folder.path());
        env.insert(u"QB_TEST_LINK"_s, link == Link::Xero ? u"Xero"_s : u"Evolution"_s);
        env.insert(u"QB_TEST_END_AT"_s, QString::number(write));
        HelperProcesses killed(1, u"KilledEvoXeroCashUp.*"_s, env);
        killed.finish();
    }

    static void backToNotPosted()
    {
        ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = False"_s);
        ExecuteCompanySql(u"UPDATE TransactionShift SET CashUpStatus = False"_s);
        ExecuteCompanySql(u"DELETE FROM PackagePostings"_s);
    }

    // Every document marked, the shift cashed up and no posting record left behind.
    void cashedUpWhole() const
    {
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE SupervisorCashupStatus = True"_s),
                  static_cast<int>(documents.size()));
        EXPECT_EQ(text(u"SELECT CashUpStatus FROM TransactionShift WHERE ShiftNumber = "_s + SqlString(Shift)),
                  u"True"_s);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
    }

    // The sweep over every write, then three kills at seeded random writes in a row before each of
    // 20 postings again (60 in all); each compared with the uninterrupted posting.
    void sweepAndKills(Link link, const std::function<QStringList()>& held, const std::function<void()>& clear)
    {
        const int whole = writesOfAWholeRun(link);
        cashedUpWhole();
        const QStringList once = held();
        ASSERT_GE(once.size(), Payments);
        ASSERT_GT(whole, 2 * Payments);
        const auto again = [&](const std::string& trace) {
            SCOPED_TRACE(trace);
            cashUp(link);
            cashedUpWhole();
            EXPECT_EQ(held().join(u'\n').toStdString(), once.join(u'\n').toStdString());
            backToNotPosted();
            clear();
        };
        backToNotPosted();
        clear();
        for (int write = 1; write <= whole; ++write) {
            endedAt(link, write);
            again("ended before write " + std::to_string(write));
        }
        std::mt19937 random(218);
        std::uniform_int_distribution<int> anywhere(1, whole);
        for (int round = 0; round < 20; ++round) {
            std::string ends;
            for (int kill = 0; kill < 3; ++kill) {
                const int write = anywhere(random);
                ends += " " + std::to_string(write);
                endedAt(link, write);
            }
            again("ended before writes" + ends);
        }
    }

    static std::string str(const QString& text) { return text.toStdString(); }
    static std::string str(const QStringList& texts) { return texts.join(u'\n').toStdString(); }
    static QStringList rows(const db::ConnectionPtr& db, const QString& sql)
    {
        const db::RecordsetPtr rs = db->openRecordset(sql);
        QStringList out;
        for (; !rs->eof(); rs->moveNext()) {
            QStringList row;
            for (int i = 0; i < rs->fieldCount(); ++i) {
                const Variant v = rs->field(i).value();
                row << (v.isNull() ? QString() : v.toString());
            }
            out << row.join(u'|');
        }
        rs->close();
        return out;
    }
};

class EvolutionCashUpKillTest : public EvoXeroCashUpKillTest {
protected:
    db::ConnectionPtr company;

    void SetUp() override
    {
        EvoXeroCashUpKillTest::SetUp();
        ASSERT_TRUE(placeLibrary());
        company = ledgerlink::lib::evo::CreateEvoCompanyDatabase(folder.path(), u"Rentals"_s, u"pw"_s);
        ledgerlink::lib::evo::CreateEvoCommonDatabase(folder.path(), u"EvoCommon"_s, u"pw"_s);
        for (const char* sql :
             {"INSERT INTO Accounts (AccountLink, Account, Description) VALUES (5, '8400', 'Cash')",
              "INSERT INTO Accounts (AccountLink, Account, Description) VALUES (6, '8500', 'POS control')",
              // Balance-forward clients: a receipt is one customer line.
              "INSERT INTO Client (DCLink, Account, Name, On_Hold, iAgeingMethod) VALUES (1, 'C1', 'One', 0, 1)",
              "INSERT INTO Client (DCLink, Account, Name, On_Hold, iAgeingMethod) VALUES (2, 'C2', 'Two', 0, 1)",
              "INSERT INTO Client (DCLink, Account, Name, On_Hold, iAgeingMethod) VALUES (3, 'EVO3', 'Three', 0, 1)",
              // The cash sales, which a payment reversal moves its receipt to.
              "INSERT INTO Client (DCLink, Account, Name, On_Hold, iAgeingMethod) VALUES (4, 'CASH01', 'Cash', 0, 1)",
              "INSERT INTO Accounts (AccountLink, Account, Description) VALUES (7, '2100', 'Deposits held')",
              "INSERT INTO Accounts (AccountLink, Account, Description) VALUES (8, '2200', 'Deposits due')",
              "INSERT INTO _rtblAgents (idAgents, cAgentName) VALUES (4, 'Ann')"})
            company->execute(QString::fromLatin1(sql));
        ExecuteCompanySql(u"DELETE FROM PastelEvoParameter"_s);
        ExecuteCompanySql(u"INSERT INTO PastelEvoParameter (POSTranType, POSRecControl, POSPayControl, UseCBPayDep) "_s
                          "VALUES ('POS', '8500', '8600', False)"_s);
        ExecuteCompanySql(u"DELETE FROM DepositParameterEvo"_s);
        ExecuteCompanySql(u"INSERT INTO DepositParameterEvo (ControlAcc, DueAcc) VALUES ('2100', '2200')"_s);
        deposits();
        ASSERT_NO_FATAL_FAILURE(linkWorkstation(Link::Evolution, folder.path()));
    }

    // The customer lines, the deposits' journal lines, the cash book's lines with the bank account
    // of their batch, the documents with their lines, and the forfeit invoice's number on the
    // booking's deposit.
    QStringList lines() const
    {
        return rows(company, u"SELECT p.AccountLink, p.Reference, p.Description, p.Amount, p.Tax, p.DebitAccountID, "_s
                             u"p.CreditAccountID, c.Code FROM PostAR p INNER JOIN TrCodes c ON c.idTrCodes = "_s
                             u"p.TrCodeID ORDER BY p.Reference, p.AccountLink, p.Amount"_s) +
               rows(company, u"SELECT a.Account, l.cReference, l.cDescription, l.fDebit, l.fCredit FROM "_s
                             u"_btblJrBatchLines l INNER JOIN Accounts a ON a.AccountLink = l.iAccountID ORDER BY "_s
                             u"l.cReference, a.Account, l.fDebit, l.fCredit"_s) +
               rows(company, u"SELECT c.Account, l.cReference, l.cDescription, l.fDebit, l.fCredit, a.Account FROM "_s
                             u"_btblCbBatchLines l INNER JOIN Client c ON c.DCLink = l.iAccountID INNER JOIN "_s
                             u"_btblCbBatches b ON b.idBatches = l.iBatchesID INNER JOIN Accounts a ON "_s
                             u"a.AccountLink = b.iGLBankAccId ORDER BY l.cReference, c.Account, l.fDebit"_s) +
               rows(company, u"SELECT c.Account, i.DocType, i.InvNumber, i.ExtOrderNum, i.InvoiceNumber, "_s
                             u"l.cDescription, l.fQuantity, l.fUnitPrice FROM InvNum i INNER JOIN Client c ON "_s
                             u"c.DCLink = i.AccountID LEFT JOIN _btblInvoiceLines l ON l.iInvoiceID = i.AutoIndex "_s
                             u"ORDER BY i.DocType, i.InvNumber, l.iLineNo"_s) +
               rows(CompanyConnection(), u"SELECT ResNum, InvNum FROM Deposits ORDER BY ResNum"_s);
    }
    void clear() const
    {
        for (const char* table : {"PostAR", "_btblJrBatchLines", "_btblJrBatches", "_btblCbBatchLines",
                                  "_btblCbBatches", "_btblInvoiceLines", "InvNum"})
            company->execute(u"DELETE FROM "_s + QString::fromLatin1(table));
        ExecuteCompanySql(u"DELETE FROM Deposits"_s);
    }

    // A drill hired out on booking 31 of C1 and on contract 21 of C2, the company's period open.
    void hires() const
    {
        company->execute(u"INSERT INTO _etblPeriod (idPeriod, dPeriodDate, bBlocked, iYearID) VALUES (3, "_s
                         u"#2026-03-31#, 0, 1)"_s);
        company->execute(u"INSERT INTO StkItem (StockLink, Code, Description_1, ItemActive, ServiceItem, WhseItem) "_s
                         u"VALUES (1, 'DRILL', 'Hammer drill', -1, 0, -1)"_s);
        company->execute(u"INSERT INTO WhseMst (WhseLink, Code, Name, DefaultWhse, AddNewStock) VALUES (1, 'MAIN', "_s
                         u"'Main', -1, 0)"_s);
        ExecuteCompanySql(u"UPDATE PastelEvoParameter SET MultiStoreDefault = 'MAIN'"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, PastelCode, PhysicalQty, AllowTax) VALUES "_s
                          u"('D1', 'Hammer drill', 'DRILL', 1, True)"_s);
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, "_s
                          u"ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, "_s
                          u"CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp, GroupNumber) VALUES "_s
                          u"(31, 'DRILL1', 0, 'A', 'C1', 'Customer C1', #10 March 2026#, #08:00:00#, "_s
                          u"#14 March 2026#, #08:00:00#, #10 March 2026#, False, 0, #10 March 2026#, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode) VALUES (21, 'C2')"_s);
    }

    void twoAlikeCutShort(int type, std::int32_t first, std::int32_t second);

    // The charges held for contract 21 (50), given back at departure by an invoice of the damages
    // (30) under its number, the rest (20) paid out of the till.
    std::int32_t refundableCharges(const char* number, const char* invoice)
    {
        const std::int32_t id = hireDocument(16, 0, "30", "GroupNum, CustCode, DocumentNum, InvoiceNum, Price2",
                                             (u"21, 'C2', '%1', '%2', 50"_s.arg(QLatin1String(number),
                                                                               QLatin1String(invoice)))
                                                 .toLatin1()
                                                 .constData());
        documents.push_back(document(Shift, 11, 0, "-20", "0", u", GroupNum, CustCode, DocumentNum, PaymentDate"_s,
                                     u", 21, 'C2', 'CR%1', #14 March 2026 15:30:00#"_s.arg(id)));
        return id;
    }
    void refundableChargesAccount() const
    {
        company->execute(u"INSERT INTO Accounts (AccountLink, Account, Description) VALUES (9, '2300', "_s
                         u"'Refundable charges')"_s);
        ExecuteCompanySql(u"UPDATE PastelEvoParameter SET RefundableChAcc = '2300'"_s);
        PastelParameters()->Load();
        PastelParameters()->setCashOnHandAcc(u"8400"_s);
        PastelParameters()->setCashSalesAcc(u"CASH01"_s);
    }

    // An invoice or credit note of the shift with one line of the drill for its price.
    std::int32_t hireDocument(int type, int payment, const char* price, const char* columns, const char* values)
    {
        const std::int32_t id = document(Shift, type, payment, price, "0",
                                         u", PaymentDate, CreationTimeStamp, "_s + QString::fromLatin1(columns),
                                         u", #14 March 2026 15:30:00#, #14 March 2026 15:30:00#, "_s +
                                             QString::fromLatin1(values));
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxCode) VALUES (?, 'D1', "_s
                          u"?, ?, 0)"_s,
                          {Variant(id), Variant(price[0] == '-' ? -1 : 1), Variant(QString::fromLatin1(price))});
        documents.push_back(id);
        return id;
    }
};

TEST_F(EvolutionCashUpKillTest, EachDocumentIsInTheCompanyOnceHoweverTheCashUpEnded)
{
    // Negative receipts of two customers as well, one through its link code, reversing payments.
    const QString columns = u", CustCode, DocumentNum, NegRcptOriginalTranID, PaymentDate"_s;
    documents.push_back(document(Shift, 10, 0, "-25", "0", columns,
                                 u", 'C1', 'NR1', %1, #14 March 2026 15:30:00#"_s.arg(documents[0])));
    documents.push_back(document(Shift, 10, 0, "-12", "0", columns,
                                 u", 'C3', 'NR2', %1, #14 March 2026 15:30:00#"_s.arg(documents[2])));
    // Payment reversals, two of them alike; the contract's deposit refunded, part of it forfeited.
    for (const char* reversal : {"-10, 'C1', 'PR1'", "-12, 'C3', 'PR2'", "-12, 'C3', 'PR3'"}) {
        const QStringList parts = QString::fromLatin1(reversal).split(u", "_s);
        documents.push_back(document(Shift, 9, 0, parts[0].toLatin1().constData(), "0",
                                     u", CustCode, DocumentNum, PaymentDate"_s,
                                     u", "_s + parts[1] + u", "_s + parts[2] + u", #14 March 2026 15:30:00#"_s));
    }
    documents.push_back(document(Shift, 6, 0, "-20", "0",
                                 u", Price2, ContractNum, CustCode, DocumentNum, PaymentDate"_s,
                                 u", 5, 9, 'C1', 'DR1', #14 March 2026 15:30:00#"_s));
    // An invoice and a credit note of the booking and of the contract, the contract's under the
    // numbers they were given.
    hires();
    hireDocument(12, 4, "40", "BookingNum, CustCode, DocumentNum", "31, 'C1', 'RI1'");
    hireDocument(13, 0, "-15", "BookingNum, CustCode, DocumentNum", "31, 'C1', 'RC1'");
    hireDocument(14, 5, "60", "GroupNum, CustCode, DocumentNum, InvoiceNum", "21, 'C2', 'CI1', 'IN0001'");
    hireDocument(15, 0, "-20", "GroupNum, CustCode, DocumentNum, InvoiceNum", "21, 'C2', 'CC1', 'CN0001'");
    // A second credit note of the contract, which Evolution numbers.
    hireDocument(15, 0, "-10", "GroupNum, CustCode, DocumentNum", "21, 'C2', 'CC2'");
    // The booking's deposit forfeited by invoice, and internal maintenance invoiced.
    hireDocument(17, 0, "25", "BookingNum, CustCode, DocumentNum, InvoiceNum", "31, 'C1', 'DF1', 'IN0002'");
    hireDocument(21, 0, "30", "CustCode, DocumentNum, InvoiceNum", "'C3', 'IM1', 'IN0003'");
    // The contract's refundable charges given back, part by the damages' invoice, the rest in cash.
    refundableChargesAccount();
    refundableCharges("RF1", "IN0004");
    // Without the remarks, the booking's invoice and its forfeit invoice are alike to Evolution
    // but for their numbers.
    ExecuteCompanySql(u"UPDATE Parameter SET RemoveRemarks = True"_s);
    Parameters()->Refresh();
    sweepAndKills(Link::Evolution, [this] { return lines(); }, [this] { clear(); });
}

// A payout's posting files a credit note and then its cash line: cut short, the line tells that
// Evolution took the whole payout; without it, it cannot be told what Evolution took, so the
// payout is left open with a message, however often the shift is posted.
TEST_F(EvolutionCashUpKillTest, APayoutCutShortIsFoundByItsCashLineOrLeftUnpostedWithAnError)
{
    const std::int32_t payout = document(Shift, 7, 0, "-30", "-30", u", CustCode, DocumentNum, PaymentDate"_s,
                                         u", 'C1', 'PO1', #14 March 2026 15:30:00#"_s);
    leftCutShort(u"ShiftDocument"_s, payout);
    for (int posting = 0; posting < 2; ++posting) {
        SCOPED_TRACE(posting);
        QStringList errors;
        PackageShiftPosting import(CashUpInterface::Evolution, std::make_shared<PackageShiftPosters>());
        CashUpShiftChoice choice;
        choice.Rows.push_back({Shift, u"Ann"_s, true, Currency()});
        CashUpPosting(false, [&](const CashUpShiftResult& r) { errors << r.Error; })
            .PostShiftsToPackage(choice, import);
        EXPECT_EQ(str(errors), str(u"The posting of transaction %1 to Evolution was cut short before its answer was "_s
                                   u"recorded, and what Evolution took of it cannot be told here. It is left "_s
                                   u"unposted: check Evolution for it before the shift is cashed up."_s.arg(payout)));
        // The shift's documents go by customer: C1's payments and deposits come before the payout,
        // the others wait with it.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE SupervisorCashupStatus = True"_s), 6);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE SupervisorCashupStatus = True AND "_s
                        u"CustCode = 'C1' AND TransactionType IN (2, 3, 5)"_s),
                  6);
        EXPECT_EQ(text(u"SELECT CashUpStatus FROM TransactionShift"_s), u"False"_s);
        EXPECT_EQ(lines().size(), 4 + 1 + 2);
    }
    // The payout's line in the company: the payout is marked and the shift goes on.
    company->execute(u"INSERT INTO PostAR (AutoIdx, AccountLink, TxDate, Description, Reference, TrCodeID, Amount, "_s
                     u"Tax) SELECT MAX(AutoIdx) + 1, 1, MAX(TxDate), 'Payout: C1', 'PO1', MIN(TrCodeID), 30, 0 FROM "_s
                     u"PostAR"_s);
    cashUp(Link::Evolution);
    documents.push_back(payout);
    cashedUpWhole();
    EXPECT_EQ(lines().size(), Payments + 1 + 1 + 2);
    EXPECT_EQ(lines().filter(u"|PO1|"_s).size(), 1);
}

// A payment reversal files two cash-book lines under the shift's number, each described by the
// customer's account, which each reversal of that customer shares: the customer's, paid out of the
// till's account, and the cash sales', taken in again. Two alike reversals cut short, with both
// lines of one in the company and only the customer's line of the other: the first is found and
// marked, the second gets its cash-sales line alone, and the shift is cashed up.
TEST_F(EvolutionCashUpKillTest, AReversalCutShortIsFoundByItsCashBookLinesAndGetsOnlyTheMissingOne)
{
    company->execute(u"INSERT INTO Client (DCLink, Account, Name, On_Hold, iAgeingMethod) VALUES (10, 'EVO30', "_s
                     u"'Thirty', 0, 1)"_s);
    for (int i = 0; i < 2; ++i) {
        documents.push_back(document(Shift, 9, 0, "-15", "0", u", CustCode, DocumentNum, PaymentDate"_s,
                                     u", 'C3', 'PR1', #14 March 2026 15:30:00#"_s));
        leftCutShort(u"ShiftDocument"_s, documents.back());
    }
    // The lines the cuts left, and those of a code C3's link code is the start of.
    for (const char* line :
         {"1, 3, 'Payment Reversal : EVO3', 0, 15", "2, 3, 'Payment Reversal : EVO3', 0, 15",
          "3, 4, 'Payment Reversal : EVO3', 15, 0", "4, 10, 'Payment Reversal : EVO30', 0, 15",
          "5, 4, 'Payment Reversal : EVO30', 15, 0"})
        company->execute(u"INSERT INTO _btblCbBatchLines (idBatchLines, iAccountID, cDescription, fDebit, fCredit, "_s
                         u"iBatchesID, cReference, fTaxAmount, iModule) VALUES (%1, 99, ?, 0, 1)"_s.arg(
                             QString::fromLatin1(line)),
                         {Variant(Shift)});
    QStringList errors;
    PackageShiftPosting import(CashUpInterface::Evolution, std::make_shared<PackageShiftPosters>());
    CashUpShiftChoice choice;
    choice.Rows.push_back({Shift, u"Ann"_s, true, Currency()});
    CashUpPosting(false, [&](const CashUpShiftResult& r) { errors << r.Error; }).PostShiftsToPackage(choice, import);
    EXPECT_EQ(str(errors).find("cut short"), std::string::npos) << str(errors);
    cashedUpWhole();
    // The accounts, and the bank account of the batch the new line went into.
    EXPECT_EQ(str(rows(company, u"SELECT c.Account, l.cReference, l.cDescription, l.fDebit, l.fCredit, a.Account "_s
                                u"FROM _btblCbBatchLines l INNER JOIN Client c ON c.DCLink = l.iAccountID LEFT JOIN "_s
                                u"_btblCbBatches b ON b.idBatches = l.iBatchesID LEFT JOIN Accounts a ON "_s
                                u"a.AccountLink = b.iGLBankAccId ORDER BY l.idBatchLines"_s)),
              "EVO3|SFT00007|Payment Reversal : EVO3|0|15|\n"
              "EVO3|SFT00007|Payment Reversal : EVO3|0|15|\n"
              "CASH01|SFT00007|Payment Reversal : EVO3|15|0|\n"
              "EVO30|SFT00007|Payment Reversal : EVO30|0|15|\n"
              "CASH01|SFT00007|Payment Reversal : EVO30|15|0|\n"
              "CASH01|SFT00007|Payment Reversal : EVO3|15|0|8400");
}

// Two documents of one type alike in all Evolution keeps but their notes, both cut short with
// one of them in the company: the next posting finds that one and files the other once, whether
// the notes name the transaction or the company leaves them out.
void EvolutionCashUpKillTest::twoAlikeCutShort(int type, std::int32_t first, std::int32_t second)
{
    const auto documentsHeld = [&] {
        return rows(company, u"SELECT i.InvNumber, i.ExtOrderNum, i.InvoiceNumber, l.fUnitPrice FROM InvNum i "_s
                             u"INNER JOIN _btblInvoiceLines l ON l.iInvoiceID = i.AutoIndex ORDER BY i.AutoIndex"_s);
    };
    for (const bool remarks : {true, false}) {
        SCOPED_TRACE(remarks ? "notes kept" : "notes left out");
        ExecuteCompanySql(u"UPDATE Parameter SET RemoveRemarks = "_s + (remarks ? u"False"_s : u"True"_s));
        Parameters()->Refresh();
        cashUp(Link::Evolution);
        cashedUpWhole();
        const QStringList once = documentsHeld();
        ASSERT_EQ(once.size(), 2);
        // What a cut after the first document was filed leaves.
        company->execute(u"DELETE FROM _btblInvoiceLines WHERE iInvoiceID = (SELECT MAX(AutoIndex) FROM InvNum)"_s);
        company->execute(u"DELETE FROM InvNum WHERE AutoIndex = (SELECT MAX(AutoIndex) FROM InvNum)"_s);
        backToNotPosted();
        for (const std::int32_t id : {first, second})
            leftCutShort(u"ShiftDocument"_s, id);
        ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = True WHERE TransactionType <> "_s +
                          QString::number(type));
        cashUp(Link::Evolution);
        cashedUpWhole();
        EXPECT_EQ(str(documentsHeld()), str(once));
        backToNotPosted();
        clear();
    }
}

TEST_F(EvolutionCashUpKillTest, TwoInvoicesAlikeCutShortAreEachInTheCompanyOnce)
{
    hires();
    const std::int32_t first = hireDocument(12, 4, "40", "BookingNum, CustCode, DocumentNum", "31, 'C1', 'RI1'");
    const std::int32_t second = hireDocument(12, 4, "40", "BookingNum, CustCode, DocumentNum", "31, 'C1', 'RI2'");
    twoAlikeCutShort(12, first, second);
}

// Two bookings under one order number of the customer's, invoiced on one day: the invoice of
// the one marked is not taken for the other's.
TEST_F(EvolutionCashUpKillTest, InvoicesOfTwoBookingsUnderOneCustomerOrderCutShortAreEachInTheCompanyOnce)
{
    hires();
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, "_s
                      u"ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, "_s
                      u"CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp, GroupNumber) VALUES "_s
                      u"(32, 'DRILL1', 0, 'A', 'C1', 'Customer C1', #10 March 2026#, #08:00:00#, "_s
                      u"#14 March 2026#, #08:00:00#, #10 March 2026#, False, 0, #10 March 2026#, 0)"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET OrderNum = 'PO-7'"_s);
    PastelParameters()->setCustInvOrderNumField(1);
    const std::int32_t first = hireDocument(12, 4, "40", "BookingNum, CustCode, DocumentNum", "31, 'C1', 'RI1'");
    const std::int32_t second = hireDocument(12, 4, "40", "BookingNum, CustCode, DocumentNum", "32, 'C1', 'RI2'");
    twoAlikeCutShort(12, first, second);
}

// A contract's credit notes given no numbers of their own: Evolution numbers them, and they are
// found by the contract (a corporate customer's named with the invoices' adjective), the day and
// the credit notes of ours marked before them.
TEST_F(EvolutionCashUpKillTest, TwoContractCreditNotesWithoutNumbersAlikeCutShortAreEachInTheCompanyOnce)
{
    hires();
    const std::int32_t first = hireDocument(15, 0, "-20", "GroupNum, CustCode, DocumentNum", "21, 'C2', 'CC1'");
    const std::int32_t second = hireDocument(15, 0, "-20", "GroupNum, CustCode, DocumentNum", "21, 'C2', 'CC2'");
    twoAlikeCutShort(15, first, second);
    SCOPED_TRACE("a corporate customer");
    ExecuteCompanySql(u"UPDATE CustomerMaster SET IsCorporateCustomer = True WHERE Number = 'C2'"_s);
    ExecuteCompanySql(u"UPDATE Parameter SET InvoiceAdjective = 'CV'"_s);
    twoAlikeCutShort(15, first, second);
}

// A deposit refund files the deposit control account's line, the refund-due account's and the
// forfeited part on the customer's account, one after the other. Cut short after one or two of
// them, with a refund alike of the contract posted before it or not posted yet, the next posting
// files only those that are missing.
TEST_F(EvolutionCashUpKillTest, ADepositRefundCutShortBetweenItsLinesGetsOnlyTheMissingOnes)
{
    const auto refund = [&](const char* number) {
        const std::int32_t id = document(Shift, 6, 0, "-20", "0", u", Price2, ContractNum, CustCode, DocumentNum, "_s
                                         u"PaymentDate"_s,
                                         u", 5, 9, 'C1', '%1', #14 March 2026 15:30:00#"_s.arg(QLatin1String(number)));
        documents.push_back(id);
        return id;
    };
    const std::int32_t alike = refund("DR1");
    const std::int32_t cut = refund("DR2");
    // One of the refunds' control, due and forfeit lines, the latest of them; they are alike.
    const auto drop = [&](int line) {
        static const char* const latest[] = {
            "SELECT MAX(l.idBatchLines) FROM _btblJrBatchLines l INNER JOIN Accounts a ON a.AccountLink = "
            "l.iAccountID WHERE a.Account = '2100'",
            "SELECT MAX(l.idBatchLines) FROM _btblJrBatchLines l INNER JOIN Accounts a ON a.AccountLink = "
            "l.iAccountID WHERE a.Account = '2200'",
            "SELECT MAX(AutoIdx) FROM PostAR WHERE Reference = 'ND000000' AND Amount + Tax = 5"};
        company->execute(line < 2 ? u"DELETE FROM _btblJrBatchLines WHERE idBatchLines = ("_s +
                                        QString::fromLatin1(latest[line]) + u")"_s
                                  : u"DELETE FROM PostAR WHERE AutoIdx = ("_s + QString::fromLatin1(latest[line]) +
                                        u")"_s);
    };
    struct Case {
        const char* name;
        int kept;         // of its three lines
        bool alikeOpen;   // the refund alike not posted yet, nothing of it in the company
    };
    for (const Case& c : {Case{"after the control line", 1, false}, Case{"after the due line", 2, false},
                          Case{"after the control line, the refund alike not posted", 1, true}}) {
        SCOPED_TRACE(c.name);
        cashUp(Link::Evolution);
        cashedUpWhole();
        const QStringList once = lines();
        for (int line = c.kept; line < 3; ++line)
            drop(line);
        for (int line = 0; c.alikeOpen && line < 3; ++line)
            drop(line);
        backToNotPosted();
        ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = True WHERE ID <> ? AND ID <> ?"_s,
                          {Variant(cut), Variant(c.alikeOpen ? alike : cut)});
        leftCutShort(u"ShiftDocument"_s, cut);
        cashUp(Link::Evolution);
        cashedUpWhole();
        EXPECT_EQ(str(lines()), str(once));
        backToNotPosted();
        clear();
    }
    // Refused at its due line, the account gone from the company: the control line stays in, the
    // refund waits with its record, and once the account is back only the rest is filed.
    SCOPED_TRACE("refused at the due line");
    cashUp(Link::Evolution);
    cashedUpWhole();
    const QStringList once = lines();
    for (int line = 0; line < 3; ++line)
        drop(line);
    backToNotPosted();
    ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = True WHERE ID <> ?"_s, {Variant(cut)});
    company->execute(u"UPDATE Accounts SET Account = '2299' WHERE Account = '2200'"_s);
    cashUp(Link::Evolution);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE SupervisorCashupStatus = False"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings WHERE SourceKind = 'ShiftDocument' AND SourceId = "_s +
                    QString::number(cut)),
              1);
    company->execute(u"UPDATE Accounts SET Account = '2200' WHERE Account = '2299'"_s);
    cashUp(Link::Evolution);
    cashedUpWhole();
    EXPECT_EQ(str(lines()), str(once));

    // An application of the deposit for the forfeited amount, under the same reference: not taken
    // for the forfeit of the refund cut short before it.
    SCOPED_TRACE("an application alike the forfeit");
    backToNotPosted();
    clear();
    documents.push_back(document(Shift, 5, 0, "5", "0", u", ContractNum, CustCode, DocumentNum, PaymentDate"_s,
                                 u", 9, 'C1', 'DA2', #14 March 2026 15:30:00#"_s));
    cashUp(Link::Evolution);
    cashedUpWhole();
    QStringList withApplication = lines();
    withApplication.sort();
    company->execute(u"DELETE FROM PostAR WHERE AutoIdx = (SELECT MAX(AutoIdx) FROM PostAR WHERE Reference = "_s
                     u"'ND000000' AND Amount + Tax = 5 AND Description = 'Deposit On Contract 9')"_s);
    backToNotPosted();
    ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = True WHERE ID <> ?"_s, {Variant(cut)});
    leftCutShort(u"ShiftDocument"_s, cut);
    cashUp(Link::Evolution);
    cashedUpWhole();
    QStringList posted = lines();
    posted.sort();   // the forfeit filed again stands after the application
    EXPECT_EQ(str(posted), str(withApplication));
}

// The workstation's posters, the library failing on the refundable charges' line as a setting the
// package does not know makes it fail.
class FailingChargePosters : public PackageShiftPosters {
public:
    void PostRefundChargeJournal(ShiftPostingState&, clsTransaction&) override { throw Error(6, u"Overflow"_s); }
};

// Refundable charges given back: the damages' invoice, then the charge's line crediting the
// customer out of the refundable-charges account, and the rest paid out of the till. Posted whole
// and cut short after the invoice or after the line, with a contract's refund alike marked before
// it or not, the next posting files what is missing once; a library failing on the line is shown,
// the cash-up goes on, and the next posting files the line alone.
TEST_F(EvolutionCashUpKillTest, RefundableChargesGivenBackAreInTheCompanyOnceHoweverThePostingEnded)
{
    hires();
    refundableChargesAccount();
    const std::int32_t alike = refundableCharges("RF1", "IN0004");
    const std::int32_t cut = refundableCharges("RF2", "IN0005");
    cashUp(Link::Evolution);
    cashedUpWhole();
    const QStringList once = lines();
    // Both invoices and both charges' lines, each refund's payout line.
    ASSERT_EQ(once.filter(u"|Refund Charge on (21) to (C2)|50|"_s).size(), 2) << str(once);
    ASSERT_EQ(once.filter(u"|Payout: C2|20|"_s).size(), 2) << str(once);
    ASSERT_EQ(once.filter(u"IN000"_s).size(), 2) << str(once);
    EXPECT_EQ(str(once.filter(u"Refund Charge"_s)), "2|21|Refund Charge on (21) to (C2)|50|0|9|6|NDA\n"
                                                     "2|21|Refund Charge on (21) to (C2)|50|0|9|6|NDA");
    // The rest paid out of the till to the customer, under the charge refunds' code.
    for (const QString& payout : once.filter(u"|Payout: C2|"_s))
        EXPECT_TRUE(payout.endsWith(u"|Payout: C2|20|0|6|5|NCR"_s)) << str(payout);
    // One of the charges' lines, which are alike, and an invoice by its number.
    const auto dropLine = [&] {
        company->execute(u"DELETE FROM PostAR WHERE AutoIdx = (SELECT MAX(AutoIdx) FROM PostAR WHERE Description "_s
                         u"LIKE 'Refund Charge%')"_s);
    };
    const auto dropInvoice = [&](const char* number) {
        company->execute(u"DELETE FROM _btblInvoiceLines WHERE iInvoiceID = (SELECT AutoIndex FROM InvNum WHERE "_s
                         u"InvNumber = ?)"_s,
                         {Variant(QString::fromLatin1(number))});
        company->execute(u"DELETE FROM InvNum WHERE InvNumber = ?"_s, {Variant(QString::fromLatin1(number))});
    };
    struct Case {
        const char* name;
        bool line;        // the cut one's line is missing
        bool invoice;     // and its invoice
        bool alikeOpen;   // the refund alike not posted yet, nothing of it in the company
    };
    for (const Case& c : {Case{"after the line", false, false, false}, Case{"after the invoice", true, false, false},
                          Case{"before the invoice", true, true, false},
                          Case{"after the invoice, the alike open", true, false, true}}) {
        SCOPED_TRACE(c.name);
        if (c.line)
            dropLine();
        if (c.invoice)
            dropInvoice("IN0005");
        if (c.alikeOpen) {
            dropLine();
            dropInvoice("IN0004");
        }
        backToNotPosted();
        ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = True WHERE ID <> ? AND ID <> ?"_s,
                          {Variant(cut), Variant(c.alikeOpen ? alike : cut)});
        if (c.alikeOpen) {
            // The alike one's payout as well: nothing of it was posted.
            company->execute(u"DELETE FROM PostAR WHERE Reference = ?"_s, {Variant(u"CR%1"_s.arg(alike))});
            ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = False WHERE DocumentNum = ?"_s,
                              {Variant(u"CR%1"_s.arg(alike))});
        }
        leftCutShort(u"ShiftDocument"_s, cut);
        cashUp(Link::Evolution);
        cashedUpWhole();
        EXPECT_EQ(str(lines()), str(once));
        backToNotPosted();
        clear();
        cashUp(Link::Evolution);
    }

    SCOPED_TRACE("the library failing on the charge's line");
    backToNotPosted();
    clear();
    prompts().expectMsgBox(u"Refer to the Error Log regarding this error - Error 5"_s);
    QStringList errors;
    PackageShiftPosting failing(CashUpInterface::Evolution, std::make_shared<FailingChargePosters>());
    CashUpShiftChoice choice;
    choice.Rows.push_back({Shift, u"Ann"_s, true, Currency()});
    CashUpPosting(false, [&](const CashUpShiftResult& r) { errors << r.Error; }).PostShiftsToPackage(choice, failing);
    EXPECT_EQ(str(errors), "Overflow");
    EXPECT_EQ(text(u"SELECT CashUpStatus FROM TransactionShift"_s), u"False"_s);
    EXPECT_EQ(lines().filter(u"Refund Charge"_s).size(), 0);
    cashUp(Link::Evolution);
    cashedUpWhole();
    EXPECT_EQ(str(lines()), str(once));
}

// Without the refundable-charges account set up, the charge's line is refused after its invoice:
// the shift waits with the reason shown, and once the account is set up the next posting files
// the line alone.
TEST_F(EvolutionCashUpKillTest, ARefundableChargeRefusedWaitsWithItsInvoiceFiledOnce)
{
    hires();
    refundableCharges("RF1", "IN0004");
    prompts().expectMsgBox(u"Refer to the Error Log regarding this error - Error 5"_s);
    QStringList errors;
    CashUpShiftChoice choice;
    choice.Rows.push_back({Shift, u"Ann"_s, true, Currency()});
    PackageShiftPosting posting(CashUpInterface::Evolution, std::make_shared<PackageShiftPosters>());
    CashUpPosting(false, [&](const CashUpShiftResult& r) { errors << r.Error; }).PostShiftsToPackage(choice, posting);
    EXPECT_EQ(str(errors), "The refundable charges control account is not set up for Evolution.");
    EXPECT_EQ(text(u"SELECT CashUpStatus FROM TransactionShift"_s), u"False"_s);
    EXPECT_EQ(lines().filter(u"IN0004"_s).size(), 1);
    refundableChargesAccount();
    cashUp(Link::Evolution);
    cashedUpWhole();
    const QStringList held = lines();
    EXPECT_EQ(held.filter(u"IN0004"_s).size(), 1) << str(held);
    EXPECT_EQ(held.filter(u"|Refund Charge on (21) to (C2)|50|0|9|6|NDA"_s).size(), 1) << str(held);
}

// The workstation's posters, the shift's cash-sales document a stand-in that settles each sale.
class SalesDocumentPosters : public PackageShiftPosters {
public:
    QString ImportSalesDocument(ShiftPostingState& s, const QString& shiftNumber) override
    {
        const QString sales = u" WHERE ShiftNumber = "_s + SqlString(shiftNumber) +
                              u" AND TransactionType = 0 AND PaymentType <> 1"_s;
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT SUM(Price1) FROM TransactionHeader"_s + sales,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        s.CashSalesBalance = s.CashSalesBalance + fields::readMoney(rs->field(0).value());
        rs->close();
        db::TransactionGuard guard(CompanyConnection());
        ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = True, InvoiceNum = 'CS1'"_s + sales);
        ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = 'CS1' WHERE ShiftNumber = "_s +
                          SqlString(shiftNumber));
        guard.commit();
        return u"CS1"_s;
    }
};

// The shift's cash-sales journal, cut short after Evolution took it, is found by its line.
TEST_F(EvolutionCashUpKillTest, TheShiftsCashSalesJournalCutShortIsFoundByItsLine)
{
    company->execute(u"INSERT INTO Client (DCLink, Account, Name, On_Hold, iAgeingMethod) VALUES (9, 'CASH01', "_s
                     u"'Cash sales', 0, 1)"_s);
    documents.push_back(document(Shift, 0, 0, "40", "0", u", DocumentNum, PaymentDate"_s,
                                 u", 'S1', #14 March 2026 15:30:00#"_s));
    leftCutShort(u"ShiftCashSales"_s, PackagePostingLog::ShiftKey(Shift));
    company->execute(u"INSERT INTO PostAR (AutoIdx, AccountLink, Description, Reference, TrCodeID, Amount, Tax) "_s
                     u"VALUES (900, 9, 'Shift Cash Sales', ?, 0, 40, 0)"_s,
                     {Variant(Shift)});
    PackageShiftPosting posting(CashUpInterface::Evolution, std::make_shared<SalesDocumentPosters>());
    CashUpShiftChoice choice;
    choice.Rows.push_back({Shift, u"Ann"_s, true, Currency()});
    CashUpPosting(false).PostShiftsToPackage(choice, posting);
    cashedUpWhole();
    EXPECT_EQ(str(rows(company, u"SELECT AccountLink, Description, Amount FROM PostAR WHERE Reference = "_s +
                                    SqlString(Shift) + u" ORDER BY AutoIdx"_s)),
              "9|Shift Cash Sales|40");
}

// The library failing on the shift's cash-sales document, after the shift's documents.
class FailingSalesDocumentPosters : public SalesDocumentPosters {
public:
    QString ImportSalesDocument(ShiftPostingState&, const QString&) override { throw Error(6, u"Overflow"_s); }
};

// A fault of the library past the shift's documents is shown and the shift stays open; the next
// posting cashes it up.
TEST_F(EvolutionCashUpKillTest, ALibraryFaultOnTheCashSalesDocumentIsShownAndTheShiftWaits)
{
    company->execute(u"INSERT INTO Client (DCLink, Account, Name, On_Hold, iAgeingMethod) VALUES (9, 'CASH01', "_s
                     u"'Cash sales', 0, 1)"_s);
    documents.push_back(document(Shift, 0, 0, "40", "0", u", DocumentNum, PaymentDate"_s,
                                 u", 'S1', #14 March 2026 15:30:00#"_s));
    QStringList errors;
    CashUpShiftChoice choice;
    choice.Rows.push_back({Shift, u"Ann"_s, true, Currency()});
    PackageShiftPosting failing(CashUpInterface::Evolution, std::make_shared<FailingSalesDocumentPosters>());
    EXPECT_FALSE(CashUpPosting(false, [&](const CashUpShiftResult& r) { errors << r.Error; })
                     .PostShiftsToPackage(choice, failing));
    EXPECT_EQ(str(errors), "Overflow");
    EXPECT_EQ(text(u"SELECT CashUpStatus FROM TransactionShift"_s), u"False"_s);
    PackageShiftPosting posting(CashUpInterface::Evolution, std::make_shared<SalesDocumentPosters>());
    EXPECT_TRUE(CashUpPosting(false).PostShiftsToPackage(choice, posting));
    cashedUpWhole();
}

// The cash-sales invoice numbered by Evolution (the series blank), cut short by a posting that
// counted nothing before it (an older build's), with the company holding an invoice alike of the
// shift that nothing of ours owns: whether it is this one cannot be told, so the shift waits, the
// message naming what to look for, and nothing is filed a second time.
TEST_F(EvolutionCashUpKillTest, ACashSalesInvoiceThatCannotBeToldWaitsNamingWhatToLookFor)
{
    hires();
    ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = '', NextCNNum = ''"_s);
    const std::int32_t sale = document(Shift, 0, 0, "20", "0", u", DocumentNum, PaymentDate"_s,
                                       u", 'TS1', #14 March 2026 15:30:00#"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxCode) VALUES (?, 'D1', 1, "_s
                      u"20, 0)"_s,
                      {Variant(sale)});
    company->execute(u"INSERT INTO InvNum (AutoIndex, DocType, DocState, InvNumber, AccountID, InvDate, ExtOrderNum) "_s
                     u"VALUES (1, 1, 1, 'INV00001', 4, #2026-03-15#, ?)"_s,
                     {Variant(Shift)});
    company->execute(u"INSERT INTO _btblInvoiceLines (idInvoiceLines, iInvoiceID, iLineNo, cDescription, fQuantity, "_s
                     u"fUnitPrice) VALUES (1, 1, 1, 'Hammer drill', 1, 20)"_s);
    leftCutShort(u"ShiftCashSale"_s, 7);
    QStringList errors;
    PackageShiftPosting posting(CashUpInterface::Evolution, std::make_shared<PackageShiftPosters>());
    CashUpShiftChoice choice;
    choice.Rows.push_back({Shift, u"Ann"_s, true, Currency()});
    CashUpPosting(false, [&](const CashUpShiftResult& r) { errors << r.Error; }).PostShiftsToPackage(choice, posting);
    EXPECT_EQ(str(errors), "The posting of the cash-sales invoice of shift SFT00007 was cut short, and the "
                           "accounting package now holds 1 document for account CASH01 of amount 20.00 dated 15 March "
                           "2026 with reference SFT00007 that no other posting of ours was marked with: whether it is "
                           "this one cannot be told here. It is left unposted: check the package for that document "
                           "before it is posted again.");
    EXPECT_EQ(text(u"SELECT CashUpStatus FROM TransactionShift"_s), u"False"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionShift WHERE InvoiceNum IS NULL"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE ID = "_s + QString::number(sale) +
                    u" AND SupervisorCashupStatus = True"_s),
              0);
    EXPECT_EQ(str(rows(company, u"SELECT InvNumber FROM InvNum"_s)), "INV00001");
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings WHERE SourceKind = 'ShiftCashSale'"_s), 1);
}

// ---- Ended around one of Evolution's filings ----

// What the library files under one key (a line's reference, a document's account) is counted as
// it goes in; the process ends just before or just after the one numbered.
QString endKey;
int keyedSeen = 0;
int endAtKeyed = 0;
bool endAfterKeyed = false;

template <class Save> QString filedCounted(const QString& key, Save&& save)
{
    const bool last = key.trimmed().compare(endKey, Qt::CaseInsensitive) == 0 && ++keyedSeen == endAtKeyed;
    if (last && !endAfterKeyed)
        std::_Exit(0);
    QString answer = save();
    if (last)
        std::_Exit(0);
    return answer;
}

// The library's cash-book and journal-batch lines, counted by their reference.
template <class Posting> class CountedLinePosting : public Posting {
public:
    QString SaveTransaction() override
    {
        return filedCounted(m_real->TranRef(), [&] { return m_real->SaveTransaction(); });
    }
    void SetEvoBranchContext(std::int32_t id) override { m_real->SetEvoBranchContext(id); }
    QString AccountCode() const override { return m_real->AccountCode(); }
    void setAccountCode(const QString& v) override { m_real->setAccountCode(v); }
    DateTime TranDate() const override { return m_real->TranDate(); }
    void setTranDate(const DateTime& v) override { m_real->setTranDate(v); }
    QString TranDesc() const override { return m_real->TranDesc(); }
    void setTranDesc(const QString& v) override { m_real->setTranDesc(v); }
    QString TranRef() const override { return m_real->TranRef(); }
    void setTranRef(const QString& v) override { m_real->setTranRef(v); }
    Currency TranAmount() const override { return m_real->TranAmount(); }
    void setTranAmount(Currency v) override { m_real->setTranAmount(v); }
    std::int32_t TranTaxType() const override { return m_real->TranTaxType(); }
    void setTranTaxType(std::int32_t v) override { m_real->setTranTaxType(v); }
    std::int32_t EvoTranTaxType() const override { return m_real->EvoTranTaxType(); }
    void setEvoTranTaxType(std::int32_t v) override { m_real->setEvoTranTaxType(v); }
    QString TranCostCode() const override { return m_real->TranCostCode(); }
    void setTranCostCode(const QString& v) override { m_real->setTranCostCode(v); }

protected:
    std::unique_ptr<Posting> m_real = ledgerlink::CreateLedgerlinkObject<Posting>();
};

class CountedCashbook : public CountedLinePosting<ledgerlink::EvoCashbook> {
public:
    void CreateNewCBBatch(const QString& bank, std::int32_t owner, const Variant& gl, const Variant& ar,
                          const Variant& ap) override
    {
        m_real->CreateNewCBBatch(bank, owner, gl, ar, ap);
    }
    void GetLatestOpenBatch(const QString& bank, std::int32_t owner, const Variant& gl, const Variant& ar,
                            const Variant& ap) override
    {
        m_real->GetLatestOpenBatch(bank, owner, gl, ar, ap);
    }
    QString GDC() const override { return m_real->GDC(); }
    void setGDC(const QString& v) override { m_real->setGDC(v); }
    bool TranIsDeposit() const override { return m_real->TranIsDeposit(); }
    void setTranIsDeposit(bool v) override { m_real->setTranIsDeposit(v); }
};

class CountedJournalBatch : public CountedLinePosting<ledgerlink::EvoJournalBatch> {
public:
    void CreateNewBatch(std::int32_t owner) override { m_real->CreateNewBatch(owner); }
    void GetLatestOpenBatch(std::int32_t owner) override { m_real->GetLatestOpenBatch(owner); }
    bool IsDebit() const override { return m_real->IsDebit(); }
    void setIsDebit(bool v) override { m_real->setIsDebit(v); }
};

// The library's standard transactions, counted by their reference.
class CountedStandardTran : public ledgerlink::EvoStandardTran {
public:
    QString PostTransaction() override
    {
        return filedCounted(m_real->TransactionRef(), [&] { return m_real->PostTransaction(); });
    }
    void SetEvoBranchContext(std::int32_t id) override { m_real->SetEvoBranchContext(id); }
#define QB_FORWARDED(Type, Name)                                                                                       \
    Type Name() const override { return m_real->Name(); }                                                              \
    void set##Name(const Type& value) override { m_real->set##Name(value); }
    QB_FORWARDED(std::int16_t, TransactionModule)
    QB_FORWARDED(std::int32_t, AgentId)
    QB_FORWARDED(std::int32_t, TransactionTaxType)
    QB_FORWARDED(std::int32_t, EvoTransactionTaxType)
    QB_FORWARDED(DateTime, TransactionDate)
    QB_FORWARDED(Currency, Amount)
    QB_FORWARDED(QString, AccountCode)
    QB_FORWARDED(QString, TransactionDesc)
    QB_FORWARDED(QString, TransactionRef)
    QB_FORWARDED(QString, TransactionCode)
    QB_FORWARDED(QString, GeneralTranCode)
    QB_FORWARDED(QString, TransactionCostCode)
    QB_FORWARDED(QString, CustomDebitGLAcc)
    QB_FORWARDED(QString, CustomCreditGLAcc)
    QB_FORWARDED(DebitCreditSwitch, DCSwitch)
    QB_FORWARDED(std::int16_t, KestraTranType)
    QB_FORWARDED(QString, KestraTranCode)
#undef QB_FORWARDED

private:
    std::unique_ptr<ledgerlink::EvoStandardTran> m_real =
        ledgerlink::CreateLedgerlinkObject<ledgerlink::EvoStandardTran>();
};

// The library's documents, counted by their account.
class CountedDocument : public ledgerlink::Invoice {
public:
    QString ImportDocument(const ledgerlink::Document& d, std::int16_t type, std::int32_t user,
                           const QString& number) override
    {
        return filedCounted(d.CustCode, [&] { return m_real->ImportDocument(d, type, user, number); });
    }
    QString ErrorDescription() const override { return m_real->ErrorDescription(); }
    std::int32_t RaisedErrorNumber() const override { return m_real->RaisedErrorNumber(); }
    QString RaisedErrorDescription() const override { return m_real->RaisedErrorDescription(); }

private:
    std::unique_ptr<ledgerlink::Invoice> m_real = ledgerlink::CreateLedgerlinkObject<ledgerlink::Invoice>();
};

// In a process of its own: the Evolution cash-up, ended just before (or after, QB_TEST_END_AFTER
// 1) the filing numbered QB_TEST_END_AT of those under QB_TEST_END_KEY.
TEST(KilledEvolutionFiling, EndsAroundTheNumberedFiling)
{
    if (helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the Evolution cash-up ended around a filing";
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    ASSERT_NO_FATAL_FAILURE(linkWorkstation(Link::Evolution, qEnvironmentVariable("QB_TEST_FOLDER")));
    endKey = qEnvironmentVariable("QB_TEST_END_KEY");
    endAtKeyed = qEnvironmentVariableIntValue("QB_TEST_END_AT");
    endAfterKeyed = qEnvironmentVariableIntValue("QB_TEST_END_AFTER") != 0;
    PostingMakers counted;
    counted.evoCashbook = [] { return std::make_unique<CountedCashbook>(); };
    counted.evoJournalBatch = [] { return std::make_unique<CountedJournalBatch>(); };
    counted.evoStandardTran = [] { return std::make_unique<CountedStandardTran>(); };
    setPostingMakers(std::move(counted));
    ledgerlink::Factory documents;
    documents.invoice = [] { return std::make_unique<CountedDocument>(); };
    ledgerlink::setFactory(std::move(documents));
    cashUp(Link::Evolution);
    ADD_FAILURE() << "the posting came to no filing " << endAtKeyed << " under " << endKey.toStdString();
}

class EvolutionCashUpFilingKillTest : public EvolutionCashUpKillTest {
protected:
    // The posting ended in a process of its own around the numbered filing under the key.
    void endedAround(const QString& key, int filing, bool after) const
    {
        QProcessEnvironment env;
        env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
        env.insert(u"QB_TEST_PASSWORD"_s, companyDatabasePassword());
        env.insert(u"QB_TEST_FOLDER"_s, folder.path());
        env.insert(u"QB_TEST_END_KEY"_s, key);
        env.insert(u"QB_TEST_END_AT"_s, QString::number(filing));
        env.insert(u"QB_TEST_END_AFTER"_s, after ? u"1"_s : u"0"_s);
        HelperProcesses ended(1, u"KilledEvolutionFiling.*"_s, env);
        ended.finish();
    }

    void maintenanceAndDebitNotes();
    void keepRemarks(bool kept);
    void agentSales();

    // The invoice and credit-note series each posting starts from, when the test sets them.
    std::optional<std::pair<QString, QString>> series;
    // Our side as before the first posting: no numbers on the documents, the shift and the series.
    void startAgain() const
    {
        ExecuteCompanySql(u"UPDATE TransactionHeader SET InvoiceNum = NULL WHERE TransactionType IN (0, 27)"_s);
        ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = NULL"_s);
        if (series)
            ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = ?, NextCNNum = ?"_s,
                              {Variant(series->first), Variant(series->second)});
    }

    // The company as the other tests compare it, with the cash book's general-ledger lines, the
    // supplier documents, the sales agent of each document, and the numbers our side keeps.
    QStringList held() const
    {
        return lines() +
               rows(company, u"SELECT a.Account, l.cReference, l.cDescription, l.fDebit, l.fCredit, k.Account FROM "_s
                             u"_btblCbBatchLines l INNER JOIN Accounts a ON a.AccountLink = l.iAccountID INNER JOIN "_s
                             u"_btblCbBatches b ON b.idBatches = l.iBatchesID INNER JOIN Accounts k ON "_s
                             u"k.AccountLink = b.iGLBankAccId WHERE l.iModule = 0 ORDER BY l.cReference, a.Account"_s) +
               rows(company, u"SELECT v.Account, i.DocType, i.InvNumber, i.InvDate, l.cDescription, l.fQuantity, "_s
                             u"l.fUnitPrice FROM InvNum i INNER JOIN Vendor v ON v.DCLink = i.AccountID LEFT JOIN "_s
                             u"_btblInvoiceLines l ON l.iInvoiceID = i.AutoIndex ORDER BY i.InvNumber, l.iLineNo"_s) +
               rows(company, u"SELECT i.InvNumber, r.Code FROM InvNum i LEFT JOIN SalesRep r ON r.idSalesRep = "_s
                             u"i.DocRepID ORDER BY i.AutoIndex"_s) +
               rows(CompanyConnection(), u"SELECT ID, InvoiceNum FROM TransactionHeader WHERE TransactionType IN "_s
                                         u"(0, 27) ORDER BY ID"_s) +
               rows(CompanyConnection(), u"SELECT ShiftNumber, InvoiceNum FROM TransactionShift"_s) +
               rows(CompanyConnection(), u"SELECT NextCustInvNum, NextCNNum FROM Parameter"_s);
    }

    // Ended around each of the filings under the key, before and after it, and posted again: the
    // company holds what one uninterrupted posting leaves and the shift is cashed up. `meanwhile`,
    // when given, is what another workstation does before the second posting, answering the
    // numbers of our series it took: the company is then compared by the order of our numbers.
    void endedAroundEach(const QString& key, int filings, const QStringList& once,
                         const std::function<QStringList()>& meanwhile = {})
    {
        const auto seen = [&](const QStringList& left, const QStringList& taken) {
            return meanwhile ? byOrderOfNumbers(left, taken, {series->first, series->second},
                                                QRegularExpression(u"^[A-Z]+\\d+\\|[A-Z]+\\d+$"_s))
                             : left;
        };
        for (int filing = 1; filing <= filings; ++filing)
            for (const bool after : {false, true}) {
                SCOPED_TRACE((after ? "ended after filing " : "ended before filing ") + std::to_string(filing) +
                             " under " + key.toStdString());
                backToNotPosted();
                clear();
                startAgain();
                endedAround(key, filing, after);
                EXPECT_EQ(text(u"SELECT CashUpStatus FROM TransactionShift"_s), u"False"_s);
                const QStringList taken = meanwhile ? meanwhile() : QStringList();
                cashUp(Link::Evolution);
                cashedUpWhole();
                EXPECT_EQ(str(seen(held(), taken)), str(seen(once, {})));
            }
        backToNotPosted();
        clear();
    }

    // Another workstation numbers an invoice of its own from each of our series (a booking's, and
    // a sales agent's of its own shift) and files it in the company, to C1 under an order of its
    // own.
    QStringList numbersTakenElsewhere() const
    {
        QStringList taken;
        {
            db::TransactionGuard guard(CompanyConnection());
            taken = rows(CompanyConnection(), u"SELECT Trim(NextCustInvNum), Trim(NextCNNum) FROM Parameter"_s)
                        .first()
                        .split(u'|');
            ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = ?, NextCNNum = ?"_s,
                              {Variant(NextAlphaNumericCode(taken[0])), Variant(NextAlphaNumericCode(taken[1]))});
            guard.commit();
        }
        for (const QString& number : taken) {
            // Evolution refuses a second invoice of a number it holds.
            EXPECT_EQ(str(rows(company, u"SELECT COUNT(*) FROM InvNum WHERE DocType = 1 AND InvNumber = '"_s + number +
                                            u"'"_s)),
                      "0")
                << "the other workstation's " << str(number);
            company->execute(u"INSERT INTO InvNum (AutoIndex, DocType, DocState, InvNumber, AccountID, InvDate, "_s
                             u"ExtOrderNum) VALUES ((SELECT COALESCE(MAX(AutoIndex), 0) + 1 FROM InvNum), 1, 1, ?, 1, "_s
                             u"#2026-03-15#, 'OTHER')"_s,
                             {Variant(number)});
        }
        return taken;
    }
};

// A deposit paid files the cash-on-hand account's line and then the deposit control account's
// under the payment's number, or through the cash book one line of the control account in the
// batch of the payment type's bank. Ended before and after each of its lines, a deposit alike
// under the same number before it, the next posting files only the lines that are missing.
TEST_F(EvolutionCashUpFilingKillTest, ADepositPaidEndedAroundEachOfItsLinesIsInTheCompanyOnce)
{
    documents.push_back(document(Shift, 3, 6, "50", "0", u", ContractNum, CustCode, DocumentNum, PaymentDate"_s,
                                 u", 9, 'C1', 'DP1', #14 March 2026 15:30:00#"_s));
    ExecuteCompanySql(u"UPDATE TransactionHeader SET PaymentType = 6 WHERE TransactionType = 3"_s);
    company->execute(u"INSERT INTO Accounts (AccountLink, Account, Description) VALUES (11, '8410', 'Bank')"_s);
    ExecuteCompanySql(u"UPDATE PastelPaymentTypes SET TypeOfEntryEvo = 1, AccountNoEvo = '8410' WHERE "_s
                      u"PaymentMethod = 6"_s);
    struct Form {
        const char* name;
        bool cashBook;
        int lines;   // of both deposits
    };
    for (const Form& form : {Form{"by journal", false, 4}, Form{"through the cash book", true, 2}}) {
        SCOPED_TRACE(form.name);
        ExecuteCompanySql(u"UPDATE PastelEvoParameter SET UseCBPayDep = "_s + (form.cashBook ? u"True"_s : u"False"_s));
        cashUp(Link::Evolution);
        cashedUpWhole();
        const QStringList once = held();
        ASSERT_EQ(once.filter(u"|DP1|"_s).size(), form.lines) << str(once);
        endedAroundEach(u"DP1"_s, form.lines, once);
    }

    // Refused at its control line, the account gone from the company: the cash line stays in, the
    // deposit waits with its record, and once the account is back only the control line is filed.
    SCOPED_TRACE("refused at the control line");
    ExecuteCompanySql(u"UPDATE PastelEvoParameter SET UseCBPayDep = False"_s);
    cashUp(Link::Evolution);
    const QStringList once = held();
    backToNotPosted();
    clear();
    company->execute(u"UPDATE Accounts SET Account = '2199' WHERE Account = '2100'"_s);
    cashUp(Link::Evolution);
    EXPECT_EQ(text(u"SELECT CashUpStatus FROM TransactionShift"_s), u"False"_s);
    EXPECT_EQ(held().filter(u"|DP1|"_s).size(), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings WHERE SourceKind = 'ShiftDocument'"_s), 1);
    company->execute(u"UPDATE Accounts SET Account = '2100' WHERE Account = '2199'"_s);
    cashUp(Link::Evolution);
    cashedUpWhole();
    EXPECT_EQ(str(held()), str(once));
}

// A payment reversal files the customer's cash-book line and then the cash sales' under the
// shift's number. Ended before and after each line of two alike reversals of one customer, the
// next posting files only the lines that are missing.
TEST_F(EvolutionCashUpFilingKillTest, APaymentReversalEndedAroundEachOfItsLinesIsInTheCompanyOnce)
{
    for (int i = 1; i <= 2; ++i)
        documents.push_back(document(Shift, 9, -1, "-15", "0", u", CustCode, DocumentNum, PaymentDate"_s,
                                     u", 'C3', 'PR%1', #14 March 2026 15:30:00#"_s.arg(i)));
    cashUp(Link::Evolution);
    cashedUpWhole();
    const QStringList once = held();
    ASSERT_EQ(once.filter(u"|Payment Reversal : EVO3|"_s).size(), 4) << str(once);
    endedAroundEach(Shift, 4, once);
}

// Internal maintenance of work order 12 invoiced to C2 twice alike, and two debit notes alike of
// supplier S1 for the drill's 30.
void EvolutionCashUpFilingKillTest::maintenanceAndDebitNotes()
{
    hires();
    company->execute(u"INSERT INTO Accounts (AccountLink, Account, Description) VALUES (12, '8700', "_s
                     u"'Commission control')"_s);
    ExecuteCompanySql(u"UPDATE PastelEvoParameter SET CommControlAcc = '8700'"_s);
    PastelParameters()->Load();
    PastelParameters()->setCashOnHandAcc(u"8400"_s);
    PastelParameters()->setCashSalesAcc(u"CASH01"_s);
    company->execute(u"INSERT INTO Vendor (DCLink, Account, Name, On_Hold) VALUES (20, 'S1', 'Supplier one', 0)"_s);
    company->execute(u"INSERT INTO StkItem (StockLink, Code, Description_1, ItemActive, ServiceItem, WhseItem) "_s
                     u"VALUES (2, 'D1', 'Hammer drill', -1, 0, 0)"_s);
    for (const char* number : {"WI1", "WI2"})
        documents.push_back(document(Shift, 22, 7, "40", "0",
                                     u", CustCode, DocumentNum, InvoiceNum, TableNum, PaymentDate"_s,
                                     u", 'C2', '%1', 'IN0009', 12, #14 March 2026 15:30:00#"_s.arg(
                                         QLatin1String(number))));
    for (const char* number : {"DN1", "DN2"}) {
        const std::int32_t id = document(Shift, 27, 0, "30", "0", u", SuppCode, DocumentNum, PaymentDate"_s,
                                         u", 'S1', '%1', #14 March 2026#"_s.arg(QLatin1String(number)));
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxCode) VALUES (?, 'D1', "_s
                          u"1, 30, 0)"_s,
                          {Variant(id)});
        documents.push_back(id);
    }
}

void EvolutionCashUpFilingKillTest::keepRemarks(bool kept)
{
    ExecuteCompanySql(u"UPDATE Parameter SET RemoveRemarks = "_s + (kept ? u"False"_s : u"True"_s));
    Parameters()->Refresh();
}

// A work order's maintenance invoiced files one standard transaction of the customer under the
// work order's reference; a supplier's debit note one document Evolution numbers itself, its
// notes naming our document when the company keeps remarks. Two of each alike, ended before and
// after each filing, with the remarks and without: each is in the company once.
TEST_F(EvolutionCashUpFilingKillTest, MaintenanceAndDebitNotesEndedAroundTheirFilingsAreInTheCompanyOnce)
{
    maintenanceAndDebitNotes();
    for (const bool remarks : {true, false}) {
        SCOPED_TRACE(remarks ? "remarks kept" : "remarks left out");
        keepRemarks(remarks);
        cashUp(Link::Evolution);
        cashedUpWhole();
        const QStringList once = held();
        ASSERT_EQ(once.filter(u"|WO000012|C2 Maintenance: IN0009|"_s).size(), 2) << str(once);
        ASSERT_EQ(once.filter(QRegularExpression(u"^S1\\|"_s)).size(), 2) << str(once);
        endedAroundEach(u"WO000012"_s, 2, once);
        endedAroundEach(u"S1"_s, 2, once);
    }
}

// Cut short by a posting that counted nothing before it (an older build's), with the company
// keeping no remarks and holding a debit note alike: whether that one is ours cannot be told, so
// the debit note waits, the message naming what to look for.
TEST_F(EvolutionCashUpFilingKillTest, ADebitNoteThatCannotBeToldWaitsNamingWhatToLookFor)
{
    maintenanceAndDebitNotes();
    keepRemarks(false);
    cashUp(Link::Evolution);
    cashedUpWhole();
    backToNotPosted();
    company->execute(u"DELETE FROM _btblInvoiceLines WHERE iInvoiceID = (SELECT MAX(AutoIndex) FROM InvNum)"_s);
    company->execute(u"DELETE FROM InvNum WHERE AutoIndex = (SELECT MAX(AutoIndex) FROM InvNum)"_s);
    const std::int32_t cut = documents[documents.size() - 2];
    ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = True WHERE ID <> ?"_s, {Variant(cut)});
    leftCutShort(u"ShiftDocument"_s, cut);
    QStringList errors;
    PackageShiftPosting posting(CashUpInterface::Evolution, std::make_shared<PackageShiftPosters>());
    CashUpShiftChoice choice;
    choice.Rows.push_back({Shift, u"Ann"_s, true, Currency()});
    CashUpPosting(false, [&](const CashUpShiftResult& r) { errors << r.Error; }).PostShiftsToPackage(choice, posting);
    EXPECT_EQ(str(errors), str(u"The posting of transaction %1 to Evolution was cut short before its answer was "_s
                               u"recorded, and what Evolution took of it cannot be told here. It is left unposted: "_s
                               u"check Evolution for a debit note of supplier S1 dated 14 March 2026 for 30.00 "_s
                               u"(filed without remarks, it names no document of ours) before the shift is cashed "_s
                               u"up."_s.arg(cut)));
    EXPECT_EQ(text(u"SELECT CashUpStatus FROM TransactionShift"_s), u"False"_s);
    // Only the debit note alike of the one marked: nothing filed twice.
    EXPECT_EQ(str(rows(company, u"SELECT COUNT(*) FROM InvNum i INNER JOIN Vendor v ON v.DCLink = i.AccountID"_s)),
              "1");
}

// Till sales of sales agents AG1 and AG2 alike, and one of no agent alike too: an invoice for
// each agent and then the shift's cash-sales invoice, all three of the cash-sales account under
// the shift's number, of one day and amount.
void EvolutionCashUpFilingKillTest::agentSales()
{
    hires();
    PastelParameters()->Load();
    PastelParameters()->setCashOnHandAcc(u"8400"_s);
    PastelParameters()->setCashSalesAcc(u"CASH01"_s);
    ExecuteCompanySql(u"UPDATE POSParameter SET AgentCode = True"_s);
    POSParameter()->RefreshProps();
    company->execute(u"INSERT INTO SalesRep (idSalesRep, Code, Name, bOnHold) VALUES (1, 'AG1', 'Agent one', 0)"_s);
    company->execute(u"INSERT INTO SalesRep (idSalesRep, Code, Name, bOnHold) VALUES (2, 'AG2', 'Agent two', 0)"_s);
    for (const char* agent : {"AG1", "AG2", ""}) {
        const std::int32_t id = document(Shift, 0, 0, "20", "0", u", AgentCode, DocumentNum, PaymentDate"_s,
                                         u", '%1', 'TS%1', #14 March 2026 15:30:00#"_s.arg(QLatin1String(agent)));
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxCode) VALUES (?, 'D1', "_s
                          u"1, 20, 0)"_s,
                          {Variant(id)});
        documents.push_back(id);
    }
}

// Ended before and after each of the three filings and posted again: each agent's invoice and
// the cash-sales invoice are in the company once, the till sales marked with the cash-sales
// invoice's number and journalled once. Offered numbers wider than Pastel Partner keeps,
// Evolution keeps them whole; with the series blank, Evolution numbers all three itself.
TEST_F(EvolutionCashUpFilingKillTest, AgentsAndCashSalesInvoicesEndedAroundEachFilingAreInTheCompanyOnce)
{
    agentSales();
    for (const auto& [invoices, creditNotes] :
         {std::pair{u"CASH000001"_s, u"AGENT00001"_s}, std::pair{u""_s, u""_s}}) {
        SCOPED_TRACE(invoices.isEmpty() ? "numbered by Evolution" : "offered our numbers");
        series = std::pair{invoices, creditNotes};
        startAgain();
        cashUp(Link::Evolution);
        cashedUpWhole();
        const QStringList once = held();
        const QString cashSales = text(u"SELECT InvoiceNum FROM TransactionShift"_s);
        ASSERT_EQ(str(cashSales), str(invoices.isEmpty() ? u"INV00003"_s : invoices)) << str(once);
        ASSERT_EQ(once.filter(QRegularExpression(u"^CASH01\\|1\\|"_s)).size(), 3) << str(once);
        ASSERT_EQ(once.filter(u"|Shift Cash Sales|"_s).size(), 1) << str(once);
        ASSERT_EQ(once.filter(QRegularExpression(u"^\\d+\\|"_s + cashSales + u"$"_s)).size(), 3) << str(once);
        endedAroundEach(u"CASH01"_s, 3, once);
    }
}

// Ended before and after each filing, another workstation then taking the next number of the
// invoice series and of the agents' for invoices of its own, and posted again: each agent's
// invoice and the cash-sales invoice are in the company once, under a number nothing else was
// given, and no number of either series is skipped.
TEST_F(EvolutionCashUpFilingKillTest, NumbersTakenElsewhereAfterAnEndAroundEachFilingLeaveEachInvoiceOnce)
{
    agentSales();
    series = std::pair{u"CASH000001"_s, u"AGENT00001"_s};
    startAgain();
    cashUp(Link::Evolution);
    cashedUpWhole();
    const QStringList once = held();
    ASSERT_EQ(once.filter(QRegularExpression(u"^CASH01\\|1\\|"_s)).size(), 3) << str(once);
    endedAroundEach(u"CASH01"_s, 3, once, [this] { return numbersTakenElsewhere(); });
}

class XeroCashUpKillTest : public EvoXeroCashUpKillTest {
protected:
    db::ConnectionPtr store;

    void SetUp() override
    {
        EvoXeroCashUpKillTest::SetUp();
        store = ledgerlink::test::CreateXeroStoreIn(folder.path());
        store->execute(u"INSERT INTO Tenants (TenantID, TenantName, active) VALUES ('T-1', 'Harbour Hire', ?)"_s,
                       {Variant(true)});
        ExecuteCompanySql(u"DELETE FROM DepositParameterXero"_s);
        ExecuteCompanySql(u"INSERT INTO DepositParameterXero (ControlAcc, DueAcc, BankAccount) "_s
                          "VALUES ('820', '825', '090')"_s);
        deposits();
        // A contract payment of group 12 with the allocation and the booking payment it carries to
        // Xero, and a negative receipt reversing the first payment, its overpayment refunded and
        // withdrawn from where it was allocated.
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode) VALUES (12, 'GRP001')"_s);
        contractPayment = document(Shift, 1, 0, "80", "0", u", GroupNum, CustCode, DocumentNum, PaymentDate"_s,
                                   u", 12, 'C2', 'CP1', #14 March 2026 15:30:00#"_s);
        documents.push_back(contractPayment);
        documents.push_back(document(Shift, 10, 0, "-25", "0",
                                     u", CustCode, DocumentNum, NegRcptOriginalTranID, PaymentDate"_s,
                                     u", 'C1', 'NR1', %1, #14 March 2026 15:30:00#"_s.arg(documents[0])));
        // A payment reversal of the second payment, whose receipt moves to the cash sales.
        documents.push_back(document(Shift, 9, -1, "-11", "0",
                                     u", CustCode, DocumentNum, NegRcptOriginalTranID, PaymentDate"_s,
                                     u", 'C2', 'PR1', %1, #14 March 2026 15:30:00#"_s.arg(documents[1])));
        paymentRecords();
        cashSales();
        ASSERT_NO_FATAL_FAILURE(linkWorkstation(Link::Xero, folder.path()));
    }

    // Two till sales of a drill, which the shift's cash-sales invoice takes and its receipt
    // receives; the store knows the cash-sales contact, the item and the rand.
    void cashSales()
    {
        store->execute(u"INSERT INTO Currencies (TenantID, Code, Description, xeroEnumValue, Deleted) VALUES ('T-1', "_s
                       u"'ZAR', 'Rand', 160, False)"_s);
        store->execute(u"INSERT INTO TaxRates (TenantID, taxCode, Name, EffectiveRate, Deleted, IsComponent, "_s
                       u"CanApplyToRevenue, CanApplyToExpenses) VALUES ('T-1', 'ZERO', 'Zero rated', 0, False, "_s
                       u"False, True, True)"_s);
        store->execute(u"INSERT INTO Contacts (TenantID, ContactCode, ContactName, ContactStatus, Deleted, "_s
                       u"importPending, updatePending) VALUES ('T-1', 'CASH01', 'Cash sales', 1, False, False, "_s
                       u"False)"_s);
        store->execute(u"INSERT INTO InventoryItems (TenantID, Code, Name, Deleted, IsSold, IsPurchased, "_s
                       u"importPending) VALUES ('T-1', 'DRILL', 'Hammer drill', False, True, True, False)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, PastelCode, PhysicalQty, AllowTax) VALUES "_s
                          u"('D1', 'Hammer drill', 'DRILL', 1, True)"_s);
        for (const char* price : {"114", "57"}) {
            const std::int32_t sale = document(Shift, 0, 0, price, "0", u", DocumentNum, PaymentDate"_s,
                                               u", 'S%1', #14 March 2026 15:30:00#"_s.arg(QLatin1String(price)));
            ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxCode) VALUES (?, "_s
                              u"'D1', ?, ?, 0)"_s,
                              {Variant(sale), Variant(QString::fromLatin1(price) == u"114"_s ? 2 : 1),
                               Variant(QString::fromLatin1(price))});
            documents.push_back(sale);
        }
        invoiceSeries();
    }
    static void invoiceSeries()
    {
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'CS000001', RemoveRemarks = True"_s);
        if (Parameters())
            Parameters()->Refresh();
    }
    // The shift back to before its cash-sales invoice.
    void noInvoice() const
    {
        store->execute(u"DELETE FROM InvoiceLines"_s);
        store->execute(u"DELETE FROM InvoiceHeaders"_s);
        ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = NULL"_s);
        ExecuteCompanySql(u"UPDATE TransactionHeader SET InvoiceNum = NULL WHERE TransactionType = 0"_s);
        invoiceSeries();
    }

    std::int32_t contractPayment = 0;

    // The local payment records as the receipts left them, before any posting.
    void paymentRecords() const
    {
        for (const char* table : {"XeroOverpayments", "XeroOverpaymentAllocations", "XeroBookingPayments"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        ExecuteCompanySql(u"INSERT INTO XeroOverpayments (XeroOverpaymentKestraID, TransactionHeaderID, "_s
                          u"AmountReceived, XeroOverpaymentXeroID) VALUES (1, %1, 25, 'XOP-1'), (2, %2, 11, 'XOP-2')"_s
                              .arg(documents[0])
                              .arg(documents[1]));
        ExecuteCompanySql(u"INSERT INTO XeroOverpaymentAllocations (XeroOverpaymentAllocationID, "_s
                          u"XeroOverpaymentKestraID, TransactionHeaderID, BookingNumber, InvoiceNumber, "_s
                          u"AmountAllocated, AllocationXeroID) VALUES (1, 1, %1, 5, 'IN7', 10, 'XAL-1'), "_s
                          u"(2, 0, %2, 5, 'IN3', 30, '')"_s.arg(documents[3]).arg(contractPayment));
        ExecuteCompanySql(u"INSERT INTO XeroBookingPayments (XeroBookingPaymentID, TransactionHeaderID, "_s
                          u"BookingNumber, InvoiceNumber, AmountPaid, PaymentXeroID) VALUES (1, %1, 5, 'IN9', 20, "_s
                          u"'XBP-1'), (2, %2, 5, 'IN4', 40, '')"_s.arg(documents[0]).arg(contractPayment));
    }

    // The invoices and their lines, the cash-up transactions, and the tasks by the source of the
    // transaction each points at.
    QStringList held() const
    {
        return rows(store, u"SELECT h.documentNumber, h.reference, h.InvoiceDocType, l.InventoryItemCode, l.LineQty, "_s
                           u"l.LineInclTotal FROM InvoiceHeaders h LEFT JOIN InvoiceLines l ON l.invoiceHeaderID = "_s
                           u"h.invoiceHeaderID ORDER BY h.documentNumber, l.invoiceLineID"_s) +
               rows(store, u"SELECT TransactionType, SourceTransactionID, SourceDocumentNumber, DebitAccountCode, "_s
                           u"DebitAmount, CreditAccountCode, CreditAmount, TransactionLineDescription, contactCode "_s
                           u"FROM CashupTransactions ORDER BY SourceTransactionID, TransactionType"_s) +
               rows(store, u"SELECT t.TaskType, t.KestraSourceOperationType, t.KestraSourceOperationID, "_s
                           u"t.KestraSourceContactCode, c.SourceTransactionID, c.TransactionType, "_s
                           u"t.KestraSourceXeroOPID, t.KestraXeroOPAllocationID, t.KestraXeroBookingPaymentID, "_s
                           u"t.KestraInvoiceNumber, t.XeroPaymentID, t.XeroAllocationID FROM XeroTasks t LEFT JOIN "_s
                           u"CashupTransactions c ON c.cashupTransactionID = t.cashupTransactionID ORDER BY "_s
                           u"t.KestraSourceOperationID, t.TaskType, t.KestraInvoiceNumber"_s);
    }
};

TEST_F(XeroCashUpKillTest, EachReceiptAndItsTaskIsInTheStoreOnceHoweverTheCashUpEnded)
{
    sweepAndKills(Link::Xero, [this] { return held(); }, [this] {
        store->execute(u"DELETE FROM CashupTransactions"_s);
        store->execute(u"DELETE FROM XeroTasks"_s);
        paymentRecords();
        noInvoice();
    });
}

// Cut short after the store took the cash-sales receipt and before its task, the next posting
// saves the task once and no second receipt.
TEST_F(XeroCashUpKillTest, ACashSalesReceiptWithoutItsTaskGetsItOnce)
{
    cashUp(Link::Xero);
    cashedUpWhole();
    const QStringList once = held();
    // The invoice of both sales, the receipt of what it holds, and the receipt's task.
    ASSERT_EQ(str(once.filter(u"CS000001"_s)), "CS000001|SFT00007|0|DRILL|3|171\n"
                                               "15|0|CS000001|8400|171|CASH01|171|0 Receipt: CASH01|CASH01\n"
                                               "32|10|0|CASH01|0|15|0|0|0|CS000001||");
    // What the cut leaves: the receipt without its task, still owed, and the shift open.
    store->execute(u"DELETE FROM XeroTasks WHERE TaskType = 32"_s);
    leftCutShort(u"ShiftCashSaleReceipt"_s, PackagePostingLog::ShiftKey(Shift));
    ExecuteCompanySql(u"UPDATE TransactionShift SET CashUpStatus = False"_s);
    cashUp(Link::Xero);
    cashedUpWhole();
    EXPECT_EQ(str(held()), str(once));
}

} // namespace
} // namespace qb::test
