/*
 * Checks the payout slip: which document and title a kind of payout gets, and what text each label
 * receives. A case takes the filled PayoutSlipTexts, changes what it needs and passes it to
 * FillPayoutSlip with the item line set up beforehand, then reads the labels back by name.
 * DataReport1 keeps its texts between calls, so it is unloaded before a second fill and after each
 * test.
 */
#include "pos/PayoutSlip.h"

#include "platform/report/DataReport.h"
#include "platform/system/Regional.h"
#include "pos/PayoutItems.h"
#include "pos/PosFixture.h"
#include "transactions/DataReport1.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::money;

TEST(PayoutSlipChoice, DocumentAndTitleByKind)
{
    const struct {
        PayoutChoice choice;
        // The cash kind counts only under PayoutChoice::Cash: the last row carries SupplierCash
        // and still gets the goods-return title.
        PayoutKind cash;
        bool a4WhenOff;
        const char* title;
    } cases[] = {
        {PayoutChoice::Cash, PayoutKind::CashSalesAccount, true, "TAX CREDIT NOTE"},
        {PayoutChoice::Account, PayoutKind::None, true, "TAX CREDIT NOTE"},
        {PayoutChoice::Cash, PayoutKind::SupplierCash, false, "SUPPLIER PAYMENT"},
        {PayoutChoice::SupplierAccount, PayoutKind::None, false, "SUPPLIER INVOICE"},
        {PayoutChoice::InHouseGroup, PayoutKind::SupplierCash, false, "INTERNAL GOODS RETURN"},
    };
    for (const auto& c : cases) {
        // With the first argument false, only payouts to a customer, by cash sales or account,
        // print the credit note. With it true, none of these kinds does.
        EXPECT_EQ(PrintsPayoutCreditNote(false, c.choice, c.cash), c.a4WhenOff) << c.title;
        EXPECT_FALSE(PrintsPayoutCreditNote(true, c.choice, c.cash)) << c.title;
        EXPECT_EQ(PayoutSlipTitle(c.choice, c.cash), QString::fromUtf8(c.title));
    }
}

class PayoutSlipTest : public test::PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        setRegional(RegionalSettings{});
        // The slip prints the time, so the clock is fixed here and released in TearDown for the
        // tests that follow.
        clock::pin(DateTime::fromDate(QDate(2026, 3, 12), QTime(10, 0)));
        CurrentUser()->setUserName(u"Anna"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, Item, PayoutItem, Blocked) "
                          u"VALUES ('REFUND', 'Refund of a long description for the slip column', True, 1, 115, "
                          u"False, True, False)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, ExemptRef) VALUES ('ACC1', 'Acme', 'VAT-9')"_s);
        // The list has to be loaded before the selection, which names items by their index in it;
        // 0 is the REFUND row.
        items.LoadItemList(true, TillRole::FrontDesk);
        items.AddSelectedItems({0}, money("1"), u"MAIN"_s);
    }
    void TearDown() override
    {
        DataReport1().unload();
        clock::unpin();
    }
    static QString label(const char* name) { return DataReport1().object(QString::fromUtf8(name)).text; }
    void fill(const PayoutSlipTexts& t) { FillPayoutSlip(DataReport1(), t, items.Lines()); }

    // Fills the cash, card and account values all at once, so that the position alone decides
    // which are printed: 0 is plain cash, 1 a card, 4 an account customer and 5 a supplier.
    static PayoutSlipTexts texts(int position)
    {
        PayoutSlipTexts t;
        t.Title = u"TAX CREDIT NOTE"_s;
        t.Position = position;
        t.PaymentTypeText = u"Credit Card"_s;
        t.CardType = u"VISA"_s;
        t.PaymentNumber = u"4111"_s;
        t.Entries.CashSearchCode = u"CASH1"_s;
        t.Entries.CashSearchDesc = u"Walk in"_s;
        t.Entries.CCSearchCode = u"ACC1"_s;
        t.Entries.CCDescription = u"Acme"_s;
        t.PayoutAmount = u"115.00"_s;
        t.ShiftNumber = u"SFT00003"_s;
        t.DocumentNumber = u"AB000123"_s;
        return t;
    }

    test::TaxTable taxes;
    PayoutItems items;
};

TEST_F(PayoutSlipTest, CardPayoutWithItsLine)
{
    fill(texts(1));
    EXPECT_EQ(label("lblTitle"), u"TAX CREDIT NOTE"_s);
    EXPECT_EQ(label("lblTableTrnDesc"), u"VISA - Transaction"_s);
    EXPECT_EQ(label("lblItemH"), u"Card #"_s);
    EXPECT_EQ(label("lblItem"), u"4111"_s);
    EXPECT_EQ(label("lblCustomer"), u"CASH1 - Walk in"_s);
    EXPECT_EQ(label("lblPaymentType"), u"Credit Card"_s);
    EXPECT_EQ(label("lblPaymentDueH"), u"Payout Amount :"_s);
    EXPECT_EQ(label("lblPaymentDue"), u"115.00"_s);
    // The item's 115.00 includes 15 % tax: 115 - 115 / 1.15 = 15.00.
    EXPECT_EQ(label("lblTaxTotal"), u"15.00"_s);
    EXPECT_EQ(label("lblDocumentNumCaption"), u"Credit Note :"_s);
    EXPECT_EQ(label("lblDocumentNum"), u"AB000123"_s);
    EXPECT_EQ(label("lblUser"), u"Anna"_s);
    EXPECT_FALSE(DataReport1().object(u"lblPaymentReceivedH"_s).visible);
    // The code, " - " and the description cut to 50 characters.
    const QStringList page = DataReport1().layoutPages().texts();
    // The code and the dash take 9 of the 50 characters, which leaves 41 for the description, up
    // to the end of "slip".
    EXPECT_TRUE(page.contains(u"REFUND - Refund of a long description for the slip"_s)) << page.join(u'|').toStdString();
}

TEST_F(PayoutSlipTest, AccountAndSupplierBlocks)
{
    PayoutSlipTexts account = texts(4);
    account.CashbookDescription = u"Bank Takings"_s;   // the account payment type always reads "Account"
    fill(account);
    EXPECT_EQ(label("lblTableTrnDesc"), u"Account Customer"_s);
    EXPECT_EQ(label("lblItem"), u"ACC1"_s);
    // The tax number is not among the texts passed in; it is the ExemptRef of customer ACC1 in
    // CustomerMaster.
    EXPECT_EQ(label("lblCustTaxNum"), u"VAT-9"_s);
    EXPECT_EQ(label("lblPaymentReceived"), u"0.00"_s);
    EXPECT_EQ(label("lblPaymentType"), u"Account"_s);
    DataReport1().unload();

    PayoutSlipTexts supplier = texts(5);
    supplier.Title = u"SUPPLIER PAYMENT"_s;
    supplier.CashbookDescription = u"Petty cash"_s;
    fill(supplier);
    EXPECT_EQ(label("lblCustomerH"), u"Supplier"_s);
    EXPECT_EQ(label("lblTableTrnDesc"), u"Supplier Cash"_s);
    // A supplier is printed by description alone, while the card slip puts the code in front:
    // CASH1 - Walk in.
    EXPECT_EQ(label("lblCustomer"), u"Walk in"_s);
    // For this position the cashbook description takes the place of the payment type text, Credit
    // Card.
    EXPECT_EQ(label("lblPaymentType"), u"Petty cash"_s);
    EXPECT_EQ(label("lblDocumentNumCaption"), u"Supplier :"_s);
}

TEST_F(PayoutSlipTest, AReprintKeepsTheNumberWithItsOwnTime)
{
    fill(texts(0));
    const QString first = label("lblTime");
    DataReport1().unload();
    // The number comes from the texts and stays the same, but the time is read from the clock at
    // each fill, here ninety minutes later.
    clock::pin(DateTime::fromDate(QDate(2026, 3, 12), QTime(11, 30)));
    fill(texts(0));
    EXPECT_EQ(label("lblDocumentNum"), u"AB000123"_s);
    EXPECT_NE(label("lblTime"), first);
    EXPECT_EQ(label("lblTableTrnDesc"), u"Cash Transaction"_s);
}

} // namespace
} // namespace qb
