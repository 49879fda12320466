// A customer's receipt of 15 at the till, posted with its shift, then reversed in the next shift
// and that shift posted, on a workstation linked to each package in turn and to none: what the
// books show afterwards. The reversal takes no money out of the till (the cash count leaves it
// out), so the customer's account is back where it was before the receipt, the till's cash
// account holds the 15 once, and the reversed receipt sits on the cash-sales account.

#include "PastelWorkstation.h"
#include "ShiftsFixture.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modDatabase.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "ledgerlink/evolution/sdk/EvoCompanySchema.h"
#include "ledgerlink/pastel/DocumentFixture.h"
#include "ledgerlink/pastel/journals/Journal.h"
#include "ledgerlink/xero/XeroStoreFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "pos/PaymentReversal.h"
#include "shifts/CashUpAmounts.h"
#include "shifts/CashUpPosting.h"
#include "shifts/PackageShiftPosters.h"
#include "shifts/PackageShiftPosting.h"
#include "support/CountedLedgerlink.h"

#include <QDir>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

const QString RegistryKey = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;

// An account's balance in a package: what was debited less what was credited.
using Books = std::map<QString, Currency>;

void nothingCounted() {}

// The package's batch refuses the first line of the description, once, and files every other.
class RefusingJournal : public CountedJournal<nothingCounted> {
public:
    RefusingJournal(QString description, std::shared_ptr<bool> refused)
        : m_description(std::move(description)), m_refused(std::move(refused))
    {
    }
    QString ImportDocument(std::int16_t entryType, std::int16_t packageUser) override
    {
        if (!*m_refused && pDescription.trimmed() == m_description) {
            *m_refused = true;
            return u"The batch is locked"_s;
        }
        return CountedJournal::ImportDocument(entryType, packageUser);
    }

private:
    QString m_description;
    std::shared_ptr<bool> m_refused;
};

class ReversalBooksTest : public ShiftsFixture {
protected:
    QTemporaryDir folder;
    std::int32_t receipt = 0;

    void SetUp() override
    {
        ShiftsFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C001', 'Acme Hire')"_s);
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, "_s
                          u"ArrivalDate, DepartureDate, GroupNumber) VALUES (5, 'DRILL1', 15, 'B', 'C001', "_s
                          u"#10 March 2024#, #14 March 2024#, 0)"_s);
        shift(u"SFT00001"_s, 7, false);
        ExecuteCompanySql(u"UPDATE TransactionShift SET ShiftEnd = #14 March 2024 18:00:00#"_s);
        receipt = document(u"SFT00001"_s, 2, 0, "15", "0", u", CustCode, DocumentNum, BookingNum, PaymentDate"_s,
                           u", 'C001', 'RC1', 5, #14 March 2024 15:30:00#"_s);
        ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionID, Amount) VALUES (5, ?, 15)"_s,
                          {Variant(receipt)});
    }
    void TearDown() override
    {
        ActiveXeroInfo().reset();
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

    static void signIn(std::int32_t packageUser)
    {
        Parameters() = std::make_shared<clsParameters>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
        CurrentUser()->setPasCustUserId(packageUser);
    }
    static void postingAccounts()
    {
        PastelParameters() = std::make_unique<clsPastelParameter>();
        PastelParameters()->Load();
        PastelParameters()->setCashOnHandAcc(u"8400"_s);
        PastelParameters()->setCashSalesAcc(u"CASH01"_s);
    }

    // The supervisor's cash-up of the shift, through the package when there is one.
    static void cashUp(std::optional<CashUpInterface> link, const QString& shiftNumber)
    {
        CashUpShiftChoice choice;
        choice.Rows.push_back({shiftNumber, u"Ann"_s, true, CashUpAmounts::GetShiftTotal(shiftNumber)});
        CashUpPosting cashUp(false, [&](const CashUpShiftResult& r) { EXPECT_EQ(r.Error, QString()); });
        if (link) {
            PackageShiftPosting posting(*link, std::make_shared<PackageShiftPosters>());
            cashUp.PostShiftsToPackage(choice, posting);
        } else
            cashUp.CashUpShiftsWithoutPackage(choice);
        EXPECT_EQ(text(u"SELECT CashUpStatus FROM TransactionShift WHERE ShiftNumber = "_s + SqlString(shiftNumber)),
                  u"True"_s);
    }

    // The receipt's shift posted (or cashed up without the package), the receipt reversed at the
    // till in the next shift as the reversal window does it, and that shift posted.
    void receiptAndReversal(std::optional<CashUpInterface> link, bool receiptPosted = true)
    {
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(9, 30)));
        cashUp(receiptPosted ? link : std::nullopt, u"SFT00001"_s);
        shift(u"SFT00002"_s, 7, true);
        clock::pin(DateTime::fromDate(QDate(2024, 3, 16), QTime(9, 30)));
        const QList<ReversibleReceipt> offered = LoadReversibleReceipts(u"C001"_s, 5);
        ASSERT_EQ(offered.size(), 1);
        EXPECT_EQ(ReversePayment(5, u"C001"_s, offered[0]).Error, QString());
        ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False, ShiftEnd = #16 March 2024 18:00:00# WHERE "_s
                          u"ShiftNumber = 'SFT00002'"_s);
        cashUp(link, u"SFT00002"_s);
        if (link) {
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE SupervisorCashupStatus = False"_s), 0);
        }
        // What the reversal owed a package goes with its shift's cash-up through one, whatever the
        // package; without one, it stays with the reversal left open.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), link ? 0 : 1);
    }

    static void heldOnce(const Books& books, const QString& customer, const QString& cash, const QString& cashSales)
    {
        const auto of = [&](const QString& account) {
            const auto it = books.find(account);
            return it == books.end() ? Currency() : it->second;
        };
        EXPECT_EQ(of(customer), Currency());
        EXPECT_EQ(of(cash), money("15"));
        EXPECT_EQ(of(cashSales), money("-15"));
    }

    static QStringList rows(const db::ConnectionPtr& db, const QString& sql)
    {
        const db::RecordsetPtr rs = db->openRecordset(sql);
        QStringList out;
        for (; !rs->eof(); rs->moveNext()) {
            QStringList row;
            for (int i = 0; i < rs->fieldCount(); ++i)
                row << rs->field(i).value().toString();
            out << row.join(u'|');
        }
        rs->close();
        return out;
    }

    // The workstation linked to a Xero store of one tenant in the folder; the store.
    db::ConnectionPtr xeroWorkstation() const
    {
        const db::ConnectionPtr store = ledgerlink::test::CreateXeroStoreIn(folder.path());
        store->execute(u"INSERT INTO Tenants (TenantID, TenantName, active) VALUES ('T-1', 'Harbour Hire', ?)"_s,
                       {Variant(true)});
        signIn(4);
        ledgerlink::test::LinkWorkstationToXero(folder.path());
        ActiveXeroInfo() = ledgerlink::test::XeroStoreContext(folder.path());
        SetRegistryValue(HKEY_CURRENT_USER, RegistryKey, u"XeroInt"_s, u"1"_s);
        postingAccounts();
        return store;
    }
    // A Pastel Partner company folder with the accounts the postings name.
    static ledgerlink::test::DocumentCompany pastelCompany()
    {
        const ledgerlink::test::DocumentCompany c = ledgerlink::test::DocumentCompany::make(u"reversal_books"_s, 14);
        c.addCodeRecord(u"accmas.dat"_s, "8400000", 590, ' ');
        c.addCustomer(u"CASH"_s, u"Cash sales"_s);
        c.addCustomer(u"C002"_s, u"Harbour Hire"_s);
        EXPECT_TRUE(placeLedgerlink());
        linkPastelWorkstation(c.folder);
        ExecuteCompanySql(u"DELETE FROM PastelParameter"_s);
        ExecuteCompanySql(u"INSERT INTO PastelParameter (ETAccReallocationPayments) VALUES (5)"_s);
        return c;
    }
    // Each batch line on its account, and its contra account (when it names one) the other way.
    static Books pastelBooks(const ledgerlink::test::DocumentCompany& c, int& lines)
    {
        namespace jb = ledgerlink::lib::jb;
        const ledgerlink::lib::FieldTable& table = ledgerlink::lib::JournalBatchTable(14);
        Books books;
        lines = 0;
        for (const QString& name : QDir(c.folder).entryList({u"ACCBTN*"_s}, QDir::Files, QDir::Name))
            for (const auto& row : c.rows(name)) {
                ledgerlink::lib::RecordStructure r(jb::Count);
                ledgerlink::lib::RecordAlignment::RowToStruct(row, table, r);
                const auto textOf = [&](int field) {
                    const auto* v = std::get_if<QString>(&r.at(static_cast<std::size_t>(field)));
                    return v ? v->trimmed() : QString();
                };
                const auto* amount = std::get_if<double>(&r.at(jb::Money1));
                const Currency money = Currency::fromDouble(amount ? *amount : 0.0);
                books[textOf(jb::AccountNumber)] += money;
                const QString contra = textOf(jb::ContraAccount);
                if (!contra.isEmpty() && contra != u"0000000"_s)
                    books[contra] -= money;
                ++lines;
            }
        return books;
    }
};

TEST_F(ReversalBooksTest, PastelPartner)
{
    const ledgerlink::test::DocumentCompany c = pastelCompany();
    receiptAndReversal(CashUpInterface::Pastel);
    int lines = 0;
    const Books books = pastelBooks(c, lines);
    EXPECT_EQ(lines, 4);
    heldOnce(books, u"C001"_s, u"8400000"_s, u"CASH"_s);
}

// C002's receipt of 20 beside C001's, reversed at a workstation without the link (it posts no
// journal then) while C001's is reversed at a linked one, and the shift then closed under an open
// supervisor shift.
class ReversalMadeWithoutTheLinkTest : public ReversalBooksTest {
protected:
    ledgerlink::test::DocumentCompany c;

    void SetUp() override
    {
        ReversalBooksTest::SetUp();
        c = pastelCompany();
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C002', 'Harbour Hire')"_s);
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, "_s
                          u"ArrivalDate, DepartureDate, GroupNumber) VALUES (6, 'DRILL2', 20, 'B', 'C002', "_s
                          u"#10 March 2024#, #14 March 2024#, 0)"_s);
        const std::int32_t second = document(u"SFT00001"_s, 2, 0, "20", "0",
                                             u", CustCode, DocumentNum, BookingNum, PaymentDate"_s,
                                             u", 'C002', 'RC2', 6, #14 March 2024 15:30:00#"_s);
        ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionID, Amount) VALUES (6, ?, 20)"_s,
                          {Variant(second)});
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(9, 30)));
        cashUp(CashUpInterface::Pastel, u"SFT00001"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionSupervisorShift ([Number], UserID, Status) VALUES "_s
                          u"('SUP00001', 7, False)"_s);
        shift(u"SFT00002"_s, 7, true);
        ExecuteCompanySql(u"UPDATE TransactionShift SET SuperVisorShiftNumber = 'SUP00001' WHERE "_s
                          u"ShiftNumber = 'SFT00002'"_s);
        clock::pin(DateTime::fromDate(QDate(2024, 3, 16), QTime(9, 30)));
        EXPECT_EQ(ReversePayment(5, u"C001"_s, LoadReversibleReceipts(u"C001"_s, 5).value(0)).Error, QString());
        UsePastelInterface() = false;
        EXPECT_EQ(ReversePayment(6, u"C002"_s, LoadReversibleReceipts(u"C002"_s, 6).value(0)).Error, QString());
        UsePastelInterface() = true;
        EXPECT_EQ(books()[u"C002"_s], money("-20"));
        ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False, ShiftEnd = #16 March 2024 18:00:00# WHERE "_s
                          u"ShiftNumber = 'SFT00002'"_s);
    }
    void TearDown() override
    {
        ledgerlink::setFactory({});
        ReversalBooksTest::TearDown();
    }

    Books books() const
    {
        int lines = 0;
        return pastelBooks(c, lines);
    }
    // Each customer's account back where it was, and the till's cash and the cash sales holding both
    // receipts: the receipts and their shift's receipts total, each reversal's reallocation journal
    // once and its cash-sales line.
    void backWhereTheyWere() const
    {
        int lines = 0;
        Books after = pastelBooks(c, lines);
        EXPECT_EQ(after[u"C001"_s], Currency());
        EXPECT_EQ(after[u"C002"_s], Currency());
        EXPECT_EQ(after[u"8400000"_s], money("35"));
        EXPECT_EQ(after[u"CASH"_s], money("-35"));
        EXPECT_EQ(lines, 7);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
    }
};

// The shift posted by a linked cash-up.
TEST_F(ReversalMadeWithoutTheLinkTest, PostedByALinkedCashUp)
{
    cashUp(CashUpInterface::Pastel, u"SFT00002"_s);
    backWhereTheyWere();
}

// Cashed up first at a till without the link, where nothing reaches the package and the reversals
// stay open, then re-opened and cashed up at the linked workstation: the journal C002's reversal
// owes still goes in.
TEST_F(ReversalMadeWithoutTheLinkTest, CashedUpWithoutThePackageThenReopenedAndPostedLinked)
{
    const Books before = books();
    cashUp(std::nullopt, u"SFT00002"_s);
    EXPECT_EQ(books(), before);
    EXPECT_EQ(reopenUpdatedShift(u"SFT00002"_s), u"Shift re-opened."_s);
    cashUp(CashUpInterface::Pastel, u"SFT00002"_s);
    backWhereTheyWere();
}

// The package refuses C002's cash-sales line once, after the journal it owes went in: the next
// posting files the line and not the journal again.
TEST_F(ReversalMadeWithoutTheLinkTest, ACashSalesLineRefusedAfterTheOwedJournalIsFiledNextTimeAlone)
{
    ledgerlink::Factory refusing;
    refusing.journal = [refused = std::make_shared<bool>(false)] {
        return std::make_unique<RefusingJournal>(u"Payment Reversal : C002"_s, refused);
    };
    ledgerlink::setFactory(std::move(refusing));
    CashUpShiftChoice choice;
    choice.Rows.push_back({u"SFT00002"_s, u"Ann"_s, true, CashUpAmounts::GetShiftTotal(u"SFT00002"_s)});
    QString error;
    CashUpPosting first(false, [&](const CashUpShiftResult& r) { error = r.Error; });
    PackageShiftPosting posting(CashUpInterface::Pastel, std::make_shared<PackageShiftPosters>());
    test::prompts().expectMsgBox(u"Refer to the Error Log regarding this error - Error 5"_s);
    EXPECT_FALSE(first.PostShiftsToPackage(choice, posting));
    EXPECT_EQ(error, u"The batch is locked"_s);
    EXPECT_EQ(books()[u"C002"_s], Currency());

    ledgerlink::setFactory({});
    cashUp(CashUpInterface::Pastel, u"SFT00002"_s);
    backWhereTheyWere();
}

TEST_F(ReversalBooksTest, Evolution)
{
    ASSERT_TRUE(placeLedgerlink());
    const db::ConnectionPtr company =
        ledgerlink::lib::evo::CreateEvoCompanyDatabase(folder.path(), u"Rentals"_s, u"pw"_s);
    ledgerlink::lib::evo::CreateEvoCommonDatabase(folder.path(), u"EvoCommon"_s, u"pw"_s);
    for (const char* sql :
         {"INSERT INTO Accounts (AccountLink, Account, Description) VALUES (5, '8400', 'Cash')",
          "INSERT INTO Accounts (AccountLink, Account, Description) VALUES (6, '8500', 'POS control')",
          "INSERT INTO Client (DCLink, Account, Name, On_Hold, iAgeingMethod) VALUES (1, 'C001', 'Acme', 0, 1)",
          "INSERT INTO Client (DCLink, Account, Name, On_Hold, iAgeingMethod) VALUES (2, 'CASH01', 'Cash', 0, 1)",
          "INSERT INTO _rtblAgents (idAgents, cAgentName) VALUES (4, 'Ann')"})
        company->execute(QString::fromLatin1(sql));
    ExecuteCompanySql(u"DELETE FROM PastelEvoParameter"_s);
    ExecuteCompanySql(u"INSERT INTO PastelEvoParameter (POSTranType, POSRecControl, POSPayControl, UseCBPayDep) "_s
                      "VALUES ('POS', '8500', '8600', False)"_s);
    signIn(4);
    const auto connector = ledgerlink::CreateLedgerlinkObject<ledgerlink::PastelEvolutionConnector>();
    ASSERT_NE(connector, nullptr);
    connector->EvoCommonConnString = connector->CompanyConnString =
        u"Server=%1; User Id=sa; Password=pw; "_s.arg(folder.path());
    connector->EvoCommonDBName = u"EvoCommon"_s;
    connector->CompanyDBName = u"Rentals"_s;
    ASSERT_EQ(connector->ConnectPastelEvolution(), QString());
    SetRegistryValue(HKEY_CURRENT_USER, RegistryKey, u"EvoInt"_s, u"1"_s);
    SetRegistryValue(HKEY_CURRENT_USER, RegistryKey, u"EvoVer"_s, u"7.0.100"_s);
    UsePastelInterface() = true;
    EvolutionInterface() = true;
    PastelPath() = folder.path();
    postingAccounts();
    receiptAndReversal(CashUpInterface::Evolution);

    // The customer lines by their transaction code's side, the other side on the code's account
    // of that side; the cash book's lines on the customer and on their batch's bank, a deposit
    // being money in; the journals' lines on their accounts.
    Books books;
    for (const QString& row :
         rows(company, u"SELECT c.Account, p.Amount + p.Tax, t.bIsDebit, d.Account, k.Account FROM PostAR p INNER "_s
                       u"JOIN Client c ON c.DCLink = p.AccountLink INNER JOIN TrCodes t ON t.idTrCodes = p.TrCodeID "_s
                       u"LEFT JOIN Accounts d ON d.AccountLink = p.DebitAccountID LEFT JOIN Accounts k ON "_s
                       u"k.AccountLink = p.CreditAccountID"_s)) {
        const QStringList f = row.split(u'|');
        const bool debit = f[2] == u"True"_s || f[2] == u"1"_s;
        const Currency amount = money(f[1].toUtf8().constData());
        books[f[0]] += debit ? amount : -amount;
        books[debit ? f[4] : f[3]] += debit ? -amount : amount;
    }
    for (const QString& row :
         rows(company, u"SELECT c.Account, l.fDebit - l.fCredit, a.Account FROM _btblCbBatchLines l INNER JOIN "_s
                       u"Client c ON c.DCLink = l.iAccountID INNER JOIN _btblCbBatches b ON b.idBatches = "_s
                       u"l.iBatchesID INNER JOIN Accounts a ON a.AccountLink = b.iGLBankAccId WHERE l.iModule = 1"_s)) {
        const QStringList f = row.split(u'|');
        const Currency in = money(f[1].toUtf8().constData());
        books[f[0]] -= in;
        books[f[2]] += in;
    }
    for (const QString& row : rows(company, u"SELECT a.Account, l.fDebit - l.fCredit FROM _btblJrBatchLines l INNER "_s
                                            u"JOIN Accounts a ON a.AccountLink = l.iAccountID"_s)) {
        const QStringList f = row.split(u'|');
        books[f[0]] += money(f[1].toUtf8().constData());
    }
    heldOnce(books, u"C001"_s, u"8400"_s, u"CASH01"_s);
    // Nothing of the reversal went anywhere but the company.
    EXPECT_EQ(QDir(folder.path()).entryList({u"ACCBTN*"_s}, QDir::Files), QStringList());
}

TEST_F(ReversalBooksTest, Xero)
{
    const db::ConnectionPtr store = xeroWorkstation();
    // The overpayment the till records with an account receipt.
    ExecuteCompanySql(u"INSERT INTO XeroOverpayments (TransactionHeaderID, AmountReceived, XeroOverpaymentXeroID) "_s
                      u"VALUES (?, 15, 'XOP-1')"_s,
                      {Variant(receipt)});
    receiptAndReversal(CashUpInterface::Xero);

    Books books;
    for (const QString& row : rows(store, u"SELECT DebitAccountCode, DebitAmount, CreditAccountCode, CreditAmount "_s
                                          u"FROM CashupTransactions"_s)) {
        const QStringList f = row.split(u'|');
        books[f[0]] += money(f[1].toUtf8().constData());
        books[f[2]] -= money(f[3].toUtf8().constData());
    }
    heldOnce(books, u"C001"_s, u"8400"_s, u"CASH01"_s);
}

// A receipt the web ledger never took in (its shift cashed up without the package, no record of
// it kept): its reversal has nothing to take off the customer there, and takes nothing into the
// cash sales either.
TEST_F(ReversalBooksTest, XeroReceiptNeverTakenIn)
{
    const db::ConnectionPtr store = xeroWorkstation();
    receiptAndReversal(CashUpInterface::Xero, false);
    EXPECT_EQ(rows(store, u"SELECT DebitAccountCode, DebitAmount, CreditAccountCode, CreditAmount FROM "_s
                          u"CashupTransactions"_s)
                  .join(u'\n')
                  .toStdString(),
              "");
}

// Without a package the money documents are the books: the receipt and its reversal leave the
// customer owing what he owed before.
TEST_F(ReversalBooksTest, NoPackage)
{
    signIn(0);
    receiptAndReversal(std::nullopt);
    const QString customer = u"C001"_s;
    EXPECT_EQ(rows(CompanyConnection(), CustomerBalanceSql(&customer)), QStringList{u"15|15|0|C001"_s});
}

} // namespace
} // namespace qb::test
