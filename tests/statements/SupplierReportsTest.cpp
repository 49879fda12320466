/*
 * Runs the supplier listing report against a company database file and compares its three report
 * types: all suppliers, categories with services, and service quality. A test writes link or work
 * order rows, sets the report's public fields and calls GenerateReport, and where it checks the
 * outcome it then calls DisplayReport, which returns whether there was anything to show. Results
 * are read back from the report's own recordset as joined strings, or from its layout objects as
 * text and visibility. The company connection and the pinned clock are shared state that the
 * fixture sets up anew for each test.
 */
#include "statements/crSupplierListing.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Each test starts with suppliers S1, S2 and S3 and no categories, links or work orders, so
// expected rows can be written out in full.
class SupplierReportsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come first: ExecuteCompanySql takes no connection argument and works on the one
        // assigned here.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // Whatever rows the new database brings along would turn up in the reports and upset the
        // exact row lists, so the tables are emptied.
        for (const char* table :
             {"SupplierMaster", "SupplierCategories", "SupplierServices", "SupplierCategoriesServices", "WorkOrderHeader"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        // The report prints the current date and time in its heading; a fixed clock lets a test
        // look for 2024 there.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 5)));
        for (const char* code : {"S1", "S2", "S3"})
            ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description, Telephone, Fax, Cellphone, Email) "
                              u"VALUES (?, ?, ?, ?, ?, ?)"_s,
                              {Variant(code), Variant(u"Name "_s + QString::fromLatin1(code)),
                               Variant(u"T"_s + QString::fromLatin1(code)), Variant(u"F"_s + QString::fromLatin1(code)),
                               Variant(u"C"_s + QString::fromLatin1(code)),
                               Variant(QString::fromLatin1(code).toLower() + u"@x.com"_s)});
    }
    // The pinned time outlives the fixture object, so it has to be released or later tests would
    // still run in March 2024.
    void TearDown() override { clock::unpin(); }

    // A placeholder can stand for a value but not for a table, so the table name is joined into
    // the statement. Pass only fixed names from the test itself.
    static void code(const char* table, const char* code, const char* name)
    {
        ExecuteCompanySql(u"INSERT INTO "_s + QString::fromLatin1(table) + u" (Code, Description) VALUES (?, ?)"_s,
                          {Variant(code), Variant(name)});
    }
    // Codes stored as the supplier window cuts them: the code and one blank.
    static void link(const char* supplier, const char* category, const char* service)
    {
        // "PLB" becomes "PLB " with one blank, while an empty code becomes a null QString and not
        // a lone blank, which is how a category without services is linked.
        const auto stored = [](const char* c) { return *c ? QString::fromLatin1(c) + u' ' : QString(); };
        ExecuteCompanySql(u"INSERT INTO SupplierCategoriesServices (SuppCode, CategoryCode, ServiceCode) VALUES (?, ?, ?)"_s,
                          {Variant(supplier), Variant(stored(category)), Variant(stored(service))});
    }
    // Quality is the percentage itself, such as 80. The time defaults to midnight; a later hour
    // checks that the last day of a period counts in full.
    static void workOrder(const char* supplier, int quality, QDate invoiced, QTime at = QTime(0, 0))
    {
        ExecuteCompanySql(u"INSERT INTO WorkOrderHeader (SupplierID, ServiceQuality, InvDate) VALUES (?, ?, ?)"_s,
                          {Variant(supplier), Variant(static_cast<std::int16_t>(quality)),
                           Variant(DateTime::fromDate(invoiced, at))});
    }
    // S2 is linked before S1 and again after S3, so a report that merely kept the order of
    // insertion would not match the sorted lists the tests expect.
    void categoryAndServices()
    {
        code("SupplierCategories", "PLB", "Plumbing");
        code("SupplierCategories", "ELC", "Electrical");
        code("SupplierServices", "RPR", "Repairs");
        code("SupplierServices", "INS", "Installation");
        link("S2", "PLB", "RPR");
        link("S1", "PLB", "RPR");
        link("S1", "ELC", "INS");
        link("S1", "ELC", "");      // a category without services
        link("S3", "GONE", "OLD");  // both deleted from their lists
        link("S2", "PLB", "INS");
    }
    // One line per row: the fields named, joined by "|".
    static QStringList rows(const crSupplierListing& report, const QStringList& fields)
    {
        // A report without a recordset, or with an empty one, gives an empty list; moveFirst is
        // reached only when there is a record to move to.
        QStringList out;
        if (!report.data() || report.data()->recordCount() == 0)
            return out;
        db::Recordset& rs = *report.data();
        // Walks the report's own recordset rather than a copy, which leaves its position past the
        // last row.
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QStringList values;
            // A null field is written as an empty string, so a row without a service still keeps
            // its place, as in "S1|Electrical|".
            for (const QString& f : fields)
                values << (rs.value(f).isNull() ? QString() : rs.value(f).toString());
            out << values.join(u'|');
        }
        return out;
    }
    // Runs report type 1 with the given filter; an empty category or empty service list means no
    // filter. It also expects DisplayReport to succeed, so it suits only filters that leave at
    // least one row.
    static QStringList categoryRows(const QString& category, const QStringList& services)
    {
        crSupplierListing report;
        report.ReportType = 1;
        report.Category = category;
        report.Services = services;
        // The report takes the number of services in a field of its own, so it has to be kept
        // equal to the length of the list.
        report.ServicesCount = static_cast<std::int32_t>(services.size());
        report.GenerateReport();
        EXPECT_TRUE(report.DisplayReport());
        return rows(report, {u"Number"_s, u"Category"_s, u"Service"_s});
    }
    // Ratings are positions among the choices, not percentages: the expected rows show 0 for 100%,
    // 1 for 80%, 2 for 50% and 4 for 0%. Both dates are passed as midnight, yet the last day
    // counts in full: a work order at 16:30 on 5 March is found with from and to both set to 5
    // March.
    static QStringList ratingRows(std::vector<std::int32_t> ratings, QDate from, QDate to)
    {
        crSupplierListing report;
        report.ReportType = 2;
        report.Ratings = std::move(ratings);
        report.dateFrom = DateTime::fromDate(from);
        report.dateTo = DateTime::fromDate(to);
        report.GenerateReport();
        return rows(report, {u"Number"_s, u"Rating"_s, u"Date"_s});
    }
    // The pages as pictures under screenshots/statements, for a reviewer to look at.
    static void keepPages(report::Report& report, const QString& name)
    {
        const QString folder = QCoreApplication::applicationDirPath() + u"/screenshots/statements"_s;
        QDir().mkpath(folder);
        const report::Document document = report.layoutPages();
        // Guards the front() call below, which needs at least one page. A failed ASSERT leaves
        // only this helper; the calling test goes on.
        ASSERT_GT(document.pageCount(), 0);
        const report::Page& page = document.pages.front();
        constexpr int dpi = 120;
        // Page sizes are in twips, 1440 to the inch. Multiplying before dividing keeps the
        // whole-number division accurate: 11906 twips give 11906 * 120 / 1440 = 992 pixels,
        // whereas dividing first would give 960.
        QImage picture(page.width * dpi / 1440, page.height * dpi / 1440, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        report::scaleToTwips(painter, dpi, dpi);
        report::paintPage(painter, page);
        // Painting is ended before the picture is saved, so that no painter is still at work on
        // the image.
        painter.end();
        picture.save(folder + u'/' + name + u".png"_s);
    }
    static bool shown(crSupplierListing& report, const char* name) { return report.object(QString::fromLatin1(name)).visible; }
};

// Checks the joined rows and both filters of report type 1. Rows come by supplier, then category,
// then service, with an empty service first: S1 lists Electrical without a service, Electrical
// with Installation, then Plumbing with Repairs. S3 stays in the list although both its codes have
// lost their names.
TEST_F(SupplierReportsTest, CategoriesAndServicesInCodeOrderWithNamesLookedUp)
{
    categoryAndServices();
    // Every link row, a missing category or service giving an empty name.
    EXPECT_EQ(categoryRows(QString(), {}), (QStringList{u"S1|Electrical|"_s, u"S1|Electrical|Installation"_s,
                                                        u"S1|Plumbing|Repairs"_s, u"S2|Plumbing|Installation"_s,
                                                        u"S2|Plumbing|Repairs"_s, u"S3||"_s}));
    // Services checked: only rows with one of them, so the category-only row drops out.
    EXPECT_EQ(categoryRows(QString(), {u"RPR"_s, u"INS"_s, u"OLD"_s}),
              (QStringList{u"S1|Electrical|Installation"_s, u"S1|Plumbing|Repairs"_s, u"S2|Plumbing|Installation"_s,
                           u"S2|Plumbing|Repairs"_s, u"S3||"_s}));
    // The service filter works on link rows, not on suppliers: S1 also has Repairs under Plumbing,
    // but that row is left out.
    EXPECT_EQ(categoryRows(QString(), {u"INS"_s}),
              (QStringList{u"S1|Electrical|Installation"_s, u"S2|Plumbing|Installation"_s}));
    // The category as the options window passes it (code and one blank); trailing blanks and case do not count.
    for (const QString& category : {u"PLB "_s, u"PLB"_s, u"plb  "_s})
        EXPECT_EQ(categoryRows(category, {}), (QStringList{u"S1|Plumbing|Repairs"_s, u"S2|Plumbing|Installation"_s,
                                                            u"S2|Plumbing|Repairs"_s}))
            << category.toStdString();
}

// With no category and no services set, the report takes every link row, and the test looks at the
// supplier fields and at which layout objects show.
TEST_F(SupplierReportsTest, CategoriesReportCarriesTheSupplierAndItsLayout)
{
    categoryAndServices();
    crSupplierListing report;
    report.ReportType = 1;
    report.GenerateReport();
    ASSERT_TRUE(report.DisplayReport());
    // The cell and fax places are empty although S1 has CS1 and FS1 stored, because this report
    // type does not fill them. The successful DisplayReport above means there is a first row to
    // take.
    EXPECT_EQ(rows(report, {u"Number"_s, u"Description"_s, u"Tel"_s, u"Cell"_s, u"Fax"_s, u"Email"_s}).first(),
              u"S1|Name S1|TS1|||s1@x.com"_s);
    EXPECT_EQ(report.object(u"txtHeading"_s).text, u"SUPPLIER CATEGORIES AND SERVICES"_s);
    EXPECT_FALSE(shown(report, "txtPeriod"));
    // The columns of the other two report types are hidden together with their headings, while the
    // objects for category and service are shown.
    for (const char* hidden : {"Text4", "Text5", "Text6", "Text9", "Text10", "Cell1", "Fax1", "Email1", "Rating1", "Date1"})
        EXPECT_FALSE(shown(report, hidden)) << hidden;
    for (const char* visible : {"Text7", "Text8", "Category1", "Service1", "Number1", "Description1", "Tel1"})
        EXPECT_TRUE(shown(report, visible)) << visible;
    // Only the fixed opening words and the year are compared, which leaves the format of the date
    // and time open.
    EXPECT_TRUE(report.object(u"txtDate"_s).text.startsWith(u"Date and Time Report printed : "_s));
    EXPECT_TRUE(report.object(u"txtDate"_s).text.contains(u"2024"_s));
}

// Checks the choice by rating and period, then the layout of report type 2. Each work order meant
// to drop out fails on one condition only: 29 February and 10 March lie a day outside the period,
// and 50 is not among the ratings asked for.
TEST_F(SupplierReportsTest, ServiceQualityGroupedByRatingWithinTheDays)
{
    workOrder("S2", 80, QDate(2024, 3, 1));
    workOrder("S1", 100, QDate(2024, 3, 9));
    workOrder("S3", 0, QDate(2024, 3, 5), QTime(16, 30));
    workOrder("S1", 80, QDate(2024, 2, 29));   // before the period
    workOrder("S2", 50, QDate(2024, 3, 5));    // a rating not chosen
    workOrder("S2", 100, QDate(2024, 3, 10));  // after the period
    // Rows follow the order in which the ratings were given, not the supplier number or the
    // percentage: {0, 1, 4} gives 100%, 80%, 0%, while {4, 2} below gives 0% before 50%.
    EXPECT_EQ(ratingRows({0, 1, 4}, QDate(2024, 3, 1), QDate(2024, 3, 9)),
              (QStringList{u"S1|100%|09/03/2024"_s, u"S2|80%|01/03/2024"_s, u"S3|0%|05/03/2024"_s}));
    // One day, and a late hour on it, still count.
    EXPECT_EQ(ratingRows({4, 2}, QDate(2024, 3, 5), QDate(2024, 3, 5)),
              (QStringList{u"S3|0%|05/03/2024"_s, u"S2|50%|05/03/2024"_s}));

    // With the period widened to all of March, rating 0 finds both 100% work orders, the one of 9
    // March and the one of 10 March.
    crSupplierListing report;
    report.ReportType = 2;
    report.Ratings = {0};
    report.dateFrom = DateTime::fromDate(QDate(2024, 3, 1));
    report.dateTo = DateTime::fromDate(QDate(2024, 3, 31));
    report.GenerateReport();
    ASSERT_TRUE(report.DisplayReport());
    // The rating field is four wide and 100% fills it.
    EXPECT_EQ(rows(report, {u"Rating"_s}), (QStringList{u"100%"_s, u"100%"_s}));
    EXPECT_EQ(report.object(u"txtHeading"_s).text, u"SUPPLIER SERVICE QUALITY"_s);
    // The period line writes the month as a word and the day without a leading zero, unlike the
    // Date column, where the same day reads 01/03/2024.
    EXPECT_EQ(report.object(u"txtPeriod"_s).text, u"Report for the period 1 March 2024 to 31 March 2024"_s);
    EXPECT_TRUE(shown(report, "txtPeriod"));
    for (const char* hidden : {"Text4", "Text5", "Text6", "Text7", "Text8", "Cell1", "Fax1", "Email1", "Category1", "Service1"})
        EXPECT_FALSE(shown(report, hidden)) << hidden;
    for (const char* visible : {"Text9", "Text10", "Rating1", "Date1"})
        EXPECT_TRUE(shown(report, visible)) << visible;
    keepPages(report, u"crSupplierListing-quality"_s);
}

// Type 0 gives one row per supplier with all contact fields. Category and Rating are still fields
// of the recordset but stay empty, hence the two bars that end each expected row.
TEST_F(SupplierReportsTest, AllSuppliersWithTheirContactNumbers)
{
    crSupplierListing report;
    report.ReportType = 0;
    report.GenerateReport();
    ASSERT_TRUE(report.DisplayReport());
    EXPECT_EQ(rows(report, {u"Number"_s, u"Description"_s, u"Tel"_s, u"Cell"_s, u"Fax"_s, u"Email"_s, u"Category"_s,
                            u"Rating"_s}),
              (QStringList{u"S1|Name S1|TS1|CS1|FS1|s1@x.com||"_s, u"S2|Name S2|TS2|CS2|FS2|s2@x.com||"_s,
                           u"S3|Name S3|TS3|CS3|FS3|s3@x.com||"_s}));
    EXPECT_EQ(report.object(u"txtHeading"_s).text, u"LIST ALL SUPPLIERS"_s);
    EXPECT_FALSE(shown(report, "txtPeriod"));
    for (const char* hidden : {"Text7", "Text8", "Text9", "Text10", "Category1", "Service1", "Rating1", "Date1"})
        EXPECT_FALSE(shown(report, hidden)) << hidden;
    for (const char* visible : {"Text4", "Text5", "Text6", "Cell1", "Fax1", "Email1"})
        EXPECT_TRUE(shown(report, visible)) << visible;
    keepPages(report, u"crSupplierListing-all"_s);

    // An empty supplier table has to end in the message and a false result. The message is
    // scripted before the report runs, so that its answer is waiting when the box comes up.
    ExecuteCompanySql(u"DELETE FROM SupplierMaster"_s);
    test::prompts().expectMsgBox("No results found").withTitle("No Results");
    crSupplierListing none;
    none.GenerateReport();
    EXPECT_FALSE(none.DisplayReport());
}

// The work order matches the day but has 80%, choice 1, while only choices 0 and 3 are asked for,
// so the rating alone leaves the report empty.
TEST_F(SupplierReportsTest, NoRowsTellsAndDisplaysNothing)
{
    workOrder("S1", 80, QDate(2024, 3, 1));
    test::prompts().expectMsgBox("No results found").withTitle("No Results");
    crSupplierListing report;
    report.ReportType = 2;
    report.Ratings = {0, 3};
    report.dateFrom = report.dateTo = DateTime::fromDate(QDate(2024, 3, 1));
    report.GenerateReport();
    EXPECT_FALSE(report.DisplayReport());
    // Taking back() of an empty list is undefined, so the test stops here if no message was
    // recorded.
    ASSERT_FALSE(test::prompts().recorded().empty());
    EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Information);

    test::prompts().expectMsgBox("No results found").withTitle("No Results");
    crSupplierListing other;
    // No report type has the number 7; it ends like an empty result, with the same message, rather
    // than in an error.
    other.ReportType = 7;
    other.GenerateReport();
    EXPECT_FALSE(other.DisplayReport());
}

// The code finds layout objects by name at run time, so the compiler would not notice a renamed
// one. missingNames gives back the names it cannot find, and an empty list means that all are
// there.
TEST_F(SupplierReportsTest, LayoutHasEveryObjectTheCodeTouches)
{
    crSupplierListing report;
    EXPECT_EQ(report.layout().missingNames({u"ReportHeader"_s, u"PageHeader"_s, u"Detail"_s},
                                           {u"ReportHeader.txtHeading"_s, u"ReportHeader.txtPeriod"_s,
                                            u"ReportHeader.txtDate"_s, u"PageHeader.Text4"_s, u"PageHeader.Text5"_s,
                                            u"PageHeader.Text6"_s, u"PageHeader.Text7"_s, u"PageHeader.Text8"_s,
                                            u"PageHeader.Text9"_s, u"PageHeader.Text10"_s, u"Detail.Cell1"_s,
                                            u"Detail.Fax1"_s, u"Detail.Email1"_s, u"Detail.Category1"_s,
                                            u"Detail.Service1"_s, u"Detail.Rating1"_s, u"Detail.Date1"_s}),
              QStringList());
    // The comparison includes the order of the fields, so moving one breaks this check as well as
    // renaming it.
    EXPECT_EQ(crSupplierListing::FieldNames(), (QStringList{u"Number"_s, u"Description"_s, u"Tel"_s, u"Cell"_s, u"Fax"_s,
                                                            u"Email"_s, u"Category"_s, u"Service"_s, u"Rating"_s,
                                                            u"Date"_s}));
}

} // namespace
} // namespace qb
