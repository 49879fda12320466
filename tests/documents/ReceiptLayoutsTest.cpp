/*
 * Checks the design of the receipt, hire quotation and delivery note layouts against tables of
 * control names, section heights and captions, then checks the report objects that use such
 * layouts. The fixture sets the business type and the captions first, because the customer and
 * item headings take their words from them. DataReport3() is reached through a call and outlives a
 * test, so the test that changes its title and fields unloads it at the end. The last test also
 * leaves a picture of each receipt's first page.
 */
#include "documents/DataReport3.h"

#include "contracts/QuotationSlipGhana.h"
#include "contracts/documents/drDeliveryNote.h"
#include "contracts/drHireQuotation.h"
#include "core/clsCaptions.h"
#include "platform/report/DataReport.h"
#include "platform/report/Output.h"
#include "transactions/DataReport1.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Joins the section to each control name, the form missingNames is given below: in("Detail",
// {"txtQty"}) yields "Detail.txtQty".
QStringList in(const char* section, std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names)
        out << QString::fromLatin1(section) + u'.' + QString::fromLatin1(n);
    return out;
}

// Header controls that all four layouts must have; a case adds its own extras, such as Shape1 or
// Line1.
const QStringList HeaderLabels = in("ReportHeader", {"lblCompanyName", "lblAddress1", "lblAddress2", "lblAddress3",
                                                     "lblAddress4", "lblTelNum", "lblFaxNum", "lblTaxNum", "lblTitle"});
// Footer controls common to the three receipt-like layouts. Only the tax heading lblTaxTotalH is
// here, because the amounts differ: DataReport2 has lblTaxTotal1 to lblTaxTotal3, the other two a
// single lblTaxTotal. The delivery note spells out a footer of its own.
const QStringList ReceiptFooter = in(
    "ReportFooter",
    {"lblTableTrnDescH", "lblTableTrnDesc", "lblCustomerH", "lblCustomer", "lblItemH", "lblItem", "lblPaymentTypeH",
     "lblPaymentType", "lblPaymentNumber1H", "lblPaymentNumber1", "lblPaymentNumber2H", "lblPaymentNumber2",
     "lblCustTaxNumH", "lblCustTaxNum", "lblPaymentDueH", "lblPaymentDue", "lblPaymentReceivedH", "lblPaymentReceived",
     "lblChangeH", "lblChange", "lblDiscountH", "lblDiscount", "Label5", "lblUser", "lblPaymentDateH", "lblPaymentDate",
     "Label7", "lblDate", "Label9", "lblTime", "Label10", "lblShiftNumber", "lblDocumentNumCaption", "lblDocumentNum",
     "Line3", "Label8", "lblLine", "lblSignature", "lblNote", "lblTaxTotalH"});
// The exact caption of lblLine, sixty hyphens; a layout with a shorter or longer rule fails the
// comparison.
const QString Dashes(60, u'-');

// The first page as a picture under screenshots/documents, for a reviewer to look at.
void keepPage(const report::Document& document, const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath() + u"/screenshots/documents"_s;
    QDir().mkpath(folder);
    // The document must hold at least one page, since front() has no answer for an empty list.
    const report::Page& page = document.pages.front();
    constexpr int dpi = 120;
    QImage picture(page.width * dpi / 1440, page.height * dpi / 1440, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    report::scaleToTwips(painter, dpi, dpi);
    report::paintPage(painter, page);
    painter.end();
    picture.save(folder + u"/"_s + name + u".png"_s);
}

// Runs each test as business type 32, under which the tests expect the words Tenant and Property.
class ReceiptLayouts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The type is set before the captions object is built, so that the object is made under
        // the type whose words are wanted.
        BusinessType() = 32;
        Captions() = std::make_unique<clsCaptions>();
    }
    void TearDown() override
    {
        // Both values are global to the process, so they are put back for tests that run later.
        // Captions() is empty from here on, and nothing may read a caption until another SetUp
        // fills it.
        BusinessType() = 0;
        Captions().reset();
    }
};

// Holds each layout file to what the code that fills it addresses by name. A control renamed or
// dropped in the JSON shows up here, before a report tries to write to it.
TEST_F(ReceiptLayouts, EachLayoutHasTheSectionsControlsAndCaptionsItsCallersWrite)
{
    // One layout with what it must contain. The heights follow the order of the sections list
    // below, so {3435, 270, 495, 0, 7765} gives the delivery note a Section1 of 270 for its column
    // headings, where the other three layouts have 0.
    const struct Case {
        const char* name;
        report::Layout layout;
        std::vector<int> heights;   // the five sections'
        QStringList controls;
        std::vector<std::pair<const char*, QString>> captions;
    } cases[] = {
        {"DataReport2", report::Layout::fromFile(u":/layouts/DataReport2.json"_s), {3375, 0, 405, 0, 9675},
         HeaderLabels + in("Detail", {"txtQty", "txtItemDesc", "txtTAX", "txtPrice"}) + ReceiptFooter +
             in("ReportFooter", {"lblTaxTotal1", "Label1", "lblTaxTotal2", "Label3", "lblTaxTotal3", "Line1"}),
         {{"lblTaxTotalH", u"Sales VAT Total (3%) :"_s}, {"Label1", u"Total NHIL/GETFL (5%) :"_s},
          {"Label3", u"Services VAT Total (12.5%) :"_s}, {"lblDocumentNumCaption", u"Goods Issue Note :"_s},
          {"Label8", u"Thank You."_s}, {"lblLine", Dashes}, {"lblDiscount", u"0.00"_s}}},
        {"DataReport3", report::Layout::fromFile(u":/layouts/documents/DataReport3.json"_s), {3465, 0, 420, 0, 8280},
         HeaderLabels + in("ReportHeader", {"Shape1"}) + in("Detail", {"txtQty", "txtItemDesc", "txtTAX", "txtPrice"}) +
             ReceiptFooter + in("ReportFooter", {"lblTaxTotal", "lineTotal"}),
         {{"lblTaxTotalH", u"Tax/VAT Total :"_s}, {"lblPaymentDueH", u"Payment Due :"_s}, {"Label5", u"Staff member :"_s},
          {"lblShiftNumber", u"Shift Number"_s}, {"lblLine", Dashes}, {"lblSignature", u"Signature"_s}}},
        {"drHireQuotation", report::Layout::fromFile(u":/layouts/drHireQuotation.json"_s), {3435, 0, 465, 0, 9045},
         HeaderLabels + in("ReportHeader", {"Line1"}) +
             in("Detail", {"txtQty", "txtItemDesc", "txtDays", "txtTAX", "txtPrice"}) + ReceiptFooter +
             in("ReportFooter", {"lblTaxTotal", "lineTotal", "LineDetails"}),
         {{"lblTaxTotalH", u"Tax/VAT Total :"_s}, {"lblCustTaxNumH", u"VAT Number:"_s}, {"Label7", u"Print Date :"_s},
          {"lblDocumentNum", u"Document Number"_s}}},
        {"drDeliveryNote", report::Layout::fromFile(u":/layouts/documents/drDeliveryNote.json"_s), {3435, 270, 495, 0, 7765},
         HeaderLabels + in("ReportHeader", {"Line1"}) + in("Section1", {"lblCode", "lblDescription", "lblQTY", "lblWeightLH"}) +
             in("Detail", {"txtCode", "txtItemDesc", "txtQty", "txtWeight"}) +
             in("ReportFooter", {"lblSiteH", "lblSite", "lblCustomerH", "lblCustomer", "lblDAddress1H", "lblDAddress1",
                                 "lblDAddress2H", "lblDAddress2", "lblDAddress3H", "lblDAddress3", "lblDAddress4H",
                                 "lblDAddress4", "lblContactNumberH", "lblContactNumber", "Label1", "lblWeight", "Label7",
                                 "lblDate", "Label9", "lblTime", "lblUserH", "lblUser", "lblDocumentNumCaption",
                                 "lblDocumentNum", "Line3", "Label8", "lblLine", "lblSignature", "LineDetails"}),
         {{"lblSiteH", u"Site Dscription :"_s}, {"Label1", u"Weight :"_s}, {"lblDAddress1H", u"Delivery Address :"_s},
          {"lblDAddress2H", QString()}, {"lblUserH", u"Staff member :"_s}, {"lblDocumentNumCaption", u"Goods Issue Note :"_s}}},
    };
    // The order matters twice: it is the order the sections must have in the layout, and the index
    // into the heights of a case.
    const QStringList sections = {u"ReportHeader"_s, u"Section1"_s, u"Detail"_s, u"Section2"_s, u"ReportFooter"_s};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared with an empty list, not just tested for emptiness, so that a failure prints the
        // missing names.
        EXPECT_EQ(c.layout.missingNames(sections, c.controls), QStringList());
        // This must stop the test, since the loop below indexes five sections.
        ASSERT_EQ(c.layout.sections.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(c.layout.sections[i].name, sections[static_cast<int>(i)]);
            EXPECT_EQ(c.layout.sections[i].height, c.heights[i]) << sections[static_cast<int>(i)].toStdString();
        }
        const report::Section& footer = *c.layout.findSection(u"ReportFooter"_s);
        // Captions are looked up in the footer only. An empty QString, as for lblDAddress2H, means
        // that the control must exist and have no text.
        for (const auto& [control, caption] : c.captions) {
            const report::ReportObject* o = footer.findObject(QString::fromLatin1(control));
            ASSERT_NE(o, nullptr) << control;
            EXPECT_EQ(o->text, caption) << control;
        }
        // Everything the footer holds lies inside it.
        for (const report::ReportObject& o : footer.objects)
            EXPECT_LE(o.top + o.height, footer.height) << o.name.toStdString();
    }
}

// Shows that three reports replace the design headings with the words of the business, while the
// delivery note does not.
TEST_F(ReceiptLayouts, TheCustomerAndItemHeadingsTakeTheBusinessWords)
{
    ASSERT_EQ(Captions()->CustomerCaption(), u"Tenant"_s);
    // Built inside the test, after SetUp, so that the captions already exist when these reports
    // are constructed.
    drHireQuotation quotation;
    QuotationSlipGhana levies;
    // The list type is spelled out because pointers to different report classes give the compiler
    // no common type to deduce.
    for (report::DataReport* r : std::initializer_list<report::DataReport*>{&DataReport3(), &quotation, &levies}) {
        report::Section& footer = r->Sections(u"ReportFooter"_s);
        EXPECT_EQ(footer.Controls(u"lblCustomerH"_s).text, u"Tenant :"_s) << r->layout().name.toStdString();
        EXPECT_EQ(footer.Controls(u"lblItemH"_s).text, u"Property :"_s) << r->layout().name.toStdString();
    }
    EXPECT_FALSE(quotation.Sections(u"ReportFooter"_s).Controls(u"lblNote"_s).visible);
    // The delivery note keeps its design heading.
    drDeliveryNote note;
    EXPECT_EQ(note.Sections(u"ReportFooter"_s).Controls(u"lblCustomerH"_s).text, u"Customer :"_s);
}

TEST_F(ReceiptLayouts, AnEmptiedReceiptPrintsItsHeaderAndFooterOnceAndNoRow)
{
    // A plain report on the DataReport2 layout, without a class of its own, so what follows
    // depends on the layout and the shared report code alone.
    report::DataReport levies(report::Layout::fromFile(u":/layouts/DataReport2.json"_s));
    for (report::DataReport* r : std::initializer_list<report::DataReport*>{&DataReport3(), &levies}) {
        SCOPED_TRACE(r->layout().name.toStdString());
        r->object(u"lblTitle"_s).setCaption(u"RECEIPT"_s);
        // Emptying points the four detail boxes at EmptyField, and the layout below must then
        // yield no detail item at all.
        SetEmptyDatasource(*r);
        for (const char* box : {"txtQty", "txtItemDesc", "txtPrice", "txtTAX"})
            EXPECT_EQ(r->Sections(u"Detail"_s).Controls(QString::fromLatin1(box)).dataField, u"EmptyField"_s);
        const report::Document doc = r->layoutPages();
        // Counted over all pages, each match adding 1, so a header repeated on a second page would
        // make titles 2 and fail.
        int titles = 0, signatures = 0, details = 0;
        for (const report::Page& page : doc.pages)
            for (const report::PageItem& item : page.items) {
                titles += item.object == u"lblTitle"_s;
                signatures += item.object == u"lblSignature"_s;
                details += item.section == u"Detail"_s;
            }
        EXPECT_EQ(titles, 1);
        EXPECT_EQ(signatures, 1);
        EXPECT_EQ(details, 0);
        keepPage(doc, u"receipt-emptied-"_s + r->layout().name);
    }
    // The other report is local and goes with the test, but this one stays, with the title and
    // field bindings changed above.
    DataReport3().Unload();
}

} // namespace
} // namespace qb
