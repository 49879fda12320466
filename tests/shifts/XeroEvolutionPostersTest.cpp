/*
 * Posts single documents of a shift, and whole shifts, to the Xero and Evolution packages and
 * checks what arrives. Credit notes, supplier documents and the cash-sales invoice are scripted,
 * while the money side runs through the real posters. Xero's side is written to a real store in a
 * temporary folder, and most Evolution lines go to recorders. Tests mostly enter a document, take
 * it in hand, call a poster, and then compare the error text, the document's cash-up mark, the
 * running receipts balance and the rows written. The marks matter because the next import takes up
 * the documents left unmarked.
 */
#include "PosterFixture.h"

#include "accounting/PostingObjects.h"
#include "accounting/PostingRecorders.h"
#include "accounting/clsJournalHelper.h"
#include "core/clsEvoTransactionTypes.h"
#include "core/AccountingLink/EvoPostings.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "ledgerlink/evolution/LibraryEvoCompany.h"
#include "ledgerlink/modLedgerlink/Tallyway.h"
#include "platform/system/RegistryStore.h"
#include "ledgerlink/xero/XeroCashupHelper.h"
#include "ledgerlink/xero/XeroStoreFixture.h"
#include "shifts/PackageShiftPosters.h"
#include "shifts/PackageShiftPosting.h"
#include "shifts/PaymentVoids.h"
#include "shifts/ShiftJournals.h"
#include "shifts/XeroEvolutionPosters.h"
#include "shifts/XeroPaymentTasks.h"
#include "support/ScriptedPromptsFixture.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// The shift that moneyDocument() files under. Some SQL texts below spell the same number out and
// have to change with it.
const QString Shift = u"SFT00001"_s;

// The workstation's posters with their documents scripted: each credit note or supplier document
// files the next number given ("" files none and says why), and the shift's cash-sales invoice
// files "CS1" for the total given.
class ScriptedDocuments : public PackageShiftPosters {
public:
    // Taken from the front, one for each document filed. When the list is empty the number is
    // "DOC1", so a test that expects no refusal need not set it.
    QStringList numbers;
    // The documents asked for, in order, which shows both what was filed and that nothing was
    // filed twice. The cash-sales invoice is not noted here.
    QStringList calls;
    QString cashSalesNumber = u"CS1"_s;
    Currency cashSalesTotal;

    void PostCreditNote(ShiftPostingState& s, const QString& custCode, const QString&) override
    {
        file(s, u"credit note "_s + custCode);
    }
    void PostSupplierInvoice(ShiftPostingState& s, clsTransaction& t) override
    {
        file(s, u"supplier document "_s + t.SuppCode());
    }
    // Hands back the number and also leaves number and total in the state, where PostReceiptToXero
    // finds them.
    QString ImportSalesDocument(ShiftPostingState& s, const QString&) override
    {
        s.setLastDocumentNumber(cashSalesNumber);
        s.CashSalesTotal = cashSalesTotal;
        return cashSalesNumber;
    }

private:
    void file(ShiftPostingState& s, const QString& call)
    {
        calls << call;
        const QString number = numbers.isEmpty() ? u"DOC1"_s : numbers.takeFirst();
        s.setLastDocumentNumber(number);
        // Only the document's own error is set. The journal error stays as it was, so the tests
        // can tell a refused document from a refused journal.
        if (number.isEmpty())
            s.DocumentError = u"refused"_s;
    }
};

// Xero's own store in a folder of the test, with the accounting link's writer over it and the
// companion's starts counted; Evolution lines recorded.
class XeroEvolutionPostersTest : public PosterFixture {
protected:
    void SetUp() override
    {
        PosterFixture::SetUp();
        // Without the folder there is nowhere for the store, so the set-up ends here.
        ASSERT_TRUE(m_dir.isValid());
        store = ledgerlink::test::CreateXeroStoreIn(m_dir.path());
        // The one tenant starts out active. Tests of a refusal set active to false, upon which the
        // link answers with the text that names the organization as inactive.
        store->execute(u"INSERT INTO Tenants (TenantID, TenantName, active) VALUES ('T-1', 'Harbour Hire', ?)"_s,
                       {Variant(true)});
        ActiveXeroInfo() = ledgerlink::test::XeroStoreContext(m_dir.path());
        // Replaces the start of the companion program by a count and reports success, so no
        // program is started by the tests.
        ledgerlink::lib::setTallywayStarter([this](const QString&, const QString&) {
            ++starts;
            return true;
        });
        // The recorders write into the fixture's own list through a reference, and other makers
        // hold this object, so the makers must not outlive the test.
        PostingMakers m;
        RecordedPackage& lines = package.journals;
        m.evoCashbook = [&lines] { return std::make_unique<RecordingEvoCashbook>(lines); };
        m.evoJournalBatch = [&lines] { return std::make_unique<RecordingEvoJournalBatch>(lines); };
        m.evoStandardTran = [&lines] { return std::make_unique<RecordingEvoStandardTran>(lines); };
        m.openItem = [&lines] { return std::make_unique<RecordingOpenItem>(lines); };
        // Not a recorder: the real helper writes to the store, and only its making is counted. A
        // count of 0 shows that a poster found nothing to tell Xero.
        m.xeroCashupHelper = [this] {
            ++helpersMade;
            return std::make_unique<ledgerlink::lib::XeroCashupHelper>();
        };
        setPostingMakers(std::move(m));
        // Each parameter table is emptied before its row goes in, so that the accounts expected
        // below are the only ones the posters can read.
        ExecuteCompanySql(u"DELETE FROM DepositParameter"_s);
        ExecuteCompanySql(u"INSERT INTO DepositParameter (ControlAcc, DueAcc, ETRaised, ETApplied, ETRefund) "_s
                          "VALUES ('2100000', '2200000', 4, 6, 7)"_s);
        ExecuteCompanySql(u"DELETE FROM DepositParameterEvo"_s);
        ExecuteCompanySql(u"INSERT INTO DepositParameterEvo (ControlAcc, DueAcc) VALUES ('2100', '2200')"_s);
        ExecuteCompanySql(u"DELETE FROM DepositParameterXero"_s);
        // For Xero, 820 is the control account, 825 the due account and 090 the bank. These are
        // the pairs in the expected transactions, for example 1|090|820 for a deposit paid.
        ExecuteCompanySql(u"INSERT INTO DepositParameterXero (ControlAcc, DueAcc, BankAccount) "_s
                          "VALUES ('820', '825', '090')"_s);
        ExecuteCompanySql(u"DELETE FROM PastelEvoParameter"_s);
        // The point-of-sale controls show up as the debit side of Evolution payouts: 8500 for a
        // customer and 8600 for a supplier.
        ExecuteCompanySql(u"INSERT INTO PastelEvoParameter (POSTranType, POSRecControl, POSPayControl, UseCBPayDep) "_s
                          "VALUES ('POS', '8500', '8600', False)"_s);
        // The deposits are those of contract 9 of customer C1.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Acme Hire')"_s);
        ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd) VALUES "
                          "(9, 'C1', #1 January 2026#, #31 December 2026#)"_s);
        // Cash on hand is 8400, the credit side of each cash payout and the debit side of the
        // cash-sales receipt.
        state.Settings.CashOnHandAcc = u"8400"_s;
        state.Settings.CashSalesAcc = u"CASH01"_s;
        // The balances expected in the tests are reckoned from this 100: a deposit paid of 50
        // leaves 50, a customer payout of 60 gives 160.
        state.ShiftReceiptsBalance = money("100");
    }
    void TearDown() override
    {
        // The makers and the starter hold pointers to this fixture and have to go before it does.
        // The active Xero context is shared as well and would otherwise point later tests at a
        // folder that is gone.
        setPostingMakers({});
        ledgerlink::lib::setTallywayStarter({});
        ActiveXeroInfo().reset();
        PosterFixture::TearDown();
    }

    // A document of the shift paid on 14 March 2026; the further columns as "Column = value, ...".
    std::int32_t moneyDocument(int type, int payment, const char* price, const QString& more = {})
    {
        const std::int32_t id = document(Shift, type, payment, price, "0", u", PaymentDate"_s,
                                         u", #14 March 2026 15:30:00#"_s);
        // The further columns are set by an update after the insert, so any column of the header
        // can be given without changing the fixture's document().
        if (!more.isEmpty())
            ExecuteCompanySql(u"UPDATE TransactionHeader SET "_s + more + u" WHERE ID = "_s + QString::number(id));
        return id;
    }
    // The document as the import holds it in hand.
    TransactionPtr inHand(std::int32_t id)
    {
        // Copies amount and payment type into the state, as posters read them there and not only
        // from the document. The last document number is cleared, so that a number left by an
        // earlier document cannot pass for this one's.
        TransactionPtr t = load(id);
        state.CurrentAmount = t->Price1();
        state.CurrentPaymentType = static_cast<std::int16_t>(t->PaymentType());
        state.setLastDocumentNumber(QString());
        return t;
    }
    // The mark that a document has been posted. The tests for failures rely on it staying False,
    // as that is what lets the next import take the document again.
    static bool marked(std::int32_t id)
    {
        return text(u"SELECT SupervisorCashupStatus FROM TransactionHeader WHERE ID = "_s + QString::number(id)) ==
               u"True"_s;
    }
    // The store's rows, one text each with the columns joined by '|'.
    QStringList storeRows(const QString& sql) const
    {
        // Reads every column by position, so the texts compared follow the order of the select
        // list. A Null becomes an empty text and shows as nothing between two bars.
        const db::RecordsetPtr rs = store->openRecordset(sql);
        QStringList rows;
        for (; !rs->eof(); rs->moveNext()) {
            QStringList row;
            for (int i = 0; i < rs->fieldCount(); ++i)
                row << rs->field(i).value().toString();
            rows << row.join(u'|');
        }
        rs->close();
        return rows;
    }
    QStringList transactions() const
    {
        // Read the expected texts in this order: kind, debit account and amount, credit account
        // and amount, description, bank transaction. So 13|OWN1|60|8400|60|... is a payout that
        // debits the customer and credits cash.
        return storeRows(u"SELECT TransactionType, DebitAccountCode, DebitAmount, CreditAccountCode, CreditAmount, "_s
                         u"TransactionLineDescription, BankTransaction FROM CashupTransactions ORDER BY 1"_s);
    }
    QStringList tasks() const
    {
        // In the order of their ids, so the expected lists also check the order in which the tasks
        // were saved. The last two columns hold ids that Xero gave, the four before them local ids
        // and the invoice number.
        return storeRows(u"SELECT TaskType, KestraSourceOperationType, KestraSourceOperationID, "_s
                         u"KestraSourceContactCode, cashupTransactionID, KestraXeroOPAllocationID, "_s
                         u"KestraXeroBookingPaymentID, KestraInvoiceNumber, XeroPaymentID, XeroAllocationID FROM "_s
                         u"XeroTasks ORDER BY taskID"_s);
    }
    static QString errorRows()
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT ReferenceNumber, ReferenceType, Description, InternalError, ErrorDescription FROM ErrorLog"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList rows;
        for (; !rs->eof(); rs->moveNext()) {
            QStringList row;
            for (int i = 0; i < 5; ++i)
                row << rs->field(i).value().toString().trimmed();
            // The texts are trimmed and the rows joined by line breaks, so comparing with a single
            // row also proves that there is no second one.
            rows << row.join(u'|');
        }
        rs->close();
        return rows.join(u'\n');
    }
    static std::int32_t overpayment(std::int32_t receipt, const char* amount, const char* xeroId)
    {
        ExecuteCompanySql(u"INSERT INTO XeroOverpayments (TransactionHeaderID, AmountReceived, "_s
                          u"XeroOverpaymentXeroID) VALUES ("_s +
                          QString::number(receipt) + u", "_s + QString::fromUtf8(amount) + u", '"_s +
                          QString::fromUtf8(xeroId) + u"')"_s);
        // The row just added has the highest id, since nothing else inserts here in the meantime.
        // allocation() and bookingPayment() find their ids the same way.
        return count(u"SELECT MAX(XeroOverpaymentKestraID) FROM XeroOverpayments"_s);
    }
    static std::int32_t allocation(std::int32_t overpaymentId, std::int32_t receipt, const char* invoice,
                                   const char* xeroId)
    {
        // The invoice number goes through SqlString because one test uses a number with an
        // apostrophe in it. Booking 5 and the amount 10 are fixed, as no test looks at them.
        ExecuteCompanySql(u"INSERT INTO XeroOverpaymentAllocations (XeroOverpaymentKestraID, TransactionHeaderID, "_s
                          u"BookingNumber, InvoiceNumber, AmountAllocated, AllocationXeroID) VALUES ("_s +
                          QString::number(overpaymentId) + u", "_s + QString::number(receipt) + u", 5, "_s +
                          SqlString(QString::fromUtf8(invoice)) + u", 10, '"_s + QString::fromUtf8(xeroId) + u"')"_s);
        return count(u"SELECT MAX(XeroOverpaymentAllocationID) FROM XeroOverpaymentAllocations"_s);
    }
    static std::int32_t bookingPayment(std::int32_t receipt, const char* invoice, const char* xeroId)
    {
        ExecuteCompanySql(u"INSERT INTO XeroBookingPayments (TransactionHeaderID, BookingNumber, InvoiceNumber, "_s
                          u"AmountPaid, PaymentXeroID) VALUES ("_s +
                          QString::number(receipt) + u", 5, '"_s + QString::fromUtf8(invoice) + u"', 20, '"_s +
                          QString::fromUtf8(xeroId) + u"')"_s);
        return count(u"SELECT MAX(XeroBookingPaymentID) FROM XeroBookingPayments"_s);
    }
    // What the shift's import takes its accounts from.
    static void importAccounts()
    {
        // Needed by the tests that run a whole ImportShift. The settings put into the fixture's
        // state serve only the posters called directly.
        PastelParameters()->setCashOnHandAcc(u"8400"_s);
        PastelParameters()->setCashSalesAcc(u"CASH01"_s);
    }
    static int records(const char* table) { return count(u"SELECT COUNT(*) FROM "_s + QString::fromUtf8(table)); }

    QTemporaryDir m_dir;
    db::ConnectionPtr store;
    // Starts of the companion program. A failure must leave it at 0, and saved tasks must raise
    // it.
    int starts = 0;
    int helpersMade = 0;
    ScriptedDocuments posters;
};

TEST_F(XeroEvolutionPostersTest, DepositsByPackageAndCase)
{
    struct Case {
        const char* name;
        Package package;
        int type;
        const char* price;
        QString more;
        bool voided;
        bool marked;
        const char* balance;
        QStringList transactions;   // the store's cash-up transactions: kind|debit|credit
    };
    // Type 3 is a deposit paid, 5 its application and 6 its refund or forfeit. Only a deposit paid
    // lowers the balance, from 100 to 50, and under Pastel only when it goes through the cash
    // book. Amounts of 0 are marked as done without a journal, while a voided payment is not
    // marked at all.
    const std::vector<Case> cases = {
        {"Pastel deposit paid by journal", Package::Pastel, 3, "50", {}, false, true, "100", {}},
        {"Pastel deposit paid through the cash book", Package::Pastel, 3, "50", u"CBEntryType = 2"_s, false, true,
         "50", {}},
        {"Evolution deposit paid", Package::Evolution, 3, "50", {}, false, true, "50", {}},
        {"Xero deposit paid", Package::Xero, 3, "50", {}, false, true, "50", {u"1|090|820"_s}},
        {"voided deposit payment", Package::Xero, 3, "50", {}, true, false, "100", {}},
        {"Evolution application of 0", Package::Evolution, 5, "0", {}, false, true, "100", {}},
        {"Xero application of 0", Package::Xero, 5, "0", {}, false, true, "100", {}},
        {"Xero application", Package::Xero, 5, "50", {}, false, true, "100", {u"2|820|090"_s}},
        {"Xero refund", Package::Xero, 6, "-40", {}, false, true, "100", {u"3|820|825"_s}},
        {"Xero forfeit", Package::Xero, 6, "0", u"Price2 = 30"_s, false, true, "100", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        link(c.package);
        // All that a case leaves behind is cleared before the next: the store's transactions, the
        // recorded lines, the balance and the import results. The results checked after the loop
        // are therefore those of the last case, the forfeit.
        store->execute(u"DELETE FROM CashupTransactions"_s);
        package.journals.lines.clear();
        state.ShiftReceiptsBalance = money("100");
        state.ClearImportResults();
        const std::int32_t id =
            moneyDocument(c.type, 0, c.price, u"ContractNum = 9"_s + (c.more.isEmpty() ? QString() : u", "_s + c.more));
        // What makes the payment voided is this entry with the document's id. The header itself is
        // unchanged.
        if (c.voided)
            ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount) VALUES ("_s +
                              QString::number(id) + u", 'SFT00001', 50)"_s);
        const TransactionPtr t = inHand(id);
        // The text "0" means no error here. A poster that fails puts its message in its place.
        state.JournalError = u"0"_s;
        if (c.type == 3)
            posters.PostDepositPaid(state, *t);
        else if (c.type == 5)
            posters.PostDepositApplication(state, *t);
        else
            posters.PostDepositRefund(state, *t);
        EXPECT_EQ(str(state.JournalError), "0");
        EXPECT_EQ(marked(id), c.marked);
        EXPECT_EQ(state.ShiftReceiptsBalance, money(c.balance));
        const QStringList kinds = storeRows(
            u"SELECT TransactionType, DebitAccountCode, CreditAccountCode FROM CashupTransactions"_s);
        EXPECT_EQ(str(kinds), str(c.transactions));
        // The forfeit has a price of 0 as well, with its 30 in Price2, so it belongs to the cases
        // without a recorded line.
        if (c.voided || QByteArray(c.price) == "0") {
            EXPECT_TRUE(package.journals.lines.empty());
        }
    }
    // Xero takes no forfeit without its forfeiture invoice: the documents imported name it.
    EXPECT_EQ(str(results()), "Deposit Forfeit not posted to Xero: ||1|30");
}

TEST_F(XeroEvolutionPostersTest, ADepositPostingTheLinkRefusesIsTheShiftsFault)
{
    link(Package::Xero);
    store->execute(u"UPDATE Tenants SET active = ?"_s, {Variant(false)});
    const std::int32_t id = moneyDocument(3, 0, "50", u"ContractNum = 9"_s);
    posters.PostDepositPaid(state, *inHand(id));
    EXPECT_EQ(str(state.JournalError), "Xero Organization (Harbour Hire) is inactive.");
    // The refusal comes before the mark and the balance are touched, so the deposit is still there
    // for the next import.
    EXPECT_FALSE(marked(id));
    EXPECT_EQ(state.ShiftReceiptsBalance, money("100"));
}

TEST_F(XeroEvolutionPostersTest, EvolutionPayouts)
{
    struct Case {
        const char* name;
        const char* custCode;
        const char* suppCode;
        int payment;
        int table;
        QStringList documents;
        bool marked;
        QStringList lines;   // account|description|reference-is-id|amount|debit GL|credit GL|switch
        const char* balance;
    };
    // Each payout first files its document, and only one in cash, with payment 0 and no table,
    // posts a line as well. A customer payout raises the balance to 100 + 60 = 160 even on
    // account. A supplier payout leaves it at 100.
    const std::vector<Case> cases = {
        {"cash to a customer", "OWN1", "", 0, 0, {u"credit note OWN1"_s}, true,
         {u"OWN1|Payout: OWN1|D9|60|8500|8400|1"_s}, "160"},
        {"customer on account", "OWN1", "", 1, 0, {u"credit note OWN1"_s}, true, {}, "160"},
        {"supplier cash", "", "SUP1", 0, 0, {u"supplier document SUP1"_s}, true, {u"SUP1|SUP1|<id>|60|8600|8400|1"_s},
         "100"},
        {"supplier by payment type 8", "", "SUP1", 8, 0, {u"supplier document SUP1"_s}, true, {}, "100"},
        {"supplier from a table's bill", "", "SUP1", 0, 4, {u"supplier document SUP1"_s}, true, {}, "100"},
    };
    link(Package::Evolution);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        package.journals.lines.clear();
        posters.calls.clear();
        state.ShiftReceiptsBalance = money("100");
        // Price and account amount are entered as -60, while the recorded line has to carry 60
        // with the direction given by its two accounts.
        const std::int32_t id = moneyDocument(
            7, c.payment, "-60",
            u"AccountAmount = -60, DocumentNum = 'D9', CustCode = '"_s + QString::fromUtf8(c.custCode) +
                u"', SuppCode = '"_s + QString::fromUtf8(c.suppCode) + u"', TableNum = "_s + QString::number(c.table));
        state.JournalError = u"0"_s;
        posters.PostPayoutEvolution(state, *inHand(id));
        EXPECT_EQ(str(state.JournalError), "0");
        EXPECT_EQ(str(posters.calls), str(c.documents));
        EXPECT_EQ(marked(id), c.marked);
        EXPECT_EQ(state.ShiftReceiptsBalance, money(c.balance));
        QStringList lines;
        for (const PostedLine& l : package.journals.lines) {
            // The supplier's line refers to the payout by its id, which depends on the rows
            // inserted before. It is replaced by "<id>" so that the expected text can be fixed.
            // The customer's line carries the document number D9.
            lines << QStringList{l.account, l.description,
                                 l.reference == QString::number(id) ? u"<id>"_s : l.reference, l.amount.toString(),
                                 l.customDebit, l.customCredit, QString::number(l.dcSwitch)}
                         .join(u'|');
            EXPECT_EQ(l.object, u"StandardTran"_s);
        }
        EXPECT_EQ(str(lines), str(c.lines));
        // The overrides do not outlive the payout.
        EXPECT_TRUE(posters.EvoOverrides().EvoDebitGLAccount.isEmpty());
    }
    // A customer payout's line goes under the payout's own Evolution transaction type.
    const std::int32_t cash = moneyDocument(7, 0, "-60", u"CustCode = 'OWN1'"_s);
    package.journals.lines.clear();
    posters.PostPayoutEvolution(state, *inHand(cash));
    ASSERT_EQ(package.journals.lines.size(), 1u);
    // The expected type is read back from a helper that was given 7, because what the setter
    // stores need not be the number passed in.
    clsJournalHelper folded;
    folded.setSDKestraTranType(7);
    EXPECT_EQ(package.journals.lines[0].kestraTranType, folded.SDKestraTranType());
    EXPECT_EQ(package.journals.lines[0].kestraTranCode, clsEvoTransactionTypes().CodeForTransaction(7));
}

// The payout's journal through the built library into the stand-in Evolution company.
TEST_F(XeroEvolutionPostersTest, AnEvolutionCashPayoutReachesTheCompanyUnderItsOwnTransactionCode)
{
    ledgerlink::test::LibraryEvoCompany evo;
    ASSERT_NO_FATAL_FAILURE(evo.load(u"EvoCommon"_s));
    const auto connector = ledgerlink::CreateLedgerlinkObject<ledgerlink::PastelEvolutionConnector>();
    ASSERT_NE(connector, nullptr);
    connector->EvoCommonConnString = connector->CompanyConnString =
        u"Server=%1; User Id=sa; Password=pw; "_s.arg(evo.folder.path());
    connector->EvoCommonDBName = u"EvoCommon"_s;
    connector->CompanyDBName = u"Rentals"_s;
    ASSERT_EQ(connector->ConnectPastelEvolution(), QString());
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    // These values are in the user's real registry and not in the fixture, so they last beyond the
    // test unless set again.
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"1"_s);
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoVer"_s, u"7.0.100"_s);
    // The ids chosen here are what the posted row is checked against: account 5 is cash, 8400,
    // account 6 is the control, 8500, and client 1 is OWN1.
    for (const char* sql : {"INSERT INTO Accounts (AccountLink, Account, Description) VALUES (5, '8400', 'Cash')",
                            "INSERT INTO Accounts (AccountLink, Account, Description) VALUES (6, '8500', 'POS control')",
                            // A balance-forward client: its payout is a journal line alone.
                            "INSERT INTO Client (DCLink, Account, Name, On_Hold, iAgeingMethod) VALUES (1, 'OWN1', 'Own Hire', 0, 1)",
                            "INSERT INTO _rtblAgents (idAgents, cAgentName) VALUES (4, 'Ann')"})
        evo.company->execute(QString::fromLatin1(sql));
    PostingMakers makers;
    // Makers that are all empty take the place of the recorders from the set-up.
    setPostingMakers(std::move(makers));   // the library's own line posters
    link(Package::Evolution);

    const std::int32_t id =
        moneyDocument(7, 0, "-60", u"AccountAmount = -60, DocumentNum = 'D9', CustCode = 'OWN1'"_s);
    posters.PostPayoutEvolution(state, *inHand(id));
    // Set back right after the call and ahead of the checks.
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"0"_s);

    EXPECT_EQ(str(state.JournalError), "0");
    EXPECT_TRUE(marked(id));
    // The join turns the transaction code's id into the code itself, so the check does not depend
    // on the ids in TrCodes.
    const db::RecordsetPtr rs = evo.company->openRecordset(
        u"SELECT p.AccountLink, p.Description, p.Reference, p.Amount, p.DebitAccountID, p.CreditAccountID, c.Code "
        u"FROM PostAR p INNER JOIN TrCodes c ON c.idTrCodes = p.TrCodeID"_s);
    QStringList rows;
    for (; !rs->eof(); rs->moveNext()) {
        QStringList row;
        for (int i = 0; i < rs->fieldCount(); ++i)
            row << rs->field(i).value().toString();
        rows << row.join(u'|');
    }
    rs->close();
    // Client 1, the text and number of the payout, 60, debit account 6 and credit account 5: the
    // same entry as in the recorded case, 8500 against 8400.
    EXPECT_EQ(str(rows), str(u"1|Payout: OWN1|D9|60|6|5|"_s + clsEvoTransactionTypes().CodeForTransaction(7)));
}

TEST_F(XeroEvolutionPostersTest, APayoutWhoseCreditNoteWasNotGeneratedIsLoggedAndLeftOpen)
{
    for (const Package p : {Package::Evolution, Package::Xero}) {
        link(p);
        // Both packages write the same kind of entry, so the log is emptied for each and must then
        // hold exactly one row.
        ExecuteCompanySql(u"DELETE FROM ErrorLog"_s);
        // An empty number makes the scripted credit note fail.
        posters.numbers = {QString()};
        const std::int32_t id = moneyDocument(7, 0, "-60", u"CustCode = 'OWN1'"_s);
        // Expected before the call, as the message appears while the payout is being posted.
        prompts().expectMsgBox(u"Refer to the Error Log regarding this error - Error 5"_s)
            .withTitle(u"Payout not imported!"_s);
        if (p == Package::Xero)
            posters.PostPayoutXero(state, *inHand(id));
        else
            posters.PostPayoutEvolution(state, *inHand(id));
        prompts().verifyDone();
        EXPECT_FALSE(marked(id));
        EXPECT_EQ(str(errorRows()), str(QString::number(id) + u"|Trans ID|Credit Note not generated||ImportShift "_s
                                                              u"ttPayout"_s));
    }
    // Without a credit note the cash side is not posted either, in Xero's store or in the
    // Evolution journal.
    EXPECT_TRUE(transactions().isEmpty());
    EXPECT_TRUE(package.journals.lines.empty());
}

TEST_F(XeroEvolutionPostersTest, XeroPayouts)
{
    struct Case {
        const char* name;
        const char* custCode;
        const char* suppCode;
        int payment;
        int table;
        QStringList numbers;
        bool marked;
        QStringList transactions;
        QStringList taskTypes;
        const char* balance;
    };
    // A cash payout saves one transaction and one task: kind 13 with task 30 for a customer, kind
    // 14 with task 31 for a supplier. On account, by payment type 8 or from a table's bill there
    // is only the document. The supplier payout from a table's bill raises the balance to 160
    // here, though under Evolution it stays at 100.
    const std::vector<Case> cases = {
        {"cash to a customer", "OWN1", "", 0, 0, {}, true, {u"13|OWN1|60|8400|60|Payout (Cash): OWN1|True"_s},
         {u"30"_s}, "160"},
        {"customer on account", "OWN1", "", 1, 0, {}, true, {}, {}, "160"},
        {"supplier cash", "", "SUP1", 0, 0, {}, true, {u"14|SUP1|60|8400|60|Payout (Cash): SUP1|True"_s}, {u"31"_s},
         "100"},
        {"supplier by payment type 8", "", "SUP1", 8, 0, {}, true, {}, {}, "100"},
        {"supplier from a table's bill", "", "SUP1", 0, 4, {}, true, {}, {}, "160"},
        // The next import posts it again, so it is not marked before its document came back.
        {"supplier document refused", "", "SUP1", 0, 0, {QString()}, false, {}, {}, "100"},
    };
    link(Package::Xero);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->execute(u"DELETE FROM CashupTransactions"_s);
        store->execute(u"DELETE FROM XeroTasks"_s);
        // An empty list lets the document be filed as "DOC1". A list with one empty text makes it
        // fail, as in the last case.
        posters.numbers = c.numbers;
        state.ShiftReceiptsBalance = money("100");
        const std::int32_t id = moneyDocument(
            7, c.payment, "-60",
            u"AccountAmount = -60, DocumentNum = 'D9', CustCode = '"_s + QString::fromUtf8(c.custCode) +
                u"', SuppCode = '"_s + QString::fromUtf8(c.suppCode) + u"', TableNum = "_s + QString::number(c.table));
        // Both texts are reset, since a refused document leaves its message in DocumentError. That
        // case must still end with a journal error of "0".
        state.JournalError = state.DocumentError = u"0"_s;
        posters.PostPayoutXero(state, *inHand(id));
        EXPECT_EQ(str(state.JournalError), "0");
        EXPECT_EQ(marked(id), c.marked);
        EXPECT_EQ(state.ShiftReceiptsBalance, money(c.balance));
        EXPECT_EQ(str(transactions()), str(c.transactions));
        EXPECT_EQ(str(storeRows(u"SELECT TaskType FROM XeroTasks"_s)), str(c.taskTypes));
    }
}

// A payout whose posting was cut short after Xero's store took its document: the document is not
// filed again, the cash side is posted and the payout marked after it.
TEST_F(XeroEvolutionPostersTest, AXeroPayoutWhoseDocumentTheStoreHoldsPostsOnlyItsCashSide)
{
    link(Package::Xero);
    struct Case {
        const char* name;
        const char* custCode;
        const char* suppCode;
        int operation;
        QStringList transactions;
    };
    // The number in each case is the kind of operation under which the store knows the payout's
    // document: 18 for the customer's, 19 for the supplier's.
    for (const Case& c : {Case{"customer", "OWN1", "", 18, {u"13|OWN1|60|8400|60|Payout (Cash): OWN1|True"_s}},
                          Case{"supplier", "", "SUP1", 19, {u"14|SUP1|60|8400|60|Payout (Cash): SUP1|True"_s}}}) {
        SCOPED_TRACE(c.name);
        store->execute(u"DELETE FROM CashupTransactions"_s);
        store->execute(u"DELETE FROM XeroTasks"_s);
        posters.calls.clear();
        const std::int32_t id = moneyDocument(7, 0, "-60",
                                              u"AccountAmount = -60, CustCode = '"_s + QString::fromUtf8(c.custCode) +
                                                  u"', SuppCode = '"_s + QString::fromUtf8(c.suppCode) + u"'"_s);
        store->execute(u"INSERT INTO InvoiceHeaders (invoiceHeaderID, TenantID, documentNumber) VALUES (40, 'T-1', "_s
                       u"'CN40')"_s);
        // This task ties document 40 to the payout through the kind of operation and the payout's
        // id. It is the trace by which the poster learns that the document has been filed.
        store->execute(u"INSERT INTO XeroTasks (TenantID, TaskType, invoiceHeaderID, KestraSourceOperationType, "_s
                       u"KestraSourceOperationID) VALUES ('T-1', 6, 40, ?, ?)"_s,
                       {Variant(c.operation), Variant(id)});
        state.JournalError = state.DocumentError = u"0"_s;
        posters.PostPayoutXero(state, *inHand(id));
        // The next case inserts a header with the same id 40.
        store->execute(u"DELETE FROM InvoiceHeaders"_s);
        EXPECT_EQ(str(state.JournalError), "0");
        // No call at all: filing again would give the customer or supplier a second document for
        // one payout.
        EXPECT_TRUE(posters.calls.isEmpty());
        EXPECT_TRUE(marked(id));
        EXPECT_EQ(str(transactions()), str(c.transactions));
    }
}

TEST_F(XeroEvolutionPostersTest, AXeroPayoutRefusedAfterItsMarkLowersTheBalanceAndStopsTheImport)
{
    link(Package::Xero);
    // An inactive tenant refuses the journal, but the credit note is scripted and succeeds. So the
    // failure falls between the two halves of the payout.
    store->execute(u"UPDATE Tenants SET active = ?"_s, {Variant(false)});
    const std::int32_t id = moneyDocument(7, 0, "-60", u"AccountAmount = -60, CustCode = 'OWN1'"_s);
    prompts().expectMsgBox(u"Refer to the Error Log regarding this error - Error 5"_s)
        .withTitle(u"Journal not imported!"_s);
    posters.PostPayoutXero(state, *inHand(id));
    prompts().verifyDone();
    const QString refused = u"Xero Organization (Harbour Hire) is inactive."_s;
    EXPECT_EQ(state.JournalError, refused);
    EXPECT_TRUE(marked(id));   // its credit note exists
    // The balance has moved from 100 to 160, the same as for a payout whose cash side was posted.
    EXPECT_EQ(state.ShiftReceiptsBalance, money("160"));
    EXPECT_EQ(str(errorRows()),
              str(QString::number(id) + u"|Trn Code|Journal not imported - ttPayout|"_s + refused + u"|ImportShift"_s));

    // In the shift's import the documents after it wait for the next one.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = False"_s);
    importAccounts();
    shift(Shift, 7, false, "100");
    ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = 'INV0' WHERE ShiftNumber = 'SFT00001'"_s);
    const std::int32_t later = moneyDocument(7, 0, "-20", u"CustCode = 'ZED1'"_s);
    // Kept in a variable of its own, because its calls are read after the import has finished.
    auto scripted = std::make_shared<ScriptedDocuments>();
    PackageShiftPosting posting(CashUpInterface::Xero, scripted);
    prompts().expectMsgBox(u"Refer to the Error Log regarding this error - Error 5"_s)
        .withTitle(u"Journal not imported!"_s);
    const ShiftPostingOutcome outcome = posting.ImportShift(Shift, u"Ann"_s);
    prompts().verifyDone();
    EXPECT_EQ(outcome.JournalImportResult, refused);
    // Only the first payout was tried. The one for ZED1 comes after the failure, so no credit note
    // is asked for and it stays unmarked.
    EXPECT_EQ(str(scripted->calls), "credit note OWN1");
    EXPECT_FALSE(marked(later));
}

TEST_F(XeroEvolutionPostersTest, ANegativeReceiptRefundsEachOverpaymentAfterWithdrawingItsAllocations)
{
    link(Package::Xero);
    // The receipt of 140 was kept as two overpayments, 100 and 40, and parts of both were used by
    // a later receipt.
    const std::int32_t reversed = moneyDocument(2, 0, "140");
    const std::int32_t laterReceipt = moneyDocument(2, 0, "30");
    const std::int32_t first = overpayment(reversed, "100", "XOP-1");
    const std::int32_t second = overpayment(reversed, "40", "XOP-2");
    // The withdrawals name the allocations by their ids in Xero; their own rows go.
    allocation(first, laterReceipt, "IN'7", "XAL-1");
    allocation(second, laterReceipt, "IN8", "XAL-2");
    bookingPayment(reversed, "IN9", "XBP-1");
    bookingPayment(laterReceipt, "IN10", "XBP-2");   // another receipt's, kept
    // NegRcptOriginalTranID names the receipt being reversed. The records to withdraw are found
    // through it, not through the negative receipt's own id.
    const std::int32_t id = moneyDocument(10, 0, "-140",
                                           u"CustCode = 'OWN1', DocumentNum = 'NR1', NegRcptOriginalTranID = "_s +
                                               QString::number(reversed));
    posters.PostNegativeReceiptXero(state, *inHand(id));

    EXPECT_EQ(str(state.JournalError), "0");
    EXPECT_TRUE(marked(id));
    // One refund for each overpayment, 100 and 40, and not one over the whole 140.
    EXPECT_EQ(str(transactions()), str(QStringList{u"12|OWN1|100|8400|100|Refund overpayment|False"_s,
                                                   u"12|OWN1|40|8400|40|Refund overpayment|False"_s}));
    const QStringList refunds = storeRows(u"SELECT cashupTransactionID FROM CashupTransactions ORDER BY 1"_s);
    ASSERT_EQ(refunds.size(), 2);
    const QString n = QString::number(id);
    // For each overpayment, task 28 withdraws the allocation before task 27 refunds it, and task
    // 29 for the booking payment comes last. Each refund task holds the id of its saved
    // transaction. IN'7 must arrive with its apostrophe intact.
    EXPECT_EQ(str(tasks()), str(QStringList{
                                u"28|10|"_s + n + u"||0|0|0|IN'7|XOP-1|XAL-1"_s,
                                u"27|10|"_s + n + u"|OWN1|"_s + refunds[0] + u"|0|0||XOP-1|"_s,
                                u"28|10|"_s + n + u"||0|0|0|IN8|XOP-2|XAL-2"_s,
                                u"27|10|"_s + n + u"|OWN1|"_s + refunds[1] + u"|0|0||XOP-2|"_s,
                                u"29|10|"_s + n + u"||0|0|0|IN9|XBP-1|"_s,
                            }));
    // The local records are gone once their tasks are saved. The one booking payment left is that
    // of the later receipt.
    EXPECT_EQ(records("XeroOverpayments"), 0);
    EXPECT_EQ(records("XeroOverpaymentAllocations"), 0);
    EXPECT_EQ(records("XeroBookingPayments"), 1);
    EXPECT_GT(starts, 0);
}

TEST_F(XeroEvolutionPostersTest, ANegativeReceiptWithoutRecordsOnlyMarksItself)
{
    link(Package::Xero);
    const std::int32_t reversed = moneyDocument(2, 0, "140");
    const std::int32_t id =
        moneyDocument(10, 0, "-140", u"CustCode = 'OWN1', NegRcptOriginalTranID = "_s + QString::number(reversed));
    posters.PostNegativeReceiptXero(state, *inHand(id));
    EXPECT_EQ(str(state.JournalError), "0");
    EXPECT_TRUE(marked(id));
    // With no overpayment, allocation or booking payment for the reversed receipt, not even the
    // helper is made. The document is still marked, or each import would come back to it.
    EXPECT_EQ(helpersMade, 0);
    EXPECT_EQ(starts, 0);
}

TEST_F(XeroEvolutionPostersTest, ARefundThatCannotBeSavedStopsTheShiftAndKeepsItsOverpayment)
{
    link(Package::Xero);
    const std::int32_t reversed = moneyDocument(2, 0, "140");
    const std::int32_t laterReceipt = moneyDocument(2, 0, "30");
    const std::int32_t op = overpayment(reversed, "100", "XOP-1");
    allocation(op, laterReceipt, "IN7", "XAL-1");
    bookingPayment(reversed, "IN9", "XBP-1");
    // Without a customer the refund has no account to debit.
    const std::int32_t id =
        moneyDocument(10, 0, "-140", u"NegRcptOriginalTranID = "_s + QString::number(reversed));
    importAccounts();
    shift(Shift, 7, false, "100");
    ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = 'INV0' WHERE ShiftNumber = 'SFT00001'"_s);
    // Leaves the negative receipt as the only document for the import. The overpayment, allocation
    // and booking payment keep naming the deleted receipts, which is enough for this test.
    ExecuteCompanySql(u"DELETE FROM TransactionHeader WHERE ID <> "_s + QString::number(id));
    PackageShiftPosting posting(CashUpInterface::Xero, std::make_shared<ScriptedDocuments>());
    const ShiftPostingOutcome outcome = posting.ImportShift(Shift, u"Ann"_s);

    // The allocation was withdrawn first, so its task 28 is in the store when the refund fails.
    // The overpayment and the booking payment are kept, and the unmarked document lets the next
    // import carry on from there.
    EXPECT_EQ(outcome.JournalImportResult, u"Debit Account Code not set."_s);
    EXPECT_FALSE(marked(id));
    EXPECT_EQ(records("XeroOverpayments"), 1);
    EXPECT_EQ(records("XeroOverpaymentAllocations"), 0);   // withdrawn, with its task
    EXPECT_EQ(records("XeroBookingPayments"), 1);          // left for the next import
    EXPECT_EQ(str(storeRows(u"SELECT TaskType FROM XeroTasks"_s)), "28");
    EXPECT_TRUE(transactions().isEmpty());
}

TEST_F(XeroEvolutionPostersTest, AXeroContractPaymentsTasksPointAtItsSavedTransaction)
{
    link(Package::Xero);
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode) VALUES (12, 'GRP001')"_s);
    // The payment names a group and not a customer. The account on the tasks, GRP001, is found
    // through that group.
    const std::int32_t id = moneyDocument(1, 0, "80", u"GroupNum = 12"_s);
    // The ids Xero would give are left empty, as these records are still to be sent. The tasks
    // therefore point at the local ids, used and paid.
    const std::int32_t used = allocation(3, id, "IN3", "");
    const std::int32_t paid = bookingPayment(id, "IN4", "");
    bookingPayment(id + 1, "IN5", "");   // another receipt's
    posters.PostContractPaymentXero(state, *inHand(id));

    EXPECT_EQ(str(state.JournalError), "0");
    EXPECT_TRUE(marked(id));
    const QStringList saved = storeRows(u"SELECT cashupTransactionID FROM CashupTransactions"_s);
    ASSERT_EQ(saved.size(), 1);
    const QString n = QString::number(id);
    // Task 21 is for the allocation and 22 for the booking payment. Both carry the id of the one
    // saved transaction, and the payment of the other receipt gets no task.
    EXPECT_EQ(str(tasks()),
              str(QStringList{u"21|10|"_s + n + u"|GRP001|"_s + saved[0] + u"|"_s + QString::number(used) + u"|0|IN3||"_s,
                              u"22|10|"_s + n + u"|GRP001|"_s + saved[0] + u"|0|"_s + QString::number(paid) + u"|IN4||"_s}));
    // One start covers both tasks.
    EXPECT_EQ(starts, 1);
}

TEST_F(XeroEvolutionPostersTest, AContractPaymentWhoseAllocationTaskFailsKeepsTheErrorAndStartsNothing)
{
    link(Package::Xero);
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode) VALUES (12, 'GRP001')"_s);
    const std::int32_t id = moneyDocument(1, 0, "80", u"GroupNum = 12"_s);
    allocation(3, id, "IN3", "");
    // The trigger makes every insert into XeroTasks fail while other tables still accept rows, so
    // the failure comes at the task. It is written in SQLite's own syntax and is handed to the
    // store through executeNative.
    store->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON XeroTasks BEGIN SELECT RAISE(ABORT, 'refused'); "_s
                         u"END"_s);
    prompts().expectMsgBox(u"Refer to the Error Log regarding this error - Error 5"_s)
        .withTitle(u"Journal not imported!"_s);
    posters.PostContractPaymentXero(state, *inHand(id));
    prompts().verifyDone();
    // Only checked for being an error, as its text is made up by the database.
    EXPECT_NE(str(state.JournalError), "0");
    EXPECT_FALSE(marked(id));
    EXPECT_EQ(starts, 0);
}

TEST_F(XeroEvolutionPostersTest, TheCashSalesReceiptCarriesTheInvoiceTotalWithoutAContract)
{
    link(Package::Xero);
    // The current document is set to show that it is not used: the task below has 0 as its source
    // id, because the receipt is for the sales of the whole shift.
    state.CurrentTransactionId = moneyDocument(0, 0, "250");
    state.setLastDocumentNumber(u"CS1"_s);
    state.CashSalesTotal = money("250");
    posters.PostReceiptToXero(state, Shift);

    EXPECT_EQ(str(state.JournalError), "0");
    // Kind 15 debits cash, 8400, and credits the cash-sales account with the invoice total of 250.
    // The 0 in front of the description goes with there being no contract.
    EXPECT_EQ(str(transactions()), "15|8400|250|CASH01|250|0 Receipt: CASH01|False");
    const QStringList saved = storeRows(u"SELECT cashupTransactionID FROM CashupTransactions"_s);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(str(tasks()), str(u"32|10|0|CASH01|"_s + saved[0] + u"|0|0|CS1||"_s));
    EXPECT_EQ(starts, 1);
}

TEST_F(XeroEvolutionPostersTest, ARefusedCashSalesReceiptSavesNoTaskAndStartsNothing)
{
    link(Package::Xero);
    store->execute(u"UPDATE Tenants SET active = ?"_s, {Variant(false)});
    state.setLastDocumentNumber(u"CS1"_s);
    state.CashSalesTotal = money("250");
    posters.PostReceiptToXero(state, Shift);
    EXPECT_EQ(str(state.JournalError), "Xero Organization (Harbour Hire) is inactive.");
    // The transaction comes before its task, so a refused receipt leaves no task that would point
    // at nothing.
    EXPECT_TRUE(tasks().isEmpty());
    EXPECT_EQ(starts, 0);
}

TEST_F(XeroEvolutionPostersTest, TheShiftsImportReceivesItsCashSalesOnceAndOnlyWithAnInvoice)
{
    link(Package::Xero);
    importAccounts();
    shift(Shift, 7, false, "250");
    struct Case {
        const char* name;
        QString number;
        QStringList amounts;
    };
    // Only the invoice number differs. The total is 250 in both cases, so it is the missing number
    // that keeps the receipt from being posted.
    for (const Case& c : {Case{"with cash sales", u"CS1"_s, {u"250"_s}}, Case{"without", QString(), {}}}) {
        SCOPED_TRACE(c.name);
        store->execute(u"DELETE FROM CashupTransactions"_s);
        auto scripted = std::make_shared<ScriptedDocuments>();
        scripted->cashSalesNumber = c.number;
        scripted->cashSalesTotal = money("250");
        PackageShiftPosting posting(CashUpInterface::Xero, scripted);
        posting.ImportShift(Shift, u"Ann"_s);
        // A list with a single 250 also proves that the receipt was not posted twice.
        EXPECT_EQ(str(storeRows(u"SELECT DebitAmount FROM CashupTransactions WHERE TransactionType = 15"_s)),
                  str(c.amounts));
    }
}

TEST_F(XeroEvolutionPostersTest, VoidsRemoveOnlyTheLocalRecordsOfTheirTransaction)
{
    link(Package::Xero);
    const std::int32_t receipt = moneyDocument(2, 0, "50");
    const std::int32_t other = moneyDocument(2, 0, "60");
    // The overpayment id of 0 is the point of this row. A deletion that went by id 0 after finding
    // no overpayment would take it along.
    allocation(0, other, "IN1", "");   // an allocation not tied to any overpayment
    overpayment(other, "60", "XOP-9");
    // An unallocated-funds void with no overpayment record of its own deletes nothing.
    PaymentVoids::DeleteXeroOverpayment(receipt);
    EXPECT_EQ(records("XeroOverpayments"), 1);
    EXPECT_EQ(records("XeroOverpaymentAllocations"), 1);

    allocation(4, receipt, "IN2", "XAL-2");
    bookingPayment(receipt, "IN3", "XBP-3");
    bookingPayment(other, "IN4", "XBP-4");
    // Goes by the receipt's own id in both tables, so the allocation and the booking payment of
    // the other receipt remain, one of each.
    PaymentVoids::DeleteXeroShiftPayments(receipt);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM XeroOverpaymentAllocations WHERE TransactionHeaderID = "_s +
                    QString::number(receipt)),
              0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM XeroBookingPayments WHERE TransactionHeaderID = "_s +
                    QString::number(receipt)),
              0);
    EXPECT_EQ(records("XeroOverpaymentAllocations"), 1);
    EXPECT_EQ(records("XeroBookingPayments"), 1);
    // Xero is not told.
    EXPECT_EQ(helpersMade, 0);
    EXPECT_TRUE(tasks().isEmpty());
}

} // namespace
} // namespace qb::test
