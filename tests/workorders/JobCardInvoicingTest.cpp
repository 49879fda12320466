/*
 * Tests what invoicing a job card writes and what it leaves alone, for internal, supplier and
 * customer work orders. Each test opens work order 42 with its lines, then either runs update(),
 * which saves the lines and updates the invoice as Accept does, or calls UpdateMultipleJobCard,
 * which saves them itself. Results are read from the database as text and compared with the work
 * order in memory, since the two must agree after success and after failure. The work order,
 * lines, save and invoicing objects of the fixture refer to one another, so open() has to come
 * before any of those calls.
 */
#include "workorders/JobCardInvoicing.h"

#include "workorders/JobCardLines.h"
#include "workorders/JobCardSave.h"
#include "workorders/WorkOrderInvoicingFixture.h"

#include <deque>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Only for literals that parse; the result is dereferenced unchecked.
Currency money(const char* text) { return *Currency::parse(QString::fromUtf8(text)); }

// Amounts include tax. Remark and cost code are filled in because the tests follow them into the
// transaction lines and the stock movements.
JobCardLine line(const char* qty, const char* code, const char* amount, const char* taxCode = "1",
                 const char* serviceCharge = "0")
{
    JobCardLine l;
    l.qty = u"X "_s + QString::fromUtf8(qty);
    l.code = QString::fromUtf8(code);
    l.amount = QString::fromUtf8(amount);
    l.taxCode = QString::fromUtf8(taxCode);
    l.serviceCharge = QString::fromUtf8(serviceCharge);
    l.discountPerc = u"0"_s;
    l.customPrice = u"0"_s;
    l.remark = u"note"_s;
    l.costCode = u"CC1"_s;
    return l;
}

// The prompts of one action: the messages shown and the answers to its questions.
struct Prompts {
    // Messages and questions share this list in the order they appeared, so a question counts as
    // shown too.
    QStringList shown;
    std::deque<bool> answers;
    // The callbacks hold a pointer to this object, so it must outlive the call they are passed to.
    JobCardInvoicePrompts get()
    {
        return {[this](const QString& text, int) { shown << text; },
                [this](const QString& question) {
                    shown << question;
                    // A question nobody prepared an answer for is answered with no, so an
                    // unexpected one cannot confirm anything.
                    if (answers.empty())
                        return false;
                    const bool a = answers.front();
                    answers.pop_front();
                    return a;
                }};
    }
};

class JobCardInvoicingTest : public test::WorkOrderInvoicingFixture {
protected:
    // Work order 42 of branch 3 on its first job card; its lines saved as Accept saves them.
    void open(const char* type, const char* customer, std::initializer_list<JobCardLine> lines, bool multiple = false)
    {
        m_workOrder = workOrder(
            42, u"WOType, CustCode, SupplierID, BranchID, Status, MultipleInvoices, LastJobNumber, OrderNum, "
                u"InvoiceAmount, InvoiceTax, InvoiceDiscount, Payment, Transferred"_s,
            u"'%1', '%2', 'SUP1', 3, 'Completed', %3, 1, 'PO-7', 0, 0, 0, 0, True"_s.arg(QString::fromUtf8(type),
                                                                                    QString::fromUtf8(customer),
                                                                                    multiple ? u"True"_s : u"False"_s));
        m_lines.lines() = lines;
        // The save and the invoicing are built anew each time and always together, because the
        // invoicing is constructed on this very save object. A test that opens several times so
        // carries nothing over, not even a shift number changed by the run before.
        m_save = std::make_unique<JobCardSave>(m_workOrder, m_lines);
        m_save->setServiceCharge(u"SVC"_s, money("10"));
        m_invoicing = std::make_unique<JobCardInvoicing>(m_workOrder, m_lines, *m_save);
        m_invoicing->ShiftNumber = u"SFT00003"_s;
    }
    // Works out the total from the present lines and the given overall discount, so call it only
    // after the lines are set.
    JobCardInvoiceInput input(const char* perc = "0")
    {
        JobCardInvoiceInput in;
        in.overallPerc = money(perc);
        in.total = *m_lines.CalculateJobCardTotal(in.overallPerc);
        return in;
    }
    // Accept's save of the lines, then the invoice update.
    JobCardInvoiceResult update(const char* perc = "0")
    {
        // Saving and invoicing get the same figures, as in the window. A failed save is reported,
        // but the update still runs.
        const JobCardInvoiceInput in = input(perc);
        QString error;
        EXPECT_TRUE(m_save->SaveJobCardLines({in.total, in.overallPerc, QString()}, &error)) << error.toStdString();
        return m_invoicing->UpdateInvoice(in, m_prompts.get());
    }
    // One text for the whole table: commas between columns, a bar between rows. Without an order
    // clause it suits tests that write one document, or few in sequence.
    static QString header(const char* columns)
    {
        return texts(u"SELECT "_s + QString::fromUtf8(columns) + u" FROM TransactionHeader"_s);
    }
    // Ordering by key gives the lines in the order in which they were written.
    static QString lines(const char* columns)
    {
        return texts(u"SELECT "_s + QString::fromUtf8(columns) +
                     u" FROM TransactionLines ORDER BY ID"_s);
    }

    clsWorkOrder m_workOrder;
    JobCardLines m_lines;
    // Declared after the work order and the lines and before the invoicing, so that on destruction
    // each object goes before those it was built on.
    std::unique_ptr<JobCardSave> m_save;
    std::unique_ptr<JobCardInvoicing> m_invoicing;
    Prompts m_prompts;
};

// A job card without lines never makes a document. If nothing was invoiced earlier the user is
// asked: yes cancels the work order, no leaves it Completed. If earlier lines exist, it is closed
// as Invoiced without a question.
TEST_F(JobCardInvoicingTest, EmptyJobCardCancelsOrCloses)
{
    const struct {
        bool earlierLines;
        bool answer;
        const char* status;
        bool asked;
    } cases[] = {{false, true, "Cancelled", true}, {false, false, "Completed", true}, {true, false, "Invoiced", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        ExecuteCompanySql(u"DELETE FROM WorkOrderHeader"_s);
        ExecuteCompanySql(u"DELETE FROM WorkorderLines"_s);
        open("External", "ACME", {});
        // A line of job 1 that already carries an invoice number: the work order has been charged
        // for something, so cancelling it is out of the question.
        if (c.earlierLines)
            ExecuteCompanySql(u"INSERT INTO WorkorderLines (WorkOrderCode, RateCode, InvNum, JobNumber) "
                              u"VALUES (42, 'OIL', 'INV00050', 1)"_s);
        m_prompts = {};
        m_prompts.answers = {c.answer};
        const JobCardInvoiceResult r = m_invoicing->UpdateInvoice(input(), m_prompts.get());
        // The window closes in all three cases, even when the user answers no.
        EXPECT_TRUE(r.hides());
        EXPECT_EQ(m_workOrder.Status(), QString::fromUtf8(c.status));
        EXPECT_EQ(m_prompts.shown.size(), c.asked ? 1 : 0);
        EXPECT_EQ(m_workOrder.InvNum(), QString());
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    }
}

// An internal work order moves stock and is closed, but writes no transaction and takes no number;
// the word Internal stands in place of the invoice number.
TEST_F(JobCardInvoicingTest, InternalWritesMovementsAndNoDocument)
{
    open("Internal", "ACME", {line("1.5", "OIL", "150.00", "1"), line("1", "LAB", "100.00"), line("1", "SVC", "10.00")});
    const JobCardInvoiceResult r = update();
    ASSERT_TRUE(r.hides()) << r.text.toStdString();

    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    // Each line becomes one movement with its quantity negative in QtyOut, so 1.5 out is -1.5.
    // CustCode receives the supplier SUP1, not the customer ACME of the work order.
    EXPECT_EQ(texts(u"SELECT WONumber, CustCode, RateCode, QtyOut, QtyIn, CostCode, MultiStoreCode, ExportNumber, "
                    u"UserID FROM WorkOrderStockMovement ORDER BY ExportID"_s),
              u"42,SUP1,OIL,-1.5,0,CC1,WS3,0,-1|42,SUP1,LAB,-1,0,CC1,WS3,0,-1|42,SUP1,SVC,-1,0,CC1,WS3,0,-1"_s);
    EXPECT_EQ(texts(u"SELECT DISTINCT InvNum FROM WorkorderLines"_s), u"Internal"_s);
    const clsWorkOrder saved = stored(42);
    EXPECT_EQ(saved.Status(), u"Invoiced"_s);
    EXPECT_EQ(saved.InvNum(), u"Internal"_s);
    // 150 + 100 + 10 = 260, kept as the invoice amount with no tax.
    EXPECT_EQ(saved.InvoiceAmount(), money("260"));
    EXPECT_EQ(saved.InvoiceTax(), Currency());
    EXPECT_EQ(saved.TotalAmount(), Currency());
    // The object in memory counts as saved, so closing the window has nothing left to write.
    EXPECT_FALSE(m_workOrder.IsDirty());
}

// A supplier work order becomes a document with negative amounts and quantities, numbered from the
// credit note counter, while the customer invoice counter stays where it was.
TEST_F(JobCardInvoicingTest, SupplierDocumentIsNegativeOnTheCreditNoteCounter)
{
    // The service charge of 5.555 has a third decimal to show the rounding: the transaction line
    // holds 5.56.
    open("Supplier", "", {line("2", "OIL", "230.00", "1", "5.555")});
    ASSERT_TRUE(update().hides());

    // 230 includes 15 percent tax: 230 / 1.15 = 200, which leaves 30 of tax. Customer and branch
    // stay empty, and nothing is outstanding.
    EXPECT_EQ(header("TransactionType, PaymentType, Price1, CashAmount, TaxAmount, SuppCode, CustCode, BranchID, "
                     "InvoiceNum, TableNum, BarSaleNum, ShiftNumber, MultiStoreCode, Outstanding"),
              u"7,8,-230,-230,-30,SUP1,,0,CN000010,42,1,SFT00003,MAIN,0"_s);
    EXPECT_EQ(lines("Qty, InclAmount, Discount, ServiceChargeIncl, TaxCode, Remark, LineCostCode"),
              u"-2,-230,0,5.56,1,note,CC1"_s);
    // The counter moves on both in the parameters held in memory and in the table; if they
    // differed, the next document could take a wrong number.
    EXPECT_EQ(Parameters()->NextCNNum(), u"CN000011"_s);
    EXPECT_EQ(texts(u"SELECT NextCNNum, NextCustInvNum FROM Parameter"_s), u"CN000011,INV00100"_s);
    EXPECT_EQ(stored(42).InvNum(), u"CN000010"_s);
    EXPECT_EQ(texts(u"SELECT DISTINCT InvNum FROM WorkorderLines"_s), u"CN000010"_s);
}

// An account customer gets a normal invoice: the full amount is outstanding, the account balance
// grows by it and the number comes from the customer invoice counter.
TEST_F(JobCardInvoicingTest, CustomerInvoiceOnAccountWithItsLineDiscounts)
{
    // 115.00 at list value and 130.00 typed above the list value; 10 % overall discount.
    open("External", "ACME", {line("1", "OIL", "115.00"), line("1", "OIL", "130.00"), line("1", "SVC", "11.50")});
    ASSERT_TRUE(update("10").hides());

    // 115 + 130 + 11.50 = 256.50, less 10 percent is 230.85. Nothing was received, so the account
    // amount and the outstanding amount are both the whole total.
    EXPECT_EQ(header("TransactionType, PaymentType, Price1, AccountAmount, Outstanding, ReceivedTotal, CustCode, "
                     "InvoiceNum, OrderNumber, BranchID, MultiStoreCode"),
              u"0,1,230.85,230.85,230.85,0,ACME,INV00100,PO-7,3,MAIN"_s);
    EXPECT_TRUE(header("DocumentNum").startsWith(u"NAS"_s));
    // D = the larger of list value and amount, less the net amount, all without tax.
    EXPECT_EQ(lines("InclAmount, Discount"), u"103.5,10|117,11.3|11.5,0"_s);
    EXPECT_EQ(texts(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s), u"230.85"_s);
    EXPECT_EQ(texts(u"SELECT NextCustInvNum FROM Parameter"_s), u"INV00101"_s);
    // The lock taken for the update is released again; left behind, it would hold up other users.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvoiceUpdateLocked"_s), 0);
    const clsWorkOrder saved = stored(42);
    EXPECT_EQ(saved.Status(), u"Invoiced"_s);
    EXPECT_EQ(saved.InvNum(), u"INV00100"_s);
    EXPECT_EQ(saved.InvoiceAmount(), money("230.85"));
}

// For the cash sales customer the payment decides the final status. One cent short of 115.00 is
// already Cash - Outstanding, while the exact amount closes the work order as Invoiced.
TEST_F(JobCardInvoicingTest, CashSalesCustomerWithAnAmountDue)
{
    const struct {
        const char* payment;
        const char* status;
    } cases[] = {{"114.99", "Cash - Outstanding"}, {"115", "Invoiced"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Work order 42 is inserted again for each case, so the previous one has to go first.
        ExecuteCompanySql(u"DELETE FROM WorkOrderHeader"_s);
        open("External", "CASH", {line("1", "OIL", "115.00")});
        m_workOrder.setPayment(money(c.payment));
        ASSERT_TRUE(update().hides());
        EXPECT_EQ(stored(42).Status(), QString::fromUtf8(c.status));
    }
}

// Only one user at a time may update invoices. A recent lock of another user stops the update,
// while an old one is taken as abandoned and removed.
TEST_F(JobCardInvoicingTest, AnotherUsersLock)
{
    open("External", "ACME", {line("1", "OIL", "115.00")});
    // Fresh: refused after every attempt, nothing written, the window stays.
    ExecuteCompanySql(u"INSERT INTO InvoiceUpdateLocked (UserId, InvoiceLocked, TimeLog) VALUES (9, True, #2024-05-20 08:59:30#)"_s);
    // Saving the lines still succeeds, because the lock guards only the invoice update that
    // follows.
    JobCardInvoiceResult r = update();
    EXPECT_EQ(r.outcome, JobCardInvoiceResult::Outcome::Locked);
    EXPECT_FALSE(r.hides());
    EXPECT_EQ(r.text, u"Process Locked by User Bob. Invoice Not Updated."_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(texts(u"SELECT NextCustInvNum FROM Parameter"_s), u"INV00100"_s);
    // The refused attempt must leave the other user's lock in place, or a third user could start
    // while the update is still running.
    EXPECT_EQ(texts(u"SELECT UserId FROM InvoiceUpdateLocked"_s), u"9"_s);
    // The work order in memory is unchanged as well, so the user can simply press again, as the
    // second half of this test does with the same objects.
    EXPECT_EQ(m_workOrder.Status(), u"Completed"_s);
    EXPECT_EQ(m_workOrder.InvNum(), QString());

    // Abandoned: the first attempt clears it, the second takes it.
    ExecuteCompanySql(u"UPDATE InvoiceUpdateLocked SET TimeLog = #2024-05-20 08:55:00#"_s);
    r = update();
    EXPECT_TRUE(r.hides()) << r.text.toStdString();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvoiceUpdateLocked"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);
}

// Document, number, account, lock and line marks are written in one transaction, so a failure late
// in the update must undo all of them and put the objects in memory back too.
TEST_F(JobCardInvoicingTest, FailureAfterTheDocumentRollsEverythingBack)
{
    open("External", "ACME", {line("1", "OIL", "115.00")});
    // The trigger fires when the saved lines are updated with their invoice number, a step that
    // comes after the document is written. Saving the lines beforehand only inserts, so it gets
    // past the trigger.
    CompanyConnection()->executeNative(
        u"CREATE TRIGGER refuse_marking BEFORE UPDATE ON WorkOrderLines BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    const JobCardInvoiceResult r = update();
    EXPECT_EQ(r.outcome, JobCardInvoiceResult::Outcome::Failed);
    EXPECT_TRUE(r.text.contains(u"injected"_s)) << r.text.toStdString();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(texts(u"SELECT NextCustInvNum FROM Parameter"_s), u"INV00100"_s);
    // The copy in memory has to go back too, or the next invoice would skip a number.
    EXPECT_EQ(Parameters()->NextCustInvNum(), u"INV00100"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CustomerAccount"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvoiceUpdateLocked"_s), 0);
    EXPECT_EQ(texts(u"SELECT DISTINCT InvNum FROM WorkorderLines"_s), QString());
    // A transaction left open would hold later writes of the program without ever committing them.
    EXPECT_EQ(CompanyConnection()->transactionDepth(), 0);
    EXPECT_EQ(m_workOrder.Status(), u"Completed"_s);
    EXPECT_EQ(m_workOrder.InvoiceAmount(), Currency());
    // No number may stay behind for an invoice that does not exist.
    EXPECT_EQ(m_invoicing->InvoiceNumber, QString());
    EXPECT_EQ(stored(42).Status(), u"Completed"_s);
}

// In a branch that works with invoice users, an account invoice is booked on the open shift of
// that user and not on the shift of whoever presses. This works only if exactly one such shift is
// open; with none or two a message is shown and the own shift is used. A cash sale does not look
// for one at all.
TEST_F(JobCardInvoicingTest, InvoiceUserShiftOfTheBranch)
{
    ExecuteCompanySql(u"UPDATE Branch SET IsInvoiceUserBranch = True"_s);
    // Users 11 and 12 match the shifts opened below: the first is SFT00011 of user 11, the second
    // SFT00012 of user 12.
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, BranchID, IsInvoiceUser) VALUES (11, 'Inv1', 3, True), "
                      u"(12, 'Inv2', 3, True)"_s);
    const struct {
        const char* customer;
        int openShifts;
        const char* message;
        const char* shift;
    } cases[] = {
        {"ACME", 0, "Invoice User Shift not open", "SFT00003"},
        {"ACME", 1, "", "SFT00011"},
        {"ACME", 2, "Multiple Invoice User Shifts open", "SFT00003"},
        {"CASH", 0, "", "SFT00003"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openShifts);
        for (const char* table : {"WorkOrderHeader", "TransactionHeader", "TransactionShift"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromUtf8(table));
        for (int i = 0; i < c.openShifts; ++i)
            ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT0001%1', %2, True)"_s
                                  .arg(i + 1)
                                  .arg(11 + i));
        open("External", c.customer, {line("1", "OIL", "115.00")});
        m_prompts = {};
        // The messages only inform; the invoice is written in every case.
        ASSERT_TRUE(update().hides());
        EXPECT_EQ(m_prompts.shown.join(u"/"_s), QString::fromUtf8(c.message));
        EXPECT_EQ(header("ShiftNumber"), QString::fromUtf8(c.shift));
        // The shift chosen is also written back to the invoicing object, not just to the document.
        EXPECT_EQ(m_invoicing->ShiftNumber, QString::fromUtf8(c.shift));
    }
}

// Three reasons stop the update before anything is stored: the work order allows only one job
// card, there are no lines, or the user has changed the completion, which belongs to Save Job
// Card.
TEST_F(JobCardInvoicingTest, MultipleJobCardRefusals)
{
    const struct {
        bool multiple;
        bool withLines;
        bool completionChanged;
        const char* message;
    } cases[] = {
        {false, true, false, "Multiple Job Cards not allowed."},
        {true, false, false, "No Transactions to Process"},
        {true, true, true, "This option is not for  closing the Work Order. Use Save Job Card to close the Work Order."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ExecuteCompanySql(u"DELETE FROM WorkOrderHeader"_s);
        if (c.withLines)
            open("External", "ACME", {line("1", "OIL", "115.00")}, c.multiple);
        else
            open("External", "ACME", {}, c.multiple);
        m_prompts = {};
        // Called directly and not through update(), which would save the lines first. The empty
        // WorkorderLines table below so shows that the refusal comes before the save.
        const JobCardInvoiceResult r = m_invoicing->UpdateMultipleJobCard(input(), c.completionChanged, m_prompts.get());
        EXPECT_EQ(r.outcome, JobCardInvoiceResult::Outcome::Refused);
        EXPECT_EQ(m_prompts.shown, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM WorkorderLines"_s), 0);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    }
}

// Each job card gets its own invoice, while the work order stays open and adds up the totals. The
// last one is closed by the ordinary invoice update.
TEST_F(JobCardInvoicingTest, TwoJobCardsInvoicedOneAfterTheOther)
{
    open("External", "ACME", {line("1", "OIL", "115.00")}, true);
    // One yes for the one confirmation. Each is used up, so the second job card needs its own.
    m_prompts.answers = {true};
    ASSERT_TRUE(m_invoicing->UpdateMultipleJobCard(input("10"), false, m_prompts.get()).hides());
    // The work order goes back to Workshop on job number 2 and holds no invoice number, since more
    // job cards may follow.
    EXPECT_EQ(m_workOrder.Status(), u"Workshop"_s);
    EXPECT_EQ(m_workOrder.LastJobNumber(), 2);
    EXPECT_EQ(m_workOrder.InvoiceDiscount(), money("10.35"));
    EXPECT_EQ(m_workOrder.InvNum(), QString());

    // The window opens again on the next job card.
    m_lines.lines() = {line("2", "LAB", "200.00")};
    m_prompts.answers = {true};
    ASSERT_TRUE(m_invoicing->UpdateMultipleJobCard(input("10"), false, m_prompts.get()).hides());
    // BarSaleNum carries the job number, so the two documents of the work order can be told apart.
    EXPECT_EQ(header("BarSaleNum, InvoiceNum"), u"1,INV00100|2,INV00101"_s);
    EXPECT_EQ(texts(u"SELECT JobNumber, RateCode, InvNum FROM WorkorderLines ORDER BY JobNumber"_s),
              u"1,OIL,INV00100|2,LAB,INV00101"_s);
    const clsWorkOrder saved = stored(42);
    EXPECT_EQ(saved.LastJobNumber(), 3);
    // 115 less 10 percent is 103.50, 200 less 10 percent is 180.00; together 283.50. The discounts
    // add up in the same way, 10.35 + 18.00 = 28.35.
    EXPECT_EQ(saved.InvoiceAmount(), money("283.50"));
    EXPECT_EQ(saved.InvoiceDiscount(), money("28.35"));
    EXPECT_EQ(saved.Status(), u"Workshop"_s);

    // The invoice update replaces the discount total with the last job card's.
    m_lines.lines() = {line("1", "OIL", "115.00")};
    ASSERT_TRUE(update("10").hides());
    // 10 percent of 115.00; the 28.35 gathered so far is not added to it.
    EXPECT_EQ(stored(42).InvoiceDiscount(), money("11.50"));
}

// As one of several job cards an internal one does write a document, unlike in the plain update:
// negative, without tax, numbered from the credit note counter and in place of the stock
// movements.
TEST_F(JobCardInvoicingTest, InternalJobCardOfSeveral)
{
    open("Internal", "ACME", {line("2", "OIL", "200.00", "1")}, true);
    m_prompts.answers = {true};
    ASSERT_TRUE(m_invoicing->UpdateMultipleJobCard(input(), false, m_prompts.get()).hides());
    EXPECT_EQ(header("TransactionType, PaymentType, Price1, TaxAmount, MultiStoreCode, BranchID, InvoiceNum"),
              u"21,8,-200,0,WS3,3,CN000010"_s);
    EXPECT_EQ(lines("Qty, InclAmount, TaxCode"), u"-2,-200,0"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM WorkOrderStockMovement"_s), 0);
}

// The company set-up stores a series padded to its width; the number is still taken from it.
TEST_F(JobCardInvoicingTest, TakesTheNumberOfASeriesTheCompanySetUpSaved)
{
    Parameters()->setNextCustInvNum(u"INV00100"_s);
    Parameters()->Save();
    QString next;
    // The number is taken inside a transaction, so that the counter moves only if the work around
    // it is committed. Without the commit below the table would still show the old number.
    db::TransactionGuard guard(CompanyConnection());
    // Returns the number to use, without the padding; the following one is handed back through the
    // second argument.
    EXPECT_EQ(TakeCustomerInvoiceNumber(*Parameters(), next), u"INV00100"_s);
    guard.commit();
    EXPECT_EQ(texts(u"SELECT NextCustInvNum FROM Parameter"_s), u"INV00101"_s);
}

} // namespace
} // namespace qb
