/*
 * Checks the consolidated invoice and credit note of a counter sale. The fixture stores one
 * transaction header and three charges, the tests add sale lines, and a document gets its inputs
 * through public fields before GenerateReport runs. The results are read from the one-row main
 * recordset, the recordset of lines, the objects of the layout, and in places from the laid-out
 * pages or the PDF. Inputs set after GenerateReport would not reach the recordsets already built,
 * so each test fills the document first.
 */
#include "documents/crPOSConsolidatedCreditNote.h"
#include "documents/crPOSConsolidatedInvoice.h"

#include "contracts/HireDocumentsFixture.h"
#include "core/BranchDetails.h"
#include "platform/report/Layout.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The header row has ID 1, and saleLine and generate use the same number, which is what ties
// lines, header and document together.
class POSConsolidatedDocumentsTest : public test::HireDocumentsFixture {
protected:
    void SetUp() override
    {
        HireDocumentsFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, InvoiceNum, PaymentDate) VALUES "_s
                          u"(1, 1, 'INV0012', #20 March 2024#)"_s);
        charge(u"TEA"_s, u"Tea urn"_s);
        charge(u"SOAP"_s, u"Hand soap"_s);
        charge(u"BAG"_s, u"Carrier bag"_s);
    }

    // The charge supplies the description of a line. The tax percentage comes from the sale line
    // itself, so the tax settings here do not decide the amounts tested below.
    static void charge(const QString& code, const QString& description)
    {
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES ("_s + SqlString(code) +
                          u", "_s + SqlString(description) + u", True, 1, 1)"_s);
    }
    // The amount is the inclusive total of the line, not a unit price: two of SOAP at 10 count as
    // 10 and not 20. The line discount is stored as 0 throughout.
    static void saleLine(const QString& rate, double qty, double incl, double taxPerc, const QString& remark = QString())
    {
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount, TaxPerc, Discount, Remark) "_s
                          u"VALUES (1, "_s + SqlString(rate) + u", "_s + SqlNumber(Currency::fromDouble(qty)) + u", "_s +
                          SqlNumber(Currency::fromDouble(incl)) + u", "_s + SqlNumber(Currency::fromDouble(taxPerc)) +
                          u", 0, "_s + SqlString(remark) + u")"_s);
    }
    // Overwrites the transaction, invoice, customer and shift fields, so a test that needs other
    // values there must call GenerateReport itself. Other inputs, such as the discount or the work
    // order, are set by the test beforehand and left alone.
    template <typename Document>
    static void generate(Document& d, const QString& custCode = u"C1"_s)
    {
        d.TrnId = 1;
        d.InvoiceNumber = u"INV0012"_s;
        d.CustCode = custCode;
        d.ShiftNumber = u"SFT00042"_s;
        d.GenerateReport();
    }
    static QString main(const POSConsolidatedDocument& d, const QString& field)
    {
        return first(d.MainRecordset(), field).toString();
    }
};

// The code looks up sections and objects by name, so a renamed object in either layout shows up
// here as a missing name.
TEST_F(POSConsolidatedDocumentsTest, BothLayoutsHoldTheNamesTheirCodeTouches)
{
    crPOSConsolidatedInvoice invoice;
    crPOSConsolidatedCreditNote note;
    for (POSConsolidatedDocument* d : std::initializer_list<POSConsolidatedDocument*>{&invoice, &note}) {
        EXPECT_EQ(d->layout().missingNames(d->SectionNames(), d->ObjectNames()), QStringList());
        // The box the code hides is found by the page header's position.
        EXPECT_NE(d->Sections(2).findObject(u"Box4"_s), nullptr);
        const QStringList main = docfield::Names(POSConsolidatedDocument::MainFields());
        // The count and the zero-based positions pin the order of the fields, so inserting or
        // moving one fails here even if its name is right.
        EXPECT_EQ(main.size(), 34);
        EXPECT_EQ(main.indexOf(u"CompanyName"_s), 4);
        EXPECT_EQ(main.indexOf(u"CorporateCustomerTaxNumber"_s), 20);
        EXPECT_EQ(main.last(), u"ContractMess"_s);
        EXPECT_EQ(docfield::Names(POSConsolidatedDocument::LineFields()).size(), 15);
    }
}

TEST_F(POSConsolidatedDocumentsTest, EachLinesTaxIsWorkedOutOfItsInclusiveAmountAndTheTotalsAddUp)
{
    saleLine(u"TEA"_s, 1, 114, 14, u"Collected"_s);
    saleLine(u"SOAP"_s, 2, 10, 15);
    saleLine(u"BAG"_s, 3, 4.5, 0);
    // A charge deleted since the sale: still the sale's money, so printed and counted.
    saleLine(u"GONE"_s, 1, 23, 15);
    crPOSConsolidatedInvoice invoice;
    // The discount amount is handed in and shown as Balance unchanged. It is neither worked out
    // from the percentage nor taken off the total: 151.5 stays 151.5.
    invoice.DiscountPerc = Currency::fromDouble(12.5);
    invoice.Discount = Currency::fromDouble(21.35);
    generate(invoice);
    const db::RecordsetPtr& lines = invoice.ReservationsRecordset();
    EXPECT_EQ(column(lines, u"BookingNumber"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(column(lines, u"ItemCode"_s), (QStringList{u"TEA"_s, u"SOAP"_s, u"BAG"_s, u"GONE"_s}));
    // The deleted charge has no description to offer, so that text is empty while its code and
    // money remain.
    EXPECT_EQ(column(lines, u"ItemDescription"_s), (QStringList{u"Tea urn"_s, u"Hand soap"_s, u"Carrier bag"_s, QString()}));
    EXPECT_EQ(column(lines, u"InclAmount"_s), (QStringList{u"114"_s, u"10"_s, u"4.5"_s, u"23"_s}));
    // PlantHour carries the amount without tax and Rate the tax. For SOAP, 10 / 1.15 rounds to 8.7
    // and leaves 1.3, so the two parts still add up to the 10 that was paid.
    EXPECT_EQ(column(lines, u"PlantHour"_s), (QStringList{u"100"_s, u"8.7"_s, u"4.5"_s, u"20"_s}));
    EXPECT_EQ(column(lines, u"Rate"_s), (QStringList{u"14"_s, u"1.3"_s, u"0"_s, u"3"_s}));
    EXPECT_EQ(column(lines, u"QTY"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"1"_s}));
    // The remark of a sale line travels in the OrderNumber column.
    EXPECT_EQ(column(lines, u"OrderNumber"_s).first(), u"Collected"_s);
    EXPECT_EQ(column(lines, u"DateOut"_s), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(main(invoice, u"InclTotal"_s), u"151.5"_s);
    // The sum of the rounded lines: 100 + 8.7 + 4.5 + 20 = 133.2, and with the tax of 18.3 it
    // meets the inclusive 151.5.
    EXPECT_EQ(main(invoice, u"ExclTotal"_s), u"133.2"_s);
    EXPECT_EQ(main(invoice, u"TaxTotal"_s), u"18.3"_s);
    EXPECT_EQ(main(invoice, u"Balance"_s), u"21.35"_s);
    EXPECT_EQ(main(invoice, u"StartDate"_s), u"20 March 2024"_s);
    EXPECT_EQ(main(invoice, u"TodayDate"_s), u"15 March 2024"_s);
    EXPECT_EQ(main(invoice, u"BankDetails"_s), u"Pay into account 123"_s);

    // What the printed page says, read back from the PDF.
    const QString pdf = pdfText(invoice);
    // A null string, unlike an empty one, means that no text could be read at all. The skip leaves
    // the test here, after the recordset checks have run.
    if (pdf.isNull())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* shown : {"TAX INVOICE", "INV0012", "Tea urn", "100.00", "14.00", "8.70", "1.30", "GONE", "20.00",
                              "151.50", "133.20", "18.30", "Discount Included (12.50%) :", "21.35", "Kaya Builders",
                              "Winelands Hire", "Ann", "SFT00042", "Collected"})
        EXPECT_TRUE(pdf.contains(QString::fromLatin1(shown))) << shown;
    EXPECT_FALSE(pdf.contains(u"Additional Costs"_s));
    keepPages(invoice, u"crPOSConsolidatedInvoice"_s);
}

TEST_F(POSConsolidatedDocumentsTest, WithoutLinesTheTotalsAreZeroAndTheLinesStillBound)
{
    crPOSConsolidatedInvoice invoice;
    generate(invoice);
    EXPECT_EQ(invoice.ReservationsRecordset()->recordCount(), 0);
    // The sub-layout must have the empty recordset as its source, the very same object and not
    // merely an equal one.
    EXPECT_EQ(invoice.OpenSubreport(u"crGroupReservations"_s).Database().Tables(1).dataSource(), invoice.ReservationsRecordset());
    EXPECT_TRUE(invoice.object(u"crGroupReservations"_s).visible);
    EXPECT_FALSE(invoice.object(u"crGroupAdditionalCosts"_s).visible);
    for (const QString& total : {u"TaxTotal"_s, u"ExclTotal"_s, u"InclTotal"_s})
        EXPECT_EQ(first(invoice.MainRecordset(), total).toCurrency(), Currency()) << total.toStdString();
    EXPECT_EQ(invoice.Database().Tables(1).dataSource(), invoice.MainRecordset());
    EXPECT_FALSE(invoice.Sections(2).object(u"Box4"_s).visible);
    // With no header row the document is dated today.
    crPOSConsolidatedInvoice orphan;
    // Calls GenerateReport directly, because generate would set the transaction back to 1, which
    // does have a header.
    orphan.TrnId = 99;
    orphan.GenerateReport();
    EXPECT_EQ(main(orphan, u"StartDate"_s), u"15 March 2024"_s);
}

// DelAddress1 carries the name of the cashier and DelAddress2 the shift number. An empty UserName
// falls back to the signed-in user.
TEST_F(POSConsolidatedDocumentsTest, TheCashierIsTheSignedInUserUnlessTheCallerNamesOne)
{
    crPOSConsolidatedInvoice signedIn;
    generate(signedIn);
    EXPECT_EQ(main(signedIn, u"DelAddress1"_s), u"Ann"_s);
    EXPECT_EQ(main(signedIn, u"DelAddress2"_s), u"SFT00042"_s);
    crPOSConsolidatedCreditNote named;
    named.UserName = u"Bongani"_s;
    generate(named);
    EXPECT_EQ(main(named, u"DelAddress1"_s), u"Bongani"_s);
}

// A work order number changes three things at once: it is appended to the invoice number, its own
// order number replaces the one typed in, and the caption of Text6 names both. Without one, all
// three keep their plain form.
TEST_F(POSConsolidatedDocumentsTest, AWorkOrderJoinsTheNumberTakesItsOrderNumberAndCaption)
{
    ExecuteCompanySql(u"INSERT INTO WorkOrderHeader ([Number], OrderNum) VALUES (57, 'PO-WO57')"_s);
    crPOSConsolidatedInvoice plain;
    plain.OrderNum = u"PO-1"_s;
    generate(plain);
    EXPECT_EQ(main(plain, u"InvoiceNumber"_s), u"INV0012"_s);
    EXPECT_EQ(main(plain, u"OrderNumber"_s), u"PO-1"_s);
    EXPECT_EQ(plain.Sections(u"PageHeaderSection1"_s).object(u"Text6"_s).text, u"Invoice :"_s);

    crPOSConsolidatedInvoice invoice;
    invoice.OrderNum = u"PO-1"_s;
    invoice.WONumber = 57;
    generate(invoice);
    EXPECT_EQ(main(invoice, u"InvoiceNumber"_s), u"INV0012 / 57"_s);
    EXPECT_EQ(main(invoice, u"OrderNumber"_s), u"PO-WO57"_s);
    EXPECT_EQ(invoice.Sections(u"PageHeaderSection1"_s).object(u"Text6"_s).text, u"Invoice / Work Order :"_s);

    // The joined number and the caption depend on WONumber alone, so they appear even when the
    // work order has no row. The order number is then empty.
    crPOSConsolidatedCreditNote note;
    note.WONumber = 58;   // no such work order
    generate(note);
    EXPECT_EQ(main(note, u"InvoiceNumber"_s), u"INV0012 / 58"_s);
    EXPECT_EQ(main(note, u"OrderNumber"_s), QString());
    EXPECT_EQ(note.Sections(u"PageHeaderSection1"_s).object(u"Text6"_s).text, u"Credit Note / Work Order :"_s);
}

TEST_F(POSConsolidatedDocumentsTest, TheCompanyBlockIsTheGivenBranchsOnlyWhenTheCompanyUsesBranchAddresses)
{
    // BranchID is matched against the Colour column, so these rows are branches 3 and 5.
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, Address1, Address2, Tel, Fax, Email) VALUES "_s
                      u"(3, '8 Main Road', 'Worcester', '023 100', '023 101', 'wor@hire.test'), "_s
                      u"(5, '2 Kerk Street', 'Ceres', '023 200', '', 'ceres@hire.test')"_s);
    // The branch given is read on its own: the signed-in user's branch need not be loaded.
    Parameters()->setUseBranchAddress(true);
    crPOSConsolidatedInvoice given;
    given.BranchID = 3;
    generate(given);
    EXPECT_EQ(main(given, u"CompanyAddress1"_s), u"8 Main Road"_s);

    ExecuteCompanySql(u"UPDATE Users SET BranchID = 5 WHERE UserId = 7"_s);
    // The user is loaded again after the update, so that the branch details loaded next are those
    // of branch 5.
    CurrentUser()->LoadFromId(7);
    LoadUserBranchDetails();
    // A branch number other than 0 is looked up by itself, and if its row is gone the address
    // stays blank instead of falling back to the company or the user's branch. With 0 the
    // signed-in user's branch is used. With branch addresses switched off, the number given has no
    // effect.
    const struct {
        bool branchAddresses;
        std::int32_t branch;
        const char* address1;
        const char* address2;
        const char* tel;
        const char* email;
    } cases[] = {
        {true, 3, "8 Main Road", "Worcester", "023 100", "wor@hire.test"},
        {true, 9, "", "", "", ""},                                           // the branch's row is gone
        {false, 3, "1 Dorp Street", "Stellenbosch", "021 555 0100", ""},     // the company's own
        {true, 0, "2 Kerk Street", "Ceres", "023 200", "ceres@hire.test"},   // the signed-in user's branch
    };
    for (const auto& c : cases) {
        Parameters()->setUseBranchAddress(c.branchAddresses);
        crPOSConsolidatedInvoice invoice;
        invoice.BranchID = c.branch;
        generate(invoice);
        EXPECT_EQ(main(invoice, u"CompanyAddress1"_s), QString::fromLatin1(c.address1)) << c.branch;
        EXPECT_EQ(main(invoice, u"CompanyAddress2"_s), QString::fromLatin1(c.address2)) << c.branch;
        EXPECT_EQ(main(invoice, u"CompanyAddress5"_s), QString()) << c.branch;
        EXPECT_EQ(main(invoice, u"CompanyTel"_s), QString::fromLatin1(c.tel)) << c.branch;
        EXPECT_EQ(main(invoice, u"CompanyEmail"_s), QString::fromLatin1(c.email)) << c.branch;
        // The name and tax number belong to the company as a whole and do not change with the
        // branch.
        EXPECT_EQ(main(invoice, u"CompanyName"_s), u"Winelands Hire"_s) << c.branch;
        EXPECT_EQ(main(invoice, u"CompanyTaxNumber"_s), u"4010203040"_s) << c.branch;
    }
}

// Each override stands alone: with the description and the second and third address lines typed,
// the first line and the tax number still come from the customer record. The second document types
// just a tax number and keeps the recorded name.
TEST_F(POSConsolidatedDocumentsTest, TheCountersOverridesReplaceTheCustomerRecordFieldByField)
{
    crPOSConsolidatedInvoice invoice;
    invoice.CustomerDescription = u"Kaya Builders (Pty) Ltd"_s;
    invoice.CustAddress2 = u"Wellington"_s;
    invoice.CustAddress3 = u"7655"_s;
    generate(invoice);
    EXPECT_EQ(main(invoice, u"CorporateCustomerDescription"_s), u"Kaya Builders (Pty) Ltd"_s);
    EXPECT_EQ(main(invoice, u"CorporateCustomerAddress1"_s), u"4 Loop Road"_s);
    EXPECT_EQ(main(invoice, u"CorporateCustomerAddress2"_s), u"Wellington"_s);
    EXPECT_EQ(main(invoice, u"CorporateCustomerAddress3"_s), u"7655"_s);
    EXPECT_EQ(main(invoice, u"CorporateCustomerTaxNumber"_s), u"EX77"_s);
    EXPECT_EQ(main(invoice, u"ClientCode"_s), u"C1"_s);

    crPOSConsolidatedInvoice typed;
    typed.CustTaxCode = u"T-9"_s;
    generate(typed);
    EXPECT_EQ(main(typed, u"CorporateCustomerDescription"_s), u"Kaya Builders"_s);
    EXPECT_EQ(main(typed, u"CorporateCustomerTaxNumber"_s), u"T-9"_s);
}

TEST_F(POSConsolidatedDocumentsTest, ACreditNoteTakesOnlyTheNameFromTheCounter)
{
    // A cash refund: no customer code, a name typed.
    crPOSConsolidatedCreditNote refund;
    refund.CustomerDescription = u"Walk-in Sipho"_s;
    // An empty customer code finds no customer record, so apart from the typed name the customer
    // fields stay blank.
    generate(refund, QString());
    EXPECT_EQ(main(refund, u"CorporateCustomerDescription"_s), u"Walk-in Sipho"_s);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(main(refund, u"CorporateCustomerAddress%1"_s.arg(i)), QString()) << i;
    EXPECT_EQ(main(refund, u"CorporateCustomerTaxNumber"_s), QString());
    EXPECT_EQ(main(refund, u"ClientCode"_s), QString());

    // With a customer code the typed name replaces the recorded one, while the address and tax
    // number still come from the record.
    crPOSConsolidatedCreditNote account;
    account.CustomerDescription = u"Kaya (returns)"_s;
    generate(account);
    EXPECT_EQ(main(account, u"CorporateCustomerDescription"_s), u"Kaya (returns)"_s);
    EXPECT_EQ(main(account, u"CorporateCustomerAddress1"_s), u"4 Loop Road"_s);
    EXPECT_EQ(main(account, u"CorporateCustomerAddress2"_s), u"Paarl"_s);
    EXPECT_EQ(main(account, u"CorporateCustomerTaxNumber"_s), u"EX77"_s);
    EXPECT_EQ(account.Sections(u"PageHeaderSection1"_s).object(u"Text6"_s).text, u"Credit Note :"_s);
    keepPages(account, u"crPOSConsolidatedCreditNote"_s);
}

TEST_F(POSConsolidatedDocumentsTest, TheFooterNamesTheDiscountPercentageTheAmountsInclude)
{
    // The caption has two decimals, and a half is rounded up: 7.125 becomes 7.13, where rounding
    // to the even digit would give 7.12. Zero is printed too and the caption is not dropped.
    const struct {
        double perc;
        const char* caption;
    } cases[] = {{12.5, "Discount Included (12.50%) :"}, {0, "Discount Included (0.00%) :"}, {7.125, "Discount Included (7.13%) :"}};
    for (const auto& c : cases) {
        crPOSConsolidatedInvoice invoice;
        invoice.DiscountPerc = Currency::fromDouble(c.perc);
        generate(invoice);
        EXPECT_EQ(invoice.Sections(u"PageFooterSection1"_s).object(u"Text8"_s).text, QString::fromLatin1(c.caption));
    }
    crPOSConsolidatedCreditNote note;
    generate(note);
    EXPECT_EQ(note.Sections(u"PageFooterSection1"_s).object(u"Text8"_s).text, u"Discount Included (0.00%) :"_s);
    // No discount amount was set on this note, so Balance is zero.
    EXPECT_EQ(first(note.MainRecordset(), u"Balance"_s).toCurrency(), Currency());
}

// Guards against field sizes that would cut or reject long values: a remark of 300 characters, a
// description of 120 and an order number of 40 come through whole.
TEST_F(POSConsolidatedDocumentsTest, ALongTextIsKeptAsTheRecordsHoldIt)
{
    const QString remark = QString(300, u'r');
    saleLine(u"TEA"_s, 1, 10, 15, remark);
    ExecuteCompanySql(u"UPDATE Rates SET Description = '"_s + QString(120, u'd') + u"' WHERE Code = 'TEA'"_s);
    crPOSConsolidatedInvoice invoice;
    invoice.OrderNum = QString(40, u'o');
    invoice.ShiftNumber = QString(40, u's');
    // The fields are set here and not through generate, which would replace the long shift number.
    invoice.TrnId = 1;
    invoice.GenerateReport();
    EXPECT_EQ(column(invoice.ReservationsRecordset(), u"OrderNumber"_s).first(), remark);
    EXPECT_EQ(column(invoice.ReservationsRecordset(), u"ItemDescription"_s).first(), QString(120, u'd'));
    EXPECT_EQ(main(invoice, u"OrderNumber"_s), QString(40, u'o'));
}

// 32767 is the largest signed 16-bit number, so a line counter of that size would overflow on this
// sale.
TEST_F(POSConsolidatedDocumentsTest, ASaleOfMoreThan32767LinesIsNumberedThrough)
{
    saleLine(u"BAG"_s, 1, 1, 15);
    // Doubled fifteen times: 32,768 lines, then one more.
    for (int i = 0; i < 15; ++i)
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount, TaxPerc, Discount) "_s
                          u"SELECT TransId, Rate, Qty, InclAmount, TaxPerc, Discount FROM TransactionLines"_s);
    // Added after the doubling so that it is not copied, and with an amount of 2 so that it can be
    // told apart in the total.
    saleLine(u"TEA"_s, 1, 2, 15);
    crPOSConsolidatedInvoice invoice;
    generate(invoice);
    const db::RecordsetPtr& lines = invoice.ReservationsRecordset();
    EXPECT_EQ(lines->recordCount(), 32769);
    lines->moveLast();
    EXPECT_EQ(lines->value(u"BookingNumber"_s).toInt32(), 32769);
    // 32768 lines of 1 and one of 2 make 32770.
    EXPECT_EQ(first(invoice.MainRecordset(), u"InclTotal"_s).toCurrency(), Currency::fromInt(32770));
}

// The logo frame, through the invoice: no logo, a file that is gone, and the three fits.
TEST_F(POSConsolidatedDocumentsTest, TheLogoIsFittedIntoItsFrameOnEveryPage)
{
    QTemporaryDir dir;
    // The invoice is a temporary that is gone at the end of this statement, so the frame is taken
    // as a copy and not as a reference.
    const report::ReportObject frame = crPOSConsolidatedInvoice().Sections(u"PageHeaderSection1"_s).object(u"Picture1"_s);
    ASSERT_EQ(frame.width, 3600);
    ASSERT_EQ(frame.height, 1200);
    // The crop values are the part of the frame left unused. A logo of 40 by 20 pixels is 600 by
    // 300 twips, leaving 3600 - 600 = 3000 and 1200 - 300 = 900. One of 480 by 80 is 7200 by 1200,
    // halved to 3600 by 600, which leaves 600 below. One of 60 by 160 is 900 by 2400, halved to
    // 450 by 1200, which leaves 3150 on the right.
    const struct {
        int w, h;   // pixels of 15 twips; 0 for no file
        bool shown;
        int cropRight, cropBottom;
    } cases[] = {
        {-1, -1, false, 0, 0},      // no picture path
        {0, 0, false, 0, 0},        // a path to a missing file
        {40, 20, true, 3000, 900},  // smaller both ways: its own size
        {480, 80, true, 0, 600},    // larger, proportionally wider: to the frame's width
        {60, 160, true, 3150, 0},   // taller: to the frame's height
    };
    for (const auto& c : cases) {
        QString path;
        // A width of -1 matches neither branch, so the path stays empty.
        if (c.w > 0) {
            QImage logo(c.w, c.h, QImage::Format_RGB32);
            logo.fill(Qt::darkBlue);
            path = dir.filePath(u"logo%1x%2.png"_s.arg(c.w).arg(c.h));
            ASSERT_TRUE(logo.save(path));
        } else if (c.w == 0) {
            path = dir.filePath(u"gone.png"_s);
        }
        // The path has to be set before generate, which fits the logo while building the document.
        setLogo(path);
        crPOSConsolidatedInvoice invoice;
        generate(invoice);
        const report::ReportObject& picture = invoice.Sections(u"PageHeaderSection1"_s).object(u"Picture1"_s);
        EXPECT_EQ(picture.visible, c.shown) << c.w;
        EXPECT_EQ(invoice.FittedLogo().has_value(), c.shown) << c.w;
        EXPECT_EQ(picture.cropRight, c.cropRight) << c.w;
        EXPECT_EQ(picture.cropBottom, c.cropBottom) << c.w;
        const report::Document pages = invoice.layoutPages();
        // Stops the test if there are no pages, since front() on an empty list is undefined.
        ASSERT_GE(pages.pageCount(), 1);
        EXPECT_EQ(pages.pages.front().find(u"Picture1"_s) != nullptr, c.shown) << c.w;
    }

    // A sale over two pages carries the logo on both.
    for (int i = 0; i < 70; ++i)
        saleLine(u"SOAP"_s, 1, 10, 15);
    QImage logo(100, 50, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    ASSERT_TRUE(logo.save(dir.filePath(u"logo.png"_s)));
    setLogo(dir.filePath(u"logo.png"_s));
    crPOSConsolidatedInvoice invoice;
    generate(invoice);
    const report::Document pages = invoice.layoutPages();
    ASSERT_GE(pages.pageCount(), 2);
    int rows = 0;
    for (const report::Page& page : pages.pages) {
        EXPECT_NE(page.find(u"Picture1"_s), nullptr);
        EXPECT_FALSE(page.texts().contains(u"Additional Costs"_s));
        rows += static_cast<int>(page.findAll(u"fldItemCode"_s).size());
    }
    // All 70 lines are found across the pages, so none is lost or printed twice at a page break.
    EXPECT_EQ(rows, 70);
    keepPages(invoice, u"crPOSConsolidatedInvoice-long"_s);
}

} // namespace
} // namespace qb
