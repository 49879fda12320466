/*
 * Drives clsDepositUpdate through its payment, application and refund calls and compares what
 * reaches the ledger with the expected postings. Recorders stand in for the ledger packages: a
 * posting goes through a maker to a recorder, which adds it to m_package or m_xero, and the test
 * reads it back from there. SetUp seeds accounts for three ledgers and starts on the Partner link;
 * a test for another ledger calls link() before it posts. The link flags and makers are global, so
 * TearDown puts them back before the next test.
 */
#include "contracts/clsDepositUpdate.h"

#include "accounting/PostingRecorders.h"
#include "bookings/BookingFixture.h"
#include "core/AccountingWorkstation.h"
#include "core/modDatabase.h"
#include "platform/types/Error.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// The cash-up transactions the Xero writer was handed, and its answer.
struct XeroStore {
    // Holds accepted transactions only; a refused one leaves no trace here.
    std::vector<ledgerlink::XeroCashupTransactionModel> models;
    std::vector<std::int16_t> operations;
    // The last object given to SetXeroInfo, kept as a shared pointer so that a test can compare
    // identity and not just contents.
    std::shared_ptr<ledgerlink::XeroInfo> context;
    // A non-empty text is returned as the refusal of each import; while it is empty the helper
    // decides by its own account check.
    QString answer;
};

// Keeps its records in the fixture's store and not in itself, because the maker builds a new
// helper at each call and the test reads the results after that helper may be gone.
class RecordingXeroCashupHelper : public ledgerlink::XeroCashupHelper {
public:
    explicit RecordingXeroCashupHelper(XeroStore& s) : m_s(s) {}
    QString ImportTransaction(const ledgerlink::XeroCashupTransactionModel& m, std::int16_t operation, std::int32_t log,
                              std::int32_t contract, std::int32_t overpayment) override
    {
        // A deposit posting has to pass -1 for all three numbers; another value fails the test
        // here, even if the import is then refused.
        EXPECT_EQ(log, -1);
        EXPECT_EQ(contract, -1);
        EXPECT_EQ(overpayment, -1);
        // The scripted answer comes before the account check, so a test can force a refusal on a
        // transaction whose accounts are complete.
        if (!m_s.answer.isEmpty())
            return m_s.answer;
        // The library's own first check.
        if (m.DebitAccountCode.isEmpty())
            return u"Debit Account Code not set."_s;
        // Reached only when nothing refused the transaction. An empty return value is how success
        // is reported to the caller.
        m_s.models.push_back(m);
        m_s.operations.push_back(operation);
        return QString();
    }
    std::int32_t SaveTransactionOnly(const ledgerlink::XeroCashupTransactionModel&) override { return 0; }
    void SaveXeroTaskOnly(ledgerlink::XeroTaskModel&, bool) override {}
    void StartTallywayAppOnly() override {}
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>& info) override { m_s.context = info; }
    QString LastError() const override { return QString(); }

private:
    // Refers to the fixture's m_xero, which has to outlive the helper.
    XeroStore& m_s;
};

// Partner is the case with neither the Evolution nor the Xero flag set.
enum class Link { Partner, Evolution, Xero };

// Booking 11 belongs to group 42 and contract 9 to the same customer C1, so a deposit can find its
// customer by either way. The three ledgers get different account numbers (2100000, 2100, 820),
// which makes a posting that read the wrong parameter table show up as a wrong account.
class DepositUpdate : public BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        installRecorders(m_package);
        // Each maker returns a fresh recorder over the same m_package, so lines of different
        // posting objects land in one list in the order they were sent. The lambdas capture this,
        // which is why TearDown has to remove them.
        PostingMakers m;
        m.evoCashbook = [this] { return std::make_unique<RecordingEvoCashbook>(m_package); };
        m.evoJournalBatch = [this] { return std::make_unique<RecordingEvoJournalBatch>(m_package); };
        m.evoStandardTran = [this] { return std::make_unique<RecordingEvoStandardTran>(m_package); };
        m.openItem = [this] { return std::make_unique<RecordingOpenItem>(m_package); };
        m.xeroCashupHelper = [this] { return std::make_unique<RecordingXeroCashupHelper>(m_xero); };
        setPostingMakers(std::move(m));
        PastelPath() = u"/company"_s;
        // This number is what the posted lines are expected to carry as their user.
        CurrentUser()->setPasCustUserId(2);
        // The prefix of the invoice an open item is matched to: IN and group 42 give IN000042.
        Parameters()->setInvoiceAdjective(u"IN"_s);
        m_package.customers[u"C1"_s] = {u"Acme Hire"_s, false, 1};
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Acme Hire')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description) VALUES ('DRILL', 'Hammer drill')"_s);
        // The last argument is the group; the reference ND000042 on the posted lines is built from
        // it, not from booking number 11.
        insertBooking(11, u"DRILL"_s, u"H"_s, u"1 March 2024"_s, u"8 March 2024"_s, 42);
        ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd) VALUES "
                          "(9, 'C1', #1 January 2024#, #31 December 2024#)"_s);
        // Each parameter table is emptied first so that the row inserted next is the only one the
        // code can read.
        ExecuteCompanySql(u"DELETE FROM DepositParameter"_s);
        // The three entry types differ on purpose: 4 is expected on a payment, 6 on an application
        // and 7 on a refund, so a mix-up between them is visible.
        ExecuteCompanySql(u"INSERT INTO DepositParameter (ControlAcc, DueAcc, ETRaised, ETApplied, ETRefund) "
                          "VALUES ('2100000', '2200000', 4, 6, 7)"_s);
        ExecuteCompanySql(u"DELETE FROM DepositParameterEvo"_s);
        ExecuteCompanySql(u"INSERT INTO DepositParameterEvo (ControlAcc, DueAcc) VALUES ('2100', '2200')"_s);
        ExecuteCompanySql(u"DELETE FROM DepositParameterXero"_s);
        ExecuteCompanySql(u"INSERT INTO DepositParameterXero (ControlAcc, DueAcc, BankAccount) "
                          "VALUES ('820', '825', '090')"_s);
        ExecuteCompanySql(u"DELETE FROM PastelEvoParameter"_s);
        // With UseCBPayDep off, an Evolution payment is a pair of journal lines; the payment test
        // turns it on to get a single cashbook line.
        ExecuteCompanySql(u"INSERT INTO PastelEvoParameter (POSTranType, POSRecControl, UseCBPayDep) "
                          "VALUES ('POS', '8500', False)"_s);
        link(Link::Partner);
    }
    void TearDown() override
    {
        // The global factory, makers and flags are cleared while m_package and m_xero still exist,
        // since the makers hold references to them.
        ledgerlink::setFactory({});
        setPostingMakers({});
        EvolutionInterface() = false;
        XeroInterface() = false;
        ActiveXeroInfo().reset();
        BookingFixture::TearDown();
    }

    // Sets both ledger flags on each call, so switching from one ledger to another leaves no
    // earlier flag on. Xero also needs an active info object, whose tenant is expected on each
    // transaction.
    static void link(Link l)
    {
        UsePastelInterface() = true;
        EvolutionInterface() = l == Link::Evolution;
        XeroInterface() = l == Link::Xero;
        if (l == Link::Xero) {
            ActiveXeroInfo() = std::make_shared<ledgerlink::XeroInfo>();
            ActiveXeroInfo()->XeroTenantID = u"tenant-1"_s;
        }
    }

    // A deposit of booking 11 (group 42), dated 2 March 2024.
    static std::unique_ptr<clsDepositUpdate> deposit(std::int32_t booking = 11, std::int32_t contract = 0)
    {
        auto d = std::make_unique<clsDepositUpdate>();
        d->setReservationNumber(booking);
        d->setContractNumber(contract);
        // A fixed date, so the date on a posted line can be compared exactly.
        d->setUpdateDate(DateTime::fromDate(QDate(2024, 3, 2)));
        d->setDocumentNumber(u"RC000005"_s);
        return d;
    }

    static int errorLogRows()
    {
        // The reference type ends in a space, and the filter has to keep it to match the logged
        // rows.
        return count(u"SELECT COUNT(*) FROM ErrorLog WHERE ErrorNumber = 1 AND ReferenceType = 'Reservation Number '"_s);
    }

    RecordedPackage m_package;
    XeroStore m_xero;
};

// One expected journal line. The gdc is "G" for the line on the control account and "D" for the
// line on the customer; the amount is signed, with a payment negative on the control account.
struct Expected {
    const char* gdc;
    const char* account;
    double amount;
    const char* reference;
    const char* description;
    std::int16_t entryType;
};

// Paying 100 gives -100 on the control account; applying 80 gives 80 there and -80 on the
// customer; refunding 30 with a forfeit of 20 gives a single line of 50. The bank account "1000"
// and the reference "REF" passed to Paid appear in none of these lines: the reference is built
// from the group number.
TEST_F(DepositUpdate, PastelPartnerLinesByOperation)
{
    struct Case {
        const char* name;
        std::function<void(clsDepositUpdate&)> post;
        // Zero posts a journal with the entry type from DepositParameter. A value above zero
        // replaces that entry type and also fills the bank currency amount, as the case with 3
        // shows.
        std::int16_t cbEntryType;
        // Booking 999 does not exist, so the customer comes from contract 9, and without a group
        // the reference becomes ND000000.
        std::int32_t booking, contract;
        std::vector<Expected> lines;
    };
    const Case cases[] = {
        {"paid as a journal", [](clsDepositUpdate& d) { d.Paid(Currency::fromInt(100), 5, u"1000"_s, u"REF"_s); }, 0, 11,
         0, {{"G", "2100000", -100, "ND000042", "C1 - Deposit Payment", 4}}},
        {"paid in the cashbook", [](clsDepositUpdate& d) { d.Paid(Currency::fromInt(100), 5, u"1000"_s, u"REF"_s); }, 3,
         11, 0, {{"G", "2100000", -100, "ND000042", "C1 - Deposit Payment", 3}}},
        {"applied", [](clsDepositUpdate& d) { d.Apply(Currency::fromInt(80), 5); }, 0, 11, 0,
         {{"G", "2100000", 80, "ND000042", "C1 - Acme Hire", 6}, {"D", "C1", -80, "ND000042", "C1 - Acme Hire", 6}}},
        {"refunded with a forfeit",
         [](clsDepositUpdate& d) { d.Refund(Currency::fromInt(30), Currency::fromInt(20), 5); }, 0, 11, 0,
         {{"G", "2100000", 50, "ND000042", "C1 - Deposit Refund", 7}}},
        {"an unknown booking of a contract",
         [](clsDepositUpdate& d) { d.Paid(Currency::fromInt(100), 5, u"1000"_s, u"REF"_s); }, 0, 999, 9,
         {{"G", "2100000", -100, "ND000000", "C1 - Deposit Payment", 4}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The recorder outlives a case, so the lines of the case before have to go first.
        m_package.lines.clear();
        const auto d = deposit(k.booking, k.contract);
        d->setCBEntryType(k.cbEntryType);
        k.post(*d);
        EXPECT_EQ(d->Status(), u"0"_s);
        EXPECT_EQ(d->ErrorMessage(), QString());
        // Stops the test on a different count, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(m_package.lines.size(), k.lines.size());
        for (std::size_t i = 0; i < k.lines.size(); ++i) {
            const PostedLine& l = m_package.lines[i];
            const Expected& e = k.lines[i];
            EXPECT_EQ(l.object, u"Journal"_s);
            EXPECT_EQ(l.gdc, QString::fromLatin1(e.gdc));
            EXPECT_EQ(l.account, QString::fromLatin1(e.account));
            EXPECT_EQ(l.amount, Currency::fromDouble(e.amount));
            EXPECT_EQ(l.reference, QString::fromLatin1(e.reference));
            EXPECT_EQ(l.description, QString::fromLatin1(e.description));
            EXPECT_EQ(l.entryType, e.entryType);
            EXPECT_EQ(l.user, 2);
            EXPECT_EQ(l.date, DateTime::fromDate(QDate(2024, 3, 2)));
            EXPECT_EQ(l.bankCurrAmount, k.cbEntryType > 0 ? l.amount : Currency());
            // C1 is no open-item customer here, so its line gets no batch number either.
            EXPECT_EQ(l.batchId, 0);
        }
    }
    EXPECT_EQ(errorLogRows(), 0);
}

// For an open-item customer, applying a deposit sends a third line that ties the customer's line
// to the invoice. Both share the batch number the package hands out.
TEST_F(DepositUpdate, AnOpenItemCustomersLineGetsTheBatchNumberAndTheInvoiceMatch)
{
    // Has to be set before Apply, which decides by it whether a batch number and an open item are
    // needed.
    m_package.customers[u"C1"_s].openItem = true;
    m_package.nextBatchId = 20600001;
    deposit()->Apply(Currency::fromInt(80), 5);
    ASSERT_EQ(m_package.lines.size(), 3u);
    // The control account's line is no customer's: no batch number, no open item.
    EXPECT_EQ(m_package.lines[0].batchId, 0);
    EXPECT_EQ(m_package.lines[1].gdc, u"D"_s);
    EXPECT_EQ(m_package.lines[1].batchId, 20600001);
    const PostedLine& oi = m_package.lines[2];
    EXPECT_EQ(oi.object, u"OpenItem"_s);
    EXPECT_EQ(oi.batchId, 20600001);
    EXPECT_EQ(oi.account, u"C1"_s);
    EXPECT_EQ(oi.matchReference, u"IN000042"_s);
    // The same sign and size as the customer's own line.
    EXPECT_EQ(oi.amount, Currency::fromInt(-80));
}

// The missing account is reported to the user and in the log but does not block the posting; it is
// the package's answer that decides the status.
TEST_F(DepositUpdate, AnEmptyControlAccountIsLoggedAndAnnouncedAndTheLineStillSent)
{
    ExecuteCompanySql(u"UPDATE DepositParameter SET ControlAcc = ''"_s);
    // The message box has to be scripted before Paid runs, since it is shown during that call.
    prompts().expectMsgBox(u"Refer to the Error Log regarding the error you are about to encounter."_s).answer(ui::vbOK);
    const auto d = deposit();
    m_package.answers = {u"Account Number cannot be empty"_s};
    d->Paid(Currency::fromInt(100), 5, QString(), QString());
    EXPECT_EQ(errorLogRows(), 1);
    // The recorder keeps a refused line too, so one line here means it was sent, not that it was
    // accepted.
    ASSERT_EQ(m_package.lines.size(), 1u);
    EXPECT_EQ(m_package.lines[0].account, QString());
    // The package's refusal is no longer reported as posted.
    EXPECT_EQ(d->Status(), u"Account Number cannot be empty"_s);
}

// Apply normally sends two lines. With the control account's line refused, the customer's line
// must not follow, or the ledger would hold half a posting. On this link the refusal is found in
// Status, and ErrorMessage stays empty.
TEST_F(DepositUpdate, ARefusedPastelLineStopsTheLinesAfterIt)
{
    m_package.answers = {u"AccountCode | LedgerMaster '2100000' Not Found"_s};
    const auto d = deposit();
    d->Apply(Currency::fromInt(80), 5);
    EXPECT_EQ(d->Status(), u"AccountCode | LedgerMaster '2100000' Not Found"_s);
    EXPECT_EQ(m_package.lines.size(), 1u);
    EXPECT_EQ(d->ErrorMessage(), QString());
}

// With 50 to refund and only 30 paid, the control account gets 30 while the due account 2200 still
// gets the full -50. A forfeit takes no journal line: 20 alone sends just the standard
// transaction, and 40 with 10 sends the pair for 40 plus a transaction for 10.
TEST_F(DepositUpdate, EvolutionRefundsAreCappedByWhatWasPaidAndAForfeitIsAStandardTransaction)
{
    link(Link::Evolution);
    struct Case {
        double refund, forfeit, paid;
        std::vector<std::pair<const char*, double>> batch;  // account and amount of the journal-batch lines
        bool forfeitLine;
    };
    for (const Case& k : {Case{50, 0, 30, {{"2100", 30}, {"2200", -50}}, false},
                          Case{0, 20, 100, {}, true},
                          Case{40, 10, 100, {{"2100", 40}, {"2200", -40}}, true}}) {
        SCOPED_TRACE(k.refund);
        m_package.lines.clear();
        const auto d = deposit();
        d->setAmountPaid(Currency::fromDouble(k.paid));
        d->Refund(Currency::fromDouble(k.refund), Currency::fromDouble(k.forfeit), 2);
        EXPECT_EQ(d->ErrorMessage(), QString());
        // Both kinds of line are in the one list, so they are picked out by the name of the object
        // that sent them.
        const std::vector<PostedLine> batch = m_package.of(u"JournalBatch"_s);
        ASSERT_EQ(batch.size(), k.batch.size());
        for (std::size_t i = 0; i < batch.size(); ++i) {
            EXPECT_EQ(batch[i].account, QString::fromLatin1(k.batch[i].first));
            EXPECT_EQ(batch[i].amount, Currency::fromDouble(k.batch[i].second));
            // Both lines count as debits; the sign of the amount carries the direction.
            EXPECT_TRUE(batch[i].debit);
            EXPECT_EQ(batch[i].reference, u"ND000042"_s);
            EXPECT_EQ(batch[i].description, u"Acme Hire (C1)"_s);
        }
        const std::vector<PostedLine> st = m_package.of(u"StandardTran"_s);
        ASSERT_EQ(st.size(), k.forfeitLine ? 1u : 0u);
        if (k.forfeitLine) {
            EXPECT_EQ(st[0].account, u"C1"_s);
            EXPECT_EQ(st[0].module, 0);
            // The booking's item describes the forfeit; a contract without a booking gets a text
            // of its own, as the next test shows.
            EXPECT_EQ(st[0].description, u"Hammer drill"_s);
            EXPECT_EQ(st[0].amount, Currency::fromDouble(k.forfeit));
            // The forfeit moves from the deposit control account to the POSRecControl account of
            // PastelEvoParameter.
            EXPECT_EQ(st[0].customDebit, u"2100"_s);
            EXPECT_EQ(st[0].customCredit, u"8500"_s);
            EXPECT_EQ(st[0].generalTranCode, u"POS"_s);
            EXPECT_EQ(st[0].dcSwitch, 2);
            EXPECT_EQ(st[0].kestraTranType, 24);
        }
    }
}

TEST_F(DepositUpdate, EvolutionForfeitOfAContractAndAFailingFirstLineStopsTheRest)
{
    link(Link::Evolution);
    // No booking, only contract 9, so neither an item description nor a group number is available.
    const auto d = deposit(0, 9);
    d->setAmountPaid(Currency::fromInt(100));
    d->Refund(Currency(), Currency::fromInt(20), 2);
    ASSERT_EQ(m_package.of(u"StandardTran"_s).size(), 1u);
    EXPECT_EQ(m_package.of(u"StandardTran"_s)[0].description, u"Deposit On Contract 9"_s);
    EXPECT_EQ(m_package.of(u"StandardTran"_s)[0].reference, u"ND000000"_s);

    m_package.lines.clear();
    // A refund of 40 with a forfeit of 10 would send three lines. The first is refused, so neither
    // the second journal line nor the forfeit may follow.
    m_package.answers = {u"Account 2100 is blocked"_s};
    const auto refused = deposit();
    refused->setAmountPaid(Currency::fromInt(100));
    refused->Refund(Currency::fromInt(40), Currency::fromInt(10), 2);
    EXPECT_EQ(m_package.lines.size(), 1u);
    // The reverse of the Partner link: here the refusal is in ErrorMessage and Status stays "0". A
    // caller has to look at the right one for its ledger.
    EXPECT_EQ(refused->ErrorMessage(), u"Account 2100 is blocked"_s);
    EXPECT_EQ(refused->Status(), u"0"_s);
}

TEST_F(DepositUpdate, EvolutionPaymentsAsJournalPairsOrOneCashbookLine)
{
    link(Link::Evolution);
    // A customer with a link code is shown by it in the description, ACME0001 in place of C1.
    ExecuteCompanySql(u"UPDATE CustomerMaster SET EvoLinkCode = 'ACME0001' WHERE Number = 'C1'"_s);
    const auto d = deposit();
    d->Paid(Currency::fromInt(150), 2, u"8400"_s, QString());
    std::vector<PostedLine> batch = m_package.of(u"JournalBatch"_s);
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[0].account, u"8400"_s);
    // The pair balances: 150 on the account passed to Paid and -150 on the control account.
    EXPECT_EQ(batch[0].amount, Currency::fromInt(150));
    EXPECT_EQ(batch[1].account, u"2100"_s);
    EXPECT_EQ(batch[1].amount, Currency::fromInt(-150));
    EXPECT_EQ(batch[0].description, u"Acme Hire (ACME0001)"_s);
    EXPECT_EQ(batch[0].reference, u"ND000042"_s);

    // Deposit payments through the cashbook, the payment method mapped to a bank entry.
    m_package.lines.clear();
    ExecuteCompanySql(u"UPDATE PastelEvoParameter SET UseCBPayDep = True"_s);
    // Changes an existing row of payment method 6. Its account 8410 then takes the place of the
    // 8400 passed to Paid.
    ExecuteCompanySql(u"UPDATE PastelPaymentTypes SET TypeOfEntryEvo = 1, AccountNoEvo = '8410' WHERE PaymentMethod = 6"_s);
    const auto bank = deposit();
    bank->setPaymentType(6);
    bank->Paid(Currency::fromInt(150), 2, u"8400"_s, u"EFT-77"_s);
    ASSERT_EQ(m_package.lines.size(), 1u);
    const PostedLine& cb = m_package.lines[0];
    EXPECT_EQ(cb.object, u"Cashbook"_s);
    EXPECT_EQ(cb.bank, u"8410"_s);
    EXPECT_EQ(cb.account, u"2100"_s);
    EXPECT_EQ(cb.amount, Currency::fromInt(150));
    // Unlike the journal pair, the cashbook line carries the caller's own reference.
    EXPECT_EQ(cb.reference, u"EFT-77"_s);
    EXPECT_TRUE(cb.deposit && cb.gl && cb.ar && cb.ap);

    // A payment method without a mapping is raised, naming it, before any line.
    m_package.lines.clear();
    const auto unmapped = deposit();
    // Method 99 has no mapping, and the cashbook cannot be chosen without one. This is thrown, not
    // left in ErrorMessage, so a caller must be ready to catch it.
    unmapped->setPaymentType(99);
    try {
        unmapped->Paid(Currency::fromInt(150), 2, u"8400"_s, QString());
        ADD_FAILURE() << "the deposit was posted without a payment type";
    } catch (const Error& e) {
        EXPECT_EQ(e.description().toStdString(), "Deposits paid go through the cash book, and payment method 99 has "
                                                 "no payment type in the Evolution set-up: nothing of the deposit "
                                                 "was posted.");
    }
    EXPECT_TRUE(m_package.lines.empty());
}

// One standard transaction replaces the two journal lines of the Partner link. It uses the same
// debit and credit accounts as a forfeit, and kestraTranType tells them apart: 5 here, 24 there.
TEST_F(DepositUpdate, EvolutionApplicationIsAStandardTransactionOfTheCustomer)
{
    link(Link::Evolution);
    const auto d = deposit();
    d->Apply(Currency::fromInt(80), 2);
    const std::vector<PostedLine> st = m_package.of(u"StandardTran"_s);
    ASSERT_EQ(st.size(), 1u);
    EXPECT_EQ(st[0].account, u"C1"_s);
    EXPECT_EQ(st[0].module, 0);
    EXPECT_EQ(st[0].amount, Currency::fromInt(80));
    EXPECT_EQ(st[0].customDebit, u"2100"_s);
    EXPECT_EQ(st[0].customCredit, u"8500"_s);
    EXPECT_EQ(st[0].kestraTranType, 5);
    EXPECT_EQ(st[0].user, 2);
    EXPECT_EQ(d->ErrorMessage(), QString());
}

// The general calls are silent on this link and report no error. Only PaidXero, ApplyXero and
// RefundXero reach the Xero writer, so a caller has to choose by link.
TEST_F(DepositUpdate, OnXeroTheLedgerPostingsWriteNothing)
{
    link(Link::Xero);
    const auto d = deposit();
    d->Paid(Currency::fromInt(100), 5, u"1000"_s, QString());
    d->Apply(Currency::fromInt(100), 5);
    d->Refund(Currency::fromInt(100), Currency(), 5);
    EXPECT_TRUE(m_package.lines.empty());
    EXPECT_TRUE(m_xero.models.empty());
    EXPECT_EQ(d->ErrorMessage(), QString());
}

// The amount goes out without its sign on both sides: PaidXero(-150) gives a debit and a credit of
// 150. A payment debits the bank 090 and credits the control account 820, an application does the
// reverse, and a refund goes from 820 to the due account 825 without touching the bank.
TEST_F(DepositUpdate, XeroPostingsAreOneCashupTransactionEach)
{
    link(Link::Xero);
    struct Case {
        const char* name;
        std::function<void(clsDepositUpdate&)> post;
        std::int32_t kind;
        const char* debit;
        const char* credit;
        double amount;
        bool bank;
    };
    const Case cases[] = {
        {"paid", [](clsDepositUpdate& d) { d.PaidXero(Currency::fromInt(-150)); }, 1, "090", "820", 150, true},
        {"applied", [](clsDepositUpdate& d) { d.ApplyXero(Currency::fromInt(80)); }, 2, "820", "090", 80, true},
        {"refunded", [](clsDepositUpdate& d) { d.RefundXero(Currency::fromInt(40), Currency()); }, 3, "820", "825", 40,
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        m_xero.models.clear();
        const auto d = deposit();
        d->setXeroTranSourceID(314);
        d->setXeroTranSourceDocNumber(u"RC000005"_s);
        // Given as text but sent as a number, "17" becoming 17.
        d->setXeroTranShiftNumber(u"17"_s);
        k.post(*d);
        EXPECT_EQ(d->ErrorMessage(), QString());
        ASSERT_EQ(m_xero.models.size(), 1u);
        const ledgerlink::XeroCashupTransactionModel& m = m_xero.models[0];
        EXPECT_EQ(m_xero.operations[0], 10);
        // Compares the pointers, so the writer must have been given the active info object itself.
        EXPECT_EQ(m_xero.context, ActiveXeroInfo());
        EXPECT_EQ(m.xeroTenantID, u"tenant-1"_s);
        EXPECT_EQ(m.TransactionType, k.kind);
        EXPECT_EQ(m.SourceTransactionID, 314);
        EXPECT_EQ(m.SourceDocumentNumber, u"RC000005"_s);
        EXPECT_EQ(m.ShiftNumber, 17);
        EXPECT_EQ(m.TransactionDate, DateTime::fromDate(QDate(2024, 3, 2)));
        EXPECT_EQ(m.BankTransaction, k.bank);
        EXPECT_EQ(m.DebitAccountCode, QString::fromLatin1(k.debit));
        EXPECT_EQ(m.CreditAccountCode, QString::fromLatin1(k.credit));
        EXPECT_EQ(m.DebitAmount, k.amount);
        EXPECT_EQ(m.CreditAmount, k.amount);
        // Customer name, customer code and the source document number, in this order.
        EXPECT_EQ(m.TransactionLineDescription, u"Acme Hire (C1) - RC000005"_s);
        EXPECT_EQ(m.contactCode, u"C1"_s);
        EXPECT_TRUE(m.importPending);
    }
}

TEST_F(DepositUpdate, XeroForfeitsPostNothingAndRefusalsComeBackAsTheMessage)
{
    link(Link::Xero);
    const auto d = deposit();
    d->RefundXero(Currency(), Currency::fromInt(20));
    // A forfeit beside a refund holds back the refund of 40 as well, without a message.
    d->RefundXero(Currency::fromInt(40), Currency::fromInt(20));
    EXPECT_TRUE(m_xero.models.empty());
    EXPECT_EQ(d->ErrorMessage(), QString());

    // A payment debits the bank account, so emptying it leaves the debit side without a code and
    // triggers the helper's own check.
    ExecuteCompanySql(u"UPDATE DepositParameterXero SET BankAccount = ''"_s);
    d->PaidXero(Currency::fromInt(100));
    EXPECT_EQ(d->ErrorMessage(), u"Debit Account Code not set."_s);

    // An application debits 820, which is still set, so this refusal can only come from the
    // scripted answer.
    m_xero.answer = u"Xero Organization (Acme Rentals) is inactive."_s;
    d->ApplyXero(Currency::fromInt(100));
    EXPECT_EQ(d->ErrorMessage(), u"Xero Organization (Acme Rentals) is inactive."_s);
    EXPECT_TRUE(m_xero.models.empty());

    // Neither a booking nor a contract: no customer to describe the line.
    const auto nobody = deposit(999, 998);
    EXPECT_THROW(nobody->PaidXero(Currency::fromInt(100)), Error);
    EXPECT_TRUE(m_xero.models.empty());
}

} // namespace
} // namespace qb::test
