/*
 * Runs the hire quotation reports from stored rows to laid-out pages. The fixture stores company,
 * customer and rates; a test saves a header through quotation(), adds lines under the Id it
 * returns, sets that number on a report and calls GenerateReport. It then reads the rows, the
 * section objects or the pages. Heading, discount row and total follow from the stored lines, and
 * crHireQuotationUnit adds a unit price without tax.
 */
#include "contracts/documents/crHireQuotation.h"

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

class HireQuotationLayoutTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The clock stays pinned until TearDown releases it, so what reads it sees the same date
        // on each run.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
        ExecuteCompanySql(u"UPDATE Parameter SET CompanyName = 'Winelands Hire', Address1 = '1 Dorp Street'"_s);
        // The UPDATE goes past the Parameters object, which must be read again before a report can
        // print the new company name.
        Parameters()->Refresh();
        Parameters()->setLandlordStatementNote(u"Valid for 30 days."_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, CellPhone, DAddress1) VALUES "
                          "('C1', 'Kaya Builders', '082 900', '9 Quarry Lane')"_s);
        rate(u"TRL1"_s, u"Box Trailer"_s);
        // Sixty letters are more than the fifty the report keeps, so the cut shows in
        // RateDescription.
        rate(u"DEL"_s, QString(60, u'D'));
    }
    void TearDown() override { clock::unpin(); }

    static void rate(const QString& code, const QString& description)
    {
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ("_s + SqlString(code) + u", "_s +
                          SqlString(description) + u")"_s);
    }
    // The amount covers the whole line, with all its days and units; the report works the unit
    // price back out of it.
    static void line(std::int32_t id, const QString& code, double qty, double amount, double days, bool item,
                     std::int32_t taxCode = 0)
    {
        clsQuotationLines l;
        l.setTaxCode(taxCode);
        l.setQuotationID(id);
        l.setRateCode(code);
        l.setLineQty(money(qty));
        l.setAmountInc(money(amount));
        l.setDays(money(days));
        l.setIsItem(item);
        l.Save();
    }
    // The Id is read after Save has stored the header. Name and telephone are set here, while the
    // cell phone and address on the page come from CustomerMaster.
    static std::int32_t quotation(double discount, const QString& remarks = QString())
    {
        clsQuotationHeader h;
        h.setCustCode(u"C1"_s);
        h.setCustDescription(u"Kaya Builders"_s);
        h.setTelephone(u"021 800"_s);
        h.setDiscountPerc(money(discount));
        h.setRemarks(remarks);
        h.Save();
        return h.Id();
    }
    // Rewinds on each call, so several columns can be read from one recordset in turn. Null
    // becomes an empty text, which is how the discount row's missing unit price is compared.
    static QStringList column(const db::RecordsetPtr& rs, const QString& name)
    {
        QStringList values;
        if (rs->recordCount() > 0)
            rs->moveFirst();
        for (; !rs->eof(); rs->moveNext()) {
            const Variant v = rs->value(name);
            values << (v.isNull() ? QString() : v.toString());
        }
        return values;
    }
};

TEST_F(HireQuotationLayoutTest, LayoutHoldsTheNamesItsCodeTouches)
{
    crHireQuotation report;
    // An empty list means that the layout has each section and object the report's code names.
    EXPECT_EQ(report.layout().missingNames(report.SectionNames(), report.ObjectNames()), QStringList());
    crHireQuotationUnit unit;
    EXPECT_EQ(unit.layout().missingNames(unit.SectionNames(), unit.ObjectNames()), QStringList());
    EXPECT_NE(unit.layout().findObject(u"fldUnitExcl"_s), nullptr);
    // The remark object lies in the fourth section, the others in the first.
    EXPECT_NE(report.Sections(4).findObject(u"txtWorksOrderRemark"_s), nullptr);
    EXPECT_NE(report.Sections(1).findObject(u"txtCustAddress5"_s), nullptr);
}

TEST(HireQuotationUnitPrice, PerDayAndUnitForItemsPerUnitForCharges)
{
    // An item's amount is divided by days, then by quantity: 300 / 3 / 2 = 50. A charge is divided
    // by quantity: 90 / 4 = 22.50. A quantity of 0 skips that division, and an item with 0 days
    // keeps its full 80 even with a quantity of 2.
    struct Case {
        bool item;
        double amount, days, qty, unit;
    } const cases[] = {
        {true, 300, 3, 2, 50},  {true, 300, 3, 0, 100}, {true, 150, 2, 3, 25},
        {false, 90, 0, 4, 22.5}, {false, 90, 0, 0, 90}, {true, 80, 0, 2, 80},
    };
    for (const Case& c : cases)
        EXPECT_EQ(crHireQuotation::UnitPrice(c.item, money(c.amount), money(c.days), money(c.qty)), money(c.unit))
            << c.item << ' ' << c.amount << ' ' << c.days << ' ' << c.qty;
    // The sign is turned: 12.5 percent of 1000 gives -125, and a negative percentage adds to the
    // price.
    EXPECT_EQ(crHireQuotation::DiscountAmount(money(1000), money(12.5)), money(-125));
    EXPECT_EQ(crHireQuotation::DiscountAmount(money(1000), money(10)), money(-100));
    EXPECT_EQ(crHireQuotation::DiscountAmount(money(1000), money(-5)), money(50));
}

TEST_F(HireQuotationLayoutTest, StoredQuotationFillsRowsHeadingAndBlocks)
{
    const std::int32_t id = quotation(10, u"Deliver before 8"_s);
    line(id, u"DEL"_s, 1, 200, 0, false);
    // This item line makes the heading HIRE QUOTATION, as charges alone print RETAIL. Its unit
    // price is 800 / 4 / 2 = 100, and the discount is 10 percent of 200 + 800.
    line(id, u"TRL1"_s, 2, 800, 4, true);
    crHireQuotation report;
    report.setQuotationNumber(id);
    report.GenerateReport();

    const db::RecordsetPtr& rows = report.Rows();
    EXPECT_EQ(column(rows, u"RateCode"_s), (QStringList{u"DEL"_s, u"TRL1"_s, u"Discount"_s}));
    EXPECT_EQ(column(rows, u"RateDescription"_s),
              (QStringList{QString(50, u'D'), u"Box Trailer"_s, u"10.00% Discount on total"_s}));
    EXPECT_EQ(column(rows, u"PriceIncl"_s), (QStringList{u"200"_s, u"800"_s, u"-100"_s}));
    EXPECT_EQ(column(rows, u"Days"_s), (QStringList{u"0"_s, u"4"_s, u"0"_s}));
    EXPECT_EQ(column(rows, u"Unit"_s), (QStringList{u"200"_s, u"100"_s, QString()}));

    const report::Document pages = report.layoutPages();
    ASSERT_GE(pages.pageCount(), 1);
    const report::Page& page = pages.pages.front();
    // A name not on the page gives a readable text in the failure instead of following a null
    // pointer.
    const auto textOf = [&](const char* name) {
        const report::PageItem* item = page.find(QString::fromLatin1(name));
        return item ? item->text : u"<missing>"_s;
    };
    EXPECT_EQ(textOf("txtHeading"), u"HIRE QUOTATION"_s);
    EXPECT_EQ(textOf("txtQuotationNumber"), QString::number(id));
    EXPECT_EQ(textOf("txtCompName"), u"Winelands Hire"_s);
    EXPECT_EQ(textOf("Text6"), u"Customer Name"_s);
    EXPECT_EQ(textOf("txtCustName"), u"Kaya Builders"_s);
    EXPECT_EQ(textOf("txtCustCell"), u"082 900"_s);
    EXPECT_EQ(textOf("txtCustAddress1"), u"9 Quarry Lane"_s);
    EXPECT_EQ(report.Sections(4).object(u"txtWorksOrderRemark"_s).text, u"Deliver before 8\r\nValid for 30 days."_s);
    EXPECT_TRUE(page.texts().join(u'\n').contains(u"-100.00"_s)) << page.texts().join(u'\n').toStdString();
    // The footer's total is what the rows add up to, the discount row's minus included.
    EXPECT_EQ(textOf("txtQuotationTotal"), u"900.00"_s);
    // No logo set up: the picture is not printed.
    EXPECT_EQ(page.find(u"Picture1"_s), nullptr);
}

TEST_F(HireQuotationLayoutTest, ChargesOnlyOrNoQuotationPrintRetail)
{
    const std::int32_t charges = quotation(0);
    line(charges, u"DEL"_s, 4, 90, 0, false);
    crHireQuotation retail;
    retail.setQuotationNumber(charges);
    retail.GenerateReport();
    EXPECT_EQ(retail.section(u"ReportHeaderSection1"_s).object(u"txtHeading"_s).text, u"RETAIL QUOTATION"_s);
    EXPECT_EQ(column(retail.Rows(), u"RateCode"_s), QStringList{u"DEL"_s});   // no discount row at 0

    // No quotation has this number, yet the report still generates, with no rows and an empty
    // customer name.
    crHireQuotation missing;
    missing.setQuotationNumber(999);
    missing.GenerateReport();
    EXPECT_EQ(missing.section(u"ReportHeaderSection1"_s).object(u"txtHeading"_s).text, u"RETAIL QUOTATION"_s);
    EXPECT_TRUE(column(missing.Rows(), u"RateCode"_s).isEmpty());
    EXPECT_TRUE(missing.section(1).object(u"txtCustName"_s).text.isEmpty());
}

TEST_F(HireQuotationLayoutTest, UnitLayoutAddsEachUnitsPriceWithoutTax)
{
    const std::int32_t id = quotation(10);
    line(id, u"TRL1"_s, 3, 150, 2, true, 1);
    line(id, u"DEL"_s, 4, 92, 0, false, 1);
    // Tax code 0 leaves 50 as it is, while the DEL line above with tax code 1 goes from 92 / 4 =
    // 23 to 23 / 1.15 = 20.
    line(id, u"DEL"_s, 1, 50, 0, false, 0);
    crHireQuotationUnit report;
    report.setQuotationNumber(id);
    report.GenerateReport();
    // 150 over 2 days and 3 units is 25.00, 21.74 without 15 %; a charge is per unit; no tax, no change.
    EXPECT_EQ(column(report.Rows(), u"Unit"_s), (QStringList{u"25"_s, u"23"_s, u"50"_s, QString()}));
    EXPECT_EQ(column(report.Rows(), u"UnitExcl"_s), (QStringList{u"21.74"_s, u"20"_s, u"50"_s, QString()}));
    EXPECT_EQ(column(report.Rows(), u"PriceIncl"_s), (QStringList{u"150"_s, u"92"_s, u"50"_s, u"-29.2"_s}));
    // The lines add up to 292, and 10 percent off, 29.20, leaves 262.80.
    EXPECT_EQ(report.QuotationTotal(), money(262.8));

    const QString text = report.layoutPages().texts().join(u'\n');
    for (const char* expected : {"HIRE QUOTATION", "Unit Excl", "21.74", "262.80"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << '\n' << text.toStdString();
}

} // namespace
} // namespace qb
