/*
 * Stores sales, payouts and deposit payments straight in the company tables, reprints them and
 * checks the text that comes out. The workstation's printer slot 3 is set to the screen and a
 * previewer is installed, so a reprinted document ends up as one string in pages. The header and
 * line helpers write the rows, and the tests pass the id from header on to line and to the reprint
 * functions. Connection, captions, parameters and previewer are global and are set before a test
 * body runs.
 */
#include "transactions/windows/ReceiptReprints.h"

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Workstation.h"
#include "platform/db/Connection.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

class ReceiptReprintsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection has to be in place before the first ExecuteCompanySql. User 7 and shift
        // SFT00003 belong together: the headers written below carry that shift, which is how a
        // reprint can arrive at the name Ann.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
        ExecuteCompanySql(u"UPDATE Parameter SET CompanyName = 'Quellbay Hire'"_s);
        Parameters() = std::make_shared<clsParameters>();
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, True)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('A', 'Alpha'), ('B', 'Bravo')"_s);
        WorkstationPrinters()[3] = u"Screen Print"_s;
        report::setPreviewer([this](const report::PreviewRequest& r) {
            // Joining the texts with a bar lets a test check that cells are neighbours, not merely
            // present, as in "2|Alpha|2.60".
            pages << r.report->layoutPages().texts().join(u'|');
        });
    }
    // The previewer holds a pointer to this fixture, so it is removed before the fixture goes; a
    // later preview would otherwise write to a destroyed list.
    void TearDown() override { report::setPreviewer({}); }

    // A stored document; paid by card when card is set, else in cash.
    static std::int32_t header(int type, int paymentType, double price, int booking = 0, int contract = 0,
                               bool card = false)
    {
        // The whole price goes into either the cash or the card column and the other gets zero.
        // Card number and type are filled in for cash too, so they don't tell how a document was
        // paid. The document number follows from the type: type 3 gives DOC3.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                          u"CashAmount, CreditCardAmount, CreditCardNumber, CreditCardType, BookingNum, ContractNum, "
                          u"DocumentNum, CustCode, CreationTimeStamp, PaymentDate) VALUES "
                          u"('SFT00003', ?, ?, ?, ?, ?, '4111', 'Visa', ?, ?, ?, 'C1', #15 March 2024 14:05:00#, "
                          u"#15 March 2024#)"_s,
                          {Variant(type), Variant(paymentType), Variant(cur(price)), Variant(cur(card ? 0 : price)),
                           Variant(cur(card ? price : 0)), Variant(booking), Variant(contract),
                           Variant(u"DOC"_s + QString::number(type))});
        // Takes the highest Id as the row just inserted, which relies on ids rising and on no
        // other insert in between.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(Id) FROM TransactionHeader"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->field(0).value().toInt32();
    }
    static void line(std::int32_t id, const char* rate, double amount)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxPerc, Discount) "
                          u"VALUES (?, ?, 1, ?, 15, 0)"_s,
                          {Variant(id), Variant(QString::fromLatin1(rate)), Variant(cur(amount))});
    }

    QStringList pages;
};

TEST_F(ReceiptReprintsTest, SaleLinesAreTotalledPerChargeWithTaxPerLine)
{
    const std::int32_t id = header(0, 0, 30, 0, 0, true);
    line(id, "A", 10);
    line(id, "A", 10);
    line(id, "B", 10);
    ReprintSaleDocument(id, u"POS"_s);
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages[0];
    // Charge A twice: quantity 2, 20.00, tax 2.60 (1.30 a line, not 2.61 of the total).
    EXPECT_TRUE(page.contains(u"2|Alpha|2.60|20.00|1|Bravo|1.30|10.00"_s)) << page.toStdString();
    // 3.90 is three lines at 1.30 tax; working it out on the 30.00 total would give 3.91.
    for (const char* t : {"TAX INVOICE", "DOC0", "Credit Card", "4111", "Visa", "3.90", "Document Number :", "Ann"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(t))) << t;
}

TEST_F(ReceiptReprintsTest, MissingOrLinelessSalesPrintNothing)
{
    ReprintSaleDocument(0, u"POS"_s);
    ReprintSaleDocument(999, u"POS"_s);
    ReprintPaymentReceipt(999, u"POS"_s);
    // The message is scripted just before the last call, whose header exists but has no lines. The
    // calls above use ids without a header and are expected to print nothing.
    test::prompts().expectMsgBox("Cancelled Transaction").withTitle("Select Transaction");
    ReprintSaleDocument(header(0, 0, 10), u"POS"_s);
    EXPECT_TRUE(pages.isEmpty());
}

TEST_F(ReceiptReprintsTest, CashDocumentsAlwaysNameTheirPaymentType)
{
    // A sale given away at 0.00 is still a cash sale; a payout refunded to a card stores the card
    // amount negative and is still paid by card.
    struct Case {
        int type;
        double price;
        bool card;
        const char* shown;
    };
    // At 0.00 both amount columns are zero, so cash has to be the answer when neither is filled.
    // For the card payout CreditCardAmount is -50, so a check for an amount above zero would miss
    // it.
    for (const Case& c : {Case{0, 0, false, "Cash"}, Case{7, -50, true, "Credit Card"}, Case{7, -50, false, "Cash"}}) {
        // The cases share one fixture, so the pages of the case before must go or the size check
        // below would fail.
        pages.clear();
        const std::int32_t id = header(c.type, 0, c.price, 0, 0, c.card);
        line(id, "A", c.price);
        ReprintSaleDocument(id, u"POS"_s);
        ASSERT_EQ(pages.size(), 1) << c.shown;
        EXPECT_TRUE(pages[0].contains(u"Payment Type :|"_s + QString::fromLatin1(c.shown))) << pages[0].toStdString();
    }
}

TEST_F(ReceiptReprintsTest, DepositPaymentsShowWhatWasDueBeforeEach)
{
    ExecuteCompanySql(u"INSERT INTO ContractDeposits (ContractId, Amount) VALUES (40, 1000)"_s);
    header(3, 0, 300, 0, 40);
    const std::int32_t second = header(3, 0, 200, 0, 40);
    const std::int32_t third = header(3, 0, 500, 0, 40);
    // The due amount is the deposit less the payments stored before the given one: 1000 - 300 =
    // 700 for the second, 1000 - 300 - 200 = 500 for the third.
    EXPECT_EQ(DepositDueBeforePayment(true, 40, second), cur(700));
    EXPECT_EQ(DepositDueBeforePayment(true, 40, third), cur(500));

    ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount) VALUES (12, 400)"_s);
    const std::int32_t booking = header(3, 0, 150, 12);
    // The first argument picks contract or booking. No payment has the id booking + 1; it stands
    // for a later one, so the stored 150 counts as already paid and 400 - 150 = 250 is left.
    EXPECT_EQ(DepositDueBeforePayment(false, 12, booking + 1), cur(250));

    ReprintPaymentReceipt(second, u"POS"_s);
    ASSERT_EQ(pages.size(), 1);
    for (const char* t : {"700.00", "200.00", "Receipt Number :", "DOC3", "2024/03/15", "02:05:00 pm", "VAT :"})
        EXPECT_TRUE(pages[0].contains(QString::fromLatin1(t))) << t;
}

} // namespace
} // namespace qb
