/*
 * Prints work order quotations as till slips and reads the captured pages back box by box. Each
 * test stores a quotation with quote(), adjusts the work order in the shared print context if
 * needed, prints, and compares the texts. The plain slip takes its totals from the stored
 * quotation, while the three-levy slip works its amount due out from the lines. Captured pages
 * pile up in printed, so tests that print repeatedly clear it between runs.
 */
#include "workorders/WorkOrderQuotationSlips.h"

#include "TillSlipCapture.h"
#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// A quotation line to be stored. The amount includes tax and covers the whole line, not one unit,
// so two filters at 50 are given as 100.
struct QuoteLine {
    const char* code;
    double qty;
    double amountInc;
    int taxCode = 1;
};

class WorkOrderQuotationSlips : public test::TillSlipCapture {
protected:
    void SetUp() override
    {
        TillSlipCapture::SetUp();
        // The position in the table is the tax code: code 0 carries no tax and code 1, the default
        // of a QuoteLine, carries 15 %.
        TaxTypes()[0].TaxPercentage = u"0"_s;
        TaxTypes()[1].TaxPercentage = u"15"_s;
        Parameters()->setCustomInvoiceNote(u"Valid for 30 days"_s);
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Sipho')"_s);
        // SRV is a service and PRT is not, which is what separates the levies in the three-levy
        // test. Their rates, 100 and 50, are today's prices for the discount percentage.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode, Rate, ServiceChargeItem) VALUES "
                          u"('SRV', 'Labour', 1, 100, True), ('PRT', 'Filter', 1, 50, False)"_s);
        workOrder.setItemDescription(u"Bobcat S70"_s);
    }

    // The work order's quotation, replacing any earlier one.
    static void quote(double total, double tax, double discount, double discountPerc, const std::vector<QuoteLine>& lines)
    {
        ExecuteCompanySql(u"DELETE FROM QuotationLines"_s);
        ExecuteCompanySql(u"DELETE FROM QuotationHeader"_s);
        clsQuotationHeader h;
        h.setWONumber(41);
        // User 7 is the one added in SetUp, whose name the slip prints.
        h.setUserId(7);
        h.setQuotationDate(DateTime::fromDate(QDate(2025, 6, 2)));
        h.setTotalAmount(Currency::fromDouble(total));
        h.setTaxAmount(Currency::fromDouble(tax));
        h.setDiscountAmount(Currency::fromDouble(discount));
        h.setDiscountPerc(Currency::fromDouble(discountPerc));
        // The header is saved before the lines because each line stores the header's Id.
        h.Save();
        for (const QuoteLine& l : lines) {
            clsQuotationLines line;
            line.setWONumber(41);
            line.setQuotationID(h.Id());
            line.setRateCode(QString::fromLatin1(l.code));
            line.setLineQty(Currency::fromDouble(l.qty));
            line.setAmountInc(Currency::fromDouble(l.amountInc));
            line.setTaxCode(l.taxCode);
            line.Save();
        }
    }

    // The texts a detail box prints, row by row.
    QStringList column(const char* box) const
    {
        // Looks at the first page of the latest slip only, so something must have been printed. A
        // box that no row printed gives an empty list.
        QStringList texts;
        for (const report::PageItem* item : printed.back().pages.front().findAll(QString::fromLatin1(box)))
            texts << item->text.trimmed();
        return texts;
    }
};

TEST_F(WorkOrderQuotationSlips, TheTillQuotationShowsTheDiscountedLinesAndTheQuotationsOwnTotals)
{
    // The line holds the undiscounted 115.00 and the header the discounted total: 115.00 - 11.50 =
    // 103.50.
    quote(103.50, 13.50, 11.50, 10, {{"SRV", 1, 115}});
    PrintQuotation(context);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(shown("lblTitle"), u"Quotation"_s);
    EXPECT_EQ(shown("lblTaxNum"), u"VAT : 4710203"_s);
    EXPECT_EQ(column("txtItemDesc"), QStringList{u"SRV - Labour"_s});
    EXPECT_EQ(column("txtQty"), QStringList{u"1"_s});
    // 10 % off 115.00, and the tax inside what is left.
    EXPECT_EQ(column("txtPrice"), QStringList{u"103.50"_s});
    // 103.50 x 15 / 115 = 13.50.
    EXPECT_EQ(column("txtTAX"), QStringList{u"13.50"_s});
    EXPECT_EQ(shown("lblPaymentDue"), u"103.50"_s);
    EXPECT_EQ(shown("lblTaxTotal"), u"13.50"_s);
    EXPECT_EQ(shown("lblDiscountH"), u"Discount(10.00%)"_s);
    EXPECT_EQ(shown("lblDiscount"), u"11.50"_s);
    EXPECT_EQ(shown("lblPaymentReceived"), u"0.00"_s);
    EXPECT_EQ(shown("lblCustTaxNumH"), u"Item"_s);
    EXPECT_EQ(shown("lblCustTaxNum"), u"Bobcat S70"_s);
    EXPECT_EQ(shown("lblItemH"), u"Account #"_s);
    EXPECT_EQ(shown("lblItem"), u"C1"_s);
    EXPECT_EQ(shown("lblUser"), u"Sipho"_s);
    EXPECT_EQ(shown("lblPaymentDateH"), u"Quotation Date"_s);
    // The quotation's own date, while lblDate below shows the day of printing.
    EXPECT_EQ(shown("lblPaymentDate"), u"02/06/2025"_s);
    EXPECT_EQ(shown("lblDate"), u"10/06/2025"_s);
    EXPECT_EQ(shown("lblDocumentNumCaption"), u"Quotation Number :"_s);
    EXPECT_EQ(shown("lblDocumentNum"), u"41"_s);
    EXPECT_EQ(shown("lblSignature"), u"Quotation accepted Signature"_s);
    EXPECT_EQ(shown("lblLine"), QString(59, u'-'));
    EXPECT_EQ(shown("lblNote"), u"Valid for 30 days"_s);
    EXPECT_EQ(shown("lblShiftNumber"), QString());
}

TEST_F(WorkOrderQuotationSlips, AnInternalWorkOrderPrintsNoTaxOnItsLinesButKeepsItsTotals)
{
    // 39.13 is the 15 % contained in 300. It stays in the total box although the lines of an
    // internal order show no tax.
    quote(300, 39.13, 0, 0, {{"SRV", 1, 200}, {"PRT", 2, 100}});
    workOrder.setWOType(u"Internal"_s);
    PrintQuotation(context);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(column("txtTAX"), (QStringList{u"0.00"_s, u"0.00"_s}));
    EXPECT_EQ(column("txtPrice"), (QStringList{u"200.00"_s, u"100.00"_s}));
    EXPECT_EQ(shown("lblPaymentDue"), u"300.00"_s);
    EXPECT_EQ(shown("lblTaxTotal"), u"39.13"_s);
}

TEST_F(WorkOrderQuotationSlips, TheCustomerLinesFollowTheWorkOrdersCustomer)
{
    struct Case {
        const char* code;
        const char* ownName;
        const char* customer;
        const char* kind;
        const char* payment;
    };
    quote(100, 13.04, 0, 0, {{"PRT", 2, 100}});
    // A name on the work order itself goes before the customer record. An unknown code prints the
    // text of the failed lookup, but an empty code prints nothing. Without an account customer,
    // the slip falls back to a cash customer paying cash.
    for (const Case& c : {Case{"CORP", "", "Big Corp", "Account Customer", "On Account"},
                          Case{"C1", "Site office", "Site office", "Cash Customer", "Cash"},
                          Case{"ZZ", "", "Details not found", "Cash Customer", "Cash"},
                          Case{"", "", "", "Cash Customer", "Cash"}}) {
        SCOPED_TRACE(c.code);
        workOrder.setCustCode(QString::fromLatin1(c.code));
        workOrder.setCustomerDescription(QString::fromLatin1(c.ownName));
        // Emptied for each case, so that a size of 1 proves this case printed exactly one slip.
        printed.clear();
        PrintQuotation(context);
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_EQ(shown("lblCustomer"), QString::fromLatin1(c.customer));
        EXPECT_EQ(shown("lblTableTrnDesc"), QString::fromLatin1(c.kind));
        EXPECT_EQ(shown("lblPaymentType"), QString::fromLatin1(c.payment));
    }
}

TEST_F(WorkOrderQuotationSlips, TheDiscountPercentageComparesTheTotalWithTheLinesAtTheHigherOfAmountAndPrice)
{
    struct Case {
        const char* name;
        double total;
        std::vector<QuoteLine> lines;
        const char* discount;
    };
    // Each line counts the larger of its amount and quantity times today's rate, and the discount
    // is the share by which the total falls short. For 2 filters that is 100 against 80, so 20 %.
    // GONE has no rate, so its 100 stands against 90, giving 10 %. With no lines the gross is
    // zero, and the percentage must come out as 0.00 rather than from a division by it.
    const std::vector<Case> cases = {
        // 2 x 50.00 at today's price is more than the 80.00 quoted.
        {"below price", 80, {{"PRT", 2, 80}}, "Discount(20.00%)"},
        {"equal", 115, {{"SRV", 1, 115}}, "Discount(0.00%)"},
        // A charge that is gone counts its own amount.
        {"charge gone", 90, {{"GONE", 3, 100}}, "Discount(10.00%)"},
        {"no gross", 0, {}, "Discount(0.00%)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quote(c.total, 0, 0, 0, c.lines);
        printed.clear();
        PrintQuotation(context);
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_EQ(shown("lblDiscountH"), QString::fromLatin1(c.discount));
    }
    // The last case had no lines, so the slip has no detail rows.
    EXPECT_EQ(column("txtItemDesc"), QStringList());
}

TEST_F(WorkOrderQuotationSlips, TheThreeLevyQuotationWorksTheLeviesOutFromServicesAndGoods)
{
    struct Case {
        const char* name;
        double total;
        std::vector<QuoteLine> lines;
        const char* salesVat;
        const char* levy;
        const char* servicesVat;
        const char* due;
    };
    // With both kinds, goods of 100 give 3.00 (3 %), services of 200 give 10.00 (5 %), and the
    // last levy is 12.5 % of services with their levy, 210, which is 26.25. The amount due is 300
    // + 3 + 10 + 26.25 = 339.25. A kind that is absent leaves its levies at 0.00.
    const std::vector<Case> cases = {
        {"both", 300, {{"SRV", 2, 200}, {"PRT", 2, 100}}, "3.00", "10.00", "26.25", "339.25"},
        {"services only", 200, {{"SRV", 2, 200}}, "0.00", "10.00", "26.25", "236.25"},
        {"goods only", 100, {{"PRT", 2, 100}}, "3.00", "0.00", "0.00", "103.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quote(c.total, 0, 0, 0, c.lines);
        printed.clear();
        PrintQuotationGhanaVAT(context);
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_EQ(shown("lblTaxTotal1"), QString::fromLatin1(c.salesVat));
        EXPECT_EQ(shown("lblTaxTotal2"), QString::fromLatin1(c.levy));
        EXPECT_EQ(shown("lblTaxTotal3"), QString::fromLatin1(c.servicesVat));
        // From the lines, not the quotation's stored total.
        EXPECT_EQ(shown("lblPaymentDue"), QString::fromLatin1(c.due));
        EXPECT_EQ(shown("lblTitle"), u"Quotation"_s);
    }
    EXPECT_EQ(shown("lblSignature"), u"Quotation accepted Signature"_s);
}

TEST_F(WorkOrderQuotationSlips, ALineTaxCodeOutsideTheTableStopsTheQuotationBeforePrinting)
{
    // The 150 is the line's tax code, far beyond the tax table.
    quote(100, 13.04, 0, 0, {{"PRT", 2, 100, 150}});
    // The message has to be announced before the call that raises it. Only its beginning is
    // matched, as the reason follows it.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Quotation was not printed: "_s)).withTitle(u"Quotation"_s);
    PrintQuotation(context);
    EXPECT_TRUE(printed.empty());
    // The layout was let go, so the next document starts from its design.
    ExecuteCompanySql(u"UPDATE QuotationLines SET TaxCode = 1"_s);
    // With the code corrected, the same context prints normally, and the tax is 100 x 15 / 115 =
    // 13.04.
    PrintQuotation(context);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(column("txtTAX"), QStringList{u"13.04"_s});
}

} // namespace
} // namespace qb
