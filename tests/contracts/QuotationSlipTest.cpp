/*
 * Stores quotations in the test company database and checks what two printed slips make of them:
 * the standard one, and the Ghana one with its three taxes. A test saves a header with its lines,
 * passes the header's id to FillSlip, then reads the result from the row set, the captions of the
 * report footer and the text of the laid-out pages. The fixture stores the rates and customers
 * that the slips look up, so they exist before a quotation is filled in.
 */
#include "contracts/drHireQuotation.h"
#include "contracts/QuotationSlipGhana.h"

#include "bookings/BookingFixture.h"
#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/report/Layout.h"
#include "platform/report/Pages.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency money(double v) { return Currency::fromDouble(v); }

class QuotationSlipTest : public test::BookingFixture {
protected:
    // The base fixture is set up first, since the inserts below need a company database to go to.
    // Pinning the clock keeps a slip independent of the day the tests run.
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('TRL1', 'Box Trailer')"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) VALUES "
                          "('C1', 'Kaya Builders', True), ('CASH', 'Walk In', False)"_s);
    }
    // The pin is held outside the fixture object, so unless it is lifted here later tests would
    // still see 15 March 2024 as today.
    void TearDown() override { clock::unpin(); }

    // Stores one quotation whose header agrees with its line: 300 less 10 % is 30 off and 270 to
    // pay, of which 270 x 15 / 115 = 35.22 is tax. If one of these figures changes, the others
    // have to follow.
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
        // The line points to its header by id, so the header is saved before the id is read.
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
    // Reading starts from a known row, wherever FillSlip left the cursor.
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
    // With both notes present the remark passed to FillSlip comes first, then the stored landlord
    // note, with a dash between them.
    EXPECT_EQ(caption(slip, "lblNote"), u"Deliver at 8 - Valid 30 days"_s);
    EXPECT_EQ(caption(slip, "lblLine"), QString(59, u'-'));

    const report::Document pages = slip.layoutPages();
    ASSERT_GE(pages.pageCount(), 1);
    const QString text = pages.texts().join(u'\n');
    for (const char* expected : {"Quotation", "TRL1 - Box Trailer", "270.00", "35.22", "Deliver at 8 - Valid 30 days"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << '\n' << text.toStdString();
}

// The stored IsCorporateCustomer flag goes with the wording: CASH has False and reads as a cash
// sale, while C1 in the test above has True and reads as On Account. A note made from one part
// carries no separator, and two empty parts give an empty note.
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

// Prices here exclude tax, and the item type picks the taxes. The Serial line gives 228 / 1.14 =
// 200, then 5 % = 10.00 and 12.5 % of 210 = 26.25. The POS line gives 57 / 1.14 = 50 and 3 % =
// 1.50. The amount due is 200 + 50 + 1.50 + 10.00 + 26.25 = 287.75.
TEST_F(QuotationSlipTest, GhanaSlipLinesWithoutTaxAndItsThreeTaxes)
{
    // The lines below carry tax code 2, so this is the rate taken out of their inclusive amounts.
    TaxTypes()[2].TaxPercentage = u"14"_s;
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('DEL', 'Delivery')"_s);
    struct Line {
        const char *code, *type;
        double amount, days;
    };
    // The header is saved with neither a total nor a tax amount, so the sums expected of the slip
    // have to come from its lines.
    const auto ghanaQuotation = [](std::initializer_list<Line> lines) {
        clsQuotationHeader h;
        h.setCustCode(u"CASH"_s);
        h.setDiscountAmount(money(4));
        h.Save();
        for (const Line& line : lines) {
            clsQuotationLines l;
            l.setQuotationID(h.Id());
            l.setRateCode(QString::fromLatin1(line.code));
            l.setItemType(QString::fromLatin1(line.type));
            l.setLineQty(money(1));
            l.setAmountInc(money(line.amount));
            l.setTaxCode(2);
            l.setDays(money(line.days));
            l.Save();
        }
        return h.Id();
    };
    const auto footer = [](QuotationSlipGhana& slip, const char* name) {
        return slip.Sections(u"ReportFooter"_s).Controls(QString::fromLatin1(name)).text;
    };

    QuotationSlipGhana slip;
    EXPECT_EQ(slip.layout().missingNames(slip.SectionNames(), slip.ObjectNames()), QStringList());
    slip.FillSlip(ghanaQuotation({{"TRL1", "Serial", 228, 3}, {"DEL", "POS", 57, 1}}));
    const db::RecordsetPtr& rows = slip.Rows();
    rows->moveFirst();
    EXPECT_EQ(rows->value(u"Price"_s).toCurrency(), money(200));
    EXPECT_EQ(rows->value(u"TAX"_s).toCurrency(), money(3));   // the days stand in the tax column
    rows->moveNext();
    EXPECT_EQ(rows->value(u"Price"_s).toCurrency(), money(50));
    EXPECT_EQ(footer(slip, "lblTaxTotal1"), u"1.50"_s);
    EXPECT_EQ(footer(slip, "lblTaxTotal2"), u"10.00"_s);
    EXPECT_EQ(footer(slip, "lblTaxTotal3"), u"26.25"_s);
    EXPECT_EQ(footer(slip, "lblPaymentDue"), u"287.75"_s);
    // The discount is printed for information; the 287.75 above is not reduced by it.
    EXPECT_EQ(footer(slip, "lblDiscount"), u"4.00"_s);
    EXPECT_EQ(footer(slip, "lblTableTrnDesc"), u"Cash Customer"_s);
    const QString text = slip.layoutPages().texts().join(u'\n');
    for (const char* expected : {"Quotation", "Total NHIL/GETFL (5%) :", "TRL1 - Box Trailer", "287.75"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << '\n' << text.toStdString();

    // Point-of-sale lines only; "pos" in lower case is a services line.
    QuotationSlipGhana sales;
    // 114 / 1.14 = 100, and 3 % on top gives 103.00; the two taxes of a services line stay at
    // zero.
    sales.FillSlip(ghanaQuotation({{"DEL", "POS", 114, 1}}));
    EXPECT_EQ(footer(sales, "lblTaxTotal2"), u"0.00"_s);
    EXPECT_EQ(footer(sales, "lblTaxTotal3"), u"0.00"_s);
    EXPECT_EQ(footer(sales, "lblPaymentDue"), u"103.00"_s);
    QuotationSlipGhana lower;
    // The type is matched with regard to case, so the same 100 now bears 5 % = 5.00 in the second
    // tax and nothing in the first.
    lower.FillSlip(ghanaQuotation({{"DEL", "pos", 114, 1}}));
    EXPECT_EQ(footer(lower, "lblTaxTotal1"), u"0.00"_s);
    EXPECT_EQ(footer(lower, "lblTaxTotal2"), u"5.00"_s);
}

} // namespace
} // namespace qb
