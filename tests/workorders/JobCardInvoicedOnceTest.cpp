// A job card is invoiced once, whichever of two workstations presses first and however the
// invoicing was reached: Accept saving the lines and then updating the invoice, lines saved
// before either updates, or "Update Multiple Job Card".

#include "workorders/JobCardInvoicing.h"

#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"
#include "workorders/JobCardLines.h"
#include "workorders/JobCardSave.h"
#include "workorders/WorkOrderInvoicingFixture.h"

#include <cstdio>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Only for literals known to parse, because the result is dereferenced unchecked.
Currency money(const char* text) { return *Currency::parse(QString::fromUtf8(text)); }

// The numeric value travels to the helper processes as text and also picks the work order numbers
// of the racing test, so the values must stay small and distinct.
enum class Way { AcceptSavesFirst, LinesSavedFirst, MultipleJobCard };

const char* nameOf(Way way)
{
    switch (way) {
    case Way::AcceptSavesFirst: return "Accept saves the lines, then updates the invoice";
    case Way::LinesSavedFirst: return "both saved their lines before either updates";
    case Way::MultipleJobCard: return "Update Multiple Job Card";
    }
    return "";
}

// Every line has quantity 10 in the "X 10" form the job card uses, tax code 1 and no discount or
// service charge, so the amount alone makes up the total.
JobCardLine line(const char* code, const char* amount)
{
    JobCardLine l;
    l.qty = u"X 10"_s;
    l.code = QString::fromUtf8(code);
    l.amount = QString::fromUtf8(amount);
    l.taxCode = u"1"_s;
    l.serviceCharge = u"0"_s;
    l.discountPerc = u"0"_s;
    l.customPrice = u"0"_s;
    return l;
}

// Reads the work order as it is stored now. With no such row it returns an empty work order
// instead of failing.
clsWorkOrder loaded(std::int32_t number)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM WorkOrderHeader WHERE [Number] = "_s + QString::number(number),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    clsWorkOrder w;
    if (!rs->eof())
        w.GetWorkOrderHeader(*rs);
    rs->close();
    return w;
}

// One workstation's job card on a work order as it loaded it: 2,300.00 of oil and labour.
class Workstation {
public:
    explicit Workstation(std::int32_t number) : m_workOrder(loaded(number)), m_save(m_workOrder, m_lines),
                                                m_invoicing(m_workOrder, m_lines, m_save)
    {
        // 1,150.00 twice, tax included, with no discount, gives the 2,300.00 that the tests look
        // for in the invoice and the balance.
        m_lines.lines() = {line("OIL", "1150.00"), line("LAB", "1150.00")};
        m_save.setServiceCharge(u"SVC"_s, Currency::fromInt(10));
        m_invoicing.ShiftNumber = u"SFT00003"_s;
    }

    // Needed before invoice() for the way in which both workstations have saved first. The error
    // text is dropped; callers only ask whether the save worked.
    bool saveLines()
    {
        QString error;
        return m_save.SaveJobCardLines({total(), Currency(), QString()}, &error);
    }
    // Runs the steps of the chosen way and reports one outcome. LinesSavedFirst expects
    // saveLines() to have been called, while for a multiple job card the invoicing saves the lines
    // itself.
    JobCardInvoiceResult invoice(Way way)
    {
        // Nobody sits at a test, so each question is answered with yes and messages are only
        // collected.
        const JobCardInvoicePrompts prompts{[this](const QString& text, int) { m_shown << text; },
                                            [](const QString&) { return true; }};
        JobCardInvoiceInput in;
        in.total = total();
        switch (way) {
        case Way::MultipleJobCard:
            return m_invoicing.UpdateMultipleJobCard(in, false, prompts);
        case Way::AcceptSavesFirst: {
            QString error;
            // Here the refusal can already come from saving the lines. It is turned into the same
            // outcome that the invoice update reports, so the tests need not know which step
            // noticed the other workstation.
            if (!m_save.SaveJobCardLines({in.total, Currency(), QString()}, &error))
                return {m_save.InvoicedElsewhere() ? JobCardInvoiceResult::Outcome::InvoicedElsewhere
                                                   : JobCardInvoiceResult::Outcome::Failed,
                        error};
            return m_invoicing.UpdateInvoice(in, prompts);
        }
        case Way::LinesSavedFirst:
            return m_invoicing.UpdateInvoice(in, prompts);
        }
        return {};
    }
    const clsWorkOrder& workOrder() const { return m_workOrder; }

private:
    Currency total() { return *m_lines.CalculateJobCardTotal(Currency()); }

    // Members are built in this order: the save needs the work order and the lines, and the
    // invoicing needs all three. Moving one of them up would hand over objects not yet
    // constructed.
    clsWorkOrder m_workOrder;
    JobCardLines m_lines;
    JobCardSave m_save;
    JobCardInvoicing m_invoicing;
    QStringList m_shown;
};

class JobCardInvoicedOnceTest : public test::WorkOrderInvoicingFixture {
protected:
    // Stores an uninvoiced work order on job number 1. Invoicing as one of several job cards needs
    // MultipleInvoices set and uses the status Workshop; the other two ways start from Completed.
    static void seed(std::int32_t number, Way way)
    {
        const bool multiple = way == Way::MultipleJobCard;
        workOrder(number,
                  u"WOType, CustCode, BranchID, Status, MultipleInvoices, LastJobNumber, InvoiceAmount, InvoiceTax, "
                  u"InvoiceDiscount, Payment, Transferred"_s,
                  u"'External', 'ACME', 3, '%1', %2, 1, 0, 0, 0, 0, True"_s.arg(
                      multiple ? u"Workshop"_s : u"Completed"_s, multiple ? u"True"_s : u"False"_s));
    }
    static constexpr Way Ways[] = {Way::AcceptSavesFirst, Way::LinesSavedFirst, Way::MultipleJobCard};
};

TEST_F(JobCardInvoicedOnceTest, AWindowLoadedBeforeAnotherInvoicedIsRefusedAndTakesTheStoredWorkOrder)
{
    for (const Way way : Ways) {
        SCOPED_TRACE(nameOf(way));
        // The counts and the balance below cover whole tables, so whatever the previous way left
        // would spoil them.
        for (const char* table : {"WorkOrderHeader", "WorkorderLines", "TransactionHeader", "CustomerAccount"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromUtf8(table));
        seed(42, way);
        // Both load before either invoices, so the second one works on an outdated copy and can
        // only learn of the invoice from the database.
        Workstation first(42), second(42);
        // With both sets of lines stored, the second workstation has no save left that could
        // refuse it, and the invoice update itself must notice.
        if (way == Way::LinesSavedFirst) {
            ASSERT_TRUE(first.saveLines());
            ASSERT_TRUE(second.saveLines());
        }
        const JobCardInvoiceResult done = first.invoice(way);
        ASSERT_EQ(done.outcome, JobCardInvoiceResult::Outcome::Done) << done.text.toStdString();

        const JobCardInvoiceResult r = second.invoice(way);
        EXPECT_EQ(r.outcome, JobCardInvoiceResult::Outcome::InvoicedElsewhere) << r.text.toStdString();
        EXPECT_TRUE(r.hides());
        EXPECT_TRUE(r.text.contains(u"invoiced on another workstation"_s)) << r.text.toStdString();
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);
        // A second posting would show as 4600.
        EXPECT_EQ(texts(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s), u"2300"_s);
        // No line is left open for a later invoice to take again.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM WorkorderLines WHERE InvNum = ''"_s), 0);
        const clsWorkOrder saved = stored(42);
        EXPECT_EQ(saved.InvoiceAmount(), money("2300"));
        // A multiple job card moves the work order on to its next job, from 1 to 2. The other ways
        // leave the number alone.
        EXPECT_EQ(saved.LastJobNumber(), way == Way::MultipleJobCard ? 2 : 1);
        // The refused window holds the stored work order, with nothing of its own left to save.
        EXPECT_EQ(second.workOrder().InvoiceAmount(), saved.InvoiceAmount());
        EXPECT_EQ(second.workOrder().Status(), saved.Status());
        // Were it still marked as changed, a later save from this window could write its old
        // values over the invoiced work order.
        EXPECT_FALSE(second.workOrder().IsDirty());
    }
}

// A helper of the racing test: on each round's work order, invoices the job card at one moment
// with the other workstation, and prints what came of it.
TEST(JobCardInvoiceRacer, InvoicesTheRoundsJobCardWithTheOther)
{
    // In an ordinary run of the test program there is no helper index and no second process to
    // meet, so the test steps aside.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the racing test";
    // A helper process shares no memory with the test that started it. It opens the same database
    // file and sets up for itself each global the invoicing reads: clock, parameters, tax types,
    // user and service charge.
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    // Both helpers work at the same fixed time, so no result depends on when the processes really
    // started.
    clock::pin(DateTime::fromDate(QDate(2024, 5, 20), QTime(9, 0)));
    Parameters() = std::make_shared<clsParameters>();
    // All rates are cleared first; only tax code 1, which the lines use, gets its 15 percent.
    for (TaxType& t : TaxTypes())
        t.TaxPercentage = u"0"_s;
    TaxTypes()[1].TaxPercentage = u"15"_s;
    CurrentUser() = std::make_shared<clsUser>();
    // The two helpers are different users, 7 and 9, so each sees the other's invoice lock as
    // somebody else's.
    CurrentUser()->LoadFromId(test::helperIndex() == 0 ? 7 : 9);
    CurrentUser()->setBranchID(3);
    CurrentUser()->setMultiStoreCode(u"MAIN"_s);
    PastelParameters() = std::make_unique<clsPastelParameter>();
    PastelParameters()->setCashSalesAcc(u"CASH"_s);
    POSParameter() = std::make_unique<clsPOSParameter>();
    ServiceChargeCode() = u"SVC"_s;
    ServiceCharge() = Currency::fromInt(10);

    const QString barrier = qEnvironmentVariable("QB_TEST_BARRIER");
    const Way way = static_cast<Way>(qEnvironmentVariableIntValue("QB_TEST_WAY"));
    const int first = qEnvironmentVariableIntValue("QB_TEST_FIRST");
    const int rounds = qEnvironmentVariableIntValue("QB_TEST_ROUNDS");
    for (int round = 0; round < rounds; ++round) {
        // The work order is loaded before the meeting point. Loaded afterwards, the slower helper
        // might read it as already invoiced and there would be no race.
        Workstation w(first + round);
        if (way == Way::LinesSavedFirst) {
            ASSERT_TRUE(w.saveLines());
        }
        // Holds each helper until both have arrived. The name contains the round, so a meeting of
        // an earlier round cannot let anyone through.
        ASSERT_TRUE(test::meetAt(barrier, u"go"_s + QString::number(round), 2));
        const JobCardInvoiceResult r = w.invoice(way);
        // The parent test compares this line word for word, so the format must change in both
        // places. Flushing hands it over even if the process ends badly later on.
        std::printf("outcome %d\n", static_cast<int>(r.outcome));
        std::fflush(stdout);
        // The second meeting keeps the faster helper from running ahead into the next round while
        // the other is still invoicing.
        ASSERT_TRUE(test::meetAt(barrier, u"done"_s + QString::number(round), 2));
    }
}

// For each way, two processes invoice the same five work orders, one per round. Each round must
// end with one invoice and one refusal, whichever process wins.
TEST_F(JobCardInvoicedOnceTest, TwoWorkstationsPressingAtOnceInvoiceTheJobCardOnce)
{
    constexpr int rounds = 5;
    for (const Way way : Ways) {
        SCOPED_TRACE(nameOf(way));
        // Each way gets its own block of numbers, 100, 110 and 120, which leaves room for up to
        // ten rounds before the blocks overlap.
        const int first = 100 + 10 * static_cast<int>(way);
        for (int round = 0; round < rounds; ++round)
            seed(first + round, way);
        QProcessEnvironment env;
        // The environment carries what the helpers read at their start; the names must match those
        // in JobCardInvoiceRacer.
        env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
        env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
        env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
        env.insert(u"QB_TEST_WAY"_s, QString::number(static_cast<int>(way)));
        env.insert(u"QB_TEST_FIRST"_s, QString::number(first));
        env.insert(u"QB_TEST_ROUNDS"_s, QString::number(rounds));
        // Starts two processes that run only the racer test.
        test::HelperProcesses racers(2, u"JobCardInvoiceRacer.*"_s, env);
        int done = 0, refused = 0;
        // The output also holds the test framework's own lines, so only exact matches of the
        // outcome text are counted.
        for (const QStringList& output : racers.finish())
            for (const QString& text : output) {
                done += text == u"outcome %1"_s.arg(static_cast<int>(JobCardInvoiceResult::Outcome::Done)) ? 1 : 0;
                refused += text == u"outcome %1"_s.arg(static_cast<int>(JobCardInvoiceResult::Outcome::InvoicedElsewhere))
                               ? 1
                               : 0;
            }
        // Five of each accounts for all ten attempts. A lock that was not waited for, or a
        // failure, would leave one of the counts short.
        EXPECT_EQ(done, rounds);
        EXPECT_EQ(refused, rounds);
        for (int round = 0; round < rounds; ++round) {
            const std::int32_t number = first + round;
            SCOPED_TRACE(number);
            // TableNum holds the work order number, so this counts the invoices of one work order
            // and finds a double one that the outcomes did not report.
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TableNum = "_s + QString::number(number)), 1);
            EXPECT_EQ(stored(number).InvoiceAmount(), money("2300"));
        }
    }
    // Nothing is deleted between the ways, so the balance adds up over all of them: 2300 x 5 x 3 =
    // 34500.
    EXPECT_EQ(texts(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s),
              QString::number(2300 * rounds * 3));
}

} // namespace
} // namespace qb
