/*
 * Checks the figures and texts a sale slip is built from: the discount it reports, the labels of
 * the printed slip, the invoice parameters, and the choice of copies and document number. The
 * tests put their rows in m_lines and then call slip(), which joins them with the list prices in
 * m_rates and the service-charge percentage into a SaleSlip. Those fields must therefore be set
 * before slip() is called. SetUp fixes the clock, the company name, the user and one account
 * customer, so that the expected texts do not depend on the day or the machine.
 */
#include "pos/SaleSlip.h"

#include "platform/report/DataReport.h"
#include "platform/system/Regional.h"
#include "pos/PosFixture.h"
#include "transactions/DataReport1.h"

#include <map>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::money;

// The quantity text gets an "X " prefix, so "1" is stored as "X 1"; amount is the tax-inclusive
// price and the tax code is "0" unless a test needs tax.
SaleLine line(const char* code, const char* qty, const char* amount, const char* taxCode = "0")
{
    SaleLine l;
    l.qty = u"X "_s + QString::fromUtf8(qty);
    l.code = QString::fromUtf8(code);
    l.description = u"Charge "_s + l.code;
    l.priceIncl = QString::fromUtf8(amount);
    l.taxCode = QString::fromUtf8(taxCode);
    return l;
}

class SaleSlipTest : public test::PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        setRegional(RegionalSettings{});
        clock::pin(DateTime::fromDate(QDate(2024, 6, 3), QTime(10, 0)));
        Parameters()->setCompanyName(u"Quellbay Hire"_s);
        CurrentUser()->setUserName(u"Anna"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, ExemptRef) VALUES ('ACC001', 'Acme', 'EX-9')"_s);
    }
    void TearDown() override { clock::unpin(); }

    // The callback reads m_rates through this, so the returned slip must not outlive the fixture.
    // A code missing from the map gives a zero list price instead of failing, which the Z and SVC
    // rows rely on.
    SaleSlip slip(Currency overallPerc)
    {
        SaleSlip s(m_lines, overallPerc, [this](const QString& code) {
            const auto it = m_rates.find(code);
            return it == m_rates.end() ? Currency() : it->second;
        });
        s.setServiceCharge(u"SVC"_s, m_serviceChargePerc);
        return s;
    }

    std::map<QString, Currency> m_rates{{u"A"_s, money("100")}, {u"B"_s, money("50")}};
    Currency m_serviceChargePerc = money("10");
    SaleLines m_lines;
};

TEST_F(SaleSlipTest, DiscountIncluded)
{
    // Results are compared as text with two decimals. Against a list price of 100, selling at
    // 80.00 gives 20.00 or 20 %, while selling at 120.00 gives 0.00 and not a negative discount.
    // With the SVC row the discount stays at 10 % of 100; counting its 15.00 would make it 11.50.
    // The Z row has a full price of 0, so a percentage of it cannot be found by dividing.
    const struct {
        const char* what;
        std::vector<SaleLine> lines;
        const char* perc;
        const char *amount, *percentage;
    } cases[] = {
        {"overall 10 %", {line("A", "1", "100.00")}, "10", "10.00", "10.00"},
        {"sold below the list price", {line("A", "1", "80.00")}, "0", "20.00", "20.00"},
        {"sold above the list price", {line("A", "1", "120.00")}, "0", "0.00", "0.00"},
        {"the service-charge row is left out", {line("A", "1", "100.00"), line("SVC", "1", "15.00")}, "10", "10.00",
         "10.00"},
        {"full prices adding up to 0", {line("Z", "1", "0.00")}, "10", "0.00", "0.00"},
        {"no line", {}, "10", "0.00", "0.00"},
    };
    for (const auto& c : cases) {
        m_lines.lines() = QList<SaleLine>(c.lines.begin(), c.lines.end());
        const DiscountIncluded d = slip(money(c.perc)).CalculateDiscountIncluded();
        EXPECT_EQ(d.amount.toFixed(2), QString::fromUtf8(c.amount)) << c.what;
        EXPECT_EQ(d.percentage.toFixed(2), QString::fromUtf8(c.percentage)) << c.what;
    }
    // Without a service charge the code is an ordinary line and is discounted.
    m_serviceChargePerc = Currency();
    // SVC has no entry in m_rates, so the expected 1 is 10 % of the row's own 10.00.
    m_lines.lines() = {line("SVC", "1", "10.00")};
    EXPECT_EQ(slip(money("10")).CalculateDiscountIncluded().amount, money("1"));
}

TEST_F(SaleSlipTest, TheSlipOfACashAndOfAnAccountSale)
{
    // 100.00 less 10 % plus the undiscounted 15.00 makes the 105.00 due, and 200.00 received
    // leaves 95.00 change.
    m_lines.lines() = {line("A", "1", "100.00", "1"), line("SVC", "1", "15.00", "1")};
    SaleDocumentTexts t;
    t.tender = Tender::Cash;
    t.paymentTypeText = u"Cash"_s;
    t.customerDescription = u"Cash Customer"_s;
    t.paymentDue = u"105.00"_s;
    t.paymentReceived = u"200.00"_s;
    t.change = u"95.00"_s;
    t.shiftNumber = u"SFT00004"_s;
    report::DataReport& r = DataReport1();
    slip(money("10")).FillSaleSlip(r, t, u"REC00001"_s);
    const auto label = [&r](const char* name) { return r.object(QString::fromUtf8(name)).text; };
    EXPECT_EQ(label("lblTitle"), u"TAX INVOICE"_s);
    EXPECT_EQ(label("lblTableTrnDesc"), u"Cash Transaction"_s);
    EXPECT_EQ(label("lblItemH"), QString());
    EXPECT_EQ(label("lblCustomer"), u"Cash Customer"_s);
    EXPECT_EQ(label("lblCustTaxNum"), QString());
    EXPECT_EQ(label("lblDocumentNum"), u"REC00001"_s);
    EXPECT_EQ(label("lblDiscount"), u"10.00"_s);
    EXPECT_EQ(label("lblDiscountH"), u"Discount Included (10.00%) :"_s);
    // 90.00 and the undiscounted 15.00, each holding 15 % tax.
    EXPECT_EQ(label("lblTaxTotal"), u"13.70"_s);
    EXPECT_EQ(label("lblNote"), u"\r\n\r\n"_s);
    EXPECT_EQ(label("lblPaymentReceived"), u"200.00"_s);
    // The cash labels are all read before Unload, and the report is asked for again only after it,
    // so the two slips are not mixed.
    r.Unload();

    // t still holds the cash sale's "Cash Customer" and 200.00 received. The account slip has to
    // pass them over: the name comes from paymentNumber2, the received amount shows as 0.00, and
    // EX-9 is the ExemptRef that SetUp stored for ACC001.
    t.tender = Tender::Account;
    t.paymentTypeText = u"Account"_s;
    t.cashbookDescription = u"Bank"_s;
    t.paymentNumber1 = u"ACC001"_s;
    t.paymentNumber2 = u"Acme"_s;
    report::DataReport& a = DataReport1();
    slip(money("0")).FillSaleSlip(a, t, u"INV00010"_s);
    const auto alabel = [&a](const char* name) { return a.object(QString::fromUtf8(name)).text; };
    EXPECT_EQ(alabel("lblTableTrnDesc"), u"Account Customer"_s);
    EXPECT_EQ(alabel("lblItemH"), u"Account #"_s);
    EXPECT_EQ(alabel("lblItem"), u"ACC001"_s);
    EXPECT_EQ(alabel("lblCustomer"), u"Acme"_s);
    EXPECT_EQ(alabel("lblCustTaxNum"), u"EX-9"_s);
    EXPECT_EQ(alabel("lblPaymentDateH"), u"Invoice Date"_s);
    EXPECT_EQ(alabel("lblPaymentReceived"), u"0.00"_s);
    EXPECT_EQ(alabel("lblPaymentType"), u"Account"_s);
    EXPECT_EQ(alabel("lblDocumentNum"), u"INV00010"_s);
    a.Unload();
}

TEST_F(SaleSlipTest, InvoiceParametersAndCopies)
{
    m_lines.lines() = {line("A", "1", "80.00")};
    SaleDocumentTexts t;
    t.tender = Tender::Cash;
    t.customerDescription = u"Walk-in"_s;
    t.custAddress[0] = u"1 Main Road"_s;
    t.orderNumber = u"PO-1"_s;
    t.remarks = u"Thanks"_s;
    t.shiftNumber = u"SFT00004"_s;
    // Both numbers are passed in, and the tender decides which becomes InvoiceNumber: a cash sale
    // takes the third argument, an account sale the second. The discount is the list price 100
    // less 80.00, which is 20 and also 20 %.
    POSConsolidatedInvoiceParameters cash = slip(money("0")).InvoiceParameters(t, u"INV9"_s, u"REC00003"_s, 44);
    EXPECT_EQ(cash.CustomerDescription, u"Walk-in"_s);
    EXPECT_EQ(cash.CustAddress[0], u"1 Main Road"_s);
    EXPECT_EQ(cash.InvoiceNumber, u"REC00003"_s);
    EXPECT_EQ(cash.TrnId, 44);
    EXPECT_EQ(cash.Discount, money("20"));
    EXPECT_EQ(cash.DiscountPerc, money("20"));
    EXPECT_TRUE(cash.CustCode.isEmpty());
    // The typed name and address are still in t, yet they must stay out of the account invoice,
    // which names its customer by code.
    t.tender = Tender::Account;
    t.paymentNumber1 = u"ACC001"_s;
    const POSConsolidatedInvoiceParameters account = slip(money("0")).InvoiceParameters(t, u"INV9"_s, u"NAS00001"_s, 45);
    EXPECT_TRUE(account.CustomerDescription.isEmpty());
    EXPECT_TRUE(account.CustAddress[0].isEmpty());
    EXPECT_EQ(account.InvoiceNumber, u"INV9"_s);
    EXPECT_EQ(account.CustCode, u"ACC001"_s);
    EXPECT_EQ(account.OrderNum, u"PO-1"_s);

    // Two copies need the first flag set and the second clear; with both set the second wins and
    // one is left.
    EXPECT_EQ(SaleSlip::Copies(true, false), 2);
    EXPECT_EQ(SaleSlip::Copies(false, false), 1);
    EXPECT_EQ(SaleSlip::Copies(true, true), 1);
    // A cash sale after an account sale: its slip names its own document, not the earlier invoice.
    EXPECT_EQ(SaleSlip::SlipNumber(false, QString(), u"REC00004"_s), u"REC00004"_s);
    EXPECT_EQ(SaleSlip::SlipNumber(true, u"INV00010"_s, u"NAS00001"_s), u"INV00010"_s);
}

} // namespace
} // namespace qb
