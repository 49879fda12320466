// A sale accepted after its shift was closed or cashed up: refused with nothing written and the
// lines kept, also when the close comes from another workstation while the till is selling.

#include "pos/SaleCompletion.h"

#include "core/RecordFields.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "pos/PosFixture.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"
#include "transactions/clsTransactionShift.h"

#include <QThread>

#include <iostream>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Counts attempts, refused ones included; two tills make 80, which the last test compares with its
// tally.
constexpr int SalesPerTill = 40;

// Tax code 0 and no forced serial number keep tax and serial rows out of these sales.
SaleLine radio(const char* amount)
{
    SaleLine line;
    line.qty = u"X 1"_s;
    line.code = u"RAD"_s;
    line.description = u"Radio"_s;
    line.priceIncl = QString::fromLatin1(amount);
    line.taxCode = u"0"_s;
    line.serviceCharge = u"0"_s;
    line.forceSerialNumber = u"False"_s;
    return line;
}

// The shift is fixed to the one SetUp opens, so that one row in TransactionShift decides whether a
// sale here is taken.
SaleDocumentInput sale(Tender tender, const char* due)
{
    SaleDocumentInput in;
    in.tender = tender;
    in.paymentDue = QString::fromLatin1(due);
    in.change = u"0.00"_s;
    in.paymentNumber1 = tender == Tender::Account ? u"ACC001"_s : QString();
    in.shiftNumber = u"SFT00004"_s;
    return in;
}

class SaleShiftClosedTest : public test::PosFixture {
protected:
    // Runs over the company connection, so a call made inside an open transaction reads within it.
    // The two-till test needs the sum twice, at the close and at the end.
    static Currency shiftDocumentsTotal()
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT SUM(Price1) FROM TransactionHeader WHERE ShiftNumber = 'SFT00004'"_s,
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const Currency total = fields::readMoney(rs->field(0).value());
        rs->close();
        return total;
    }

    void SetUp() override
    {
        PosFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode) VALUES "
                          u"('RAD', 'Radio', 50, False, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('ACC001', 10)"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'INV00010'"_s);
        // Status True marks the shift as open. User 7 is also the one the tills load.
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00004', 7, True)"_s);
        Parameters()->Refresh();
    }
};

TEST_F(SaleShiftClosedTest, ASaleIntoAClosedOrCashedUpShiftIsRefusedWithNothingWritten)
{
    // Status False is enough for a refusal; CashUpStatus True changes the message from closed to
    // cashed up.
    const struct {
        const char* state;    // the shift's row once the till cash-up, the supervisor or the cash-up ran
        const char* message;
    } cases[] = {
        {"Status = False, ShiftTotal = 50", "Shift SFT00004 has been closed"},
        {"Status = False, ShortOver = 0", "Shift SFT00004 has been closed"},
        {"Status = False, CashUpStatus = True", "Shift SFT00004 has been cashed up by the supervisor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Reopens the shift first, so that the cash-up mark or closed state of one case does not
        // carry over into the next.
        ExecuteCompanySql(u"UPDATE TransactionShift SET Status = True, CashUpStatus = False"_s);
        ExecuteCompanySql(u"UPDATE TransactionShift SET "_s + QString::fromLatin1(c.state));
        // Both tenders are tried because an account sale would also move the invoice counter and
        // the customer's balance.
        for (const Tender tender : {Tender::Cash, Tender::Account}) {
            SaleLines lines;
            lines.lines() = {radio("50.00")};
            SaleCompletion completion(lines, {});
            // The catch block looks at the error number and the wording, which a bare throw
            // expectation would not do. Reaching ADD_FAILURE means that no exception came.
            try {
                completion.SaveSaleTransaction(sale(tender, "50.00"));
                ADD_FAILURE() << "the sale was saved";
            } catch (const Error& e) {
                EXPECT_EQ(e.number(), ShiftNotOpenError);
                EXPECT_TRUE(e.description().startsWith(QString::fromLatin1(c.message))) << e.description().toStdString();
                EXPECT_TRUE(e.description().contains(u"nothing was saved"_s));
            }
            EXPECT_EQ(lines.count(), 1);   // the window keeps what was rung up
        }
        // Checked after both tenders have been refused, so a row left behind by either would show
        // up.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionLines"_s), 0);
        EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s), u"INV00010"_s);
        EXPECT_EQ(Parameters()->NextCustInvNum(), u"INV00010"_s);
        EXPECT_EQ(text(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACC001'"_s), u"10"_s);
    }

    // Open again (the supervisor re-opened it), the same sale is taken.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = True, CashUpStatus = False"_s);
    SaleLines lines;
    lines.lines() = {radio("50.00")};
    SaleCompletion completion(lines, {});
    // Still INV00010: the refused attempts before it used up no invoice number.
    EXPECT_EQ(completion.SaveSaleTransaction(sale(Tender::Account, "50.00")).invoiceNum, u"INV00010"_s);
}

// A till of the two-workstation test: sells until its shift is closed, one line per sale.
TEST(SaleShiftClosedTill, SellsIntoItsShift)
{
    // In an ordinary run the helper index is negative and the test skips itself; the
    // two-workstation test starts it by name in separate processes.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the two-workstation test";
    // A plain TEST has no fixture, so this process opens the parent's database from the
    // environment and sets up parameters and user itself.
    CompanyConnection() =
        db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"), qEnvironmentVariable("QB_TEST_PASSWORD"));
    Parameters() = std::make_shared<clsParameters>();
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
    const test::TaxTable tax;
    // Three parties meet here, the two tills and the parent. The setup is done by then, so the
    // selling starts together.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"start"_s, 3));
    for (int i = 0; i < SalesPerTill; ++i) {
        SaleLines lines;
        lines.lines() = {radio("10.00")};
        SaleCompletion completion(lines, {});
        // A refusal does not end the loop: later sales are still tried, so a till reports one
        // outcome for each of its 40 attempts.
        try {
            completion.SaveSaleTransaction(sale(Tender::Cash, "10.00"));
            std::cout << "saved" << std::endl;
        } catch (const Error& e) {
            // The parent tells the outcomes apart by how a line begins, so saved, refused and
            // error have to match the words it looks for.
            std::cout << (e.number() == ShiftNotOpenError ? "refused" : "error ") << e.description().toStdString()
                      << std::endl;
        }
        QThread::msleep(5);   // a cashier's pace, so that the close falls among the sales
    }
}

// Two processes sell into one shift while this one closes it. Waiting for ten documents, for
// roughly 5 seconds at most, puts the close among the sales. The proof lies in the sum: ShiftTotal
// is stored at the close, and a sale of 10.00 slipping in later would make the final sum larger.
TEST_F(SaleShiftClosedTest, ACloseOnAnotherWorkstationWhileTwoTillsSellLeavesNoSaleAfterIt)
{
    const QString barrier = test::scratchFolder();
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, barrier);
    // The tills have to be started before the parent waits at the barrier, since it takes three
    // parties to pass.
    test::HelperProcesses tills(2, u"SaleShiftClosedTill.*"_s, env);
    EXPECT_TRUE(test::meetAt(barrier, u"start"_s, 3));
    // Closed once some sales are in, as the till cash-up or the supervisor closes it: the total of
    // what the shift holds, read in the closing write.
    for (int wait = 0; wait < 500 && count(u"SELECT COUNT(*) FROM TransactionHeader"_s) < 10; ++wait)
        QThread::msleep(10);
    {
        // The guard opens before the sum is read, so reading the sum and closing the shift belong
        // to one transaction. The sum is an argument and so is worked out before the UPDATE runs;
        // a sale landing between the two would be missing from ShiftTotal.
        db::TransactionGuard guard(CompanyConnection());
        ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False, ShiftTotal = ?"_s,
                          {Variant(shiftDocumentsTotal())});
        guard.commit();
    }
    int saved = 0;
    int refused = 0;
    // There is one list of output lines per till. A line with none of the known beginnings is
    // counted as neither saved nor refused.
    for (const QStringList& lines : tills.finish(120000))
        for (const QString& line : lines) {
            EXPECT_FALSE(line.startsWith(u"error"_s)) << line.toStdString();
            saved += line == u"saved"_s ? 1 : 0;
            refused += line.startsWith(u"refused"_s) ? 1 : 0;
        }
    // 80 attempts must give 80 outcomes; a till that stopped early would leave the tally short.
    EXPECT_EQ(saved + refused, 2 * SalesPerTill);
    // With no refusal the close would have come after the last sale, and the test would have shown
    // nothing about sales that follow it.
    EXPECT_GT(refused, 0);
    // The documents in the shift must equal the sales reported as saved, so a refused sale that
    // still wrote its header would be noticed.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE ShiftNumber = 'SFT00004'"_s), saved);
    // Everything the shift holds was there when it closed.
    EXPECT_EQ(shiftDocumentsTotal(), test::money(text(u"SELECT ShiftTotal FROM TransactionShift"_s).toUtf8().constData()));
}

} // namespace
} // namespace qb
