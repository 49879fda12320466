#include "ReceiptRecordsFixture.h"

#include "core/clsCaptions.h"
#include "platform/report/DataReport.h"
#include "platform/system/Regional.h"
#include "pos/AccommodationSlips.h"
#include "pos/PayableBookingsLoader.h"
#include "pos/ReceiptAmountRows.h"
#include "transactions/DataReport1.h"

namespace qb::test {
namespace {

class AccommodationSlipsTest : public ReceiptRecordsFixture {
protected:
    void SetUp() override
    {
        ReceiptRecordsFixture::SetUp();
        setRegional(RegionalSettings{});
        clock::pin(DateTime::fromDate(QDate(2026, 3, 12), QTime(10, 0)));
        CurrentUser()->setUserName(u"Anna"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description) VALUES ('T1', 'Flat 1')"_s);
    }
    void TearDown() override
    {
        BusinessType() = m_business;
        DataReport1().unload();
        clock::unpin();
        ReceiptRecordsFixture::TearDown();
    }
    static PaymentSlipTexts paymentTexts()
    {
        PaymentSlipTexts t;
        t.CustCode = u"ACME"_s;
        t.CustDescription = u"Acme"_s;
        t.ItemCaption = u" T1 - Flat 1 "_s;
        t.Tender.PaymentTypeText = u"Cash"_s;
        t.PaymentDue = u"115.00"_s;
        t.PaymentReceived = u"200.00"_s;
        t.Change = u"85.00"_s;
        t.PaymentDate = QDate(2026, 3, 11);
        t.ShiftNumber = u"SFT00003"_s;
        t.DocumentNumber = u"REC00004"_s;
        return t;
    }
    static QString label(const char* name) { return DataReport1().object(QString::fromUtf8(name)).text; }
    static bool shown(const char* name) { return DataReport1().object(QString::fromUtf8(name)).visible; }
    static QStringList lines(db::Recordset& rs)
    {
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << rs.value(u"Qty"_s).toString().trimmed() + u'|' + rs.value(u"ItemDesc"_s).toString().trimmed() + u'|' +
                       rs.value(u"Price"_s).toString();
        return out;
    }

    std::int32_t m_business = BusinessType();
};

TEST_F(AccommodationSlipsTest, LinesShowTheRentAndEachPaidChargeOnlyWithDetailedOpenItems)
{
    booking(1, "100", "29 February 2024", {{"A", "50"}});
    ExecuteCompanySql(u"UPDATE ReservationAdditionalCosts SET Qty = 2"_s);
    PayableItems model;
    model.Items = LoadPayableBookings(business::EquipmentHire, false, 1, QString());
    model.CommitAllocation(0, 0, gridview::Bookings, 1, money("100"));
    model.CommitAllocation(0, 0, gridview::Charges, 3, money("50"));
    model.Items[0].Bookings[0].Charges.append(BookingChargeLine{u"Z"_s, money("10"), {}, money("10"), 0});   // rate gone
    model.Items[0].Bookings[0].AllocatedTotal += money("10");

    Parameters()->setDetailedOpenItem(false);
    FillPaymentSlip(DataReport1(), paymentTexts(), model);
    EXPECT_FALSE(DataReport1().Sections(u"Detail"_s).visible);
    EXPECT_FALSE(shown("LineDetails"));
    DataReport1().unload();

    Parameters()->setDetailedOpenItem(true);
    FillPaymentSlip(DataReport1(), paymentTexts(), model);
    EXPECT_TRUE(shown("LineDetails"));
    const db::RecordsetPtr rs = BuildSlipLines(DataReport1(), model);
    EXPECT_EQ(lines(*rs).join(u'/').toStdString(), "1x|T1 - Flat 1 (Reservation : 1)|100/2x|A - Cleaning|50");
}

TEST_F(AccommodationSlipsTest, TheFooterCarriesTheAccountTenderChangeAndNumber)
{
    BusinessType() = business::EquipmentHire;
    PaymentSlipTexts t = paymentTexts();
    const QString layoutTaxCaption = label("lblTaxTotalH");
    FillPaymentSlip(DataReport1(), t, PayableItems());
    EXPECT_EQ(DataReport1().title, u"Receipt : REC00004"_s);
    EXPECT_TRUE(label("lblTaxNum").startsWith(u"VAT : "_s));
    EXPECT_EQ(label("lblCustomer"), u"ACME - Acme"_s);
    EXPECT_EQ(label("lblItem"), u"T1 - Flat 1"_s);
    EXPECT_EQ(label("lblTaxTotal"), u"0.00"_s);
    EXPECT_EQ(label("lblTaxTotalH"), layoutTaxCaption);
    EXPECT_EQ(label("lblDocumentNum"), u"REC00004"_s);
    EXPECT_EQ(label("lblUser"), u"Anna"_s);
    EXPECT_EQ(label("lblChangeH"), u"Unallocated Amount :"_s);   // the change kept as funds
    DataReport1().unload();

    t.ChangeGiven = true;
    FillPaymentSlip(DataReport1(), t, PayableItems());
    EXPECT_EQ(label("lblChangeH"), u"Change :"_s);
    EXPECT_EQ(label("lblChange"), u"85.00"_s);
}

// 200.00 handed over, 115.00 allocated: the receipt prints what was paid between the amount
// received and the change; change not handed back is printed as the customer's unallocated funds.
TEST_F(AccommodationSlipsTest, TheReceiptShowsTheAmountPaid)
{
    BusinessType() = business::EquipmentHire;
    PayableItems model;
    model.TotalAllocated = money("115");
    PaymentSlipTexts t = paymentTexts();
    t.ChangeGiven = true;
    FillPaymentSlip(DataReport1(), t, model);
    EXPECT_EQ(test::ReceiptAmountRows(DataReport1()).join(u" / "_s).toStdString(),
              "Payment Due : 115.00 / Tax/VAT Total : 0.00 / Payment Received : 200.00 / Amount Paid : 115.00 / ---- / "
              "Change : 85.00");
    DataReport1().unload();

    t.ChangeGiven = false;
    FillPaymentSlip(DataReport1(), t, model);
    EXPECT_EQ(test::ReceiptAmountRows(DataReport1()).join(u" / "_s).toStdString(),
              "Payment Due : 115.00 / Tax/VAT Total : 0.00 / Payment Received : 200.00 / Amount Paid : 115.00 / ---- / "
              "Unallocated Amount : 85.00");
    DataReport1().unload();

    t.Change = u"0.00"_s;
    FillPaymentSlip(DataReport1(), t, model);
    EXPECT_EQ(test::ReceiptAmountRows(DataReport1()).join(u" / "_s).toStdString(),
              "Payment Due : 115.00 / Tax/VAT Total : 0.00 / Payment Received : 200.00 / Amount Paid : 115.00");
}

TEST_F(AccommodationSlipsTest, SelfStorageShowsTheTaxInThePaymentDue)
{
    BusinessType() = business::SelfStorage;
    Parameters()->setTaxPercentage(money("15"));
    for (const bool taxed : {true, false}) {
        Parameters()->setTaxAllow(taxed);
        FillPaymentSlip(DataReport1(), paymentTexts(), PayableItems());
        EXPECT_EQ(label("lblTaxTotal"), taxed ? u"15.00"_s : u"0.00"_s);
        EXPECT_EQ(label("lblTaxTotalH"), u"Vat Total :"_s);
        EXPECT_EQ(label("lblTitle"), u"RECEIPT"_s);
        EXPECT_TRUE(label("lblTaxNum").startsWith(u"Vat : "_s));
        EXPECT_EQ(label("lblDiscountH"), u"Amount Paid :"_s);   // the discount row, which storage has none of
        DataReport1().unload();
    }
}

TEST_F(AccommodationSlipsTest, ThePrePaymentReceiptReadsTheCompanyRowAndShowsNoAmountsButTheReceived)
{
    ExecuteCompanySql(u"UPDATE Parameter SET CompanyName = 'Bay Lettings', Tel = '021 555', Fax = Null, TaxNumber = '4001'"_s);
    PrePaymentSlipTexts t;
    t.CustCode = u"O'BRIEN"_s;
    t.Tender = TillSlipTender{1, QString(), u"Credit Card"_s, u"5500 0000"_s, u"MasterCard"_s, u"ABSA"_s};
    t.PaymentReceived = u"250.00"_s;
    t.PaymentDate = QDate(2026, 3, 12);
    t.ShiftNumber = u"SFT00003"_s;
    t.DocumentNumber = u"REC00007"_s;
    for (const std::int32_t type : {business::PropertyManagement, business::SelfStorage}) {
        BusinessType() = type;
        FillPrePaymentSlip(DataReport1(), t);
        const bool storage = type == business::SelfStorage;
        EXPECT_EQ(label("lblCompanyName"), u"Bay Lettings"_s);
        EXPECT_EQ(label("lblFaxNum"), u"Fax : "_s);
        EXPECT_EQ(label("lblTaxNum"), storage ? u"Vat : 4001"_s : u"Tax : 4001"_s);
        EXPECT_EQ(DataReport1().Sections(u"ReportHeader"_s).height, storage ? 2805 : 2445);
        EXPECT_EQ(label("lblCustomer"), u"O'BRIEN"_s);
        EXPECT_EQ(label("lblPaymentNumber1H"), u"Credit Card Number :"_s);
        EXPECT_EQ(label("lblPaymentNumber2"), u"MasterCard"_s);
        EXPECT_EQ(label("lblPaymentReceived"), u"250.00"_s);
        for (const char* zero : {"lblPaymentDue", "lblChange", "lblTaxTotal"})
            EXPECT_EQ(label(zero), u"0.00"_s) << zero;
        EXPECT_EQ(label("lblDocumentNum"), u"REC00007"_s);
        EXPECT_FALSE(DataReport1().Sections(u"Detail"_s).visible);
        DataReport1().unload();
    }
}

} // namespace
} // namespace qb::test
