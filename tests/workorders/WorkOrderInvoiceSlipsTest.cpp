/*
 * Seeds a stored document and its lines, prints it through the till or the levy layout, and
 * compares the captured captions and rows with literal expected texts. Each test builds the header
 * first, because the id it returns ties the lines to it, and only then prints. The printed result
 * lands in the fixture's shared list, so a test that prints more than once empties that list
 * between runs. Failure paths are checked the other way round: the expected message is registered
 * first, and the list must stay empty.
 */
#include "workorders/WorkOrderInvoiceSlips.h"

#include "WorkOrderDocumentsFixture.h"
#include "platform/system/Regional.h"
#include "transactions/DataReport1.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::PrintedDocument;

// Adds a single entry point for both layouts, so a test can switch between them with a flag and
// keep the same seeding and checks.
class WorkOrderInvoiceSlipsTest : public test::WorkOrderDocuments {
protected:
    // The flag defaults to the till layout; tests that don't pass it say nothing about the levy
    // one.
    void print(std::int32_t id, bool levy = false)
    {
        if (levy)
            WorkOrderSlips::PrintInvoiceDocumentGhanaVAT(context, id);
        else
            WorkOrderSlips::PrintInvoiceDocument(context, id);
    }
};

TEST_F(WorkOrderInvoiceSlipsTest, EachKindOfDocumentOnBothLayouts)
{
    // Type and supplier together choose the kind. With a supplier, a stored 115 prints negative in
    // both row and total, and type 21 also drops the tax to 0.00. Type 7 without a supplier is a
    // credit note: stored as -115, its row flips to 115.00 while the amount due stays -115.00.
    // Type 21 without a supplier is an ordinary tax invoice.
    const struct {
        int type;
        const char* supplier;
        double amount;   // of the one line and of Price1, as stored
        bool levy;
        const char* title;
        const char* row;   // qty|item|tax|price
        // Null in the levy cases, whose branch below never reads it.
        const char* taxTotal;
        const char* due;
        const char* numberCaption;
        const char* dateCaption;
        const char* party;
        const char* customer;
    } cases[] = {
        {7, "S1", 115, false, "SUPPLIER", "1|Alpha|-15.00|-115.00", "-15.00", "-115.00",
         "Credit Note # :", "Credit Note Date :", "Supplier", "S1 - Spares Ltd"},
        // The work-order credit note is stored negative and prints positive rows.
        {7, "", -115, false, "CREDIT NOTE", "1|Alpha|15.00|115.00", "-15.00", "-115.00",
         "Credit Note # :", "Credit Note Date :", "Customer", "C1 - Cape Builders"},
        {21, "S1", 115, false, "INTERNAL SUPPLIER", "1|Alpha|0.00|-115.00", "0.00", "-115.00",
         "Internal Maint # :", "Date :", "Internal", "S1 - Spares Ltd"},
        {0, "", 115, false, "TAX INVOICE", "1|Alpha|15.00|115.00", "15.00", "115.00",
         "Invoice # :", "Invoice Date :", "Customer", "C1 - Cape Builders"},
        {21, "", 115, false, "TAX INVOICE", "1|Alpha|15.00|115.00", "15.00", "115.00",
         "Invoice # :", "Invoice Date :", "Customer", "C1 - Cape Builders"},
        {7, "S1", 115, true, "SUPPLIER", "1|Alpha|-15.00|-115.00", nullptr, "-115.00",
         "Invoice Number :", "Invoice Date", "Supplier", "S1 - Spares Ltd"},
        {7, "", -115, true, "CREDIT NOTE", "1|Alpha|15.00|115.00", nullptr, "-115.00",
         "Invoice Number :", "Invoice Date", "Customer", "C1 - Cape Builders"},
        {21, "S1", 115, true, "INTERNAL MAINTENANCE", "1|Alpha|0.00|-115.00", nullptr, "-115.00",
         "Invoice Number :", "Invoice Date", "Internal", "S1 - Spares Ltd"},
        {0, "", 115, true, "TAX INVOICE", "1|Alpha|15.00|115.00", nullptr, "115.00", "Invoice Number :", "Invoice Date",
         "Customer", "C1 - Cape Builders"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + (c.levy ? " levy" : " till"));
        // Every pass shares one fixture, so without this the second case would find two documents
        // and fail the size check.
        documents.clear();
        const std::int32_t id = document(c.type, 0, c.amount, QString::fromLatin1(c.supplier));
        line(id, "A", 1, c.amount);
        print(id, c.levy);
        // Stops the whole test on a mismatch, since indexing an empty list below would be
        // undefined; the remaining cases are then not run.
        ASSERT_EQ(documents.size(), 1u);
        const PrintedDocument& d = documents[0];
        EXPECT_EQ(d.layout, c.levy ? u"DataReport2"_s : u"DataReport1"_s);
        EXPECT_EQ(d.headerHeight, 3435);
        EXPECT_EQ(d.text("lblTitle"), QString::fromLatin1(c.title));
        ASSERT_EQ(rows(d).size(), 1u);
        EXPECT_EQ(rows(d)[0], QString::fromLatin1(c.row));
        EXPECT_EQ(d.text("lblPaymentDue"), QString::fromLatin1(c.due));
        EXPECT_EQ(d.text("lblDocumentNumCaption"), QString::fromLatin1(c.numberCaption));
        EXPECT_EQ(d.text("lblPaymentDateH"), QString::fromLatin1(c.dateCaption));
        EXPECT_EQ(d.text("lblCustomerH"), QString::fromLatin1(c.party));
        EXPECT_EQ(d.text("lblCustomer"), QString::fromLatin1(c.customer));
        EXPECT_EQ(d.text("lblDocumentNum"), u"INV9"_s);
        EXPECT_EQ(d.text("lblTableTrnDesc"), u"WO - 41 Compressor"_s);
        EXPECT_EQ(d.text("lblNote"), u"Thank you"_s);
        EXPECT_EQ(d.text("lblUser"), u"Ann"_s);
        EXPECT_EQ(d.text("lblTaxNum"), u"VAT : 4010203040"_s);
        if (c.levy) {
            // Nothing settles how the tax would split among the three levies; no order number.
            for (const char* levyTotal : {"lblTaxTotal1", "lblTaxTotal2", "lblTaxTotal3"})
                EXPECT_TRUE(d.text(levyTotal).trimmed().isEmpty()) << levyTotal;
            EXPECT_FALSE(d.all().contains(u"PO-77"_s));
        } else {
            EXPECT_EQ(d.text("lblTaxTotal"), QString::fromLatin1(c.taxTotal));
            EXPECT_EQ(d.text("lblPaymentNumber2"), u"PO-77"_s);
        }
        // An empty supplier string starts with its terminator, so this picks just the two credit
        // notes, one for each layout.
        if (c.type == 7 && *c.supplier == 0)
            keep(d, c.levy ? u"workorder-creditnote-levy"_s : u"workorder-creditnote-till"_s);
    }
}

TEST_F(WorkOrderInvoiceSlipsTest, LinesOfOneChargeAreMergedInFirstAppearanceOrder)
{
    // The header amount equals the three lines of 115 added together.
    const std::int32_t id = document(0, 0, 345);
    line(id, "B", 1, 115);
    line(id, "A", 2, 115);
    line(id, "B", 3, 115);
    print(id);
    ASSERT_EQ(documents.size(), 1u);
    const std::vector<QString> r = rows(documents[0]);
    ASSERT_EQ(r.size(), 2u);
    // Quantities, tax and price are each summed: 1 + 3 = 4, 15 + 15 = 30 and 115 + 115 = 230. The
    // price is a line total, so the quantity of 3 does not multiply it. Bravo comes first because
    // its line was entered first, although A sorts before B.
    EXPECT_EQ(r[0], u"4|Bravo|30.00|230.00"_s);
    EXPECT_EQ(r[1], u"2|Alpha|15.00|115.00"_s);
    EXPECT_EQ(documents[0].text("lblTaxTotal"), u"45.00"_s);
    keep(documents[0], u"workorder-invoice-till"_s);
}

TEST_F(WorkOrderInvoiceSlipsTest, AVanishedChargeIsPrintedUnderTheLinesOwnText)
{
    const std::int32_t id = document(0, 0, 230);
    line(id, "A", 1, 115, 15, 10);
    line(id, "GONE", 1, 115, 15, 10, u"Old call-out"_s);
    print(id);
    ASSERT_EQ(documents.size(), 1u);
    const std::vector<QString> r = rows(documents[0]);
    ASSERT_EQ(r.size(), 2u);
    // The code GONE matches no charge, so the description comes from the text passed with the
    // line; tax and price are worked out as usual.
    EXPECT_EQ(r[1], u"1|Old call-out|15.00|115.00"_s);
    EXPECT_EQ(documents[0].text("lblTaxTotal"), u"30.00"_s);
    // Ten percent of each 115, tax included, is 11.50, and two lines make 23.00.
    EXPECT_EQ(documents[0].text("lblDiscount"), u"23.00"_s);
}

TEST_F(WorkOrderInvoiceSlipsTest, InternalWorkOrdersPrintNoTaxButTaxTheirDiscount)
{
    // The document type stays 0 here, so the zero tax comes from the work order's own type and not
    // from type 21.
    workOrder.setWOType(u"Internal"_s);
    const std::int32_t id = document(0, 0, 200);
    line(id, "A", 1, 100, 15, 10);
    line(id, "B", 1, 100, 12.5, 10);
    print(id);
    ASSERT_EQ(documents.size(), 1u);
    const PrintedDocument& d = documents[0];
    EXPECT_EQ(rows(d)[0], u"1|Alpha|0.00|100.00"_s);
    EXPECT_EQ(rows(d)[1], u"1|Bravo|0.00|100.00"_s);
    EXPECT_EQ(d.text("lblTaxTotal"), u"0.00"_s);
    // Each line discounts 10 % of 100, then adds its own tax rate: 10 x 1.15 = 11.50 and 10 x
    // 1.125 = 11.25.
    EXPECT_EQ(d.text("lblDiscount"), u"22.75"_s);   // 11.50 + 11.25
    // The percentage shown does not follow the lines, which carry 10 here.
    EXPECT_EQ(d.text("lblDiscountH"), u"Discount(0.00%)"_s);
}

TEST_F(WorkOrderInvoiceSlipsTest, OnAccountUnlessTheWorkOrderIsTheCashSalesAccount)
{
    // Payment type 1 prints as on account only while the customer is not CASH; type 0 is cash for
    // C1 too. The signature line goes with the on-account wording alone.
    const struct {
        int paymentType;
        const char* custCode;
        const char* shown;
        bool signature;
    } cases[] = {{1, "C1", "On Account", true}, {1, "CASH", "Cash", false}, {0, "C1", "Cash", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.custCode);
        documents.clear();
        workOrder.setCustCode(QString::fromLatin1(c.custCode));
        const std::int32_t id = document(0, c.paymentType, 115);
        line(id, "A", 1, 115);
        print(id);
        ASSERT_EQ(documents.size(), 1u);
        EXPECT_EQ(documents[0].text("lblPaymentType"), QString::fromLatin1(c.shown));
        EXPECT_EQ(documents[0].printed("lblSignature"), c.signature);
        if (c.signature) {
            EXPECT_EQ(documents[0].text("lblSignature"), u"Signature"_s);
            EXPECT_EQ(documents[0].text("lblLine"), QString(59, u'-'));
        }
    }
}

TEST_F(WorkOrderInvoiceSlipsTest, NullDateAndDiscountAndMissingShiftStillPrint)
{
    // A fixed clock makes the fallback for the null payment date predictable, so the year can be
    // checked.
    clock::pin(DateTime::fromDate(QDate(2024, 6, 3), QTime(9, 30)));
    const std::int32_t id = document(0, 0, 115, {}, u"PaymentDate = Null, DiscountPerc = Null, ShiftNumber = 'GONE'"_s);
    line(id, "A", 1, 115);
    print(id);
    // Released before the first assertion, because a fatal one returns at once and would leave the
    // clock pinned for later tests.
    clock::unpin();
    ASSERT_EQ(documents.size(), 1u);
    const PrintedDocument& d = documents[0];
    EXPECT_EQ(d.text("lblPaymentDate"), d.text("lblDate"));
    EXPECT_TRUE(d.text("lblPaymentDate").contains(u"2024"_s)) << d.text("lblPaymentDate").toStdString();
    // A null percentage leaves the number out altogether, unlike a zero one, which prints as 0.00.
    EXPECT_EQ(d.text("lblDiscountH"), u"Discount(%)"_s);
    EXPECT_TRUE(d.text("lblUser").isEmpty());
    // The shift number is printed as stored even when no shift matches; only the user name goes
    // blank.
    EXPECT_EQ(d.text("lblShiftNumber"), u"GONE"_s);
}

TEST_F(WorkOrderInvoiceSlipsTest, ByWorkOrderNumberWithoutLinesOrNotFound)
{
    // Id 0 finds the work order's document; one without lines still prints its header and footer.
    document(0, 0, 0);
    print(0, true);
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents[0].text("lblTitle"), u"TAX INVOICE"_s);
    EXPECT_FALSE(documents[0].printed("txtPrice"));

    documents.clear();
    // Registered ahead of each print because the message is raised during the call; both layouts
    // must give the same one.
    test::prompts().expectMsgBox("Cancelled Transaction").withTitle("Select Transaction");
    print(999);
    test::prompts().expectMsgBox("Cancelled Transaction").withTitle("Select Transaction");
    print(999, true);
    EXPECT_TRUE(documents.empty());
}

TEST_F(WorkOrderInvoiceSlipsTest, AFailedDocumentLeavesNoCaptionsForTheNext)
{
    // A failing read: the till receipt is unloaded with the message.
    const std::int32_t id = document(0, 0, 115);
    line(id, "A", 1, 115);
    // Plants a caption on the shared report object, so that a leftover from the failed print would
    // be visible afterwards.
    DataReport1().Sections(u"ReportHeader"_s).Controls(u"lblTitle"_s).setCaption(u"STALE"_s);
    // Dropped only after seeding, so the failure falls inside the print itself.
    CompanyConnection().reset();
    test::prompts().expectMsgBox("Cancelled Transaction").withTitle("Select Transaction");
    print(id);
    EXPECT_TRUE(documents.empty());
    EXPECT_NE(DataReport1().Sections(u"ReportHeader"_s).Controls(u"lblTitle"_s).text, u"STALE"_s);
}

}   // namespace
}   // namespace qb
