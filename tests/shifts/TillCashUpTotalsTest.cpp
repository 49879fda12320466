// The till cash-up stores the figures of the documents its shift holds when it closes, not those
// of the moment its window opened; a count made before later sales is refused.

#include "shifts/CashUpAmounts.h"
#include "shifts/CashUpState.h"
#include "shifts/windows/frmPOSCashUp.h"
#include "shifts/windows/frmMoneyCount.h"

#include "ShiftsFixture.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/RecordFields.h"
#include "platform/types/Error.h"
#include "pos/SaleCompletion.h"
#include "support/HelperProcesses.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"
#include "transactions/clsTransactionShift.h"

#include <QLabel>
#include <QLineEdit>
#include <QThread>

#include <iostream>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Shared by the till's loop and by the final sum, which expects 2 * 40 = 80 attempts from the two
// tills.
constexpr int SalesPerTill = 40;

class TillCashUpTotalsTest : public test::ShiftsFixture {
protected:
    // The hook is shared by the whole process. Left in place, it would answer the money count of a
    // later test.
    void TearDown() override { modalHook<frmMoneyCount>() = nullptr; }

    // The money count accepts a cheque of this amount.
    static void countWith(const QString& cheque)
    {
        // The amount is captured by value, since the hook runs later, when the count window opens,
        // and the argument is gone by then.
        modalHook<frmMoneyCount>() = [cheque](frmMoneyCount& w) {
            w.txtChequeAmount()->setText(cheque);
            w.btnAccept_Click();
        };
    }
    // Reads one column of SFT00002 as a number. Text that is no number, such as that of an empty
    // column, comes back as 0.0, which the check for an unwritten total relies on.
    static double stored(const char* column)
    {
        return text(u"SELECT "_s + QString::fromLatin1(column) + u" FROM TransactionShift WHERE ShiftNumber = 'SFT00002'"_s)
            .toDouble();
    }
};

TEST_F(TillCashUpTotalsTest, SalesSavedElsewhereAfterTheWindowOpenedAreInTheStoredTotal)
{
    shift(u"SFT00002"_s, 7, true);
    document(u"SFT00002"_s, 0, 0, "3960.00");
    frmPOSCashUp w;
    w.Form_Load();
    EXPECT_EQ(w.txtShiftTotal->text(), u"3960.00"_s);
    // Another till of the same shift sells while the cashier looks at the window.
    document(u"SFT00002"_s, 0, 0, "2950.00");
    w.btnCashUp_Click();
    EXPECT_EQ(w.lblShiftStatus->text(), u"CLOSED"_s);
    // 3960.00 at the opening of the window plus 2950.00 sold since: the total is taken again at
    // the cash-up.
    EXPECT_EQ(stored("ShiftTotal"), 6910.0);
    EXPECT_EQ(stored("ShortOver"), -6910.0);   // nothing counted: the whole cash is short
    EXPECT_EQ(w.txtShiftTotal->text(), u"6910.00"_s);
    EXPECT_EQ(w.txtShortage->text(), u"-6910.00"_s);
}

TEST_F(TillCashUpTotalsTest, ACountMadeBeforeLaterSalesIsRefusedUntilCountedAgain)
{
    shift(u"SFT00002"_s, 7, true);
    document(u"SFT00002"_s, 0, 0, "250.00");
    frmPOSCashUp w;
    w.Form_Load();
    countWith(u"260"_s);
    w.btnMoneyCount_Click();
    // Short or over is the count less the total: 260 - 250 = 10.
    EXPECT_EQ(w.txtShortage->text(), u"10.00"_s);

    // Sold after the count, so the 260 counted no longer belongs to the shift's 350.
    document(u"SFT00002"_s, 0, 0, "100.00");
    // The message has to be expected before the click, because it comes up and is answered within
    // it.
    test::prompts().expectMsgBox(QString::fromLatin1(NewSalesSinceCountMessage));
    w.btnCashUp_Click();
    // Still open, nothing written.
    EXPECT_EQ(text(u"SELECT Status FROM TransactionShift WHERE ShiftNumber = 'SFT00002'"_s), u"True"_s);
    EXPECT_EQ(stored("ShiftTotal"), 0.0);
    // Shown again with the new figures, waiting for a new count.
    EXPECT_EQ(w.lblShiftStatus->text(), u"OPEN"_s);
    EXPECT_EQ(w.txtShiftTotal->text(), u"350.00"_s);
    // The old count is dropped altogether: the shortage is 0 - 350, not 260 - 350 = -90.
    EXPECT_EQ(w.txtShortage->text(), u"-350.00"_s);

    // The new count is set against the new total, so 355 - 350 leaves 5 over.
    countWith(u"355"_s);
    w.btnMoneyCount_Click();
    w.btnCashUp_Click();
    EXPECT_EQ(w.lblShiftStatus->text(), u"CLOSED"_s);
    EXPECT_EQ(stored("ShiftTotal"), 350.0);
    EXPECT_EQ(stored("ShortOver"), 5.0);
}

// A till of the two-workstation test: sells into SFT00002 until the shift is cashed up.
TEST(TillCashUpTotalsTill, SellsIntoItsShift)
{
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the two-workstation test";
    // This test runs without the fixture, so the process sets up its own connection, parameters
    // and user. The connection comes first, before the user is loaded.
    CompanyConnection() =
        db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"), qEnvironmentVariable("QB_TEST_PASSWORD"));
    Parameters() = std::make_shared<clsParameters>();
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
    const test::TaxTable tax;
    // Three parties: the two tills and the process that cashes up.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"start"_s, 3));
    for (int i = 0; i < SalesPerTill; ++i) {
        SaleLines lines;
        SaleLine line;
        line.qty = u"X 1"_s;
        line.code = u"RAD"_s;
        line.priceIncl = u"10.00"_s;
        line.taxCode = u"0"_s;
        line.serviceCharge = u"0"_s;
        line.forceSerialNumber = u"False"_s;
        lines.lines() = {line};
        SaleCompletion completion(lines, {});
        SaleDocumentInput in;
        in.paymentDue = u"10.00"_s;
        in.change = u"0.00"_s;
        in.shiftNumber = u"SFT00002"_s;
        // Each pass prints one line: saved, refused when the shift is no longer open, or error for
        // anything else. The loop goes on after a refusal, so every sale can be accounted for in
        // the starting test.
        try {
            completion.SaveSaleTransaction(in);
            std::cout << "saved" << std::endl;
        } catch (const Error& e) {
            std::cout << (e.number() == ShiftNotOpenError ? "refused " : "error ") << e.description().toStdString()
                      << std::endl;
        }
        // The pause spreads the 40 sales over at least 200 ms, so that the cash-up can fall among
        // them.
        QThread::msleep(5);
    }
}

TEST_F(TillCashUpTotalsTest, ACashUpWhileTwoTillsSellStoresWhatTheShiftHolds)
{
    // The sales of the tills are made with this code, so the rate must exist before they start.
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode) VALUES "
                      u"('RAD', 'Radio', 10, False, 0)"_s);
    shift(u"SFT00002"_s, 7, true);
    // This document is the one more than the saved sales in the count of headers at the end.
    document(u"SFT00002"_s, 0, 0, "100.00");
    const QString barrier = test::scratchFolder();
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, barrier);
    test::HelperProcesses tills(2, u"TillCashUpTotalsTill.*"_s, env);
    EXPECT_TRUE(test::meetAt(barrier, u"start"_s, 3));
    frmPOSCashUp w;
    w.Form_Load();
    // Waits until ten headers exist, this shift's first document included, so nine sales are in
    // before the cash-up. It gives up after 500 passes of 10 ms, about 5 seconds, rather than
    // hang.
    for (int wait = 0; wait < 500 && count(u"SELECT COUNT(*) FROM TransactionHeader"_s) < 10; ++wait)
        QThread::msleep(10);
    w.btnCashUp_Click();
    int saved = 0;
    int refused = 0;
    for (const QStringList& lines : tills.finish(120000))
        for (const QString& line : lines) {
            EXPECT_FALSE(line.startsWith(u"error"_s)) << line.toStdString();
            saved += line == u"saved"_s ? 1 : 0;
            refused += line.startsWith(u"refused"_s) ? 1 : 0;
        }
    EXPECT_EQ(saved + refused, 2 * SalesPerTill);
    // At least one refusal proves that the shift closed while the tills were still selling.
    // Without it the test would have shown nothing about the overlap.
    EXPECT_GT(refused, 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), saved + 1);
    // Worked out again after both tills have ended. A sale that got into the shift after the
    // cash-up took its total would make this differ from the stored ShiftTotal.
    const Currency total = CashUpAmounts::GetShiftTotal(u"SFT00002"_s);
    EXPECT_EQ(fields::readMoney(Variant(text(u"SELECT ShiftTotal FROM TransactionShift"_s))), total);
    // Nothing was counted, so the whole total is short.
    EXPECT_EQ(fields::readMoney(Variant(text(u"SELECT ShortOver FROM TransactionShift"_s))), -total);
}

} // namespace
} // namespace qb
