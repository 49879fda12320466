/*
 * Builds the A4 quotation, work order and job cards from one work order and the company tables,
 * and checks their texts, rows and pages. SetUp stores the customer, agent and rates whose codes
 * the work order carries; a test then adds lines, changes the work order and only after that calls
 * a Make function. Most checks read the objects and the row set of the built report directly. Two
 * go further: one sends the Print commands to a previewer, and one exports to PDF and reads the
 * text back when a tool for it is installed.
 */
#include "workorders/WorkOrderDocuments.h"

#include "WorkOrderFixture.h"
#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPOSParameter.h"
#include "core/modGeneral/Workstation.h"
#include "core/modGeneral/SqlText.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "platform/report/Pages.h"
#include "platform/system/Regional.h"
#include "workorders/clsWorkOrder.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency money(double v) { return Currency::fromDouble(v); }

// The work order is filled in memory and not saved here, so a test may change any of its fields up
// to the moment it builds a document.
class WorkOrderDocumentsTest : public test::WorkOrderDatabase {
protected:
    void SetUp() override
    {
        WorkOrderDatabase::SetUp();
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        // A fixed clock gives code that reads it the same day and time on each run. It is
        // process-wide state, which is why TearDown must release it.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
        ExecuteCompanySql(u"UPDATE Parameter SET CompanyName = 'Winelands Hire', Address1 = '1 Dorp Street', "
                          "Tel = '021 555 0100', Fax = '021 555 0101', Cell = '082 555 0102'"_s);
        Parameters() = std::make_shared<clsParameters>();
        // Reloads the object after the UPDATE above. The note is set after the reload, so the
        // reload cannot replace it.
        Parameters()->Refresh();
        Parameters()->setLandlordStatementNote(u"All work is subject to our terms."_s);
        // Only the first and fifth address lines are filled, which shows whether the documents
        // keep each line in its own place.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Telephone, CellPhone, Fax, DAddress1, "
                          "DAddress5) VALUES ('C1', 'Kaya Builders', '021 800', '082 900', '021 801', '9 Quarry Lane', "
                          "'7600')"_s);
        ExecuteCompanySql(u"INSERT INTO ServiceAgent (AgentCode, AgentName, IsActive) VALUES ('T1', 'Sipho Dlamini', True)"_s);
        rate(u"SRV"_s, u"Full service"_s);
        rate(u"OIL"_s, u"Engine oil"_s);
        // The code has 19 characters and the description 60, both longer than the 15 and 50 that
        // the work order rows keep.
        rate(u"LONGCODE-EXTENDED-1"_s, QString(60, u'D'));

        m_wo.setWONumber(1234);
        m_wo.setCustCode(u"C1"_s);
        m_wo.setInvNum(u"INV55"_s);
        m_wo.setItemID(u"GEN01"_s);
        m_wo.setItemDescription(u"Generator 5 kVA"_s);
        m_wo.setPlantNumber(u"CA 12345"_s);
        m_wo.setWOType(u"Internal"_s);
        m_wo.setOrderNum(u"PO-77"_s);
        m_wo.setAgentCode(u"T1"_s);
        m_wo.setRemarks(u"Runs rough under load"_s);
        m_wo.setWODescription(u"Service and replace the fuel filter"_s);
        m_wo.setWODate(DateTime::fromDate(QDate(2024, 3, 14)));
        m_wo.setDueDate(DateTime::fromDate(QDate(2024, 3, 20)));
    }
    void TearDown() override
    {
        // Without this the pinned time would stay in force for later tests in the same process.
        clock::unpin();
        WorkOrderDatabase::TearDown();
    }

    static void rate(const QString& code, const QString& description)
    {
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ("_s + SqlString(code) + u", "_s +
                          SqlString(description) + u")"_s);
    }
    // The amount is for the whole line, not for one unit: a quantity of 2 with 60 adds 60 to the
    // total.
    static void quotationLine(std::int32_t wo, const QString& code, double qty, double amount)
    {
        clsQuotationLines l;
        l.setWONumber(wo);
        l.setRateCode(code);
        l.setLineQty(money(qty));
        l.setAmountInc(money(amount));
        l.Save();
    }
    // The discount is a percentage, so 12.5 means 12.5 %. It lives in the header, apart from the
    // lines, and both are tied to the work order by its number alone.
    static void quotation(std::int32_t wo, double discount)
    {
        clsQuotationHeader h;
        h.setWONumber(wo);
        h.setCustCode(u"C1"_s);
        h.setDiscountPerc(money(discount));
        h.Save();
    }
    static void workOrderLine(std::int32_t wo, std::int32_t job, const QString& code, double qty, double price)
    {
        // The price is again the amount of the whole line. QString::number writes a decimal point
        // in any locale, as SQL needs, but keeps just six significant digits, so test values
        // should stay short.
        ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, JobNumber, RateCode, QTY, PriceIncl) VALUES ("_s +
                          SqlNumber(wo) + u", "_s + SqlNumber(job) + u", "_s + SqlString(code) + u", "_s +
                          QString::number(qty) + u", "_s + QString::number(price) + u")"_s);
    }
    // The rows of a set, each as its columns joined by "|".
    static QStringList rows(const db::RecordsetPtr& rs, const QStringList& columns)
    {
        QStringList out;
        // Starts from the first row wherever the set stands, so it can be read more than once. An
        // empty set has no row to move to and ends the loop at once.
        if (rs->recordCount() > 0)
            rs->moveFirst();
        for (; !rs->eof(); rs->moveNext()) {
            QStringList values;
            for (const QString& c : columns) {
                const Variant v = rs->value(c);
                // A Null column reads as an empty text, so expected rows cannot tell the two
                // apart.
                values << (v.isNull() ? QString() : v.toString());
            }
            out << values.join(u'|');
        }
        return out;
    }
    static QString text(report::CrystalReport& document, const char* name)
    {
        return document.object(QString::fromLatin1(name)).text;
    }
    static WorkOrderSupplierTexts supplier()
    {
        // The third and fourth address lines are empty on purpose of the check: 7530 must still
        // print in the fifth object and not move up.
        return {u"Fixit Engines"_s, u"021 700"_s, u"083 700"_s, u"021 701"_s,
                {u"4 Forge Road"_s, u"Bellville"_s, QString(), QString(), u"7530"_s}};
    }

    clsWorkOrder m_wo;
};

TEST_F(WorkOrderDocumentsTest, LayoutsHoldEveryObjectTheirCodeWrites)
{
    crWOQuotation quotation;
    crWorksOrder worksOrder;
    crWorksOrderBlank blank;
    crWorksOrderBlankL1 blankL1;
    // The base pointers let the four layouts run through the same checks.
    for (WorkOrderA4Document* document : std::initializer_list<WorkOrderA4Document*>{&quotation, &worksOrder, &blank, &blankL1}) {
        // missingNames returns the names used by the code that the layout does not have. An empty
        // list means that writing to an object by name will find it.
        EXPECT_EQ(document->layout().missingNames(document->SectionNames(), document->ObjectNames()), QStringList())
            << document->layout().name.toStdString();
        // The footer objects lie in the fourth section, after the detail rows.
        EXPECT_NE(document->Sections(4).findObject(u"txtWorksOrderRemark"_s), nullptr);
        // Sections are counted from 1 here, so index 3 is the detail section and index 4 the one
        // after it.
        EXPECT_EQ(document->Sections(3).kind, report::SectionKind::Detail);
    }
    // These two objects are checked by layout: the instruction on the filled work order, the
    // service agent on both blank cards.
    EXPECT_NE(worksOrder.Sections(4).findObject(u"txtCustomerInstruction"_s), nullptr);
    EXPECT_NE(blank.Sections(4).findObject(u"txtServiceAgent"_s), nullptr);
    EXPECT_NE(blankL1.Sections(4).findObject(u"txtServiceAgent"_s), nullptr);
}

TEST_F(WorkOrderDocumentsTest, QuotationNumberAndInvoiceNumberFollowTheJob)
{
    // With a job the number gets a " JOB: 7" ending and the invoice box shows the work order
    // number, 1234. Job 0 stands for the whole order and shows its own invoice number, INV55.
    struct Case {
        std::int32_t job;
        const char* number;
        const char* invoice;
    } const cases[] = {{7, "WO1234 JOB: 7", "1234"}, {0, "WO1234", "INV55"}};
    for (const Case& c : cases) {
        const auto q = MakeWOQuotation(m_wo, c.job);
        EXPECT_EQ(text(*q, "txtWorksOrderNum"), QString::fromLatin1(c.number));
        EXPECT_EQ(text(*q, "txtWorksOrderInvNum"), QString::fromLatin1(c.invoice)) << c.job;
    }
}

TEST_F(WorkOrderDocumentsTest, QuotationBlocksLinesAndDiscount)
{
    // The work order's own customer name with an empty phone: the rest still from the record.
    m_wo.setCustomerDescription(u"Walk-in: J. Smith"_s);
    // Once the work order has its own customer name, its phone is printed too, even when empty;
    // the record's 021 800 must not fill the gap.
    m_wo.setPhone(QString());
    // The lines add up to 100 + 60 + 0 = 160. The discount of 12.5 % is 20, printed as a last row
    // of -20, which leaves 140.00.
    quotation(1234, 12.5);
    quotationLine(1234, u"SRV"_s, 1, 100);
    quotationLine(1234, u"OIL"_s, 2, 60);
    // No rate has this code, yet the line must stay in the quotation with an empty description.
    quotationLine(1234, u"GONE"_s, 1, 0);
    quotationLine(999, u"SRV"_s, 1, 500);   // another work order's line
    const auto q = MakeWOQuotation(m_wo, 0);

    EXPECT_EQ(rows(q->Rows(), crWOQuotation::FieldNames()),
              (QStringList{u"SRV|Full service|1|100"_s, u"OIL|Engine oil|2|60"_s, u"GONE||1|0"_s,
                           u"Discount|12.50% Discount on total|1|-20"_s}));
    EXPECT_EQ(text(*q, "txtTotal"), u"140.00"_s);
    EXPECT_EQ(text(*q, "txtCustName"), u"Walk-in: J. Smith"_s);
    EXPECT_EQ(text(*q, "txtCustTel"), QString());
    EXPECT_EQ(text(*q, "txtCustCell"), u"082 900"_s);
    EXPECT_EQ(text(*q, "txtCustFax"), u"021 801"_s);
    EXPECT_EQ(text(*q, "txtCustAddress1"), u"9 Quarry Lane"_s);
    EXPECT_EQ(text(*q, "txtCustAddress5"), u"7600"_s);
    // On the quotation the supplier objects carry the work order's remarks and description instead
    // of a supplier.
    EXPECT_EQ(text(*q, "txtSuppName"), u"Runs rough under load"_s);
    EXPECT_EQ(text(*q, "txtSuppAddress1"), u"Service and replace the fuel filter"_s);
    EXPECT_EQ(text(*q, "txtTechnician"), u"Sipho Dlamini"_s);
    EXPECT_EQ(text(*q, "txtWorksOrderRemark"), u"All work is subject to our terms."_s);
    EXPECT_EQ(text(*q, "Text6"), u"Customer Name"_s);
    EXPECT_EQ(text(*q, "Text22"), u"Item Description"_s);
    EXPECT_EQ(text(*q, "txtCompName"), u"Winelands Hire"_s);
    EXPECT_EQ(text(*q, "txtCompAddress1"), u"1 Dorp Street"_s);
    // Just the fixed start is compared, which leaves the format of the date and time after it
    // open.
    EXPECT_TRUE(text(*q, "txtDate").startsWith(u"Date and Time Report printed : "_s));

    // Without its own name the work order prints the record's name and telephone; 0 % adds no row.
    m_wo.setCustomerDescription(QString());
    // This phone must not show: without an own name, the telephone comes from the customer record
    // together with the name.
    m_wo.setPhone(u"099 999"_s);
    // There is no WHERE clause, which is enough as this test stores a single header. The first
    // quotation has been checked by now, so the change affects the second one alone.
    ExecuteCompanySql(u"UPDATE QuotationHeader SET DiscountPerc = 0"_s);
    const auto plain = MakeWOQuotation(m_wo, 0);
    EXPECT_EQ(text(*plain, "txtCustName"), u"Kaya Builders"_s);
    EXPECT_EQ(text(*plain, "txtCustTel"), u"021 800"_s);
    EXPECT_EQ(plain->Rows()->recordCount(), 3);
}

TEST_F(WorkOrderDocumentsTest, QuotationWithoutHeaderOrLinesHasNoRows)
{
    // Codes without a record must give empty texts instead of an error, and the total must read
    // 0.00 instead of staying empty.
    m_wo.setCustCode(u"NOBODY"_s);
    m_wo.setAgentCode(u"XX"_s);
    const auto q = MakeWOQuotation(m_wo, 0);
    EXPECT_EQ(q->Rows()->recordCount(), 0);
    EXPECT_EQ(text(*q, "txtTotal"), u"0.00"_s);
    for (const char* name : {"txtCustName", "txtCustTel", "txtCustCell", "txtCustFax", "txtCustAddress1", "txtTechnician"})
        EXPECT_EQ(text(*q, name), QString()) << name;
}

TEST_F(WorkOrderDocumentsTest, TheFourCommandsPrintTheirJobAndInvoiceNumber)
{
    // The open job card takes its job from the last job number, so 3 selects the OIL line. The
    // line of order 1521 has the same job number and must not appear.
    m_wo.setWONumber(1520);
    m_wo.setLastJobNumber(3);
    workOrderLine(1520, 1, u"SRV"_s, 1, 150);
    workOrderLine(1520, 3, u"OIL"_s, 4, 100);
    workOrderLine(1521, 3, u"SRV"_s, 1, 999);

    struct Case {
        const char* command;
        std::unique_ptr<crWorksOrder> document;
        const char* number;
        const char* invoice;
        QStringList codes;
    };
    // The documents are built inside this list, so the lines and the work order must be complete
    // before it. The job card trims the invoice number it is given, and an empty one stays empty:
    // INV55 is not used in its place. The open card prints OPEN JOB there.
    Case cases[] = {
        {"Work Order (A4)", MakeWorkOrderA4(m_wo, {}), "WO1520", "INV55", {u"SRV"_s, u"OIL"_s}},
        {"Open Job Card (A4)", MakeOpenJobCardA4(m_wo, {}), "WO1520 JOB: 3", "OPEN JOB", {u"OIL"_s}},
        {"Job Card (A4)", MakeJobCardA4(m_wo, 1, u"  INV61 "_s, {}), "WO1520 JOB: 1", "INV61", {u"SRV"_s}},
        {"Job Card (A4), new", MakeJobCardA4(m_wo, 1, QString(), {}), "WO1520 JOB: 1", "", {u"SRV"_s}},
    };
    for (Case& c : cases) {
        EXPECT_EQ(text(*c.document, "txtWorksOrderNum"), QString::fromLatin1(c.number)) << c.command;
        EXPECT_EQ(text(*c.document, "txtWorksOrderInvNum"), QString::fromLatin1(c.invoice)) << c.command;
        EXPECT_EQ(rows(c.document->Rows(), {u"RateCode"_s}), c.codes) << c.command;
    }
    const auto& whole = cases[0].document;
    EXPECT_EQ(text(*whole, "txtWorksOrderRemark"), u"Runs rough under load"_s);
    EXPECT_EQ(text(*whole, "txtCustomerInstruction"), u"Service and replace the fuel filter"_s);
    EXPECT_EQ(text(*whole, "txtTechnician"), u"Sipho Dlamini"_s);
    // 150 + 100 without a discount; the quantity of 4 does not multiply the 100.
    EXPECT_EQ(text(*whole, "txtTotal"), u"250.00"_s);
}

TEST_F(WorkOrderDocumentsTest, SupplierBlockOnlyWithASupplierCode)
{
    // The names and the expected texts below are matched by index, so both lists must keep the
    // same order and length.
    const char* const objects[] = {"txtSuppName",     "txtSuppTel",      "txtSuppCell",     "txtSuppFax",     "txtSuppAddress1",
                                   "txtSuppAddress2", "txtSuppAddress3", "txtSuppAddress4", "txtSuppAddress5"};
    // The supplier texts are passed in both calls. The supplier code on the work order alone
    // decides whether they are printed.
    const auto without = MakeWorkOrderA4(m_wo, supplier());
    for (const char* name : objects)
        EXPECT_EQ(text(*without, name), QString()) << name;

    m_wo.setSupplierID(u"SUP1"_s);
    const auto with = MakeWorkOrderA4(m_wo, supplier());
    const QStringList expected{u"Fixit Engines"_s, u"021 700"_s, u"083 700"_s, u"021 701"_s, u"4 Forge Road"_s,
                               u"Bellville"_s,     QString(),    QString(),    u"7530"_s};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(text(*with, objects[i]), expected[i]) << objects[i];
}

TEST_F(WorkOrderDocumentsTest, WorkOrderDiscountRowAndCutTexts)
{
    workOrderLine(1234, 1, u"SRV"_s, 1, 150);
    workOrderLine(1234, 2, u"LONGCODE-EXTENDED-1"_s, 2, 100);
    // The lines add up to 250. Ten percent gives a row of -25 and 225.00, minus ten percent a
    // surcharge row of 25 and 275.00, and zero gives no row, which the null pointer marks.
    struct Case {
        double perc;
        const char* row;
        const char* total;
    } const cases[] = {{10, "Discount|10.00% Discount on total|1|-25", "225.00"},
                       {-10, "Discount|-10.00% Discount on total|1|25", "275.00"},
                       {0, nullptr, "250.00"}};
    for (const Case& c : cases) {
        m_wo.setDiscountPerc(money(c.perc));
        const auto document = MakeWorkOrderA4(m_wo, {});
        // The long code is cut to 15 characters and its description to 50. The cut must not break
        // the lookup, which still finds the description by the full code.
        QStringList expected{u"SRV|Full service|1|150"_s, u"LONGCODE-EXTEND|"_s + QString(50, u'D') + u"|2|100"_s};
        if (c.row)
            expected << QString::fromLatin1(c.row);
        EXPECT_EQ(rows(document->Rows(), {u"RateCode"_s, u"RateDescription"_s, u"QTY"_s, u"PriceIncl"_s}), expected)
            << c.perc;
        EXPECT_EQ(text(*document, "txtTotal"), QString::fromLatin1(c.total)) << c.perc;
    }
}

TEST_F(WorkOrderDocumentsTest, BlankJobCardsPrintTwentyEmptyRowsOnEitherLayout)
{
    // A stored line and a discount are present, so the check below also shows that neither reaches
    // a blank card.
    workOrderLine(1234, 1, u"SRV"_s, 1, 150);
    m_wo.setDiscountPerc(money(10));
    // Layout 1 selects the L1 card, while 0 and 2 both give the ordinary one.
    for (const std::int32_t layout : {0, 1, 2}) {
        const auto card = MakeNewJobCardA4(m_wo, 4, layout);
        EXPECT_EQ(dynamic_cast<crWorksOrderBlankL1*>(card.get()) != nullptr, layout == 1) << layout;
        // Each column holds one blank and not an empty text, so a row joins to " | | | ".
        EXPECT_EQ(rows(card->Rows(), {u"RateCode"_s, u"RateDescription"_s, u"QTY"_s, u"PriceIncl"_s}),
                  QStringList(crWorksOrderBlank::BlankRows, u" | | | "_s))
            << layout;
        EXPECT_EQ(text(*card, "txtWorksOrderNum"), u"WO1234 JOB: 4"_s);
        EXPECT_EQ(text(*card, "txtWorksOrderInvNum"), QString());
        EXPECT_EQ(text(*card, "txtSuppName"), u"Runs rough under load"_s);
        EXPECT_EQ(text(*card, "txtSuppAddress1"), u"Service and replace the fuel filter"_s);
        EXPECT_EQ(text(*card, "txtServiceAgent"), u"Sipho Dlamini"_s);
        EXPECT_EQ(text(*card, "txtWorksOrderRemark"), u"All work is subject to our terms."_s);
        // The 20 rows and the footer fit on the one page.
        EXPECT_EQ(card->layoutPages().pageCount(), 1) << layout;
    }
}

TEST_F(WorkOrderDocumentsTest, WithoutAPrinterTheCommandsShowTheirDocument)
{
    QStringList shown;
    // The previewer refers to the local list, so it must be removed before the test returns. A
    // report of another type adds "?" and fails the comparison instead of being read through a
    // null pointer.
    report::setPreviewer([&](const report::PreviewRequest& r) {
        auto* document = dynamic_cast<WorkOrderA4Document*>(r.report);
        shown << (document ? document->layout().name + u' ' + document->object(u"txtWorksOrderNum"_s).text : u"?"_s);
    });
    WorkstationPrinters() = {};
    // The new job card takes its layout from this object, so it must exist before the print
    // commands run; it is dropped again at the end.
    POSParameter() = std::make_unique<clsPOSParameter>();
    // The open job card gets its job from here, while the quotation and the new cards are passed
    // theirs.
    m_wo.setLastJobNumber(2);
    PrintWOQuotation(m_wo, 2, QString());
    PrintOpenJobCardA4(m_wo, {}, QString());
    POSParameter()->setWorkOrderLayout(1);
    PrintNewJobCardA4(m_wo, 2, QString());
    POSParameter()->setWorkOrderLayout(0);
    PrintNewJobCardA4(m_wo, 2, QString());
    report::setPreviewer({});
    POSParameter().reset();
    EXPECT_EQ(shown, (QStringList{u"crWOQuotation WO1234 JOB: 2"_s, u"crWorksOrder WO1234 JOB: 2"_s,
                                  u"crWorksOrderBlankL1 WO1234 JOB: 2"_s, u"crWorksOrderBlank WO1234 JOB: 2"_s}));
}

// The pages as pictures under screenshots/workorders, for a reviewer to look at.
void keepPage(const report::Page& page, const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath() + u"/screenshots/workorders"_s;
    QDir().mkpath(folder);
    constexpr int dpi = 110;
    // Twips to pixels at 110 per inch, rounded down: a page 11906 wide gives 909 pixels.
    QImage picture(page.width * dpi / 1440, page.height * dpi / 1440, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    report::scaleToTwips(painter, dpi, dpi);
    report::paintPage(painter, page);
    // Painting has to be finished before the image is saved.
    painter.end();
    picture.save(folder + u'/' + name + u".png"_s);
}

// Texts printed over one another: two text items of a page whose boxes meet.
QStringList overlappingTexts(const report::Page& page)
{
    QStringList clashes;
    // The inner loop starts after the outer item, so each pair is compared once and no item with
    // itself: 5 items make 10 pairs. Empty texts are passed over, since they leave nothing on the
    // paper to collide.
    for (std::size_t i = 0; i < page.items.size(); ++i)
        for (std::size_t j = i + 1; j < page.items.size(); ++j) {
            const report::PageItem& a = page.items[i];
            const report::PageItem& b = page.items[j];
            if (a.kind == report::ItemKind::Text && b.kind == report::ItemKind::Text && !a.text.isEmpty() &&
                !b.text.isEmpty() && a.rect.intersects(b.rect))
                clashes << a.object + u" / "_s + b.object;
        }
    return clashes;
}

TEST_F(WorkOrderDocumentsTest, DocumentsRenderToPdfAndReadBack)
{
    // The supplier code is needed for Fixit Engines to appear. The amounts give 160 - 20 = 140.00
    // on the quotation and 250 - 25 = 225.00 on the work order.
    m_wo.setSupplierID(u"SUP1"_s);
    m_wo.setDiscountPerc(money(10));
    quotation(1234, 12.5);
    quotationLine(1234, u"SRV"_s, 1, 100);
    quotationLine(1234, u"OIL"_s, 2, 60);
    workOrderLine(1234, 1, u"SRV"_s, 1, 150);
    workOrderLine(1234, 1, u"OIL"_s, 4, 100);

    // The expected texts are as printed, with two decimals: the row value -20 appears as -20.00.
    struct Case {
        const char* name;
        std::unique_ptr<report::CrystalReport> document;
        QStringList expected;
    };
    Case cases[] = {
        {"quotation", MakeWOQuotation(m_wo, 0),
         {u"WORK ORDER QUOTATION"_s, u"WO1234"_s, u"12.50% Discount on total"_s, u"-20.00"_s, u"140.00"_s,
          u"Sipho Dlamini"_s}},
        {"work-order", MakeWorkOrderA4(m_wo, supplier()),
         {u"WORK ORDER"_s, u"Fixit Engines"_s, u"10.00% Discount on total"_s, u"-25.00"_s, u"225.00"_s,
          u"Service and replace the fuel filter"_s}},
        {"job-card-blank", MakeNewJobCardA4(m_wo, 2, 0), {u"JOB CARD"_s, u"WO1234 JOB: 2"_s, u"Runs rough under load"_s}},
        {"job-card-blank-l1", MakeNewJobCardA4(m_wo, 2, 1), {u"JOB CARD"_s, u"WO1234 JOB: 2"_s, u"Sipho Dlamini"_s}},
    };
    // An empty result means the tool was not found. The PDFs are still written and measured then,
    // but their text is not read.
    const QString tool = QStandardPaths::findExecutable(u"pdftotext"_s);
    // The folder and the PDFs in it are deleted when this object goes out of scope.
    QTemporaryDir dir;
    for (Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const report::Document pages = c.document->layoutPages();
        // Stops the test before front() is called on a document without pages.
        ASSERT_EQ(pages.pageCount(), 1) << c.name;
        EXPECT_EQ(overlappingTexts(pages.pages.front()), QStringList()) << c.name;
        keepPage(pages.pages.front(), name);

        const QString pdf = dir.filePath(name + u".pdf"_s);
        // The export takes its format, target and file name from these options, so they are set
        // before the call.
        c.document->ExportOptions().FormatType = report::crEFTPortableDocFormat;
        c.document->ExportOptions().DestinationType = report::crEDTDiskFile;
        c.document->ExportOptions().DiskFileName = pdf;
        c.document->Export(false);
        // QFileInfo gives size 0 for a file that does not exist, so this catches a missing file as
        // well as an empty one.
        ASSERT_TRUE(QFileInfo(pdf).size() > 0) << c.name;
        if (tool.isEmpty())
            continue;
        QProcess p;
        // The final "-" sends the text to standard output, and -layout keeps the words of a
        // printed row together.
        p.start(tool, {u"-layout"_s, pdf, u"-"_s});
        // If the tool does not start or needs more than 30 seconds, the text read is missing or
        // incomplete, and the comparisons below report it.
        p.waitForFinished(30000);
        const QString read = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString& expected : c.expected)
            EXPECT_TRUE(read.contains(expected)) << c.name << ": " << expected.toStdString() << '\n' << read.toStdString();
    }
    // The skip comes after the loop so that the page, overlap and file checks have run by then.
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed: the PDFs' texts were not read";
}

} // namespace
} // namespace qb
