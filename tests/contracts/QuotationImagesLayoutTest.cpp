/*
 * Checks the picture layout of a hire quotation, from stored rows to printed pages. The two tests
 * that generate a report store a quotation header first, then lines under its number, and run the
 * report with SQL Server mode switched on just for that call. Pictures come from a fake store
 * registered as a component class, which also records the item codes it was asked for. Results are
 * read from the report's recordsets, its running totals, its section objects and the laid-out
 * pages. The other two tests check the layout's object names and the static text and price helpers
 * without storing a quotation.
 */
#include "contracts/documents/crHireQuotationImages.h"

#include "bookings/BookingFixture.h"
#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "core/CompanyConnection.h"
#include "core/modGeneral/ComponentClasses.h"
#include "core/modGeneral/SqlText.h"
#include "items/ItemWindowRules.h"
#include "platform/report/Layout.h"
#include "platform/report/Pages.h"
#include "platform/system/Regional.h"

#include <QBuffer>
#include <QImage>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency money(double v) { return Currency::fromDouble(v); }

// The quote-image store: a picture for TRL1, a single byte (no picture) for any other item.
struct FakeQuoteImageStore : ComponentObject {
    // Static because the registered factory makes a new store object whenever it is called, so the
    // codes asked for must outlive any one of them. SetUp empties the list, or codes from an
    // earlier test would be compared too.
    static inline QStringList loaded;
    Variant Invoke(std::int32_t dispatchId, const std::vector<Variant>& arguments) override
    {
        if (dispatchId != quote_image_dispid::GetHireItemQuoteImage)
            return Variant();
        // Argument 1 is the item code. It is recorded before the answer is chosen, so a request
        // that yields no picture, as for TRL2, still shows in the list.
        loaded << arguments.at(1).toString();
        if (arguments.at(1).toString() != u"TRL1"_s)
            return Variant(QByteArray("x"));
        QImage image(40, 30, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels, so it is filled before it is encoded.
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        // The buffer writes straight into png, and it has to be open for writing before the image
        // can be saved to it.
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return Variant(png);
    }
};

class QuotationImagesLayoutTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The clock stays fixed until TearDown unpins it, so dates taken from it are the same on
        // each run.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
        Parameters()->setLandlordStatementNote(u"Valid for 30 days."_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Address1, DAddress1, ContactPerson) "
                          "VALUES ('C1', 'Kaya Builders', 'PO Box 9', '9 Quarry Lane', 'Thandi')"_s);
        // The pictures are a SQL Server company database's: its two columns are added here.
        ExecuteCompanySql(u"ALTER TABLE Item ADD QuoteImageFileName VARCHAR(255)"_s);
        ExecuteCompanySql(u"ALTER TABLE Item ADD QuoteImageData LONGBINARY"_s);
        // Price2, 287.50, is the list price the weekly test runs into; TRL2 has list prices of 0
        // for the opposite case. The 'x' is no image: the pictures these tests see come from the
        // registered store.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Price1, Price2, Price3, ItemDimensions, ItemColor, "
                          "QuoteImageData) VALUES ('TRL1', 'Box Trailer', 'Serial', 150, 287.5, 900, '3 x 1.5 m', 'Silver', "
                          "'x'), ('TRL2', 'Flat Trailer', 'Serial', 0, 0, 0, '', '', 'x')"_s);
        // The 60 z's make each description longer than the report prints, so the tests can see
        // where it is cut.
        for (const char* code : {"TRL1", "TRL2", "DEL"})
            ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('%1', '%1 %2')"_s.arg(QString::fromLatin1(code),
                                                                                                 QString(60, u'z')));
        FakeQuoteImageStore::loaded.clear();
        registerComponentClass(QString::fromLatin1(QuoteImageStoreClassId),
                               [] { return std::make_unique<FakeQuoteImageStore>(); });
    }
    void TearDown() override
    {
        // generate() already puts the mode back, but not if GenerateReport throws; without this
        // the mode would leak into later tests.
        SqlServerMode() = 0;
        clock::unpin();
    }

    // Stores one line under an existing quotation number. The amount covers the whole line with
    // tax, for its full quantity and duration. A line with item false is treated by the report as
    // a charge, not a rental.
    static void line(std::int32_t id, const QString& code, double qty, double amount, double days, bool item)
    {
        clsQuotationLines l;
        l.setQuotationID(id);
        l.setRateCode(code);
        l.setLineQty(money(qty));
        l.setAmountInc(money(amount));
        l.setDays(money(days));
        l.setIsItem(item);
        l.setTaxCode(1);
        l.Save();
    }
    // Stores the header for customer C1 and returns the number Save gave it, which line() and
    // generate() need. The period of 1 to 15 March goes with a duration of 2, meaning two weeks
    // when the report runs in mode 1.
    static std::int32_t quotation(double discount)
    {
        clsQuotationHeader h;
        h.setCustCode(u"C1"_s);
        h.setCustDescription(u"Kaya Builders"_s);
        h.setDiscountPerc(money(discount));
        h.setRemarks(u"Deliver before 8"_s);
        h.setContractStart(DateTime::fromDate(QDate(2024, 3, 1)));
        h.setContractEnd(DateTime::fromDate(QDate(2024, 3, 15)));
        h.setDuration(money(2));
        h.setOrderNum(u"PO-77"_s);
        h.Save();
        return h.Id();
    }
    // Reads one column from top to bottom and leaves the recordset at its end. Each call therefore
    // rewinds first, which is skipped when there are no rows; the result is then an empty list.
    static QStringList column(const db::RecordsetPtr& rs, const QString& name)
    {
        QStringList values;
        if (rs->recordCount() > 0)
            rs->moveFirst();
        for (; !rs->eof(); rs->moveNext()) {
            const Variant v = rs->value(name);
            // A null gets its own mark so that it can't be mistaken for an empty text.
            values << (v.isNull() ? u"<null>"_s : v.toString());
        }
        return values;
    }
    // Generates as a company database that keeps pictures does.
    static void generate(crHireQuotationImages& report, std::int32_t id, std::int32_t mode)
    {
        report.setQuotationNumber(id);
        report.setQuoteMode(mode);
        // Only the generation runs in this mode. The fixture's own statements before and after it
        // run with the mode at 0.
        SqlServerMode() = 2;
        report.GenerateReport();
        SqlServerMode() = 0;
    }
};

// The report's code reaches sections and objects by name, so a name missing from the layout would
// only show up at run time. This compares both lists with the layout and needs no data.
TEST_F(QuotationImagesLayoutTest, LayoutHoldsTheNamesItsCodeTouches)
{
    crHireQuotationImages report;
    EXPECT_EQ(report.layout().missingNames(report.SectionNames(), report.ObjectNames()), QStringList());
    EXPECT_NE(report.Sections(4).findObject(u"crQuoteAddCostsSR"_s), nullptr);
    EXPECT_NE(report.Sections(5).findObject(u"txtGrandTotalIncl"_s), nullptr);
    EXPECT_NE(report.Sections(6).findObject(u"txtRemarks"_s), nullptr);
}

TEST_F(QuotationImagesLayoutTest, WeeklyQuotationWithPicturesListPricesAndCharges)
{
    const std::int32_t id = quotation(10);
    line(id, u"TRL1"_s, 2, 1200, 2, true);   // 300 a week, above the 287.50 list price
    line(id, u"DEL"_s, 2, 115, 0, false);
    line(id, u"TRL2"_s, 1, 100, 1, true);    // no list price for the week
    crHireQuotationImages report;
    generate(report, id, 1);

    const db::RecordsetPtr& rows = report.LinesRecordset();
    // Only rental lines are numbered here. DEL was saved between the two trailers but goes to the
    // additional costs, so it leaves no gap.
    EXPECT_EQ(column(rows, u"LineNo"_s), (QStringList{u"1"_s, u"2"_s}));
    // The description is cut to 50 characters after the code: "TRL1 " takes 5, which leaves 45
    // z's.
    EXPECT_EQ(column(rows, u"Description"_s).front(), u"TRL1 - TRL1 "_s + QString(45, u'z'));
    EXPECT_EQ(column(rows, u"Dimensions"_s).front(), u"3 x 1.5 m"_s);
    // TRL1 costs 1200 / 2 units / 2 weeks = 300 with tax. The list price of 287.50 is lower and
    // wins, and without 15% tax it is 250. TRL2's list price of 0 wins over its 100 in the same
    // way.
    EXPECT_EQ(column(rows, u"UnitPricePerMonth"_s), (QStringList{u"250"_s, u"0"_s}));
    EXPECT_EQ(column(rows, u"TotalPricePerMonth"_s), (QStringList{u"500"_s, u"0"_s}));
    // TRL2's store gave a single byte: no picture.
    EXPECT_EQ(FakeQuoteImageStore::loaded, (QStringList{u"TRL1"_s, u"TRL2"_s}));
    EXPECT_EQ(column(rows, u"QuoteImageData"_s).back(), u"<null>"_s);
    EXPECT_NE(column(rows, u"QuoteImageData"_s).front(), u"<null>"_s);
    // Charges are cut shorter, to 40 characters: "DEL " takes 4, which leaves 36 z's.
    EXPECT_EQ(column(report.AdditionalCostsRecordset(), u"Description"_s), QStringList{u"DEL - DEL "_s + QString(36, u'z')});
    EXPECT_EQ(column(report.AdditionalCostsRecordset(), u"AmountIncl"_s), QStringList{u"100"_s});

    const crHireQuotationImages::Totals& t = report.RunningTotals();
    EXPECT_EQ(t.rentalSubTotalExcl, money(500));
    // The 10% discount comes off each subtotal: 500 becomes 450 for a week's rental, and 100
    // becomes 90 for the charges.
    EXPECT_EQ(t.rentalTotalExcl, money(450));
    EXPECT_EQ(t.nonRentalSubTotalExcl, money(100));
    EXPECT_EQ(t.nonRentalTotalExcl, money(90));
    // The weekly rental counts once for each of the 2 weeks, the charges once: 450 x 2 + 90 = 990.
    EXPECT_EQ(t.grandTotalExcl, money(990));
    // The list price lowers what is without tax, not the line's own amount with tax.
    EXPECT_EQ(t.grandTotalTax, money(283.5));
    // Built from the lines' own amounts: (1200 + 115 + 100) less 10% is 1273.50. The tax above is
    // what remains after taking off 990, so it is more than 15% of 990.
    EXPECT_EQ(t.grandTotalIncl, money(1273.5));

    const auto textOf = [&](int section, const char* name) { return report.Sections(section).object(QString::fromLatin1(name)).text; };
    EXPECT_EQ(textOf(1, "txtDocNumber"), u"Quotation #"_s + QString::number(id));
    EXPECT_EQ(textOf(1, "txtCustName"), u"KAYA BUILDERS"_s);
    EXPECT_EQ(textOf(1, "txtCustDelivery1"), u"9 QUARRY LANE"_s);
    EXPECT_EQ(textOf(1, "txtLineUnitPriceH"), u"Unit Price / Week  (Excl)"_s);
    EXPECT_EQ(textOf(1, "txtOrderNum"), u"PO-77"_s);
    EXPECT_EQ(textOf(5, "txtDiscountV"), u"10%"_s);
    EXPECT_EQ(textOf(5, "txtTotalRentMonthH"), u"TOTAL RENTAL / WEEK (Excl)"_s);
    EXPECT_EQ(textOf(5, "txtRentalPeriod"), u"1 March 2024 to 15 March 2024 (2 Weeks)"_s);
    // No bank details are set up, so the captions are printed with nothing behind them.
    EXPECT_EQ(textOf(5, "txtBankDetails"), u", , Branch , Branch Code , Acc No. , SWIFT "_s);
    // The quotation's own remarks come first, then a blank line, then the note from the company
    // parameters.
    EXPECT_EQ(textOf(6, "txtRemarks"), u"Deliver before 8\r\n\r\nValid for 30 days."_s);
    EXPECT_TRUE(report.Sections(4).visible);

    const report::Document pages = report.layoutPages();
    ASSERT_GE(pages.pageCount(), 1);
    const QString text = pages.texts().join(u'\n');
    for (const char* expected : {"QUOTATION", "KAYA BUILDERS", "Silver", "500.00", "Other Charges", "1,273.50",
                                 "Valid for 30 days."})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << '\n' << text.toStdString();
    // The first row shows its picture, the second none.
    std::vector<const report::PageItem*> pictures;
    // A row without a picture still puts its picItem on the page, with a null picture. That is why
    // two items are expected for two rows.
    for (const report::PageItem& item : pages.pages.front().items)
        if (item.object == u"picItem"_s)
            pictures.push_back(&item);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_FALSE(pictures[0]->picture.isNull());
    EXPECT_TRUE(pictures[1]->picture.isNull());
}

// With rental lines only, section 4, which holds the charges, is hidden. The charge totals in
// section 5 must still be filled with zeros, and mode 0 words the captions by the day.
TEST_F(QuotationImagesLayoutTest, NoChargesHidesTheSubLayoutAndZerosItsTotals)
{
    const std::int32_t id = quotation(0);
    line(id, u"TRL1"_s, 1, 100, 3, true);
    crHireQuotationImages report;
    generate(report, id, 0);
    EXPECT_FALSE(report.Sections(4).visible);
    EXPECT_EQ(report.Sections(5).object(u"txtNRDiscountV"_s).text, u"0%"_s);
    EXPECT_TRUE(report.Sections(5).object(u"txtTotalNonRental"_s).text.contains(u"0.00"_s));
    EXPECT_EQ(report.Sections(1).object(u"txtLineTotalH"_s).text, u"Total Price / Day (Excl)"_s);
}

TEST_F(QuotationImagesLayoutTest, RentalPeriodCountRemarksAndPrices)
{
    const DateTime start = DateTime::fromDate(QDate(2024, 3, 1)), end = DateTime::fromDate(QDate(2024, 3, 15));
    struct Case {
        double duration;
        // A duration of 0 is shown as 1. Halves go to the even number, so 2.5 gives 2 weeks while
        // 3.5 gives 4 months.
        int mode;
        const char* ending;
    } const cases[] = {{0, 0, "(1 Days)"}, {2.5, 1, "(2 Weeks)"}, {3.5, 2, "(4 months)"}};
    for (const Case& c : cases)
        EXPECT_TRUE(crHireQuotationImages::RentalPeriodText(start, end, money(c.duration), c.mode).endsWith(QString::fromLatin1(c.ending)))
            << c.duration;
    // A mode other than 0, 1 or 2 has no unit to name, and the whole text is empty.
    EXPECT_EQ(crHireQuotationImages::RentalPeriodText(start, end, money(2), 3), QString());
    // The blank line between remarks and note appears only when both are there; either one alone
    // is returned unchanged.
    EXPECT_EQ(crHireQuotationImages::RemarksText(u"R"_s, QString()), u"R"_s);
    EXPECT_EQ(crHireQuotationImages::RemarksText(QString(), u"N"_s), u"N"_s);
    EXPECT_EQ(crHireQuotationImages::RemarksText(QString(), QString()), QString());
    // Below the list price the line keeps its own price; nothing quoted is a price of 0.
    EXPECT_EQ(crHireQuotationImages::PriceRentalLine(money(1), money(115), money(1), 1, Currency(), money(200)).unitExcl,
              money(100));
    // With a first argument of 0 the price comes out as 0, although the amount is still 115.
    EXPECT_EQ(crHireQuotationImages::PriceRentalLine(money(0), money(115), money(1), 1, Currency(), money(200)).unitExcl,
              Currency());
}

} // namespace
} // namespace qb
