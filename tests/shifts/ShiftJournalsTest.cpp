/*
 * Checks what the shift's journals hand to the accounting package, and what they leave in the
 * posting state and on the documents. Most tests put one document in hand, call a journal method
 * and read the lines that recorder objects stored instead of posting them. A derived fixture runs
 * the complete import over the same recorders, where only the database carries results from one
 * import to the next. The last fixture loads the built library and reads the batch file it wrote.
 * Factories, interface switches and parameters are global, so each fixture sets what it needs
 * before a test and resets it afterwards.
 */
#include "ShiftsFixture.h"

#include "accounting/PostingRecorders.h"
#include "core/LoadLedgerlink.h"
#include "ledgerlink/pastel/DocumentFixture.h"
#include "ledgerlink/pastel/journals/Journal.h"
#include "shifts/PackageShiftPosting.h"
#include "core/AccountingLink/XeroCacheQuery.h"
#include "core/AccountingWorkstation.h"
#include "core/clsEvoTransactionTypes.h"
#include "core/clsPastelParameter.h"
#include "core/modDatabase.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "shifts/PackageShiftPosters.h"
#include "shifts/ShiftJournals.h"
#include "shifts/ShiftPostingState.h"
#include "shifts/ShiftQueries.h"
#include "support/BuiltFiles.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"
#include "transactions/clsTransaction.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

const DateTime kPaid = DateTime::fromDate(QDate(2026, 3, 2), QTime(15, 40));

// The cash-up transactions a Xero poster handed over, and what the store answers.
struct RecordedXero {
    // Filled in step with overpaymentIds: the entry at one index belongs to the transaction at the
    // same index.
    std::vector<ledgerlink::XeroCashupTransactionModel> imported;
    std::vector<std::int32_t> overpaymentIds;
    std::vector<ledgerlink::XeroCashupTransactionModel> saved;
    QString importAnswer;
    // Saving answers this id even when lastError is set, so a caller that looked at the id alone
    // would take a refused allocation for a success.
    std::int32_t savedId = 41;
    QString lastError;
    int started = 0;
};

// Writes into a record that belongs to the fixture, because the code under test owns each helper
// it is given and the test must still read the calls after the helper is gone.
class RecordingXeroHelper : public ledgerlink::XeroCashupHelper {
public:
    explicit RecordingXeroHelper(RecordedXero& x) : m_x(x) {}
    QString ImportTransaction(const ledgerlink::XeroCashupTransactionModel& m, std::int16_t, std::int32_t,
                              std::int32_t, std::int32_t overpayment) override
    {
        m_x.imported.push_back(m);
        m_x.overpaymentIds.push_back(overpayment);
        return m_x.importAnswer;
    }
    std::int32_t SaveTransactionOnly(const ledgerlink::XeroCashupTransactionModel& m) override
    {
        m_x.saved.push_back(m);
        return m_x.savedId;
    }
    void SaveXeroTaskOnly(ledgerlink::XeroTaskModel&, bool) override {}
    void StartTallywayAppOnly() override { ++m_x.started; }
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>&) override {}
    QString LastError() const override { return m_x.lastError; }

private:
    RecordedXero& m_x;
};

// The recorded store holds nothing of an earlier posting.
class EmptyStore : public ledgerlink::XeroCacheQuery {
public:
    void SetCredentials(const ledgerlink::XeroCacheSettingsPtr&) override {}
    db::RecordsetPtr Query(const QString&) override
    {
        // No id is below zero, so the caller gets an open recordset without rows rather than a
        // null pointer. It has only the ID column, so a caller must test for the end before it
        // reads other fields.
        return OpenCompanyRecordset(u"SELECT ID FROM TransactionHeader WHERE ID < 0"_s, db::CursorType::ForwardOnly,
                                    db::LockType::ReadOnly);
    }
};

// Sets up one closed shift of user 7, a state filled as the import would fill it, and makers that
// return recorders in place of the package's objects. The tests share this state between calls, so
// what one journal leaves there is seen by the next.
class ShiftJournalsTest : public ShiftsFixture {
protected:
    const QString Shift = u"SFT00001"_s;

    void SetUp() override
    {
        // The base fixture goes first because the steps below already write to the company
        // database.
        ShiftsFixture::SetUp();
        installRecorders(package);
        ledgerlink::Factory f;
        f.journal = [this] { return std::make_unique<RecordingJournal>(package); };
        f.customer = [this] {
            ++package.customersMade;
            return std::make_unique<RecordingCustomer>(package);
        };
        f.xeroCacheQuery = [] { return std::make_unique<EmptyStore>(); };
        ledgerlink::setFactory(std::move(f));
        PostingMakers makers;
        makers.openItem = [this] { return std::make_unique<RecordingOpenItem>(package); };
        makers.evoStandardTran = [this] { return std::make_unique<RecordingEvoStandardTran>(package); };
        makers.evoCashbook = [this] { return std::make_unique<RecordingEvoCashbook>(package); };
        makers.xeroCashupHelper = [this] { return std::make_unique<RecordingXeroHelper>(xero); };
        setPostingMakers(std::move(makers));
        PastelPath() = u"/company"_s;
        package.customers[u"OI001"_s] = {u"Open Item Hire"_s, true, 1};
        PastelParameters() = std::make_unique<clsPastelParameter>();
        // The entry types differ on purpose: 9 here and 5, 6 and 8 in the settings below. The type
        // on a posted line therefore tells which setting the journal used.
        PastelParameters()->setETNegativeReceipts(9);
        shift(Shift, 7, false, "0");
        // The time of day matters: the short and over lines are expected on 5 March without the
        // 18:00.
        ExecuteCompanySql(u"UPDATE TransactionShift SET ShiftEnd = #5 March 2026 18:00:00# WHERE ShiftNumber = "
                          u"'SFT00001'"_s);
        ExecuteCompanySql(u"UPDATE Users SET FirstName = 'Ann' WHERE UserId = 7"_s);
        ShiftPostingSettings& s = state.Settings;
        s.CashOnHandAcc = u"8400000"_s;
        s.CashSalesAcc = u"CASH01"_s;
        s.ETAccPayments = 5;
        s.ShortOverAcc = u"7500000"_s;
        s.ETShortOver = 6;
        s.DiscountAcc = u"4100000"_s;
        s.ETCommissionTransfer = 8;
        s.RestCostCode = u"REST"_s;
        // Two users are in play. 2 is the package's user, expected on the posted lines, while 7 is
        // the shift's user, whose name and gratuity account the short and over journals read.
        state.PackageUserId = 2;
        state.PostingShiftNumber = Shift;
        state.StartShift(7);
    }
    void TearDown() override
    {
        // The makers captured this fixture. Left in place, they would point to a destroyed object
        // when a later test posts something.
        ledgerlink::setFactory({});
        setPostingMakers({});
        EvolutionInterface() = false;
        XeroInterface() = false;
        ActiveXeroInfo().reset();
        PastelParameters().reset();
        PastelPath().clear();
        ShiftsFixture::TearDown();
    }

    // Builds a new object for each call, so whatever passes from one journal to the next has to go
    // through the state, the overrides or the database.
    ShiftJournals journals() { return ShiftJournals(state, overrides); }

    // A money document of the shift as the import holds it in hand.
    std::int32_t inHand(int type, int payment, const char* price, const QString& more = {})
    {
        const std::int32_t id = document(Shift, type, payment, price);
        if (!more.isEmpty())
            ExecuteCompanySql(u"UPDATE TransactionHeader SET "_s + more + u" WHERE ID = "_s + QString::number(id));
        // The state repeats the id, amount and payment type of the row just written. Some tests
        // change these fields afterwards to show which of them a journal really uses.
        state.CurrentTransactionId = id;
        state.CurrentAmount = money(price);
        state.CurrentPaymentType = static_cast<std::int16_t>(payment);
        return id;
    }
    TransactionPtr load(std::int32_t id) const
    {
        // Looks the document up in the shift's list of transactions to cash up, as the journals
        // take a loaded transaction and not an id. The result is null when the list does not hold
        // the id, and the tests dereference it, so the document must be in that list at the time
        // of the call.
        const std::shared_ptr<collTransactions> open = ShiftQueries::GetShiftTransactionsToCashUp(Shift);
        for (const TransactionPtr& t : *open)
            if (t->Id() == id)
                return t;
        return nullptr;
    }
    static bool marked(std::int32_t id)
    {
        return text(u"SELECT SupervisorCashupStatus FROM TransactionHeader WHERE ID = "_s + QString::number(id)) ==
               u"True"_s;
    }

    RecordedPackage package;
    RecordedXero xero;
    ShiftPostingState state;
    // Outlives each journals() object, so values set for one Evolution posting are still here at
    // the next one, which has to replace them.
    EvoPostingOverrides overrides;
};

TEST_F(ShiftJournalsTest, NothingPostedLeavesAnEarlierFaultAsItWas)
{
    struct Case {
        const char* name;
        bool xero;
        std::int16_t kind;
        int payment;
    };
    // The cases cover different reasons for posting nothing: Xero is switched on, the document of
    // kind 2 was paid by payment type 2, or the kind, 3, is not one that is posted.
    for (const Case c : {Case{"receipt under Xero", true, 0, 0}, Case{"cash sales under Xero", true, 1, 0},
                         Case{"customer payout paid by payment type 2", false, 2, 2},
                         Case{"no such kind", false, 3, 0}}) {
        SCOPED_TRACE(c.name);
        XeroInterface() = c.xero;
        inHand(2, c.payment, "100");
        // A posted line would replace this text, by the answer "refused" or by "0" for success.
        // That it survives shows that the package was not asked at all.
        state.JournalError = u"earlier"_s;
        package.answers = {u"refused"_s};
        journals().ImportShiftJournal(c.kind, u"OI001"_s, kPaid, Currency(), Currency(), false, 0);
        EXPECT_TRUE(package.lines.empty());
        EXPECT_EQ(state.JournalError, u"earlier"_s);
    }
}

TEST_F(ShiftJournalsTest, ASplitReceiptsFurtherPartsBookTheirOpenItemsOnTheFirstPartsBatchLine)
{
    package.nextBatchId = 20500007;
    // The receipt of 300 is split into parts of 100 and 200, which share the document number and
    // differ in the invoice they pay.
    inHand(2, 0, "100", u"DocumentNum = 'RC000010', InvoiceNum = 'IN000010', GroupNum = 12"_s);
    // The first part is the one that passes the receipt's total. It posts the whole 300 as one
    // journal line and only its own 100 as an open item.
    journals().ImportShiftJournal(0, u"OI001"_s, kPaid, Currency(), money("300"), true, 0);
    ASSERT_EQ(package.lines.size(), 2u);
    const PostedLine& first = package.lines[0];
    EXPECT_EQ(first.object, u"Journal"_s);
    EXPECT_EQ(first.batchId, 20500007);
    EXPECT_EQ(first.amount, money("-300"));
    EXPECT_EQ(first.description, u"OI001 Receipt: 12"_s);
    EXPECT_EQ(first.reference, u"RC000010"_s);
    EXPECT_EQ(first.entryType, 5);
    EXPECT_EQ(package.lines[1].object, u"OpenItem"_s);
    EXPECT_EQ(package.lines[1].amount, money("-100"));
    EXPECT_EQ(package.lines[1].matchReference, u"IN000010"_s);
    EXPECT_EQ(state.LastJournalBatchId, 20500007);
    EXPECT_EQ(state.JournalBatchReferenceCount(), 1);

    // The next part of the same receipt: no journal line of its own.
    package.nextBatchId = 999;
    inHand(2, 0, "200", u"DocumentNum = 'RC000010', InvoiceNum = 'IN000011'"_s);
    journals().ImportShiftJournal(0, u"OI001"_s, kPaid, Currency(), Currency(), true, 0);
    // A part whose receipt has no first part on record keeps its own batch line.
    inHand(2, 0, "50", u"DocumentNum = 'RC000099', InvoiceNum = 'IN000012'"_s);
    journals().ImportShiftJournal(0, u"OI001"_s, kPaid, Currency(), Currency(), true, 0);

    ASSERT_EQ(package.lines.size(), 4u);
    EXPECT_EQ(package.of(u"Journal"_s).size(), 1u);
    EXPECT_EQ(package.lines[2].object, u"OpenItem"_s);
    // The recorder would now give out 999, so the old id proves that the line was looked up and
    // not posted again.
    EXPECT_EQ(package.lines[2].batchId, 20500007);
    EXPECT_EQ(package.lines[2].amount, money("-200"));
    EXPECT_EQ(package.lines[2].matchReference, u"IN000011"_s);
    // RC000099 got no journal line and has no reference on record, so its id is 0 and not the one
    // left by the receipt before it.
    EXPECT_EQ(package.lines[3].batchId, 0);
    // Journals leave the receipts balance to the closing journal.
    EXPECT_EQ(state.ShiftReceiptsBalance, Currency());
    // Success is the text "0". An empty text is not the same thing, and the tests compare with "0"
    // throughout.
    EXPECT_EQ(state.JournalError, u"0"_s);
}

TEST_F(ShiftJournalsTest, CashSalesAreACashBookLineInTheLoopAndAJournalOfTheBalanceAtTheClose)
{
    inHand(0, 0, "80", u"DocumentNum = 'CS000001'"_s);
    // With an entry type other than 0, here 2, the sale goes to the cash book at once: its own 80,
    // under its own document number, with the bank amount filled in.
    journals().ImportShiftJournal(1, u"CASH01"_s, kPaid, Currency(), Currency(), false, 2);
    // The closing journal after a last document paid by payment type 6.
    state.CurrentPaymentType = 6;
    state.CashSalesBalance = money("450");
    state.ShiftReceiptsBalance = money("1000");
    // With entry type 0 the same kind becomes a journal. It takes the 450 of CashSalesBalance and
    // not the 80 of the document in hand, uses the shift number as reference and falls back to
    // entry type 5 of the settings.
    journals().ImportShiftJournal(1, u"CASH01"_s, kPaid, Currency(), Currency(), false, 0);

    ASSERT_EQ(package.lines.size(), 2u);
    const PostedLine& sale = package.lines[0];
    EXPECT_EQ(sale.amount, money("-80"));
    EXPECT_EQ(sale.bankCurrAmount, money("-80"));   // a cash-book line
    EXPECT_EQ(sale.reference, u"CS000001"_s);
    EXPECT_EQ(sale.entryType, 2);
    const PostedLine& close = package.lines[1];
    EXPECT_EQ(close.gdc, u"D"_s);
    EXPECT_EQ(close.account, u"CASH01"_s);
    EXPECT_EQ(close.description, u"Shift Cash Sales"_s);
    EXPECT_EQ(close.amount, money("-450"));
    EXPECT_EQ(close.bankCurrAmount, Currency());
    EXPECT_EQ(close.reference, Shift);
    EXPECT_EQ(close.entryType, 5);
    EXPECT_EQ(close.jobCode, u"REST"_s);
    // Cash sales are kept in a balance of their own, so the receipts stay at 1000 through both
    // postings.
    EXPECT_EQ(state.ShiftReceiptsBalance, money("1000"));
}

TEST_F(ShiftJournalsTest, ARefundJournalTakesTheNegativeReceiptsEntryTypeAndOnlyTheCashBookLowersTheBalance)
{
    struct Case {
        std::int16_t entryType;
        std::int16_t posted;
        const char* balance;
    };
    // Entry type 0 means a journal: it is posted under 9, the type for negative receipts, and the
    // balance stays at 500. Entry type 3 means the cash book: the type is kept and the balance
    // falls to 500 - 40 = 460.
    for (const Case c : {Case{0, 9, "500"}, Case{3, 3, "460"}}) {
        SCOPED_TRACE(c.entryType);
        package.lines.clear();
        state.ShiftReceiptsBalance = money("500");
        inHand(10, 0, "40", u"DocumentNum = 'NR000001', GroupNum = 4"_s);
        journals().ImportShiftJournal(6, u"BAL001"_s, kPaid, Currency(), Currency(), false, c.entryType);
        ASSERT_EQ(package.lines.size(), 1u);
        EXPECT_EQ(package.lines[0].entryType, c.posted);
        EXPECT_EQ(package.lines[0].amount, money("-40"));
        EXPECT_EQ(package.lines[0].description, u"BAL001 Refund: 4"_s);
        EXPECT_EQ(package.lines[0].taxType, 0);
        EXPECT_EQ(state.ShiftReceiptsBalance, money(c.balance));
    }
}

TEST_F(ShiftJournalsTest, ASplitRefundPostsOnlyItsNegativeTotalAndTheTransferGoesToCashOnHand)
{
    state.ShiftReceiptsBalance = money("500");
    inHand(10, 0, "-40", u"DocumentNum = 'NR000002', GroupNum = 4"_s);
    // For a split refund the total decides. At zero this part has nothing to post, and neither a
    // line nor an open item goes out, although the document itself holds -40.
    journals().ImportShiftJournal(6, u"OI001"_s, kPaid, Currency(), money("0"), true, 3);
    EXPECT_TRUE(package.lines.empty());
    // The total of -120 is posted with its sign turned, as 120. Taking a negative amount off the
    // receipts raises them: 500 - (-120) = 620.
    journals().ImportShiftJournal(6, u"OI001"_s, kPaid, Currency(), money("-120"), true, 3);
    ASSERT_EQ(package.lines.size(), 2u);
    EXPECT_EQ(package.lines[0].amount, money("120"));
    EXPECT_EQ(package.lines[0].bankCurrAmount, money("120"));
    EXPECT_EQ(package.lines[1].object, u"OpenItem"_s);
    EXPECT_EQ(package.lines[1].matchReference, QString());
    EXPECT_EQ(package.lines[1].amount, money("120"));
    EXPECT_EQ(state.ShiftReceiptsBalance, money("620"));

    // The transfer uses the document's own -40, not the split total of -120. It is posted under
    // entry type 9 although 3 is passed in, and it adds no open item.
    journals().ImportShiftJournal(7, u"OI001"_s, kPaid, Currency(), money("-120"), true, 3);
    ASSERT_EQ(package.lines.size(), 3u);
    const PostedLine& transfer = package.lines[2];
    EXPECT_EQ(transfer.gdc, u"G"_s);
    EXPECT_EQ(transfer.account, u"8400000"_s);
    EXPECT_EQ(transfer.description, u"OI001 Refund: 4"_s);
    EXPECT_EQ(transfer.amount, money("-40"));
    EXPECT_EQ(transfer.entryType, 9);
}

TEST_F(ShiftJournalsTest, DeparturePaymentsPostWhatWasNotTurnedIntoUnallocatedFunds)
{
    insertContractBooking(31, "DRILL", "BK0001", "10", 0);
    struct Case {
        const char* name;
        const char* unallocated;   // the type 8 document of the receipt; none when empty
        std::size_t lines;
        const char* amount;
    };
    // What is posted is the payment less its unallocated part: 100 - 100 leaves no line at all,
    // 100 - 30 gives -70, and without a type 8 document the full 100 goes out as -100.
    for (const Case c : {Case{"wholly unallocated", "-100", 0, ""}, Case{"partly unallocated", "-30", 1, "-70"},
                         Case{"none unallocated", "", 1, "-100"}}) {
        SCOPED_TRACE(c.name);
        package.lines.clear();
        // The first four letters give WHOL, PART and NONE. The documents of earlier cases stay in
        // the table, so each case needs its own number or it would pick up another case's
        // unallocated funds.
        const QString number = QString::fromUtf8(c.name).left(4).toUpper();
        const std::int32_t id = inHand(1, 0, "100", u"DocumentNum = '"_s + number + u"', BookingNum = 31"_s);
        if (*c.unallocated)
            document(Shift, 8, 0, c.unallocated, "0", u", DocumentNum"_s, u", '"_s + number + u"'"_s);
        state.CurrentTransactionId = id;
        state.CurrentAmount = money("100");
        journals().PostDepartureJournal(*load(id));
        ASSERT_EQ(package.lines.size(), c.lines);
        if (c.lines) {
            EXPECT_EQ(package.lines[0].account, u"BK0001"_s);
            EXPECT_EQ(package.lines[0].amount, money(c.amount));
        }
        // The wholly unallocated payment is marked as well. Having nothing left to post counts as
        // done, not as a fault.
        EXPECT_TRUE(marked(id));
        EXPECT_EQ(state.JournalError, u"0"_s);
    }
}

TEST_F(ShiftJournalsTest, UnallocatedFundsArePostedAndMarkedOnlyWhenPositive)
{
    const std::int32_t negative = inHand(8, 0, "-25", u"CustCode = 'BAL001'"_s);
    journals().PostUnallocatedFundsJournal(*load(negative));
    EXPECT_TRUE(package.lines.empty());
    // A skipped document must stay unmarked, or it would look as if it had been posted.
    EXPECT_FALSE(marked(negative));

    const std::int32_t positive = inHand(8, 0, "25", u"CustCode = 'BAL001'"_s);
    journals().PostUnallocatedFundsJournal(*load(positive));
    ASSERT_EQ(package.lines.size(), 1u);
    EXPECT_EQ(package.lines[0].amount, money("-25"));
    EXPECT_TRUE(marked(positive));
}

TEST_F(ShiftJournalsTest, EachPaymentIsJudgedByItsOwnPostingWhileTheShiftKeepsItsFirstFault)
{
    // A fault from earlier in the shift. The payment below is still marked because its own posting
    // succeeds, yet the fault must not be wiped by that success.
    state.JournalError = u"Customer X blocked"_s;
    const std::int32_t taken = inHand(2, 0, "60", u"CustCode = 'BAL001', InvoiceNum = 'IN000020'"_s);
    journals().PostAccountPaymentJournal(*load(taken));
    EXPECT_TRUE(marked(taken));
    EXPECT_EQ(state.JournalError, u"Customer X blocked"_s);

    // Reset to "0" first, because the shift keeps its first fault and the refusal below would
    // otherwise not show up here.
    state.JournalError = u"0"_s;
    package.answers = {u"Account locked"_s};
    const std::int32_t refused = inHand(2, 0, "70", u"CustCode = 'BAL001'"_s);
    // The message box has to be announced before the call that raises it, and verifyDone then
    // checks that it really came up.
    prompts().expectMsgBox(u"Refer to the Error Log regarding this error - Error 5"_s)
        .withTitle(u"Journal not imported!"_s);
    journals().PostAccountPaymentJournal(*load(refused));
    prompts().verifyDone();
    EXPECT_FALSE(marked(refused));
    EXPECT_EQ(state.JournalError, u"Account locked"_s);
    EXPECT_EQ(text(u"SELECT Description FROM ErrorLog"_s), u"Journal not imported - ttAcount"_s);
    // The log keeps the two texts apart: Description has the program's own wording and
    // InternalError has the package's answer.
    EXPECT_EQ(text(u"SELECT InternalError FROM ErrorLog"_s), u"Account locked"_s);
}

TEST_F(ShiftJournalsTest, XeroReceiptsCarryTheirOverpaymentOrMinusOne)
{
    XeroInterface() = true;
    ActiveXeroInfo() = std::make_shared<ledgerlink::XeroInfo>();
    ActiveXeroInfo()->XeroTenantID = u"tenant-1"_s;
    // The Xero model holds the shift number as an integer, so this one consists of digits and
    // arrives as 17. The documents themselves stay on the fixture's shift, which is where load
    // looks for them.
    state.PostingShiftNumber = u"000017"_s;
    const std::int32_t plain = inHand(2, 0, "60", u"CustCode = 'BAL001', DocumentNum = 'RC000030'"_s);
    journals().PostAccountPaymentXero(*load(plain));
    const std::int32_t over = inHand(2, 0, "90", u"CustCode = 'BAL001'"_s);
    // The row must exist before the second receipt is posted, as the journal looks the overpayment
    // up by the document's id.
    ExecuteCompanySql(u"INSERT INTO XeroOverpayments (TransactionHeaderID, AmountReceived) VALUES ("_s +
                      QString::number(over) + u", 90)"_s);
    const std::int32_t overpaymentId = count(u"SELECT MAX(XeroOverpaymentKestraID) FROM XeroOverpayments"_s);
    journals().PostAccountPaymentXero(*load(over));

    ASSERT_EQ(xero.imported.size(), 2u);
    // -1 says that a receipt has no overpayment, and the second receipt carries the id that the
    // database gave its row.
    EXPECT_EQ(xero.overpaymentIds, (std::vector<std::int32_t>{-1, overpaymentId}));
    const ledgerlink::XeroCashupTransactionModel& m = xero.imported[0];
    EXPECT_EQ(m.xeroTenantID, u"tenant-1"_s);
    EXPECT_EQ(m.TransactionType, 7);
    EXPECT_EQ(m.SourceTransactionID, plain);
    EXPECT_EQ(m.ShiftNumber, 17);
    EXPECT_EQ(m.DebitAccountCode, u"8400000"_s);
    EXPECT_EQ(m.CreditAccountCode, u"BAL001"_s);
    EXPECT_EQ(m.DebitAmount, 60.0);
    EXPECT_EQ(m.TransactionLineDescription, u"Receipt: BAL001 (REF: RC000030)"_s);
    // This receipt has no document number, so the whole bracket with the reference is left out
    // rather than printed empty.
    EXPECT_EQ(xero.imported[1].TransactionLineDescription, u"Receipt: BAL001"_s);
    EXPECT_TRUE(m.BankTransaction);
    EXPECT_TRUE(marked(plain));
    EXPECT_TRUE(marked(over));
    EXPECT_TRUE(package.lines.empty());
}

TEST_F(ShiftJournalsTest, UnderEvolutionAnAccountPaymentIsAStandardTransactionOfTheLinkedCustomer)
{
    EvolutionInterface() = true;
    // The link code takes the place of the customer's number, both as the account of the line and
    // inside its description.
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, EvoLinkCode) VALUES ('BAL001', 'EVOBAL')"_s);
    const std::int32_t id = inHand(2, 0, "60", u"CustCode = 'BAL001', DocumentNum = 'RC000040', GroupNum = 3"_s);
    journals().PostAccountPaymentJournal(*load(id));
    ASSERT_EQ(package.lines.size(), 1u);
    const PostedLine& l = package.lines[0];
    EXPECT_EQ(l.object, u"StandardTran"_s);
    EXPECT_EQ(l.account, u"EVOBAL"_s);
    // The amount is positive here, while the Pastel journals post a receipt as a negative amount.
    EXPECT_EQ(l.amount, money("60"));
    EXPECT_EQ(l.description, u"EVOBAL Receipt: 3"_s);
    EXPECT_EQ(l.module, 0);
    EXPECT_EQ(l.customDebit, u"8400000"_s);
    EXPECT_EQ(l.dcSwitch, 2);
    // The transaction type is not the document's type: an account payment is document type 2 and
    // is posted as 1. The code on the line must belong to the same number.
    EXPECT_EQ(l.kestraTranType, 1);
    EXPECT_EQ(l.kestraTranCode, clsEvoTransactionTypes().CodeForTransaction(1));
    EXPECT_TRUE(marked(id));

    // Unallocated funds after it carry their own code, not the one the payment left.
    const std::int32_t funds = inHand(8, 0, "15", u"CustCode = 'BAL001'"_s);
    journals().PostUnallocatedFundsJournal(*load(funds));
    ASSERT_EQ(package.lines.size(), 2u);
    EXPECT_EQ(package.lines[1].kestraTranType, 8);
    EXPECT_EQ(package.lines[1].kestraTranCode, clsEvoTransactionTypes().CodeForTransaction(8));
}

TEST_F(ShiftJournalsTest, AXeroContractPaymentStartsTheCompanionOnlyWhenNothingWasLeftInError)
{
    XeroInterface() = true;
    ActiveXeroInfo() = std::make_shared<ledgerlink::XeroInfo>();
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode) VALUES (12, 'GRP001')"_s);
    // The document names OWN001 but belongs to group 12, and the credit must go to the group's
    // client, GRP001.
    const std::int32_t saved = inHand(1, 0, "80", u"CustCode = 'OWN001', GroupNum = 12"_s);
    journals().PostContractPaymentXero(*load(saved));
    ASSERT_EQ(xero.saved.size(), 1u);
    EXPECT_EQ(xero.saved[0].TransactionType, 8);
    EXPECT_FALSE(xero.saved[0].BankTransaction);
    EXPECT_EQ(xero.saved[0].CreditAccountCode, u"GRP001"_s);
    EXPECT_EQ(xero.saved[0].TransactionLineDescription, u"GRP001 Receipt: 12"_s);
    EXPECT_EQ(xero.started, 1);
    EXPECT_TRUE(marked(saved));

    // The transaction is still saved with an id. Only this text tells that the allocation failed,
    // and it must end up as the journal's fault.
    xero.lastError = u"Allocation refused"_s;
    const std::int32_t refused = inHand(1, 0, "80", u"GroupNum = 12"_s);
    prompts().expectMsgBox(u"Refer to the Error Log regarding this error - Error 5"_s)
        .withTitle(u"Journal not imported!"_s);
    journals().PostContractPaymentXero(*load(refused));
    prompts().verifyDone();
    EXPECT_EQ(state.JournalError, u"Allocation refused"_s);
    // Still 1 from the first payment: the refused one did not start the companion again.
    EXPECT_EQ(xero.started, 1);
    EXPECT_FALSE(marked(refused));
}

TEST_F(ShiftJournalsTest, ShortAndOverGoToTheGratuityAccountWhenTheUserHasOne)
{
    struct Case {
        const char* gratuity;
        const char* shortOver;
        const char* account;
        const char* description;
    };
    // A shortage of 25 puts 25 on the user's line and -25 on cash on hand, and a surplus of 25
    // gives the reverse. With an empty gratuity account the user's line goes to the short and over
    // account 7500000.
    for (const Case c : {Case{"", "-25", "7500000", "Short - Ann"}, Case{"9100000", "25", "9100000", "Over - Ann"}}) {
        SCOPED_TRACE(c.description);
        package.lines.clear();
        ExecuteCompanySql(u"UPDATE Users SET GratuityAccount = '"_s + QString::fromUtf8(c.gratuity) +
                          u"' WHERE UserId = 7"_s);
        state.ShiftShortOver = money(c.shortOver);
        // Both methods are called whatever the sign. Together they must leave a single pair of
        // lines whose amounts add up to zero.
        journals().PostShortJournal();
        journals().PostOverJournal();
        ASSERT_EQ(package.lines.size(), 2u);
        const PostedLine& user = package.lines[0];
        const PostedLine& cash = package.lines[1];
        EXPECT_EQ(user.account, QString::fromUtf8(c.account));
        EXPECT_EQ(user.amount, -money(c.shortOver));
        EXPECT_EQ(cash.account, u"8400000"_s);
        EXPECT_EQ(cash.amount, money(c.shortOver));
        for (const PostedLine& l : package.lines) {
            EXPECT_EQ(l.gdc, u"G"_s);
            EXPECT_EQ(l.description, QString::fromUtf8(c.description));
            EXPECT_EQ(l.reference, Shift);
            EXPECT_EQ(l.entryType, 6);
            EXPECT_EQ(l.user, 2);
            // The lines are dated by the end of the shift, with its time cut off.
            EXPECT_EQ(l.date, DateTime::fromDate(QDate(2026, 3, 5)));
            EXPECT_EQ(l.contra, QString());
        }
    }
}

TEST_F(ShiftJournalsTest, AMaintenanceJournalTakesTheCustomersSideOnItsOwnBatchLine)
{
    package.nextBatchId = 30100004;
    inHand(22, 7, "120", u"InvoiceNum = 'IN000077'"_s);
    // Order number 42 is padded to six digits for the reference, giving WO000042.
    journals().PostMaintenanceJournal(u"OI001"_s, kPaid, u"IN000077"_s, 42);
    ASSERT_EQ(package.lines.size(), 2u);
    const PostedLine& customer = package.lines[0];
    EXPECT_EQ(customer.gdc, u"D"_s);
    EXPECT_EQ(customer.account, u"OI001"_s);
    EXPECT_EQ(customer.reference, u"WO000042"_s);
    EXPECT_EQ(customer.description, u"OI001 Maintenance: IN000077"_s);
    EXPECT_EQ(customer.amount, money("-120"));
    EXPECT_EQ(customer.entryType, 8);
    EXPECT_EQ(customer.jobCode, QString());
    EXPECT_EQ(customer.batchId, 30100004);
    EXPECT_EQ(package.lines[1].object, u"OpenItem"_s);
    // The open item must carry the batch id that the journal line was given, since this is what
    // ties it to that line.
    EXPECT_EQ(package.lines[1].batchId, 30100004);
    EXPECT_EQ(package.lines[1].matchReference, u"IN000077"_s);
    EXPECT_EQ(package.lines[1].amount, money("-120"));
}

TEST_F(ShiftJournalsTest, OnlyAnEightCharacterControlAccountLosesItsSeparatorOnce)
{
    struct Case {
        const char* stored;
        const char* used;
    };
    // Length decides. Seven characters are used as they are, the eight of "1234/567" lose the
    // slash and become 1234567, and nine characters are left alone.
    for (const Case c : {Case{"1234567", "1234567"}, Case{"1234/567", "1234567"}, Case{"123456789", "123456789"}}) {
        SCOPED_TRACE(c.stored);
        package.lines.clear();
        state.Settings.CommissionControlAcc = QString::fromUtf8(c.stored);
        state.CurrentAmount = money("120");
        journals().PostMaintenanceCostJournal(u"BAL001"_s, kPaid, u"IN000077"_s, 42);
        // The second call works on the setting the first one already shortened. Now seven
        // characters long, it must not lose another one.
        journals().PostMaintenanceCostJournal(u"BAL001"_s, kPaid, u"IN000077"_s, 42);
        ASSERT_EQ(package.lines.size(), 2u);
        for (const PostedLine& l : package.lines) {
            EXPECT_EQ(l.account, QString::fromUtf8(c.used));
            EXPECT_EQ(l.reference, u"WO000042"_s);
            EXPECT_EQ(l.description, u"BAL001 Maintenance: IN000077"_s);
            // The cost side is posted as 120, opposite in sign to the -120 that
            // PostMaintenanceJournal puts on the customer.
            EXPECT_EQ(l.amount, money("120"));
            EXPECT_EQ(l.entryType, 8);
        }
        EXPECT_EQ(state.Settings.CommissionControlAcc, QString::fromUtf8(c.used));
    }
}

TEST_F(ShiftJournalsTest, AMissingPackageComponentFailsTheJournalNotTheCashUp)
{
    // Without its makers the journal cannot get a package object. The failure must come back as
    // text in JournalError, because an exception leaving the call would fail this test and would
    // end a cash-up.
    ledgerlink::setFactory({});
    state.ShiftReceiptsBalance = money("100");
    journals().PostShiftReceiptsJournal();
    EXPECT_NE(state.JournalError, u"0"_s);
    EXPECT_FALSE(state.JournalError.isEmpty());
}

TEST_F(ShiftJournalsTest, OnlyDocumentsWithAPositiveLineTotalCarryADiscount)
{
    const auto withLines = [this](const char* price, std::initializer_list<const char*> lines) {
        const std::int32_t id = document(Shift, 0, 0, price);
        for (const char* amount : lines)
            ExecuteCompanySql(u"INSERT INTO Transactionlines (TransID, InclAmount) VALUES ("_s + QString::number(id) +
                              u", "_s + QString::fromUtf8(amount) + u")"_s);
    };
    withLines("100", {"70", "50"});   // 20 off
    withLines("-50", {});             // no lines
    withLines("10", {"-30"});         // a returned line
    withLines("5", {"5", "-5"});      // lines of nothing
    // The first document gives 70 + 50 - 100 = 20. If the others counted too, the one without
    // lines would add 0 - (-50) = 50, and the last two would take off 40 and 5.
    EXPECT_EQ(journals().ShiftDiscountTotal(Shift), money("20"));

    journals().PostShiftDiscountJournal(money("20"));
    ASSERT_EQ(package.lines.size(), 1u);
    EXPECT_EQ(package.lines[0].account, u"4100000"_s);
    EXPECT_EQ(package.lines[0].description, u"Discount Total For Shift"_s);
    EXPECT_EQ(package.lines[0].entryType, 5);
}

// The shift's import over these journals: what the journals take off the receipts and what the
// import takes off itself must add up to the documents' amounts, also over a second import.
class ShiftJournalsImport : public ShiftJournalsTest {
protected:
    void SetUp() override
    {
        // Must come first, since the base creates the PastelParameters object that the next lines
        // write to.
        ShiftJournalsTest::SetUp();
        // The import is not given the fixture's state, so the same accounts and entry type are set
        // again in the global parameters.
        PastelParameters()->setETAccPayments(5);
        PastelParameters()->setCashOnHandAcc(u"8400000"_s);
        PastelParameters()->setCashSalesAcc(u"CASH01"_s);
        CurrentUser()->setPasCustUserId(2);
        ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = 'INV0' WHERE ShiftNumber = 'SFT00001'"_s);
    }
    ShiftPostingOutcome import(const char* total)
    {
        // Every call makes a new posting with new posters. A second import in a test therefore
        // knows of the first only through the database.
        PackageShiftPosting posting(CashUpInterface::Pastel, std::make_shared<PackageShiftPosters>());
        posting.SetShiftListValues(money(total), QString());
        return posting.ImportShift(Shift, u"Ann"_s);
    }
    // An empty result means that no receipts line was posted, which differs from a line with the
    // amount zero.
    std::optional<Currency> receiptsTotal() const
    {
        for (const PostedLine& l : package.lines)
            if (l.description == u"Shift Receipts Total"_s)
                return l.amount;
        return std::nullopt;
    }
};

TEST_F(ShiftJournalsImport, ARefundThroughTheCashBookComesOffTheReceiptsOnce)
{
    struct Case {
        const char* name;
        int type;
        int entryType;
        const char* price;
        bool split;
        const char* receipts;
    };
    // A refund of 40 leaves 100 - 40 = 60, whether the cash-book line or the import itself takes
    // it off. If both did, 20 would remain. The split one is stored as -40 and raises the receipts
    // to 100 + 40 = 140.
    for (const Case c : {Case{"cash refund through the cash book", 18, 3, "40", false, "60"},
                         Case{"cash refund journaled", 18, 0, "40", false, "60"},
                         Case{"split negative receipt through the cash book", 10, 3, "-40", true, "140"}}) {
        SCOPED_TRACE(c.name);
        // The document number is the same in all cases, so the documents and recorded postings of
        // the previous case must go, or the import could take this refund for one already posted.
        ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
        ExecuteCompanySql(u"DELETE FROM PackagePostings"_s);
        ExecuteCompanySql(u"DELETE FROM PackageOpenItems"_s);
        package.lines.clear();
        const std::int32_t refund =
            document(Shift, c.type, 0, c.price, "0",
                     u", CustCode, DocumentNum, CBEntryType, IsSplitPayment, SplitReceiptTotal"_s,
                     u", 'BAL001', 'NR000001', %1, %2, %3"_s.arg(c.entryType)
                         .arg(SqlBoolean(c.split))
                         .arg(c.split ? QString::fromUtf8(c.price) : u"0"_s));

        EXPECT_TRUE(import("100").succeeded());

        EXPECT_TRUE(marked(refund));
        EXPECT_EQ(receiptsTotal(), money(c.receipts));
    }
}

// A journal's mark keeps the balance the journal left: killed or refused after it, the shift's
// next import goes on from there and the receipts journal leaves out what the journal carried.
TEST_F(ShiftJournalsImport, ASecondImportLeavesOutWhatAnEarlierJournalTookOffTheReceipts)
{
    const std::int32_t payment = document(Shift, 2, 0, "25", "0", u", CustCode, DocumentNum, CBEntryType"_s,
                                          u", 'C001', 'RC000001', 3"_s);
    // The package answers in posting order: the payment above gets "0", and this reversal gets the
    // refusal.
    const std::int32_t reversal =
        document(Shift, 9, 0, "10", "0", u", CustCode, DocumentNum"_s, u", 'R001', 'PR000001'"_s);
    package.answers = {u"0"_s, u"Batch in use"_s};
    prompts().expectMsgBox(u"Refer to the Error Log regarding this error - Error 5"_s)
        .withTitle(u"Journal not imported!"_s);

    EXPECT_EQ(import("100").JournalImportResult, u"Batch in use"_s);
    prompts().verifyDone();
    EXPECT_TRUE(marked(payment));
    EXPECT_FALSE(marked(reversal));
    // The refusal keeps the closing receipts journal from being posted, so no total has reached
    // the package yet.
    EXPECT_EQ(receiptsTotal(), std::nullopt);

    package.lines.clear();
    EXPECT_TRUE(import("100").succeeded());
    EXPECT_TRUE(marked(reversal));
    // Only the reversal and the receipts total are posted now. The payment was marked in the first
    // import and must not go out again.
    ASSERT_EQ(package.lines.size(), 2u);
    EXPECT_EQ(package.lines[0].description, u"Payment Reversal : R001"_s);
    // 100 - 25 - 10 = 65. The 25 was taken off during the first import, so 90 here would mean that
    // its balance had been lost.
    EXPECT_EQ(receiptsTotal(), money("65"));
}

// The shift's journals through the built library into a Pastel Partner company folder.
class ShiftJournalsCompany : public ShiftsFixture {
protected:
    void SetUp() override
    {
        ShiftsFixture::SetUp();
        const QString build = qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER");
        // The library has to be in the program folder before it is loaded. A failed assertion in
        // SetUp skips the test body, while TearDown still runs.
        ASSERT_TRUE(linkBuiltFile(QDir(build).filePath(u"libledgerlink.so"_s), QDir(programFolder()).filePath(u"libledgerlink.so"_s)));
        ASSERT_TRUE(ledgerlink::LoadLedgerlink());
        PastelParameters() = std::make_unique<clsPastelParameter>();
        PastelParameters()->setETAccPayments(5);
        PastelParameters()->setCashOnHandAcc(u"8400000"_s);
        CurrentUser()->setPasCustUserId(1);
        // A count that came out even posts no short or over line.
        POSParameter()->setShortOverPosting(true);
    }
    void TearDown() override
    {
        PastelParameters().reset();
        PastelPath().clear();
        ShiftsFixture::TearDown();
    }
};

TEST_F(ShiftJournalsCompany, AnAccountPaymentAndTheShiftReceiptsReachTheBatchOnce)
{
    const ledgerlink::test::DocumentCompany c = ledgerlink::test::DocumentCompany::make(u"shift_journals"_s, 14);
    // Adds the record of account 8400000, which the receipts line is posted to, to the company
    // folder.
    c.addCodeRecord(u"accmas.dat"_s, "8400000", 590, ' ');
    PastelPath() = c.folder;
    const QString shiftNumber = u"SFT00009"_s;
    shift(shiftNumber, 7, false, "250");
    ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = 'INV0', ShiftEnd = #15 April 2024 18:00:00# "
                      u"WHERE ShiftNumber = 'SFT00009'"_s);
    const std::int32_t payment = document(shiftNumber, 2, 0, "250", "0", u", CustCode, DocumentNum, PaymentDate"_s,
                                          u", 'C001', 'RC000001', #15 April 2024 10:00:00#"_s);

    const auto posters = std::make_shared<PackageShiftPosters>();
    // The second run finds the payment marked and gets zero for the shift's value. It must report
    // "0" again and add nothing to the batch.
    for (int run = 0; run < 2; ++run) {
        PackageShiftPosting posting(CashUpInterface::Pastel, posters);
        posting.SetShiftListValues(run == 0 ? money("250") : Currency(), QString());
        const ShiftPostingOutcome outcome = posting.ImportShift(shiftNumber, u"Ann"_s);
        EXPECT_EQ(outcome.JournalImportResult, u"0"_s);
    }

    EXPECT_EQ(text(u"SELECT SupervisorCashupStatus FROM TransactionHeader WHERE ID = "_s + QString::number(payment)),
              u"True"_s);
    namespace jb = ledgerlink::lib::jb;
    // The 14 must be the one the company folder was made with, or the rows would be read with a
    // different field layout.
    const ledgerlink::lib::FieldTable& table = ledgerlink::lib::JournalBatchTable(14);
    std::vector<std::pair<QString, double>> lines;
    // The 5 and 1 match the entry type and package user set in SetUp. The folder and its separator
    // are cut off because rows expects a name inside the company folder.
    for (const auto& row : c.rows(ledgerlink::lib::JournalBatchFile(c.folder, 5, 1).mid(c.folder.size() + 1))) {
        ledgerlink::lib::RecordStructure r(jb::Count);
        ledgerlink::lib::RecordAlignment::RowToStruct(row, table, r);
        // get_if gives null when a field holds another type. The line then becomes an empty
        // account or 0.0 and fails the comparison below instead of throwing.
        const auto* account = std::get_if<QString>(&r.at(jb::AccountNumber));
        const auto* amount = std::get_if<double>(&r.at(jb::Money1));
        lines.emplace_back(account ? account->trimmed() : QString(), amount ? *amount : 0.0);
    }
    // Two lines after two runs: the customer is credited with 250 and cash on hand debited with
    // 250, once each. The count is asserted first because the next lines index into the list.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_pair(u"C001"_s, -250.0));
    EXPECT_EQ(lines[1], std::make_pair(u"8400000"_s, 250.0));
}

} // namespace
} // namespace qb::test
