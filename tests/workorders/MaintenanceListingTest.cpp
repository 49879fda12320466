/*
 * Drives the plain and by-item maintenance listings from seeded work orders, documents and job
 * lines through to result rows, headings and laid-out page texts. A test seeds its tables first,
 * then run() sets the period and filters, generates, displays and flattens the recordset into
 * strings that can be compared whole. The by-item report is used through its base class where both
 * must behave alike. The clock and the company parameters are shared state, so the fixture
 * restores them after a test.
 */
#include "workorders/crMaintenanceListing.h"

#include "WorkOrderFixture.h"
#include "core/clsPastelParameter.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "support/QueryPlan.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class MaintenanceListingTest : public test::WorkOrderDatabase {
protected:
    // The tables are emptied after the base set-up so that no other rows enter the exact row lists
    // expected below. The pinned clock stands at 2 April 2024, just after the March period that
    // run() asks for.
    void SetUp() override
    {
        WorkOrderDatabase::SetUp();
        for (const char* table : {"WorkOrderHeader", "WorkOrderLines", "TransactionHeader", "CustomerMaster", "SupplierMaster"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        clock::pin(DateTime::fromDate(QDate(2024, 4, 2), QTime(8, 30)));
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C001', 'Acme Hire')"_s);
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('S001', 'Parts Ltd')"_s);
    }
    // One test switches the global parameters to several stores. Without the reset that setting
    // would carry over into later tests and suppress their job rows.
    void TearDown() override
    {
        clock::unpin();
        PastelParameters().reset();
        WorkOrderDatabase::TearDown();
    }

    // An invoiced work order of 10 March 2024 unless told otherwise.
    static void workOrder(std::int32_t number, const char* type, const char* item, const char* cust, const char* supplier,
                          std::int32_t lastJob = 0, const char* codeTo = "", QDate date = QDate(2024, 3, 10))
    {
        // The seven values are replaced in a single arg() call, so a percent sign inside one is
        // not expanded again. They are pasted between quotes, so they must not contain an
        // apostrophe. Spelling out the month keeps day and month from being swapped in the date
        // literal.
        seedHeader(number,
                   u"WOType, ItemID, ItemDescription, CustCode, SupplierID, LastJobNumber, ItemCodeTo, Status, [Date], "
                   u"DueDate, Repair"_s,
                   u"'%1', '%2', 'Desc %2', '%3', '%4', %5, '%6', 'Invoiced', #%7#, #15 March 2024#, True"_s.arg(
                       QString::fromLatin1(type), QString::fromLatin1(item), QString::fromLatin1(cust),
                       QString::fromLatin1(supplier), QString::number(lastJob), QString::fromLatin1(codeTo),
                       date.toString(u"d MMMM yyyy"_s)));
    }
    // TableNum holds the work order number and BarSaleNum the job. The payment date is fixed at 12
    // March, unlike the order's usual 10 March, so a row's Date shows which of the two it was
    // taken from.
    static void document(std::int32_t wo, std::int32_t type, double price, const char* invoice, const char* supp = "",
                         std::int32_t job = 1)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TableNum, TransactionType, Price1, InvoiceNum, SuppCode, "
                          u"BarSaleNum, PaymentDate) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                          {Variant(wo), Variant(type), Variant(Currency::fromDouble(price)), Variant(invoice), Variant(supp),
                           Variant(job), Variant(DateTime::fromDate(QDate(2024, 3, 12)))});
    }
    static void line(std::int32_t wo, std::int32_t job, double price)
    {
        ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, JobNumber, PriceIncl) VALUES (?, ?, ?)"_s,
                          {Variant(wo), Variant(job), Variant(Currency::fromDouble(price))});
    }
    // Only the code is set on an item; the listing has to select work orders by that alone.
    static std::shared_ptr<collItems> items(std::initializer_list<const char*> codes)
    {
        auto list = std::make_shared<collItems>();
        for (const char* c : codes) {
            auto item = std::make_shared<clsItem>();
            item->setCode(QString::fromLatin1(c));
            list->Add(item);
        }
        return list;
    }
    // Runs the listing for March 2024; rows as "field|field|...".
    static QStringList run(crMaintenanceListing& report, std::shared_ptr<collItems> list, bool external,
                           std::int32_t type = 0, const QStringList& fields = {u"WorkOrderNum"_s, u"InvNum"_s, u"PNNum"_s,
                                                                                 u"Amount"_s})
    {
        // The period, items and filters must be in place before GenerateReport, which takes no
        // arguments. Both ends of the period are given as plain dates.
        report.dateFrom = DateTime::fromDate(QDate(2024, 3, 1));
        report.dateTo = DateTime::fromDate(QDate(2024, 3, 31));
        report.Items = std::move(list);
        report.ExternalItems = external;
        report.ReportType = type;
        report.GenerateReport();
        QStringList out;
        // A run that finds nothing gives an empty list. Tests that expect this register the
        // message box before calling, since it appears during the run.
        if (!report.DisplayReport())
            return out;
        // This is a reference into the report's own data, which is why the caller creates the
        // report and keeps it alive.
        db::Recordset& rs = *report.data();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QStringList values;
            for (const QString& f : fields) {
                const Variant v = rs.value(f);
                // Null and empty values become an empty field, so a job without lines reads
                // "WO000123|3||10/03/2024". Amounts get two fixed decimals, so 100 compares as
                // "100.00".
                values << (v.isNull() || v.isEmpty() ? QString()
                           : f == u"Amount"_s        ? vbFormat(v, u"0.00"_s)
                                                     : v.toString());
            }
            out << values.join(u'|');
        }
        return out;
    }
    // Writes the first page as a picture for viewing by eye. The only thing it asserts is that the
    // layout produced a page.
    static void keepPage(report::Report& report, const QString& name)
    {
        const QString folder = QCoreApplication::applicationDirPath() + u"/screenshots/workorders"_s;
        QDir().mkpath(folder);
        const report::Document document = report.layoutPages();
        ASSERT_GT(document.pageCount(), 0);
        const report::Page& page = document.pages.front();
        constexpr int dpi = 110;
        // Page sizes are in twips, 1440 to the inch. At 110 dpi a page 11906 twips wide comes to
        // about 909 pixels.
        QImage picture(page.width * dpi / 1440, page.height * dpi / 1440, QImage::Format_RGB32);
        // A new QImage has undefined contents, so the background must be filled before painting.
        picture.fill(Qt::white);
        QPainter painter(&picture);
        report::scaleToTwips(painter, dpi, dpi);
        report::paintPage(painter, page);
        // Painting is ended first so that the picture is complete and released before it is saved.
        painter.end();
        picture.save(folder + u'/' + name + u".png"_s);
    }
};

TEST_F(MaintenanceListingTest, DocumentAmountsAreSignedByTypeAndSupplier)
{
    workOrder(1, "Internal", "CAB1", "", "");
    document(1, 0, 100, "IN1");
    document(1, 21, 100, "IM1");
    workOrder(2, "Supplier", "CAB1", "", "S001");
    document(2, 7, 50, "PO1", "S001", 2);
    workOrder(3, "External", "CAB1", "C001", "");
    document(3, 7, 50, "CN1");
    crMaintenanceListingItem report;
    // Type 0 adds and type 21 subtracts. Type 7 depends on the party: the same 50 counts as -50.00
    // on the supplier's order and as 50.00 on the customer's.
    EXPECT_EQ(run(report, items({"CAB1"}), false),
              (QStringList{u"1|IN1|1|100.00"_s, u"1|IM1|1|-100.00"_s, u"2|PO1|2|-50.00"_s, u"3|CN1|1|50.00"_s}));
    EXPECT_EQ(report.data()->recordCount(), 4);
}

TEST_F(MaintenanceListingTest, PartyAndKindOfWork)
{
    workOrder(1, "Supplier", "CAB1", "", "S001");
    workOrder(2, "Internal", "CAB1", "", "");
    workOrder(3, "External", "CAB1", "C001", "");
    for (int wo = 1; wo <= 3; ++wo)
        document(wo, 0, 10, "IN");
    crMaintenanceListingItem report;
    // The party is joined as number and name, so the internal order, which has neither, leaves
    // just " - ". Date is the document's 12 March, not the order's 10 March.
    EXPECT_EQ(run(report, items({"CAB1"}), false, 0,
                  {u"Customer"_s, u"Supplier"_s, u"Date"_s, u"DueDate"_s, u"Repaired"_s, u"BillStatus"_s, u"ComeBack"_s}),
              (QStringList{u"S001 - Parts Ltd|Supplier|12/03/2024|15/03/2024|True|-1|False"_s,
                           u" - |Maintenance - Internal|12/03/2024|15/03/2024|True|-1|False"_s,
                           u"C001 - Acme Hire|Customer - External|12/03/2024|15/03/2024|True|-1|False"_s}));
}

TEST_F(MaintenanceListingTest, InternalWorkOrderWithoutDocumentsListsItsJobs)
{
    // The last job number is 3 but only jobs 1 and 2 get lines. Rows follow the job number, so job
    // 3 still appears, with an empty amount. With no document to draw on, the row takes the
    // order's own date and a number padded to six digits, WO000123.
    workOrder(123, "Internal", "CAB1", "", "", 3);
    line(123, 1, 40);
    line(123, 1, 60);   // a job of two lines shows their sum
    line(123, 2, 25);
    workOrder(124, "External", "CAB1", "C001", "", 2);   // no documents, not internal: no row
    {
        crMaintenanceListingItem report;
        EXPECT_EQ(run(report, items({"CAB1"}), false, 0, {u"InvNum"_s, u"PNNum"_s, u"Amount"_s, u"Date"_s}),
                  (QStringList{u"WO000123|1|100.00|10/03/2024"_s, u"WO000123|2|25.00|10/03/2024"_s,
                               u"WO000123|3||10/03/2024"_s}));
    }
    // A company of several stores books its internal work on documents only.
    PastelParameters() = std::make_unique<clsPastelParameter>();
    // The work orders and lines are unchanged, so this setting alone is what makes the job rows
    // disappear.
    PastelParameters()->setMultiStore(true);
    test::prompts().expectMsgBox("No results found").withTitle("No Results");
    crMaintenanceListingItem report;
    EXPECT_TRUE(run(report, items({"CAB1"}), false).isEmpty());
}

TEST_F(MaintenanceListingTest, PassesSelectTheirWorkOrdersAndListEachOnce)
{
    workOrder(1, "External", "CAB1", "C001", "");
    workOrder(2, "External", "CAB2", "C001", "", 0, "TRF1");
    workOrder(3, "Internal", "CAB3", "", "");
    workOrder(4, "External", "CAB1", "C001", "", 0, "", QDate(2024, 4, 1));   // outside the period
    workOrder(5, "External", "CAB1", "C001", "", 0, "", QDate(2024, 3, 31));  // the last day counts
    // The period's end is passed as 31 March without a time. The afternoon time checks that the
    // whole last day is included, which a plain comparison with midnight would miss.
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET [Date] = #31 March 2024 17:45# WHERE [Number] = 5"_s);
    // Orders 1, 2, 4 and 5 are external and would give no row without a document, so a missing
    // number below can only come from the selection.
    for (int wo = 1; wo <= 5; ++wo)
        document(wo, 0, wo, "IN");
    const QStringList fields{u"WorkOrderNum"_s};
    {
        // The default run: every item and the external pass; 2 names a transfer item and
        // comes only by its item's pass.
        crMaintenanceListingItem report;
        // Orders 1 and 5 qualify both through CAB1 and through the external pass, yet appear once.
        // Order 4 is dated 1 April and stays out.
        EXPECT_EQ(run(report, items({"CAB1", "CAB2", "CAB3"}), true, 0, fields),
                  (QStringList{u"1"_s, u"5"_s, u"2"_s, u"3"_s}));
    }
    {
        crMaintenanceListingItem report;
        // With no items, only the external pass selects. It still brings order 3, an internal one,
        // so it does not filter by kind of work; order 2 is left out because of its transfer code.
        EXPECT_EQ(run(report, items({}), true, 0, fields), (QStringList{u"1"_s, u"5"_s, u"3"_s}));
    }
    {
        crMaintenanceListingItem report;
        // Type 2 keeps external work only, which drops CAB3's internal order 3. The rows that
        // remain do not depend on the order in which the items were passed.
        EXPECT_EQ(run(report, items({"CAB3", "CAB1"}), false, 2, fields), (QStringList{u"1"_s, u"5"_s}));
    }
    test::prompts().expectMsgBox("No results found").withTitle("No Results");
    crMaintenanceListing report;
    // With neither items nor the external pass, nothing can be selected, although matching orders
    // exist.
    EXPECT_TRUE(run(report, items({}), false).isEmpty());
    EXPECT_FALSE(report.DisplayReport());
}

TEST_F(MaintenanceListingTest, HeadingsOfBothDesigners)
{
    workOrder(1, "External", "CAB1", "C001", "");
    document(1, 0, 10, "IN");
    // The type indexes the words array, so its four texts must stay in the order of the types 0 to
    // 3.
    for (std::int32_t type = 0; type < 4; ++type) {
        crMaintenanceListing plain;
        crMaintenanceListingItem byItem;
        const char* words[] = {"ALL WORK ORDERS", "INTERNAL WORK ORDERS", "EXTERNAL WORK ORDERS", "SUPPLIER WORK ORDERS"};
        EXPECT_EQ(plain.Heading(type), QString::fromLatin1(words[type]));
        EXPECT_EQ(byItem.Heading(type), QString::fromLatin1(words[type]) + u" BY ITEM"_s);
    }
    crMaintenanceListingItem report;
    // The rows are ignored here; the run is needed because the heading and period texts are read
    // from the report afterwards.
    run(report, items({"CAB1"}), false, 2);
    EXPECT_EQ(report.object(u"txtHeading"_s).text, u"EXTERNAL WORK ORDERS BY ITEM"_s);
    EXPECT_EQ(report.object(u"txtPeriod"_s).text, u"Report for the period 1 March 2024 to 31 March 2024"_s);
    EXPECT_EQ(report.object(u"Text6"_s).text, u"Type Of Work"_s);
}

TEST_F(MaintenanceListingTest, LongTextsAreCutToTheirColumns)
{
    workOrder(1, "External", "CAB1", "C001", "");
    // The seeded description is too short to be cut, so it is replaced by 70 characters, of which
    // PartDamaged must keep the first 50.
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET ItemDescription = '%1' WHERE [Number] = 1"_s.arg(QString(70, u'x')));
    document(1, 0, 10, "IN");
    crMaintenanceListingItem report;
    EXPECT_EQ(run(report, items({"CAB1"}), false, 0, {u"PartDamaged"_s}), QStringList{QString(50, u'x')});
}

TEST_F(MaintenanceListingTest, LayoutsHoldEveryNamedSectionAndObjectAndAddUp)
{
    // The order matters as well as the names: the loop below compares the layout's sections with
    // this list position by position.
    const QStringList sections{u"ReportHeaderSection1"_s, u"PageHeaderSection1"_s,  u"GroupHeaderSection2"_s,
                               u"DetailSection1"_s,       u"GroupFooterSection2"_s, u"PageFooterSection1"_s,
                               u"ReportFooterSection1"_s};
    const QStringList objects{u"ReportHeaderSection1.txtHeading"_s, u"ReportHeaderSection1.txtDate"_s,
                              u"ReportHeaderSection1.txtPeriod"_s,  u"PageHeaderSection1.Text3"_s,
                              u"PageHeaderSection1.Text4"_s,        u"PageHeaderSection1.Text6"_s,
                              u"GroupFooterSection2.txtGroupTotal"_s, u"ReportFooterSection1.txtReportTotal"_s};
    workOrder(1, "External", "CAB1", "C001", "");
    workOrder(2, "Supplier", "CAB2", "", "S001");
    workOrder(3, "External", "CAB2", "C001", "");
    document(1, 0, 100, "IN1");
    document(1, 0, 14.5, "IN2", "", 2);
    document(2, 7, 50, "PO1", "S001");
    document(3, 0, 20, "IN3");
    crMaintenanceListing plain;
    crMaintenanceListingItem byItem;
    // The element type is spelled out because the two addresses have different pointer types and
    // the list could not be deduced from them.
    for (crMaintenanceListing* report : std::initializer_list<crMaintenanceListing*>{&plain, &byItem}) {
        EXPECT_EQ(report->layout().missingNames(sections, objects), QStringList());
        // This has to stop the test on a mismatch, since the loop indexes seven sections.
        ASSERT_EQ(report->layout().sections.size(), 7u);
        for (std::size_t i = 0; i < 7; ++i)
            EXPECT_EQ(report->layout().sections[i].name, sections[static_cast<qsizetype>(i)]);
        run(*report, items({"CAB1", "CAB2"}), true);
        const QStringList texts = report->layoutPages().texts();
        // The total is the same however the rows are grouped: 100 + 14.50 + 20 - 50 = 84.50.
        EXPECT_TRUE(texts.contains(u"84.50"_s)) << texts.join(u' ').toStdString();   // the period's total
    }
    // By customer: Acme's three documents together; by item: CAB1, then CAB2.
    const QStringList plainTexts = plain.layoutPages().texts();
    // Acme's documents come from orders 1 and 3, across both items: 100 + 14.50 + 20 = 134.50. The
    // supplier's single document forms the -50.00 group.
    EXPECT_TRUE(plainTexts.contains(u"134.50"_s));
    EXPECT_TRUE(plainTexts.contains(u"-50.00"_s));
    const QStringList itemTexts = byItem.layoutPages().texts();
    // CAB1 holds 100 + 14.50 = 114.50. CAB2 mixes the supplier's -50 with Acme's 20, giving
    // -30.00, a figure that grouping by customer would not produce.
    EXPECT_TRUE(itemTexts.contains(u"114.50"_s));
    EXPECT_TRUE(itemTexts.contains(u"-30.00"_s));
    keepPage(plain, u"crMaintenanceListing"_s);
    keepPage(byItem, u"crMaintenanceListingItem"_s);
}

TEST_F(MaintenanceListingTest, DocumentsAndLinesAreReadByIndex)
{
    // The query plan must name the index. Dropping or renaming it, or changing its columns so that
    // it no longer serves this lookup, fails here even though the listing's rows would stay
    // correct.
    EXPECT_TRUE(test::queryPlan(u"SELECT * FROM TransactionHeader WHERE TableNum = 5"_s).contains(u"ByTable"_s));
    EXPECT_TRUE(test::queryPlan(u"SELECT * FROM WorkOrderLines WHERE WorkOrderCode = 5 AND JobNumber = 1"_s)
                    .contains(u"ByWorkOrder"_s));
}

} // namespace
} // namespace qb
