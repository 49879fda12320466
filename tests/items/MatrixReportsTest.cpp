/*
 * Seeds a small company database with charges, items and agreed prices, renders report pages 1 to
 * 5 from it and compares the HTML with stored reference files. Before each page test the fixture
 * fills the tables, sets the tax types and pins the clock, so a page has the same input on every
 * run. The row arithmetic is tested apart, on plain numbers without a database.
 */
#include "items/MatrixReports.h"

#include "ItemsDatabase.h"
#include "core/AccountingWorkstation.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/system/Regional.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency money(double v) { return Currency::fromDouble(v); }

class MatrixReportsTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        // Emptied first, so that the rows inserted below are the only ones these tables hold.
        for (const char* table : {"Rates", "CustomerRatePrices", "CustomerCategoryRatePrices", "CustomerItemPrices",
                                  "CustomerCategoryItemPrices", "SiteItemPrices", "ItemSubCategory", "Item",
                                  "CustomerMaster", "CustomerCategories", "CustDeliveryAddresses"})
            sql(u"DELETE FROM "_s + QString::fromLatin1(table));
        // The tax types are global state, so each one is zeroed before type 1 alone gets 15
        // percent.
        for (int i = 0; i < TaxTypeCount; ++i)
            TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, u"0"_s};
        TaxTypes()[1] = {u"1"_s, u"VAT"_s, u"15"_s, u"1"_s};
        EvolutionInterface() = false;
        XeroInterface() = false;
        // Friday 15 March 2024, 14:05:09.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(14, 5, 9)));

        // The names hold & and <, which HTML must escape. The code C% holds an SQL wildcard: used
        // unescaped in a LIKE pattern it would also match C1 and CX.
        sql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Acme & Sons'), ('C%', 'Percent')"_s);
        sql(u"INSERT INTO CustomerCategories (Code, Description, CatIndex) VALUES ('5', 'Trade <A>', 1)"_s);
        sql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, PastelCode, Item) VALUES "
            u"('DEL', 'Delivery', 100, 1, 'P-DEL', False), ('COL', 'Collection', 0, 1, NULL, False), "
            u"('FUEL', 'Fuel', 80, 1, 'P-F', False)"_s);
        // GONE has no row in Rates and C9 none in CustomerMaster, so the joins meet prices whose
        // other side is missing.
        sql(u"INSERT INTO CustomerRatePrices (CustomerCode, RateCode, ExclUnitPrice, InclUnitPrice) VALUES "
            u"('C1', 'DEL', 78.26, 90), ('C1', 'COL', 0, 0), ('C1', 'GONE', 1, 5), ('C9', 'FUEL', 60, 70)"_s);
        sql(u"INSERT INTO CustomerCategoryRatePrices (CustomerCategory, RateCode, ExclUnitPrice, InclUnitPrice) VALUES "
            u"('5', 'FUEL', 60, 70), ('7', 'DEL', 1, 1)"_s);
        sql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description, Price, TaxCode) VALUES "
            u"(5, 12, 'Drills', 115, 1), (5, 7, 'Saws', 230, 1)"_s);
        sql(u"INSERT INTO Item (Code, Description, Price1, TaxCode) VALUES ('TRL1', 'Trailer', 115, 1)"_s);
        // An item key is two digits of category and three of sub-category: 05012 is Drills, 05000
        // all of category 5. InclUnitPrice holds a discount in percent here, not a price.
        sql(u"INSERT INTO CustomerItemPrices (CustomerCode, RateCode, ExclUnitPrice, InclUnitPrice) VALUES "
            u"('C1', '05000', 0, 10), ('C1', '05012', 0, 12.5)"_s);
        sql(u"INSERT INTO CustomerCategoryItemPrices (CustomerCategory, RateCode, ExclUnitPrice, InclUnitPrice) VALUES "
            u"('05', '05012', 0, 10), ('8', '05007', 0, 5)"_s);
        sql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, Site) VALUES ('C1/001', 'C1', 'Main yard'), "
            u"('C1/002', 'C1', 'Depot'), ('C%/001', 'C%', 'Other'), ('CX/001', 'CX', 'None')"_s);
        // Site CX9/001 has no delivery address, and the address CX/001 above belongs to no
        // customer in CustomerMaster.
        sql(u"INSERT INTO SiteItemPrices (SiteCode, RateCode, ExclUnitPrice, InclUnitPrice) VALUES "
            u"('C1/002', '05012', 0, 20), ('C1/001', '05007', 0, 10), ('CX9/001', '05012', 0, 1)"_s);
    }
    void TearDown() override { clock::unpin(); }

    // The page against its reference file beside this test.
    static void expectPage(const QStringList& page, const char* name)
    {
        const QString path = QStringLiteral(QT_TESTCASE_SOURCEDIR "/items/") + QString::fromLatin1(name);
        QFile reference(path);
        // The assertion leaves only this helper, so after a missing file the calling test still
        // goes on to its next page.
        ASSERT_TRUE(reference.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
        // Blank lines are dropped from the reference only; an empty line in the page itself would
        // make the comparison fail.
        const QStringList expected = QString::fromUtf8(reference.readAll()).split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(page.join(u'\n').toStdString(), expected.join(u'\n').toStdString()) << name;
    }
};

// Runs without the fixture and therefore sets up the tax types itself.
TEST(MatrixReportFigures, ChargeAndItemRows)
{
    for (int i = 0; i < TaxTypeCount; ++i)
        TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, u"0"_s};
    TaxTypes()[1] = {u"1"_s, u"VAT"_s, u"15"_s, u"1"_s};
    struct Case {
        const char* name;
        bool charge;
        double system, value;
        double excl, tax, incl;
        const char* discount;
    };
    // For a charge, value is the agreed inclusive price: 90 / 1.15 = 78.26, tax 11.74, and 10 off
    // 100 is 10 percent. For an item it is the discount: 115 less 10 percent = 103.50, or 90 plus
    // 13.50 tax. A charge priced 0 gives discount 0 although there is nothing to divide by.
    const Case cases[] = {
        {"charge 100 agreed 90", true, 100, 90, 78.26, 11.74, 90, "10"},
        {"charge 80 agreed 70", true, 80, 70, 60.87, 9.13, 70, "12.5"},
        {"charge priced 0", true, 0, 0, 0, 0, 0, "0"},
        {"sub-category 115 less 10", false, 115, 10, 90, 13.5, 103.5, "10.00"},
    };
    for (const Case& c : cases) {
        const MatrixRowFigures f = c.charge ? ChargeRowFigures(money(c.system), money(c.value), 1)
                                            : ItemRowFigures(money(c.system), money(c.value), 1);
        // Exclusive and tax are rounded before comparing because 90 / 1.15 has no finite decimal
        // form; the inclusive amount must match exactly.
        EXPECT_EQ(f.Excl.roundedAwayFromZero(2), money(c.excl)) << c.name;
        EXPECT_EQ(f.Tax.roundedAwayFromZero(2), money(c.tax)) << c.name;
        EXPECT_EQ(f.Incl, money(c.incl)) << c.name;
        EXPECT_EQ(f.Discount, QString::fromLatin1(c.discount)) << c.name;
    }
}

TEST_F(MatrixReportsTest, ChargePagesGroupedFlatAndSelected)
{
    MatrixReportChoice all;
    expectPage(MatrixReportPage(1, all), "MatrixReportCustomerRates.html");

    MatrixReportChoice selected;
    selected.Code = u"C1"_s;
    selected.Description = u"Acme & Sons"_s;
    selected.Show = MatrixReportChoice::Display::Selected;
    // The list as the window fills it for C1, by charge code; COL and GONE ticked.
    selected.Entries = {{u"COL"_s, true}, {u"DEL"_s, false}, {u"GONE"_s, true}};
    expectPage(MatrixReportPage(1, selected), "MatrixReportCustomerRatesSelected.html");

    MatrixReportChoice category;
    // The tables hold this category as 5; the two-digit form must find the same rows.
    category.Code = u"05"_s;
    category.Description = u"Trade <A>"_s;
    expectPage(MatrixReportPage(2, category), "MatrixReportCategoryRates.html");
    MatrixReportChoice missing;
    // Category 7 has a price for DEL but no row in CustomerCategories, and the choice gives no
    // description either.
    missing.Code = u"07"_s;
    const QStringList page = MatrixReportPage(2, missing);
    EXPECT_TRUE(page.join(u'\n').contains(u"No Category"_s));
}

TEST_F(MatrixReportsTest, ItemPagesByCustomerCategoryAndSite)
{
    expectPage(MatrixReportPage(3, {}), "MatrixReportCustomerItems.html");
    expectPage(MatrixReportPage(4, {}), "MatrixReportCategoryItems.html");
    expectPage(MatrixReportPage(5, {}), "MatrixReportSiteItems.html");

    // Under the site-item setting a site row names an item.
    sql(u"DELETE FROM SiteItemPrices"_s);
    sql(u"INSERT INTO SiteItemPrices (SiteCode, RateCode, ExclUnitPrice, InclUnitPrice) VALUES ('C1/001', 'TRL1', 0, 10)"_s);
    Parameters()->setSiteItemDiscount(true);
    const QString page = MatrixReportPage(5, {}).join(u'\n');
    EXPECT_TRUE(page.contains(u"<td align = 'left'><font size = 2>Trailer</font></td>"_s)) << page.toStdString();
    // The item's price of 115 less the site's 10 percent is 103.50.
    EXPECT_TRUE(page.contains(u"<td align = 'right'><font size = 2>103.50</font></td>"_s));
}

} // namespace
} // namespace qb
