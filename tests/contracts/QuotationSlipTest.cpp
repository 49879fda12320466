#include "contracts/drHireQuotation.h"

#include "bookings/BookingFixture.h"
#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "core/modGeneral/SqlText.h"
#include "platform/report/Layout.h"
#include "platform/report/Pages.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency money(double v) { return Currency::fromDouble(v); }

class QuotationSlipTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('TRL1', 'Box Trailer')"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) VALUES "
                          "('C1', 'Kaya Builders', True), ('CASH', 'Walk In', False)"_s);
    }
    void TearDown() override { clock::unpin(); }

    static std::int32_t quotation(const QString& customer)
    {
        clsQuotationHeader h;
        h.setCustCode(customer);
        h.setDiscountPerc(money(10));
        h.setDiscountAmount(money(30));
        h.setTotalAmount(money(270));
        h.setTaxAmount(money(35.22));
        h.setUserId(7);
        h.Save();
        clsQuotationLines l;
        l.setQuotationID(h.Id());
        l.setRateCode(u"TRL1"_s);
        l.setLineQty(money(2));
        l.setAmountInc(money(300));
        l.setTaxCode(1);
        l.setDays(money(3));
        l.Save();
        return h.Id();
    }
    static QString caption(drHireQuotation& slip, const char* name)
    {
        return slip.Sections(u"ReportFooter"_s).Controls(QString::fromLatin1(name)).text;
    }
};

TEST_F(QuotationSlipTest, LineAfterTheDiscountWithItsTaxStoredTotalsAndNote)
{
    Parameters()->setLandlordStatementNote(u"Valid 30 days"_s);
    drHireQuotation slip;
    EXPECT_EQ(slip.layout().missingNames(slip.SectionNames(), slip.ObjectNames()), QStringList());
    const std::int32_t id = quotation(u"C1"_s);
    slip.FillSlip(id, u"Deliver at 8"_s);

    const db::RecordsetPtr& rows = slip.Rows();
    rows->moveFirst();
    EXPECT_EQ(rows->value(u"Qty"_s).toString(), u"2"_s);
    EXPECT_EQ(rows->value(u"ItemDesc"_s).toString(), u"TRL1 - Box Trailer"_s);
    EXPECT_EQ(rows->value(u"Price"_s).toCurrency(), money(270));    // 300 less 10 %
    EXPECT_EQ(rows->value(u"TAX"_s).toCurrency(), money(35.22));    // 15 % inside 270
    EXPECT_EQ(rows->value(u"Days"_s).toCurrency(), money(3));

    EXPECT_EQ(caption(slip, "lblPaymentDue"), u"270.00"_s);
    EXPECT_EQ(caption(slip, "lblTaxTotal"), u"35.22"_s);
    EXPECT_EQ(caption(slip, "lblDiscountH"), u"Discount Included (10%) :"_s);
    EXPECT_EQ(caption(slip, "lblDocumentNum"), QString::number(id));
    EXPECT_EQ(caption(slip, "lblTableTrnDesc"), u"Account Customer"_s);
    EXPECT_EQ(caption(slip, "lblPaymentType"), u"On Account"_s);
    EXPECT_EQ(caption(slip, "lblUser"), u"Ann"_s);
    EXPECT_EQ(caption(slip, "lblNote"), u"Deliver at 8 - Valid 30 days"_s);
    EXPECT_EQ(caption(slip, "lblLine"), QString(59, u'-'));

    const report::Document pages = slip.layoutPages();
    ASSERT_GE(pages.pageCount(), 1);
    const QString text = pages.texts().join(u'\n');
    for (const char* expected : {"Quotation", "TRL1 - Box Trailer", "270.00", "35.22", "Deliver at 8 - Valid 30 days"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << '\n' << text.toStdString();
}

TEST_F(QuotationSlipTest, CashCustomerAndTheNoteFromWhicheverIsGiven)
{
    drHireQuotation slip;
    slip.FillSlip(quotation(u"CASH"_s), QString());
    EXPECT_EQ(caption(slip, "lblTableTrnDesc"), u"Cash Customer"_s);
    EXPECT_EQ(caption(slip, "lblPaymentType"), u"Cash"_s);
    EXPECT_EQ(drHireQuotation::NoteText(QString(), u"Note"_s), u"Note"_s);
    EXPECT_EQ(drHireQuotation::NoteText(u"Remarks"_s, QString()), u"Remarks"_s);
    EXPECT_EQ(drHireQuotation::NoteText(QString(), QString()), QString());
}

} // namespace
} // namespace qb
