/*
 * Runs the consolidated invoice of a work order against test database rows and checks its amounts,
 * captions, section visibility and drawn pages. SetUp fills the master tables and the work order;
 * a test then adds a document and its lines, adjusts the work order or the options, and generates
 * the report. Results are read from the header and line recordsets, from the report's objects and
 * from the laid-out pages. The work order, the parameter objects, the INI file and the pinned
 * clock are shared inputs, so a change to them has to come before the report is generated.
 */
#include "workorders/crWOConsolidatedInvoice.h"

#include "workorders/WorkOrderFixture.h"
#include "workorders/WorkOrderVocabulary.h"
#include "workorders/clsWorkOrder.h"

#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "core/clsPOSParameter.h"
#include "core/modGeneral/SqlText.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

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

// Fixture with one external work order, 1520, for customer C1. GoogleTest builds a new instance
// per test, so changes to the work order do not carry over, while the global parameter objects,
// the clock and the INI entry have to be set and cleared explicitly.
class WOConsolidatedInvoiceTest : public test::WorkOrderDatabase {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the statements below need its company database.
        WorkOrderDatabase::SetUp();
        // Fixes today at 15 March 2024, which the tax invoice test expects in TodayDate. It
        // differs from the payment date (12 March) and the work order's start (1 March), so a
        // mixed-up date shows.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
        // The note has spaces at both ends on purpose: BankDetails is expected without them.
        ExecuteCompanySql(u"UPDATE Parameter SET CompanyName = 'Winelands Hire', Address1 = '1 Dorp Street', "
                          u"Address2 = 'Stellenbosch', Tel = '021 555 0100', TaxNumber = '4010203040', "
                          u"CustomInvoiceNote = '  Pay into account 123  '"_s);
        // Made anew for each test, after the company row is written. This also drops a Ghana VAT
        // switch set by an earlier test.
        Parameters() = std::make_shared<clsParameters>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        POSParameter()->setDisplayWORemarks(true);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Address1, Address2, ExemptRef) "
                          u"VALUES ('C1', 'Kaya Builders', '4 Loop Road', 'Paarl', 'EX77')"_s);
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId) VALUES ('SH0042', 7)"_s);
        // ServiceChargeItem decides the side of the levy totals: LAB counts as services, PRT as
        // sales.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, ServiceChargeItem) VALUES "
                          u"('LAB', 'Workshop labour', True), ('PRT', 'Brake pads', False)"_s);
        // The INI file is not part of the database, so a path left in it would reach this test;
        // tests start without a picture.
        setPicture(QString());

        m_wo.setWONumber(1520);
        m_wo.setWOType(QString(WorkOrderType::External));
        m_wo.setCustCode(u"C1"_s);
        m_wo.setOrderNum(u"PO9"_s);
        m_wo.setStartDate(DateTime::fromDate(QDate(2024, 3, 1)));
    }
    void TearDown() override
    {
        // A picture test leaves a path into its temporary folder, which is gone by now, so the
        // entry is emptied again.
        setPicture(QString());
        POSParameter().reset();
        clock::unpin();
        WorkOrderDatabase::TearDown();
    }

    static void setPicture(const QString& path)
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"ItemGrid"_s, u"InvoicePicturePath"_s, path);
    }
    // A document of the work order paid on 12 March 2024; gives its ID.
    static std::int32_t document(std::int32_t type = 14, const QString& supplier = {}, const QString& number = u"INV5"_s,
                                 double discountPerc = 10, const QString& shift = u"SH0042"_s, std::int32_t table = 1520)
    {
        // The default table number, 1520, is the work order's number and is what links the two
        // when no document ID is given. The default shift, SH0042, leads to the user Ann.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, SuppCode, InvoiceNum, DiscountPerc, "
                          u"ShiftNumber, TableNum, PaymentDate) VALUES (?, ?, ?, ?, ?, ?, #12 March 2024#)"_s,
                          {Variant(type), Variant(supplier), Variant(number), Variant(discountPerc), Variant(shift),
                           Variant(table)});
        // Reads back the new row's ID as the highest one, which holds as long as IDs grow and
        // nothing else inserts in between.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(ID) AS N FROM TransactionHeader"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const std::int32_t id = rs->value(u"N"_s).toInt32();
        rs->close();
        return id;
    }
    // The amount is for the whole line and includes tax: quantity 2 with 114 stays 114 on the
    // invoice. The discount is given without tax, so 10 at 15 % shows as 11.50.
    static void line(std::int32_t document, const QString& rate, double qty, double incl, double taxPerc,
                     double discount = 0, const QString& remark = {})
    {
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount, TaxPerc, Discount, Remark) "
                          u"VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                          {Variant(document), Variant(rate), Variant(qty), Variant(incl), Variant(taxPerc),
                           Variant(discount), Variant(remark)});
    }

    // A new designer per print, as the work-order window makes them.
    std::unique_ptr<crWOConsolidatedInvoice> print(std::int32_t trnId)
    {
        auto invoice = std::make_unique<crWOConsolidatedInvoice>();
        // The ID has to be set before generating, since it selects the document. The work order is
        // passed as it stands at this moment, so tests can change it between two prints.
        invoice->TrnId = trnId;
        invoice->GenerateReport(m_wo);
        return invoice;
    }

    // Reads one field of the first row. A null comes back as "<null>", so tests can tell a column
    // that was never filled from one holding an empty text.
    static QString value(const db::RecordsetPtr& rs, const QString& field)
    {
        rs->moveFirst();
        const Variant v = rs->value(field);
        return v.isNull() ? u"<null>"_s : v.toString();
    }
    // Every line row as "field|field|...".
    static QStringList rows(const crWOConsolidatedInvoice& invoice, const QStringList& fields)
    {
        QStringList out;
        const db::RecordsetPtr& rs = invoice.LineRecordset();
        // An empty set gives an empty list without any attempt to move to a first row.
        if (rs->recordCount() <= 0)
            return out;
        // Walks the report's own recordset and leaves it at its end; value() therefore moves back
        // to the first row before it reads.
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            QStringList values;
            for (const QString& f : fields)
                values << rs->value(f).toString();
            out << values.join(u'|');
        }
        return out;
    }
    static QString text(crWOConsolidatedInvoice& invoice, const char* name)
    {
        return invoice.object(QString::fromLatin1(name)).text;
    }

    // The first page as a picture under screenshots/workorders, for a reviewer to look at.
    static report::Document keepPages(report::Report& report, const QString& name)
    {
        const QString folder = QCoreApplication::applicationDirPath() + u"/screenshots/workorders"_s;
        QDir().mkpath(folder);
        report::Document document = report.layoutPages();
        for (int i = 0; i < document.pageCount(); ++i) {
            const report::Page& page = document.pages[static_cast<std::size_t>(i)];
            constexpr int dpi = 120;
            // Page sizes are in twips, 1440 to the inch. Multiplying before dividing keeps the
            // integer result exact to the pixel: 12240 twips at 120 dpi give 1020 pixels.
            QImage picture(page.width * dpi / 1440, page.height * dpi / 1440, QImage::Format_RGB32);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            report::scaleToTwips(painter, dpi, dpi);
            report::paintPage(painter, page);
            // Painting is finished before the image is written to disk.
            painter.end();
            picture.save(folder + u"/%1-page%2.png"_s.arg(name).arg(i + 1));
        }
        return document;
    }

    clsWorkOrder m_wo;
};

TEST_F(WOConsolidatedInvoiceTest, TheLayoutHoldsEveryNameAndSectionInItsPlace)
{
    crWOConsolidatedInvoice invoice;
    // Comparing with an empty list, not just a flag, makes a failure print the missing names.
    EXPECT_EQ(invoice.layout().missingNames(crWOConsolidatedInvoice::SectionNames(), crWOConsolidatedInvoice::ObjectNames()),
              QStringList());
    // The sections the code addresses by their place.
    EXPECT_NE(invoice.Sections(crWOConsolidatedInvoice::RemarksSection).findObject(u"linRemarks"_s), nullptr);
    EXPECT_NE(invoice.Sections(crWOConsolidatedInvoice::RemarksCaptionSection).findObject(u"Text17"_s), nullptr);
    EXPECT_NE(invoice.Sections(crWOConsolidatedInvoice::StandardTotalsSection).findObject(u"fldInclTotal"_s), nullptr);
    EXPECT_NE(invoice.Sections(crWOConsolidatedInvoice::GhanaTotalsSection).findObject(u"txtGrandTotal"_s), nullptr);
    // Every field a layout object shows is a column of its set.
    const auto columns = [](const std::vector<docfield::Field>& fields) {
        QStringList names = docfield::Names(fields);
        for (QString& n : names)
            n = n.toLower();
        return names;
    };
    // Gives the names of field objects whose data field is not a known column. Both sides are
    // lower-cased, so a difference in case does not count.
    const auto unbound = [](const report::Layout& layout, const QStringList& known) {
        QStringList out;
        for (const report::Section& s : layout.sections)
            for (const report::ReportObject& o : s.objects)
                if (o.kind == report::ObjectKind::Field && !known.contains(o.dataField.toLower()))
                    out << o.name;
        return out;
    };
    EXPECT_EQ(unbound(invoice.layout(), columns(crWOConsolidatedInvoice::HeaderFields())), QStringList());
    // The subreport is checked separately because its fields come from the line set, not from the
    // header set.
    EXPECT_EQ(unbound(*invoice.layout().findSubreport(u"crGroupReservations"_s),
                      columns(crWOConsolidatedInvoice::LineFields())),
              QStringList());
}

// Tax is taken out of each line at its own rate: 114 / 1.14 = 100 with 14 tax, and 57.50 / 1.15 =
// 50 with 7.50 tax. The header adds these up to 171.50, 150 and 21.50.
TEST_F(WOConsolidatedInvoiceTest, ATaxInvoiceWorksOutEachLineAndItsDiscount)
{
    const std::int32_t id = document();
    line(id, u"LAB"_s, 2, 114, 14, 0, u"Front axle"_s);
    line(id, u"PRT"_s, 1, 57.5, 15, 10);
    auto invoice = print(id);

    // PlantHour carries the amount without tax, Rate the tax amount and OrderNumber the line's
    // remark. BookingNumber counts the lines from 1.
    EXPECT_EQ(rows(*invoice, {u"BookingNumber"_s, u"ItemCode"_s, u"ItemDescription"_s, u"OrderNumber"_s, u"QTY"_s,
                              u"InclAmount"_s, u"PlantHour"_s, u"Rate"_s, u"DateOut"_s}),
              (QStringList{u"1|LAB|Workshop labour|Front axle|2|114|100|14|0"_s, u"2|PRT|Brake pads||1|57.5|50|7.5|0"_s}));
    const db::RecordsetPtr& h = invoice->HeaderRecordset();
    EXPECT_EQ(value(h, u"InclTotal"_s), u"171.5"_s);
    EXPECT_EQ(value(h, u"ExclTotal"_s), u"150"_s);
    EXPECT_EQ(value(h, u"TaxTotal"_s), u"21.5"_s);
    // 10.00 of discount with 15 % tax on it.
    EXPECT_EQ(value(h, u"Balance"_s), u"11.5"_s);
    // The number joins the document's invoice number and the work order number.
    EXPECT_EQ(value(h, u"InvoiceNumber"_s), u"INV5 / 1520"_s);
    // With a document ID given, both dates are the payment date; the work order's own start date,
    // 1 March, is not used.
    EXPECT_EQ(value(h, u"StartDate"_s), u"12 March 2024"_s);
    EXPECT_EQ(value(h, u"EndDate"_s), u"12 March 2024"_s);
    EXPECT_EQ(value(h, u"TodayDate"_s), u"15 March 2024"_s);
    EXPECT_EQ(value(h, u"CompanyName"_s), u"Winelands Hire"_s);
    EXPECT_EQ(value(h, u"CompanyAddress2"_s), u"Stellenbosch"_s);
    EXPECT_EQ(value(h, u"CorporateCustomerDescription"_s), u"Kaya Builders"_s);
    EXPECT_EQ(value(h, u"CorporateCustomerAddress1"_s), u"4 Loop Road"_s);
    EXPECT_EQ(value(h, u"CorporateCustomerTaxNumber"_s), u"EX77"_s);
    EXPECT_EQ(value(h, u"ClientCode"_s), u"C1"_s);
    EXPECT_EQ(value(h, u"OrderNumber"_s), u"PO9"_s);
    // The delivery address columns carry the cashier's name, found through the shift, and the
    // shift number.
    EXPECT_EQ(value(h, u"DelAddress1"_s), u"Ann"_s);
    EXPECT_EQ(value(h, u"DelAddress2"_s), u"SH0042"_s);
    EXPECT_EQ(value(h, u"BankDetails"_s), u"Pay into account 123"_s);
    EXPECT_EQ(text(*invoice, "Text4"), u"TAX INVOICE"_s);
    // The percentage is the document header's 10, not worked out from the line discounts.
    EXPECT_EQ(text(*invoice, "Text8"), u"Discount Included (10.00%) :"_s);
    EXPECT_FALSE(invoice->Sections(crWOConsolidatedInvoice::GhanaTotalsSection).visible);
    EXPECT_FALSE(invoice->object(u"crGroupAdditionalCosts"_s).visible);

    // The work order's own name goes before the customer's.
    m_wo.setCustomerDescription(u"Kaya (Paarl yard)"_s);
    EXPECT_EQ(value(print(id)->HeaderRecordset(), u"CorporateCustomerDescription"_s), u"Kaya (Paarl yard)"_s);

    const QStringList printed = keepPages(*invoice, u"woinvoice-tax"_s).texts();
    // The recordset holds plain values such as 171.5; the two decimals appear only once the page
    // is laid out. This list lookup needs a whole text to match, not a part of one.
    for (const char* expected : {"INV5 / 1520", "Front axle", "114.00", "100.00", "171.50", "21.50", "11.50",
                                 "Discount Included (10.00%) :", "Ann"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(expected))) << expected;
}

TEST_F(WOConsolidatedInvoiceTest, CreditNotesAreType7WithoutASupplier)
{
    // Every case uses document type 7; only the one without a supplier becomes a credit note, and
    // it keeps its own number CN12 although the work order has WO-INV. With a supplier, the work
    // order's invoice number is taken if there is one, otherwise CN12.
    const struct {
        const char* woType;
        const char* supplier;
        const char* woInvoice;
        const char* title;
        const char* numberCaption;
        const char* dateCaption;
        const char* number;
        const char* discount;
    } cases[] = {
        {"External", "", "WO-INV", "CREDIT NOTE", "Credit Note / Work Order :", "Credit Note Date :", "CN12 / 1520",
         "Discount Included (10.00%) :"},
        {"External", "S1", "WO-INV", "TAX INVOICE", "Invoice / Work Order :", "Invoice Date :", "WO-INV / 1520",
         "Discount Included (10.00%) :"},
        {"External", "S1", "", "TAX INVOICE", "Invoice / Work Order :", "Invoice Date :", "CN12 / 1520",
         "Discount Included (10.00%) :"},
        // A supplier work order prints like an external one, without its discount percentage.
        {"Supplier", "S1", "", "TAX INVOICE", "Invoice / Work Order :", "Invoice Date :", "CN12 / 1520",
         "Discount Included (0.00%) :"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.woType) + " supplier '" + c.supplier + "' invoice '" + c.woInvoice + "'");
        m_wo.setWOType(QString::fromLatin1(c.woType));
        m_wo.setInvNum(QString::fromLatin1(c.woInvoice));
        // Each pass adds another document to work order 1520. Printing by ID keeps the earlier
        // ones out of the result.
        const std::int32_t id = document(7, QString::fromLatin1(c.supplier), u"CN12"_s);
        line(id, u"LAB"_s, 1, 114, 14);
        auto invoice = print(id);
        EXPECT_EQ(text(*invoice, "Text4"), QString::fromLatin1(c.title));
        EXPECT_EQ(text(*invoice, "Text6"), QString::fromLatin1(c.numberCaption));
        EXPECT_EQ(text(*invoice, "Text7"), QString::fromLatin1(c.dateCaption));
        EXPECT_EQ(text(*invoice, "Text8"), QString::fromLatin1(c.discount));
        EXPECT_EQ(value(invoice->HeaderRecordset(), u"InvoiceNumber"_s), QString::fromLatin1(c.number));
        EXPECT_EQ(value(invoice->HeaderRecordset(), u"TaxTotal"_s), u"14"_s);
        // The std::string makes this a comparison of text; two plain char pointers would be
        // compared by address.
        if (c.title == std::string("CREDIT NOTE"))
            keepPages(*invoice, u"woinvoice-creditnote"_s);
    }
}

// An internal work order ignores the lines' tax rates, so 114 stays 114 with and without tax. Once
// it has a supplier, quantities and amounts turn negative.
TEST_F(WOConsolidatedInvoiceTest, InternalWorkCarriesNoTaxAndASuppliersIsACost)
{
    m_wo.setWOType(QString(WorkOrderType::Internal));
    const std::int32_t id = document();
    line(id, u"LAB"_s, 2, 114, 14);
    line(id, u"PRT"_s, 1, 57.5, 15);

    auto own = print(id);
    EXPECT_EQ(rows(*own, {u"QTY"_s, u"InclAmount"_s, u"PlantHour"_s, u"Rate"_s}),
              (QStringList{u"2|114|114|0"_s, u"1|57.5|57.5|0"_s}));
    EXPECT_EQ(value(own->HeaderRecordset(), u"TaxTotal"_s), u"0"_s);
    EXPECT_EQ(text(*own, "Text4"), u"TAX INVOICE"_s);
    // The document still holds 10 %, but internal work shows none.
    EXPECT_EQ(text(*own, "Text8"), u"Discount Included (0.00%) :"_s);

    // Only the work order changes; the same document is printed again.
    m_wo.setSupplierID(u"S1"_s);
    auto supplier = print(id);
    EXPECT_EQ(rows(*supplier, {u"QTY"_s, u"InclAmount"_s, u"PlantHour"_s, u"Rate"_s}),
              (QStringList{u"-2|-114|-114|0"_s, u"-1|-57.5|-57.5|0"_s}));
    const db::RecordsetPtr& h = supplier->HeaderRecordset();
    // The supplier variant leaves the tax total null, where the plain internal one writes 0.
    EXPECT_EQ(value(h, u"TaxTotal"_s), u"<null>"_s);
    EXPECT_EQ(value(h, u"ExclTotal"_s), u"-171.5"_s);
    EXPECT_EQ(value(h, u"InclTotal"_s), u"-171.5"_s);
    EXPECT_EQ(text(*supplier, "Text4"), u"INTERNAL MAINTENANCE"_s);
    // The levy block's totals are made before the sign is turned.
    EXPECT_EQ(supplier->ServicesTotal(), Currency::fromInt(114));
    EXPECT_EQ(supplier->SalesTotal(), Currency::fromDouble(57.5));
    keepPages(*supplier, u"woinvoice-internal-supplier"_s);
}

// The line amounts serve as the base for the levies: 3 % of 1000 is 30 on sales; on services, 5 %
// of 200 is 10, then 12.5 % of 210 is 26.25. Together 1000 + 30 + 200 + 10 + 26.25 = 1266.25.
TEST_F(WOConsolidatedInvoiceTest, TheGhanaBlockTakesThePlaceOfTheStandardTotals)
{
    Parameters()->setUseGhanaVAT(true);
    const std::int32_t id = document();
    line(id, u"PRT"_s, 4, 1000, 15, 10);
    line(id, u"LAB"_s, 1, 200, 15);
    auto invoice = print(id);

    EXPECT_EQ(text(*invoice, "txtSales"), u"1000.00"_s);
    EXPECT_EQ(text(*invoice, "txtServices"), u"200.00"_s);
    EXPECT_EQ(text(*invoice, "txtSalesVat"), u"30.00"_s);
    EXPECT_EQ(text(*invoice, "txtServicesVat1"), u"10.00"_s);
    EXPECT_EQ(text(*invoice, "txtServicesVat2"), u"26.25"_s);
    EXPECT_EQ(text(*invoice, "txtDiscountPerc"), u"0"_s);
    // The expected text is built with vbFormat, so the test does not spell out the currency format
    // itself. The discount, 10 plus 15 % tax, is shown but not taken off the grand total.
    EXPECT_EQ(text(*invoice, "txtGrandTotal"), vbFormat(Variant(Currency::fromDouble(1266.25)), u"Currency"_s));
    EXPECT_EQ(text(*invoice, "txtDiscountAmount"), vbFormat(Variant(Currency::fromDouble(11.5)), u"Currency"_s));
    EXPECT_FALSE(invoice->Sections(crWOConsolidatedInvoice::StandardTotalsSection).visible);
    EXPECT_TRUE(invoice->Sections(crWOConsolidatedInvoice::GhanaTotalsSection).visible);
    // In this mode the totals are written straight into text objects, and these header columns
    // stay null.
    for (const char* column : {"TaxTotal", "ExclTotal", "InclTotal", "SiteDescription", "ClientCode", "OrderNumber",
                               "DelAddress1", "DelAddress2", "BankDetails", "Balance"})
        EXPECT_EQ(value(invoice->HeaderRecordset(), QString::fromLatin1(column)), u"<null>"_s) << column;
    keepPages(*invoice, u"woinvoice-ghana"_s);
}

TEST_F(WOConsolidatedInvoiceTest, RemarksFollowTheOptionAndAreCutTo2500)
{
    const std::int32_t id = document();
    line(id, u"LAB"_s, 1, 114, 14);
    QString remarks;
    // Numbered sentences make each stretch of the text different, so a cut at the wrong place is
    // noticed. The result is exactly 3000 characters, well over the 2500 limit.
    for (int i = 0; remarks.size() < 3000; ++i)
        remarks += u"Remark %1 of the service. "_s.arg(i);
    remarks.truncate(3000);
    m_wo.setRemarks(remarks);

    auto shown = print(id);
    EXPECT_EQ(value(shown->HeaderRecordset(), u"ContractMess"_s), remarks.left(2500));
    EXPECT_TRUE(shown->Sections(crWOConsolidatedInvoice::RemarksSection).visible);
    EXPECT_TRUE(shown->object(u"Text17"_s).visible);
    keepPages(*shown, u"woinvoice-remarks"_s);

    POSParameter()->setDisplayWORemarks(false);
    auto hidden = print(id);
    EXPECT_EQ(value(hidden->HeaderRecordset(), u"ContractMess"_s), u"<null>"_s);
    EXPECT_FALSE(hidden->Sections(crWOConsolidatedInvoice::RemarksSection).visible);
    EXPECT_FALSE(hidden->object(u"Text17"_s).visible);
    // Only the caption text disappears; its section stays visible.
    EXPECT_TRUE(hidden->Sections(crWOConsolidatedInvoice::RemarksCaptionSection).visible);
}

TEST_F(WOConsolidatedInvoiceTest, TheInvoicePictureIsFittedIntoItsObjectNeverEnlarged)
{
    const std::int32_t id = document();
    line(id, u"LAB"_s, 1, 114, 14);
    {
        auto none = print(id);
        EXPECT_FALSE(none->object(u"Picture1"_s).visible);
        EXPECT_FALSE(none->ResizedPicture().has_value());
    }
    // A path to a file that does not exist hides the picture object, just as having no path does.
    setPicture(u"/nowhere/logo.png"_s);
    EXPECT_FALSE(print(id)->object(u"Picture1"_s).visible);

    QTemporaryDir dir;
    crWOConsolidatedInvoice blank;
    // The box is copied from a report that was never generated, so it gives the layout's own size
    // to compare with.
    const report::ReportObject box = blank.object(u"Picture1"_s);
    // Pixels are converted at 15 twips each, which is 96 to the inch: 40 x 20 pixels print as 600
    // x 300 twips. The large picture is halved to fit the width, leaving half the box's height.
    const struct {
        const char* name;
        QSize pixels;
        QSize printed;   // twips
    } cases[] = {
        {"small", QSize(40, 20), QSize(600, 300)},
        // Twice the box's width and as high: scaled to the width, proportions kept.
        {"large", QSize(box.width * 2 / 15, box.height / 15), QSize(box.width, box.height / 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage logo(c.pixels, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + u".png"_s);
        // Stops here if the file was not written; the checks below would otherwise fail for want
        // of a picture.
        ASSERT_TRUE(logo.save(path));
        setPicture(path);
        auto invoice = print(id);
        const report::ReportObject& picture = invoice->object(u"Picture1"_s);
        EXPECT_TRUE(picture.visible);
        // Cropping removes the part of the box the picture does not fill: for the small one, the
        // box width less 600.
        EXPECT_EQ(picture.cropRight, box.width - c.printed.width());
        EXPECT_EQ(picture.cropBottom, box.height - c.printed.height());
        ASSERT_TRUE(invoice->ResizedPicture().has_value());
        // The fitted image covers the whole box in both cases, whatever the picture's own size.
        EXPECT_EQ(invoice->ResizedPicture()->size(), QSize(box.width / 15, box.height / 15));
        // The page header's format event hands the fitted picture to the object.
        const report::Document pages = keepPages(*invoice, u"woinvoice-picture-"_s + QString::fromLatin1(c.name));
        const report::PageItem* printed = pages.pages.front().find(u"Picture1"_s);
        ASSERT_NE(printed, nullptr);
        EXPECT_EQ(printed->rect.size(), c.printed);
    }
}

// Shift GONE01 and charge OLD have no rows of their own. The lookups must not drop the document or
// the line with them, so the known parts still print.
TEST_F(WOConsolidatedInvoiceTest, ALineWithoutItsChargeOrADocumentWithoutItsShiftStillPrints)
{
    const std::int32_t id = document(14, {}, u"INV5"_s, 10, u"GONE01"_s);
    line(id, u"LAB"_s, 1, 114, 14);
    line(id, u"OLD"_s, 1, 23, 15, 20);   // its charge was deleted since
    auto invoice = print(id);

    // The line without a charge keeps its number and code, with an empty description, and its tax
    // is still worked out: 23 / 1.15 = 20.
    EXPECT_EQ(rows(*invoice, {u"BookingNumber"_s, u"ItemCode"_s, u"ItemDescription"_s, u"InclAmount"_s, u"PlantHour"_s}),
              (QStringList{u"1|LAB|Workshop labour|114|100"_s, u"2|OLD||23|20"_s}));
    const db::RecordsetPtr& h = invoice->HeaderRecordset();
    EXPECT_EQ(value(h, u"InclTotal"_s), u"137"_s);
    EXPECT_EQ(value(h, u"ExclTotal"_s), u"120"_s);
    // The discount of 20 plus 15 % tax.
    EXPECT_EQ(value(h, u"Balance"_s), u"23"_s);
    // A line whose charge is unknown counts as sales; the 114 of LAB is on the services side.
    EXPECT_EQ(invoice->SalesTotal(), Currency::fromInt(23));
    // An unknown user gives an empty text here, not a null.
    EXPECT_EQ(value(h, u"DelAddress1"_s), QString());
    EXPECT_EQ(value(h, u"DelAddress2"_s), u"GONE01"_s);
    EXPECT_EQ(value(h, u"InvoiceNumber"_s), u"INV5 / 1520"_s);
    const QStringList printed = keepPages(*invoice, u"woinvoice-missing-charge"_s).texts();
    EXPECT_TRUE(printed.contains(u"OLD"_s));
    EXPECT_TRUE(printed.contains(u"137.00"_s));

    // The same user row gone: the shift is known, its user is not.
    ExecuteCompanySql(u"DELETE FROM Users"_s);
    const std::int32_t later = document(14, {}, u"INV6"_s);
    line(later, u"LAB"_s, 1, 114, 14);
    auto withoutUser = print(later);
    EXPECT_EQ(withoutUser->LineRecordset()->recordCount(), 1);
    EXPECT_EQ(value(withoutUser->HeaderRecordset(), u"DelAddress1"_s), QString());
    EXPECT_EQ(value(withoutUser->HeaderRecordset(), u"DelAddress2"_s), u"SH0042"_s);
}

// Each text is longer than its column: remarks are cut to 255 characters, charge descriptions to
// 70, order numbers to 25 and customer names to 40.
TEST_F(WOConsolidatedInvoiceTest, LongTextsAreCutAndASecondGenerationStartsItsTotalsAgain)
{
    const std::int32_t id = document();
    const QString remark = QString(300, u'r');
    line(id, u"LAB"_s, 1, 114, 14, 0, remark);
    ExecuteCompanySql(u"UPDATE Rates SET Description = ? WHERE Code = 'LAB'"_s, {Variant(QString(90, u'd'))});
    m_wo.setOrderNum(QString(40, u'o'));
    m_wo.setCustomerDescription(QString(60, u'c'));

    // One object is used directly in place of print(), because the second half generates it twice.
    crWOConsolidatedInvoice invoice;
    invoice.TrnId = id;
    invoice.GenerateReport(m_wo);
    EXPECT_EQ(value(invoice.LineRecordset(), u"OrderNumber"_s), remark.left(255));
    EXPECT_EQ(value(invoice.LineRecordset(), u"ItemDescription"_s), QString(70, u'd'));
    EXPECT_EQ(value(invoice.HeaderRecordset(), u"OrderNumber"_s), QString(25, u'o'));
    EXPECT_EQ(value(invoice.HeaderRecordset(), u"CorporateCustomerDescription"_s), QString(40, u'c'));

    invoice.GenerateReport(m_wo);
    // Totals carried over from the first run would give 228 here.
    EXPECT_EQ(value(invoice.HeaderRecordset(), u"InclTotal"_s), u"114"_s);
    EXPECT_EQ(invoice.ServicesTotal(), Currency::fromInt(114));
}

TEST_F(WOConsolidatedInvoiceTest, TrnId0TakesTheWorkOrdersFirstDocumentAndAMissingOneLeavesTheHeader)
{
    // This document belongs to work order 1999 and is inserted first, so taking simply the lowest
    // ID of the table would pick the wrong one.
    const std::int32_t other = document(14, {}, u"INV1"_s, 10, u"SH0042"_s, 1999);
    const std::int32_t first = document(14, {}, u"INV2"_s);
    const std::int32_t second = document(14, {}, u"INV3"_s);
    line(other, u"PRT"_s, 1, 11.5, 15);
    line(first, u"LAB"_s, 1, 114, 14);
    line(second, u"PRT"_s, 1, 57.5, 15);

    auto byNumber = print(0);
    EXPECT_EQ(rows(*byNumber, {u"ItemCode"_s}), QStringList{u"LAB"_s});
    EXPECT_EQ(value(byNumber->HeaderRecordset(), u"InvoiceNumber"_s), u"INV2 / 1520"_s);
    EXPECT_EQ(value(byNumber->HeaderRecordset(), u"StartDate"_s), u"12 March 2024"_s);
    // Found through the work order number, the document gives the start date, while the end date
    // is the work order's own start, 1 March. With an ID both would be 12 March.
    EXPECT_EQ(value(byNumber->HeaderRecordset(), u"EndDate"_s), u"1 March 2024"_s);

    // Not found: the header with no lines, and the percentage the caller set.
    crWOConsolidatedInvoice missing;
    missing.TrnId = 9999;
    missing.DiscountPerc = Currency::fromInt(5);
    missing.GenerateReport(m_wo);
    EXPECT_EQ(missing.LineRecordset()->recordCount(), 0);
    const db::RecordsetPtr& h = missing.HeaderRecordset();
    EXPECT_EQ(value(h, u"InvoiceNumber"_s), u" / 1520"_s);
    // A date never filled in stays at zero, which is 30 December 1899 in the OLE date system.
    EXPECT_EQ(value(h, u"StartDate"_s), u"30 December 1899"_s);
    EXPECT_EQ(value(h, u"EndDate"_s), u"30 December 1899"_s);
    EXPECT_EQ(value(h, u"InclTotal"_s), u"0"_s);
    EXPECT_EQ(value(h, u"Balance"_s), u"0"_s);
    EXPECT_EQ(text(missing, "Text4"), u"TAX INVOICE"_s);
    // No document was there to replace the percentage, so the 5 set above remains.
    EXPECT_EQ(text(missing, "Text8"), u"Discount Included (5.00%) :"_s);
    EXPECT_GE(keepPages(missing, u"woinvoice-not-found"_s).pageCount(), 1);
}

TEST_F(WOConsolidatedInvoiceTest, ACreditNoteExportsToPdfAndReadsBack)
{
    const std::int32_t id = document(7, {}, u"CN12"_s);
    line(id, u"LAB"_s, 1, 114, 14, 0, u"Returned unused"_s);
    auto invoice = print(id);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"creditnote.pdf"_s);
    // Type, destination and file name all have to be set before Export(), which takes no
    // arguments.
    invoice->ExportOptions().FormatType = report::crEFTPortableDocFormat;
    invoice->ExportOptions().DestinationType = report::crEDTDiskFile;
    invoice->ExportOptions().DiskFileName = path;
    invoice->Export();
    const QString tool = QStandardPaths::findExecutable(u"pdftotext"_s);
    // The test skips only after the export has run, so Export() itself is exercised even without
    // the tool.
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess reader;
    // The dash sends the text to standard output, and -layout keeps words on one line together as
    // on the page.
    reader.start(tool, {u"-layout"_s, path, u"-"_s});
    ASSERT_TRUE(reader.waitForFinished(30000));
    const QString pdf = QString::fromUtf8(reader.readAllStandardOutput());
    for (const char* expected : {"CREDIT NOTE", "Credit Note / Work Order :", "CN12 / 1520", "Credit Note Date :",
                                 "12 March 2024", "Returned unused", "114.00", "Kaya Builders"})
        EXPECT_TRUE(pdf.contains(QString::fromLatin1(expected))) << expected;
}

TEST_F(WOConsolidatedInvoiceTest, PrintingOnScreenShowsTheGeneratedDocument)
{
    const std::int32_t id = document();
    line(id, u"LAB"_s, 1, 114, 14);
    QString caption;
    QStringList shown;
    // The previewer stands in for the preview window. Caption and texts are copied out during the
    // call, while the report is at hand.
    report::setPreviewer([&](const report::PreviewRequest& request) {
        caption = request.caption;
        shown = request.report->layoutPages().texts();
    });
    PrintWOConsolidatedInvoice(m_wo, id, u"Screen Print"_s);
    // The handler holds references to local variables, so it is removed before they go out of
    // scope and before a later test could call it.
    report::setPreviewer({});
    EXPECT_EQ(caption, u"Consolidated Invoice"_s);
    EXPECT_TRUE(shown.contains(u"INV5 / 1520"_s));
    EXPECT_TRUE(shown.contains(u"114.00"_s));
}

} // namespace
} // namespace qb
