/*
 * Exercises the finishing of a sale, from the checks before saving to the rows written. The plain
 * tests call static checks; the SaleSaveTest ones seed rates, a customer and the next invoice
 * number, and the saving tests store two lines worth 180.00. SaleCompletion works on the caller's
 * SaleLines, so rows it adds appear in m_lines. Headers are read back by the returned transaction
 * ID, and the failure test checks that the database and the parameters in memory both stay as they
 * were.
 */
#include "pos/SaleCompletion.h"

#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "pos/PosFixture.h"
#include "transactions/clsTransactionLine.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::money;

// The amount is for the whole line, not per unit: the RAD row of two has 100.00 against a rate of
// 50. Quantities carry an "X " prefix and flags are the texts True and False, because SaleLine
// holds its cells as text.
SaleLine row(const char* code, const char* qty, const char* amount, const char* taxCode = "0", bool serial = false,
             const char* remark = "")
{
    SaleLine line;
    line.qty = u"X "_s + QString::fromUtf8(qty);
    line.code = QString::fromUtf8(code);
    line.description = line.code;
    line.priceIncl = QString::fromUtf8(amount);
    line.taxCode = QString::fromUtf8(taxCode);
    line.serviceCharge = u"0"_s;
    line.forceSerialNumber = serial ? u"True"_s : u"False"_s;
    line.remark = QString::fromUtf8(remark);
    return line;
}

TEST(SaleCompletionChecks, CreditLimit)
{
    // Available credit is the limit less what is owed, here 1000 - 900 = 100. A due equal to it
    // passes, a limit of 0 switches the check off, and so does the override.
    const struct {
        const char *limit, *owed, *due;
        bool overrideOn, exceeded;
    } cases[] = {
        {"1000", "900", "100.00", false, false},  // exactly the available credit
        {"1000", "900", "100.01", false, true},   // one cent more
        {"0", "900", "5000", false, false},       // no limit
        {"1000", "900", "5000", true, false},     // the override setting
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaleCompletion::CreditLimitExceeded(money(c.limit), money(c.owed), money(c.due), c.overrideOn),
                  c.exceeded)
            << c.due;
    EXPECT_EQ(SaleCompletion::CreditLimitQuestion(money("100")),
              u"Total Due Exceeds Credit Limit for Customer.\nAvailable Credit: 100.00\n"
              u"Do you wish to Continue with the Transaction?"_s);
}

TEST(SaleCompletionChecks, SerialNumbersAndInvoiceUserShift)
{
    SaleLines lines;
    lines.lines() = {row("A", "1", "1"), row("S", "1", "1", "0", true, "SN1"), row("S", "1", "1", "0", true)};
    EXPECT_EQ(SaleCompletion::SerialNumberMissing(lines), u"Serial Number For line 3 Not Selected."_s);
    lines.lines()[2].remark = u"SN2"_s;
    EXPECT_EQ(SaleCompletion::SerialNumberMissing(lines), QString());

    // The second argument is the outcome of looking up the invoice user's shift. Empty means none
    // is open, InvoiceUsers stands for several and leaves the first argument in place, and a shift
    // number such as SFT9 replaces it without a message.
    EXPECT_EQ(SaleCompletion::ResolveInvoiceUserShift(u"SFT1"_s, QString()).message, u"Invoice User Shift not open"_s);
    EXPECT_EQ(SaleCompletion::ResolveInvoiceUserShift(u"SFT1"_s, u"InvoiceUsers"_s).shiftNumber, u"SFT1"_s);
    EXPECT_EQ(SaleCompletion::ResolveInvoiceUserShift(u"SFT1"_s, u"InvoiceUsers"_s).message,
              u"Multiple Invoice User Shifts open"_s);
    const auto taken = SaleCompletion::ResolveInvoiceUserShift(u"SFT1"_s, u"SFT9"_s);
    EXPECT_EQ(taken.shiftNumber, u"SFT9"_s);
    EXPECT_TRUE(taken.message.isEmpty());
}

class SaleSaveTest : public test::PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        // The age of a lock depends on the current time, so the clock is pinned at the 10:00 that
        // seedLock counts back from. TearDown has to unpin it, or later tests would run at this
        // time too.
        clock::pin(DateTime::fromDate(QDate(2024, 6, 3), QTime(10, 0)));
        // DEL lists at 100 but is sold at 80.00 below, which the discount test relies on. SVC
        // supplies the description and tax code expected on the service-charge row.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode) VALUES "
                          u"('DEL', 'Delivery', 100, True, 1), ('SVC', 'Service charge', 0, True, 1), "
                          u"('RAD', 'Radio', 50, False, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('ACC001', 'Acme')"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('ACC001', 10)"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'INV00010', ServiceChargeCode = 'SVC'"_s);
        // The parameters are held in memory, so the values just written by SQL have to be read in
        // before a sale uses them.
        Parameters()->Refresh();
        m_lines.lines() = {row("DEL", "1", "80.00", "1"), row("RAD", "2", "100.00", "0", true, "SN-7")};
    }
    void TearDown() override { clock::unpin(); }

    SaleDocumentInput input(Tender tender) const
    {
        SaleDocumentInput in;
        in.tender = tender;
        in.paymentDue = u"180.00"_s;
        in.change = u"0.00"_s;
        // For an account sale the payment number is the customer code, the same one that goes into
        // matrixCustomerCode.
        in.paymentNumber1 = tender == Tender::Account ? u"ACC001"_s : u"62001"_s;
        in.shiftNumber = u"SFT00004"_s;
        in.matrixCustomerCode = tender == Tender::Account ? u"ACC001"_s : QString();
        return in;
    }

    // Declared before m_completion, which takes it in its initialiser: members are built in
    // declaration order. SetUp fills the lines afterwards, and the completion still sees them.
    SaleLines m_lines;
    SaleCompletion m_completion{m_lines, {.serviceChargePerc = money("10"), .serviceChargeCode = u"SVC"_s}};
};

TEST_F(SaleSaveTest, TheInvoiceLockHeldUnderAndOverAMinute)
{
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (9, 'Ben')"_s);
    // Writes a lock of user 9 with an age in whole minutes before the pinned time. The old row is
    // deleted first, so that there is one lock at a time.
    const auto seedLock = [](int minutesAgo) {
        ExecuteCompanySql(u"DELETE FROM InvoiceUpdateLocked"_s);
        ExecuteCompanySql(u"INSERT INTO InvoiceUpdateLocked (UserId, InvoiceLocked, TimeLog) VALUES (9, True, "_s +
                          SqlDateTime(DateTime::fromDate(QDate(2024, 6, 3), QTime(10, 0).addSecs(-60 * minutesAgo))) +
                          u")"_s);
    };
    seedLock(0);
    {
        // The inner scope ends the hold before the table is read again. A hold that was refused
        // must leave user 9's row alone when it is destroyed.
        InvoiceLockHold lock(7);
        EXPECT_FALSE(lock.held());
        EXPECT_EQ(lock.holder(), 9);
    }
    EXPECT_EQ(text(u"SELECT UserId FROM InvoiceUpdateLocked"_s), u"9"_s);
    EXPECT_EQ(SaleCompletion::LockedMessage(u"Ben"_s), u"Process Locked by User Ben. Click Accept To Retry."_s);
    seedLock(2);
    {
        // At two minutes old the lock is taken over: the row now names user 7, and leaving the
        // scope removes it.
        InvoiceLockHold lock(7);
        EXPECT_TRUE(lock.held());
        EXPECT_EQ(text(u"SELECT UserId FROM InvoiceUpdateLocked"_s), u"7"_s);
    }
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvoiceUpdateLocked"_s), 0);
}

TEST_F(SaleSaveTest, ACashSaleContinuesTheReceiptSeries)
{
    // A cash sale gets a REC number and leaves the invoice counter alone, so invoiceNum stays
    // empty.
    const SavedSale saved = m_completion.SaveSaleTransaction(input(Tender::Cash));
    EXPECT_EQ(saved.documentNum.left(3), u"REC"_s);
    EXPECT_TRUE(saved.invoiceNum.isEmpty());
    const QString where = u" FROM TransactionHeader WHERE ID = "_s + QString::number(saved.transactionId);
    EXPECT_EQ(text(u"SELECT PaymentType"_s + where), u"0"_s);
    EXPECT_EQ(text(u"SELECT TransactionType"_s + where), u"0"_s);
    EXPECT_EQ(text(u"SELECT CashAmount"_s + where), u"180"_s);
    EXPECT_EQ(text(u"SELECT ShiftNumber"_s + where), u"SFT00004"_s);
    EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s), u"INV00010"_s);
    // The serial row names the document.
    EXPECT_EQ(text(u"SELECT InvNo FROM SerialTracker WHERE SerialNumber = 'SN-7'"_s), saved.documentNum);
    // No WHERE is needed here: of the two lines RAD alone forces a serial number, so a single row
    // is expected.
    EXPECT_EQ(text(u"SELECT THID FROM SerialTracker"_s), QString::number(saved.transactionId));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionLines WHERE TransID = "_s + QString::number(saved.transactionId)), 2);
}

TEST_F(SaleSaveTest, AnAccountSaleTakesAnInvoiceNumberAndRaisesTheBalance)
{
    // An account sale uses up INV00010 and moves the counter to INV00011, in the table and in the
    // parameters in memory. The 180.00 becomes outstanding and lifts the balance from 10 to 190.
    const SavedSale saved = m_completion.SaveSaleTransaction(input(Tender::Account));
    EXPECT_EQ(saved.documentNum.left(3), u"NAS"_s);
    EXPECT_EQ(saved.invoiceNum, u"INV00010"_s);
    EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s), u"INV00011"_s);
    EXPECT_EQ(Parameters()->NextCustInvNum(), u"INV00011"_s);
    const QString where = u" FROM TransactionHeader WHERE ID = "_s + QString::number(saved.transactionId);
    EXPECT_EQ(text(u"SELECT PaymentType"_s + where), u"1"_s);
    EXPECT_EQ(text(u"SELECT CustCode"_s + where), u"ACC001"_s);
    EXPECT_EQ(text(u"SELECT InvoiceNum"_s + where), u"INV00010"_s);
    EXPECT_EQ(text(u"SELECT Outstanding"_s + where), u"180"_s);
    EXPECT_EQ(text(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACC001'"_s), u"190"_s);
    // When there is an invoice number, the serial row carries it instead of the NAS document
    // number.
    EXPECT_EQ(text(u"SELECT InvNo FROM SerialTracker"_s), u"INV00010"_s);
    EXPECT_EQ(text(u"SELECT CustCode FROM SerialTracker"_s), u"ACC001"_s);
}

TEST_F(SaleSaveTest, BankTransferByEntryType)
{
    // The entry type decides the stored payment type: 0 is stored as 0 and 1 as 6. Reading by
    // transaction ID keeps the second sale apart from the first.
    for (const auto& [entryType, paymentType] : {std::pair{0, "0"}, std::pair{1, "6"}}) {
        SaleDocumentInput in = input(Tender::BankTransfer);
        in.cbEntryType = static_cast<std::int16_t>(entryType);
        in.bankType = u"ABSA"_s;
        const SavedSale saved = m_completion.SaveSaleTransaction(in);
        const QString where = u" FROM TransactionHeader WHERE ID = "_s + QString::number(saved.transactionId);
        EXPECT_EQ(text(u"SELECT PaymentType"_s + where), QString::fromUtf8(paymentType));
        EXPECT_EQ(text(u"SELECT BankType"_s + where), u"ABSA"_s);
        EXPECT_EQ(text(u"SELECT CBEntryType"_s + where), QString::number(entryType));
    }
}

TEST_F(SaleSaveTest, AFailureAtTheSerialRowsLeavesNothing)
{
    // Without this table the save fails at its serial rows. An account sale is used because a
    // successful one changes the invoice counter and the balance too, so the checks can show that
    // these were left alone as well.
    ExecuteCompanySql(u"DROP TABLE SerialTracker"_s);
    {
        // The scope ends before the checks, so that releasing the lock after an exception is
        // covered too.
        InvoiceLockHold lock(7);
        ASSERT_TRUE(lock.held());
        EXPECT_ANY_THROW(m_completion.SaveSaleTransaction(input(Tender::Account)));
    }
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionLines"_s), 0);
    EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s), u"INV00010"_s);
    // The number in memory has to agree with the table after the failure; checking the table alone
    // would not show a number that had run ahead.
    EXPECT_EQ(Parameters()->NextCustInvNum(), u"INV00010"_s);
    EXPECT_EQ(text(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACC001'"_s), u"10"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvoiceUpdateLocked"_s), 0);
}

TEST_F(SaleSaveTest, LinesTaxAndTheServiceChargeRows)
{
    // Ghana: the service-charge row without tax, then the VAT row taking what the due leaves over.
    m_completion.AddServiceChargeLines(money("8"), money("200"), true);
    ASSERT_EQ(m_lines.count(), 4);
    // at() counts from 0 here, while Item() further down counts from 1.
    const SaleLine& service = m_lines.lines().at(2);
    EXPECT_EQ(service.code, u"SVC"_s);
    EXPECT_EQ(service.description, u"Service charge"_s);
    EXPECT_EQ(service.priceIncl, u"8.00"_s);
    EXPECT_EQ(service.allowTax, u"False"_s);
    EXPECT_EQ(service.taxCode, u"1"_s);
    // The 20.00 is the due of 200 less the 180.00 of the two original rows.
    const SaleLine& vat = m_lines.lines().at(3);
    EXPECT_EQ(vat.code, u"VAT"_s);
    EXPECT_EQ(vat.description, u"Standard VAT @12.5%"_s);
    EXPECT_EQ(vat.priceIncl, u"20.00"_s);
    EXPECT_EQ(vat.qty, u"X 1"_s);

    // At 10 % overall: DEL 80.00 below its 100.00 list price counts that as discount too; the
    // service-charge row keeps its amount and gets no discount.
    const auto lines = m_completion.BuildTransactionLines(money("10"), u"MAIN"_s);
    ASSERT_EQ(lines->Count(), 4);
    EXPECT_EQ(lines->Item(1)->InclAmount(), money("72"));
    // The discount of a taxed line is measured without tax: list price 100 / 1.15 = 86.96, sold at
    // 72 / 1.15 = 62.61. RAD has tax code 0, so its discount is simply 100 - 90 = 10.
    EXPECT_EQ(lines->Item(1)->Discount(), money("24.35"));  // 86.96 - 62.61
    EXPECT_EQ(lines->Item(2)->InclAmount(), money("90"));
    EXPECT_EQ(lines->Item(2)->Discount(), money("10"));
    EXPECT_EQ(lines->Item(3)->InclAmount(), money("8"));
    EXPECT_EQ(lines->Item(3)->Discount(), Currency());
    // The VAT row takes the overall discount like a sale line, from 20 to 18. Its share of the tax
    // below is 18 - 18 / 1.15 = 2.35.
    EXPECT_EQ(lines->Item(4)->InclAmount(), money("18"));
    EXPECT_EQ(lines->Item(2)->Remark(), u"SN-7"_s);
    // Tax: 72 (62.61 excl.) and the service-charge row 8 (6.96 excl.) at 15 %, the VAT row at 15 % too.
    EXPECT_EQ(m_completion.CalculateSaleTaxAmount(money("10")), money("9.39") + money("1.04") + money("2.35"));

    // No service charge due: no rows.
    SaleLines other;
    SaleCompletion none(other, {.serviceChargePerc = money("10"), .serviceChargeCode = u"SVC"_s});
    // A zero service charge suppresses the VAT row as well, although a due of 10 is passed and the
    // flag is on.
    none.AddServiceChargeLines(Currency(), money("10"), true);
    EXPECT_EQ(other.count(), 0);
}

} // namespace
} // namespace qb
