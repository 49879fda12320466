/*
 * Checks the three printed hire contract layouts, standard, discount and custom, from stored rows
 * through to laid-out pages and PDF text. A typical test stores a contract with its lines and
 * costs, reads them back with load(), hands the result to a document's GenerateReport, and
 * compares the recordsets and report objects the document then holds. Database rows and parameters
 * are therefore set before load(), and each generation gets a freshly loaded contract. Expected
 * values are mostly literals worked out from the inserted lines, so a change in pricing, filtering
 * or layout names shows up here.
 */
#include "contracts/documents/crHireContract.h"
#include "contracts/documents/crHireContractCustom.h"
#include "contracts/documents/crHireContractDiscount.h"

#include "contracts/HireDocumentsFixture.h"
#include "core/modGeneral/Printing.h"
#include "platform/report/Layout.h"
#include "platform/types/Error.h"

#include <QImage>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Adds nothing to its base, which supplies the helpers for storing and loading contracts; it gives
// these tests a suite name of their own.
class HireContractDocumentsTest : public test::HireDocumentsFixture {};

// Guards the link by name between code and layout. The code looks up sections and objects by
// string, so a renamed object would otherwise show itself during generation and not at compile
// time.
TEST_F(HireContractDocumentsTest, EveryLayoutHoldsTheNamesItsCodeTouches)
{
    crHireContract standard;
    crHireContractDiscount discount;
    crHireContractCustom custom;
    // The element type is spelled out because the three pointers have different types, from which
    // the compiler could not deduce a common one.
    for (ContractDocumentFrame* d : std::initializer_list<ContractDocumentFrame*>{&standard, &discount, &custom}) {
        // Comparing with an empty list, and not just testing for emptiness, makes a failure print
        // the names that are missing.
        EXPECT_EQ(d->layout().missingNames(d->SectionNames(), d->ObjectNames()), QStringList()) << d->layout().name.toStdString();
        EXPECT_EQ(d->layout().findSubreport(u"crGroupReservations"_s)->sections.size(), 4u) << d->layout().name.toStdString();
    }
    // The exchange-rate note lies in the custom layout's eighth section.
    EXPECT_NE(custom.Sections(8).findObject(u"Text25"_s), nullptr);
    EXPECT_NE(custom.Sections(8).findObject(u"Box9"_s), nullptr);
}

TEST(ContractDocumentLogo, ALogoIsNeverEnlargedNorDistortedInItsBox)
{
    // Twips, in the 3000 by 1500 box of the page header.
    EXPECT_EQ(FitImageSize({1000, 500}, 3000, 1500), QSize(1000, 500));
    EXPECT_EQ(FitImageSize({6000, 1000}, 3000, 1500), QSize(3000, 500));
    EXPECT_EQ(FitImageSize({1000, 6000}, 3000, 1500), QSize(250, 1500));
    EXPECT_EQ(FitImageSize({3000, 1500}, 3000, 1500), QSize(3000, 1500));
}

// Follows a logo from its file to the page. The fitted image has the size of the whole box, and
// the crop values cut away the strips the logo leaves empty at the right and the bottom.
TEST_F(HireContractDocumentsTest, TheLogoIsFittedIntoItsBoxAndCroppedToIt)
{
    // Holds the logo files and removes them at the end of the test, so it has to outlive the loop
    // in which the documents read them.
    QTemporaryDir dir;
    // Pixels of 15 twips in a box of 3000 by 1500 twips.
    const struct {
        int w, h;
        // Crops are in twips: box size less fitted size. The 40 by 20 pixel logo measures 600 by
        // 300 twips, which leaves 3000 - 600 = 2400 and 1500 - 300 = 1200.
        int cropRight, cropBottom;
    } cases[] = {
        {40, 20, 2400, 1200},   // smaller: its own size
        {600, 100, 0, 1000},    // 9000 x 1500: fitted to 3000 x 500
        {100, 600, 2750, 0},    // 1500 x 9000: fitted to 250 x 1500
        {200, 100, 0, 0},       // the box's size
    };
    contract();
    for (const auto& c : cases) {
        QImage logo(c.w, c.h, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        const QString path = dir.filePath(u"logo%1x%2.png"_s.arg(c.w).arg(c.h));
        ASSERT_TRUE(logo.save(path));
        // The logo path is set before the contract is loaded and the document generated, so each
        // round works with its own file.
        setLogo(path);
        crHireContract document;
        auto g = load();
        document.GenerateReport(*g);
        const report::ReportObject& picture = document.Sections(u"PageHeaderSection1"_s).object(u"Picture1"_s);
        EXPECT_TRUE(picture.visible);
        EXPECT_EQ(picture.cropRight, c.cropRight) << c.w << "x" << c.h;
        EXPECT_EQ(picture.cropBottom, c.cropBottom) << c.w << "x" << c.h;
        ASSERT_TRUE(document.FittedLogo().has_value());
        // 3000 by 1500 twips at 15 twips a pixel is 200 by 100, whatever the size of the logo
        // itself.
        EXPECT_EQ(document.FittedLogo()->size(), QSize(200, 100));
        // The page header shows the fitted logo, without its empty strips.
        const report::Document pages = document.layoutPages();
        const report::PageItem* shown = pages.pages.front().find(u"Picture1"_s);
        ASSERT_NE(shown, nullptr);
        // Drawn to the whole pixel.
        EXPECT_NEAR(shown->rect.width(), 3000 - c.cropRight, 15);
        EXPECT_NEAR(shown->rect.height(), 1500 - c.cropBottom, 15);
    }
}

// An absent logo or cost list has to hide its object and not fail the generation. Both are checked
// in the same run because the contract here has neither.
TEST_F(HireContractDocumentsTest, WithoutALogoOrCostsTheirObjectsAreSuppressed)
{
    contract();
    line(1, u"TRL1"_s, u"PricePerItem = 100"_s);
    // Two ways of having no logo: no path at all, and a path at which there is no file. Both must
    // end the same way.
    for (const QString& logo : {QString(), u"/nowhere/logo.png"_s}) {
        setLogo(logo);
        crHireContract document;
        auto g = load();
        document.GenerateReport(*g);
        EXPECT_FALSE(document.object(u"Picture1"_s).visible);
        EXPECT_FALSE(document.FittedLogo().has_value());
        EXPECT_FALSE(document.object(u"crGroupAdditionalCosts"_s).visible);
        // With no costs the recordset is not built at all, so code that reads it has to allow for
        // null and not just for an empty one.
        EXPECT_EQ(document.AdditionalCostRecordset(), nullptr);
        const report::Document pages = document.layoutPages();
        // A suppressed object is left out of the laid-out page altogether; it does not appear
        // there as an invisible item.
        EXPECT_EQ(pages.pages.front().find(u"Picture1"_s), nullptr);
    }
}

// The codes are stored in an order that is not alphabetical, so sorting by code would be noticed.
TEST_F(HireContractDocumentsTest, TheContractsOwnCostsAreListedInOrderWithDescriptionsCutTo40)
{
    contract();
    line(1, u"TRL1"_s, u"PricePerItem = 100"_s);
    const QString forty = QString(40, u'd');
    // 41 characters, one over the limit; the X at the end must be gone from the result. The next
    // cost has exactly 40 and must come through whole.
    groupCost(u"DEL"_s, 2, 230, forty + u"X"_s);
    groupCost(u"FUEL"_s, 1, 115, forty);
    groupCost(u"CLN"_s, 3, 57.5, u"Cleaning"_s);
    crHireContract document;
    auto g = load();
    document.GenerateReport(*g);
    const db::RecordsetPtr& costs = document.AdditionalCostRecordset();
    ASSERT_NE(costs, nullptr);
    EXPECT_TRUE(document.object(u"crGroupAdditionalCosts"_s).visible);
    EXPECT_EQ(column(costs, u"Code"_s), (QStringList{u"DEL"_s, u"FUEL"_s, u"CLN"_s}));
    EXPECT_EQ(column(costs, u"Description"_s), (QStringList{forty, forty, u"Cleaning"_s}));
    EXPECT_EQ(column(costs, u"Qty"_s), (QStringList{u"2"_s, u"1"_s, u"3"_s}));
    // The stored amount already covers the quantity: two deliveries at 230 stay 230 and are not
    // multiplied to 460.
    EXPECT_EQ(column(costs, u"InclAmount"_s), (QStringList{u"230"_s, u"115"_s, u"57.5"_s}));
    EXPECT_EQ(column(costs, u"GroupNumber"_s), (QStringList{u"500"_s, u"500"_s, u"500"_s}));
    // The subreport must read the very recordset checked above, or the right values would be
    // computed but not printed. Tables are counted from one.
    EXPECT_EQ(document.OpenSubreport(u"crGroupAdditionalCosts"_s).Database().Tables(1).dataSource(), costs);
}

// Covers the single header row, whose fields are gathered from the company, the customer, the
// delivery address and the contract with its lines.
TEST_F(HireContractDocumentsTest, TheHeaderCarriesCompanyCustomerSiteAndContract)
{
    contract(u"InvoiceNum = 'INV000500', ContractID = 12"_s);
    line(1, u"TRL1"_s, u"PricePerItem = 100"_s, u"2 March 2024"_s);
    // The earliest line by arrival gives the time out, a line charged on the tariff included.
    line(2, u"PLT"_s, u"TariffToReservation = True, ArrivalTime = #07:15:00#"_s);
    // This line arrives first of all, a month ahead and at 06:00, but belongs to the deposit
    // container. A time out of 06:00:00 would mean that it was no longer passed over.
    line(3, u"ZGR1"_s, u"ArrivalTime = #06:00:00#"_s, u"1 February 2024"_s);
    crHireContract document;
    auto g = load();
    document.GenerateReport(*g);
    const db::RecordsetPtr& h = document.HeaderRecordset();
    ASSERT_EQ(h->recordCount(), 1);
    // Pins the shape of the recordset: adding or dropping a header field has to be followed here.
    EXPECT_EQ(h->fieldCount(), 41);
    EXPECT_TRUE(first(h, u"Number"_s).isNull());
    EXPECT_EQ(first(h, u"TimeOut"_s).toString(), u"07:15:00"_s);
    // The end date stays blank until the setting for end dates on documents is turned on, as the
    // next test does.
    EXPECT_EQ(first(h, u"EndDate"_s).toString(), QString());
    EXPECT_EQ(first(h, u"CompanyName"_s).toString(), u"Winelands Hire"_s);
    EXPECT_EQ(first(h, u"CompanyAddress1"_s).toString(), u"1 Dorp Street"_s);
    EXPECT_EQ(first(h, u"CorporateCustomerDescription"_s).toString(), u"Kaya Builders"_s);
    EXPECT_EQ(first(h, u"CorporateCustomerTaxNumber"_s).toString(), u"EX77"_s);
    EXPECT_EQ(first(h, u"CustTelNumber"_s).toString(), u"021 800"_s);
    EXPECT_EQ(first(h, u"CustIDNumber"_s).toString(), u"8001015009087"_s);
    EXPECT_EQ(first(h, u"Billing"_s).toString(), u"25th Day"_s);
    EXPECT_EQ(first(h, u"DelAddress1"_s).toString(), u"9 Quarry Lane"_s);
    EXPECT_EQ(first(h, u"InvoiceNumber"_s).toString(), u"INV000500"_s);
    EXPECT_EQ(first(h, u"ContractID"_s).toInt32(), 12);
    EXPECT_EQ(first(h, u"GroupNumber"_s).toInt32(), 500);
    EXPECT_EQ(first(h, u"InclTotal"_s).toCurrency(), g->GetInvoiceInclTotal());
    // Tax is the difference between the contract's two totals, not a sum of rounded line taxes, so
    // the printed figures add up.
    EXPECT_EQ(first(h, u"TaxTotal"_s).toCurrency(), g->GetInvoiceInclTotal() - g->GetInvoiceExclTotal());
    EXPECT_EQ(document.Database().Tables(1).dataSource(), h);
}

// Runs through the choices made for single header fields, first the billing text for each
// interval, then the fallbacks used when a related record is not found.
TEST_F(HireContractDocumentsTest, BillingEndDatePersonAndSiteFollowTheirRecords)
{
    const struct {
        int interval;
        // An interval that has no text, such as 15, leaves the field null, which column() renders
        // as <null>. That keeps it distinct from an empty text.
        const char* billing;
    } cases[] = {{0, "Month End"}, {25, "25th Day"}, {28, "28th Day"}, {-1, "Contract End"}, {15, "<null>"}};
    contract();
    for (const auto& c : cases) {
        // Without a WHERE clause the update reaches each customer, so the contract's customer need
        // not be known here.
        ExecuteCompanySql(u"UPDATE CustomerMaster SET BillingInterval = %1"_s.arg(c.interval));
        crHireContract document;
        auto g = load();
        document.GenerateReport(*g);
        EXPECT_EQ(column(document.HeaderRecordset(), u"Billing"_s), QStringList{QString::fromLatin1(c.billing)})
            << c.interval;
    }
    POSParameter()->setEndDateOnDocuments(true);
    // With no default person left, the identity number falls back to a fixed text.
    ExecuteCompanySql(u"UPDATE Persons SET IsDefaultPerson = False"_s);
    // A site that matches no delivery address prints empty lines.
    ExecuteCompanySql(u"UPDATE Groups SET SiteNumber = 'C1/009'"_s);
    crHireContract document;
    auto g = load();
    document.GenerateReport(*g);
    const db::RecordsetPtr& h = document.HeaderRecordset();
    EXPECT_EQ(first(h, u"EndDate"_s).toString(), Variant(g->dateEnd()).toString());
    // Needed beside the comparison above, which would also pass if both sides were empty.
    EXPECT_FALSE(first(h, u"EndDate"_s).toString().isEmpty());
    EXPECT_EQ(first(h, u"CustIDNumber"_s).toString(), u"None recorded"_s);
    EXPECT_EQ(first(h, u"DelAddress1"_s).toString(), QString());
    // No line outside the deposit container.
    EXPECT_EQ(first(h, u"TimeOut"_s).toString(), u"00:00:00"_s);
    EXPECT_EQ(document.BookingLineRecordset()->recordCount(), 0);
}

// Tests each limit from both sides: 2500 characters for the standard layout and 10000 for the
// custom one, each with a message that just fits and one that is a single character too long.
TEST_F(HireContractDocumentsTest, AContractMessageOverItsLimitIsCutWithOneWarning)
{
    contract();
    const struct {
        bool custom;
        int length;
        bool warned;
    } cases[] = {{false, 2500, false}, {false, 2501, true}, {true, 10000, false}, {true, 10001, true}};
    for (const auto& c : cases) {
        // The Z is the last character and appears nowhere else, so its absence proves that the cut
        // was made at the end.
        Parameters()->setContractMess(QString(c.length - 1, u'm') + u"Z"_s);
        // The expected box is announced before the generation, because that is when it appears.
        if (c.warned)
            test::prompts()
                .expectMsgBox(c.custom ? u"Parameters for contract message will be trimmed to 10 000 characters"_s
                                       : u"Parameters for contract message will be trimmed to 2500 characters"_s)
                .withTitle(u"String error"_s);
        std::unique_ptr<crHireContract> document =
            c.custom ? std::make_unique<crHireContractCustom>() : std::make_unique<crHireContract>();
        auto g = load();
        document->GenerateContractDocument(*g, false);
        const QString kept = first(document->HeaderRecordset(), u"ContractMess"_s).toString();
        // An overlong message is one character over its limit, so 2501 leaves 2500 and 10001
        // leaves 10000.
        EXPECT_EQ(kept.size(), c.warned ? c.length - 1 : c.length) << c.length;
        EXPECT_EQ(kept.endsWith(u'Z'), !c.warned) << c.length;
        test::prompts().verifyDone();
    }
    const auto& shown = test::prompts().recorded();
    // Two of the four cases warn, and once each. A document that checked the length twice would
    // bring the count above two.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, u"String error"_s);
}

// Each line stands for one pricing rule. BLK multiplies 80 by 5 to 400, PLT adds its hourly and
// item prices to 55, and NS2 keeps its price of 7 despite a quantity of 4. CNT changes to its
// monthly amount when the fixed rate is on.
TEST_F(HireContractDocumentsTest, LineAmountsFollowTheItemTypeExactly)
{
    contract();
    line(10, u"BLK"_s, u"PricePerItem = 80, QtyTotal = 5"_s);
    line(11, u"PLT"_s, u"PricePerHour = 10, PricePerItem = 45"_s);
    line(12, u"CNT"_s, u"PricePerItem = 300, MonthlyFixedAmount = 900"_s);
    line(13, u"NS2"_s, u"PricePerItem = 7, QtyTotal = 4"_s);
    line(14, u"TRL1"_s, u"PricePerItem = 50, TaxCode = 0"_s);
    line(15, u"ZGR1"_s, u"PricePerItem = 500"_s);
    line(16, u"TRL1"_s, u"PricePerItem = 60, TariffToReservation = True"_s);
    ExecuteCompanySql(u"INSERT INTO Item (Code, Type, Description, TaxCode) VALUES ('zgr2', 'Serial', 'Box', 1)"_s);
    line(17, u"zgr2"_s, u"PricePerItem = 5"_s);   // only the upper-case prefix marks the deposit container
    for (bool monthly : {false, true}) {
        Parameters()->setMonthlyFixedRate(monthly);
        crHireContract document;
        auto g = load();
        document.GenerateReport(*g);
        const db::RecordsetPtr& lines = document.BookingLineRecordset();
        EXPECT_EQ(column(lines, u"BookingNumber"_s),
                  (QStringList{u"10"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"17"_s}));
        EXPECT_EQ(column(lines, u"InclAmount"_s), (QStringList{u"400"_s, u"55"_s, monthly ? u"900"_s : u"300"_s,
                                                                u"7"_s, u"50"_s, u"5"_s}));
        // The tax contained in 400 at 15 percent: 400 x 15 / 115 = 52.1739, kept to four decimals.
        EXPECT_EQ(column(lines, u"TaxAmount"_s).at(0), u"52.1739"_s);
        // This line has tax code 0, so its price of 50 contains no tax.
        EXPECT_EQ(column(lines, u"TaxAmount"_s).at(4), u"0"_s);
        EXPECT_EQ(column(lines, u"QTY"_s).at(0), u"5"_s);
        EXPECT_EQ(column(lines, u"Duration"_s).at(0), u"1"_s);
        EXPECT_EQ(column(lines, u"ItemNotes"_s).at(4), u"Check the tyres"_s);
        EXPECT_EQ(column(lines, u"ItemNotes"_s).at(0), QString());
    }
}

// The code has 20 characters and must reach the recordset uncut.
TEST_F(HireContractDocumentsTest, CodesLongerThanThePrintedWidthsDoNotEndTheGeneration)
{
    const QString code = u"TRAILER-LONG-CODE-01"_s;
    item(code, u"Serial"_s, u"Long trailer"_s);
    contract();
    line(1, code, u"PricePerItem = 10"_s);
    crHireContract document;
    auto g = load();
    document.GenerateReport(*g);
    EXPECT_EQ(column(document.BookingLineRecordset(), u"ItemCode"_s), QStringList{code});
}

// The price before discount follows the same rule for quantity as the line amount: BLK gives 100 x
// 5 = 500, while NS2 stays at 9. For PLT the hourly price is not added, and a line without such a
// price gives 0.
TEST_F(HireContractDocumentsTest, TheDiscountLayoutAddsThePriceBeforeDiscountAndThePercentage)
{
    contract();
    line(10, u"BLK"_s, u"PricePerItem = 80, QtyTotal = 5, PricePerItemMX = 100, DiscountPercMX = 20"_s);
    line(11, u"PLT"_s, u"PricePerHour = 10, PricePerItem = 45, PricePerItemMX = 50"_s);
    line(12, u"NS2"_s, u"PricePerItem = 7, QtyTotal = 4, PricePerItemMX = 9"_s);
    line(13, u"TRL1"_s, u"PricePerItem = 30"_s);
    crHireContractDiscount discount;
    crHireContract standard;
    auto g = load();
    discount.GenerateReport(*g);
    // The second document gets its own loaded contract, so nothing the first generation may have
    // changed can affect the comparison.
    auto g2 = load();
    standard.GenerateReport(*g2);
    const db::RecordsetPtr& lines = discount.BookingLineRecordset();
    EXPECT_EQ(column(lines, u"PricePerItemMX"_s), (QStringList{u"500"_s, u"50"_s, u"9"_s, u"0"_s}));
    EXPECT_EQ(column(lines, u"DiscountPercMX"_s), (QStringList{u"20"_s, u"0"_s, u"0"_s, u"0"_s}));
    // Goes through the standard layout's own field list, so the discount layout must agree in each
    // field the two share, including fields added later.
    for (const QString& field : docfield::Names(crHireContract::BookingLineFields()))
        EXPECT_EQ(column(lines, field), column(standard.BookingLineRecordset(), field)) << field.toStdString();
}

// The text comes from the last line, but a single line without a recovery contract hides it for
// good. With 0 and then 42 the text reads 5 of 24 and still stays hidden.
TEST_F(HireContractDocumentsTest, TheCustomLayoutShowsRecoveryProgressOfTheLastLine)
{
    ExecuteCompanySql(u"INSERT INTO RecoveryContracts (ContractNumber, MonthsCompleted, TotalMonths) VALUES (41, 3, 12)"_s);
    ExecuteCompanySql(u"INSERT INTO RecoveryContracts (ContractNumber, MonthsCompleted, TotalMonths) VALUES (42, 5, 24)"_s);
    const struct {
        int first, second;
        const char* text;
        bool shown;
    } cases[] = {
        {41, 41, "3 of 12 Months Recovered", true},
        {41, 0, "", false},
        {0, 42, "5 of 24 Months Recovered", false},   // suppressed once a line had none
    };
    for (const auto& c : cases) {
        // Each round stores the same contract and line numbers again, so the rows of the round
        // before have to go first.
        ExecuteCompanySql(u"DELETE FROM Bookings"_s);
        ExecuteCompanySql(u"DELETE FROM Groups"_s);
        contract();
        line(1, u"TRL1"_s, u"PricePerItem = 10, ContractID = %1"_s.arg(c.first));
        line(2, u"BLK"_s, u"PricePerItem = 10, ContractID = %1"_s.arg(c.second));
        crHireContractCustom document;
        auto g = load();
        document.GenerateReport(*g);
        const report::Section& header = document.Sections(u"PageHeaderSection1"_s);
        EXPECT_EQ(header.findObject(u"Text24"_s)->text, QString::fromLatin1(c.text)) << c.first << "/" << c.second;
        EXPECT_EQ(header.findObject(u"Text24"_s)->visible, c.shown);
        EXPECT_EQ(header.findObject(u"Box8"_s)->visible, c.shown);
        // There is a row for each printed line; the bulk item has no serial number but keeps its
        // place with an empty one.
        EXPECT_EQ(column(document.SerialNumberRecordset(), u"SerialNumber"_s), (QStringList{u"CA 123"_s, QString()}));
    }
}

// Starts with the own currency alone, which must hide the note and its box, then adds the foreign
// one and generates again.
TEST_F(HireContractDocumentsTest, TheCustomLayoutNotesTheExchangeRateOnlyWithBothCurrencies)
{
    contract();
    line(1, u"TRL1"_s, u"PricePerItem = 10"_s);
    line(2, u"TRL1"_s, u"PricePerItem = 10"_s);
    Parameters()->setExchangeRateDate(DateTime::fromDate(QDate(2021, 3, 5)));
    Parameters()->setExchangeRate(Currency::fromDouble(18.25));
    Parameters()->setOwnCurrency(u"ZAR"_s);
    {
        crHireContractCustom document;
        auto g = load();
        document.GenerateReport(*g);
        EXPECT_FALSE(document.Sections(8).object(u"Text25"_s).visible);
        EXPECT_FALSE(document.Sections(8).object(u"Box9"_s).visible);
        // Two lines of one item: two serial rows of that code.
        EXPECT_EQ(column(document.SerialNumberRecordset(), u"ItemCode"_s), (QStringList{u"TRL1"_s, u"TRL1"_s}));
    }
    // This is the one setting that differs between the two generations, so the note's appearance
    // can be put down to it.
    Parameters()->setForeignCurrency(u"USD"_s);
    crHireContractCustom document;
    auto g = load();
    document.GenerateReport(*g);
    const report::ReportObject& note = document.Sections(8).object(u"Text25"_s);
    EXPECT_TRUE(note.visible);
    EXPECT_TRUE(note.text.endsWith(u"Rate of Exchange as at 5 March 2021 is 18.25 - ZAR to USD."_s)) << note.text.toStdString();
    EXPECT_TRUE(note.text.startsWith(u"Contract totals based on rate of exchange at time of Contract Issued"_s));
}

// The recovery text and the exchange-rate note are hidden while printed lines are handled. With
// nothing but a deposit container line that step is not reached, and both keep the visibility the
// layout gives them, although no currencies are set.
TEST_F(HireContractDocumentsTest, ACustomContractWithoutPrintedLinesLeavesTheLayoutsObjects)
{
    contract();
    line(1, u"ZGR1"_s);
    crHireContractCustom document;
    auto g = load();
    document.GenerateReport(*g);
    EXPECT_EQ(document.SerialNumberRecordset()->recordCount(), 0);
    EXPECT_TRUE(document.Sections(u"PageHeaderSection1"_s).object(u"Text24"_s).visible);
    EXPECT_TRUE(document.Sections(8).object(u"Text25"_s).visible);
}

// Checks the text of the finished PDF, which also depends on the layouts placing the fields, not
// just on the recordsets being right.
TEST_F(HireContractDocumentsTest, EachLayoutPrintsToPdfWithItsContents)
{
    contract(u"InvoiceNum = 'INV000500'"_s);
    line(1, u"TRL1"_s, u"PricePerItem = 100, PricePerItemMX = 125, DiscountPercMX = 20"_s);
    line(2, u"BLK"_s, u"PricePerItem = 80, QtyTotal = 5"_s);
    groupCost(u"DEL"_s, 1, 115, u"Delivery to site"_s);
    // Comes before the factory calls below, which ask for each layout by its name.
    RegisterHireDocuments();
    const struct {
        const char* name;
        const char* own;   // what only this layout shows
    } layouts[] = {{"crHireContract", "INV000500"}, {"crHireContractDiscount", "125.00"}, {"crHireContractCustom", "CA 123"}};
    for (const auto& [name, own] : layouts) {
        std::unique_ptr<IContractDocument> document = ContractDocumentFactory::Make(QString::fromLatin1(name));
        ASSERT_NE(document, nullptr) << name;
        auto g = load();
        document->GenerateContractDocument(*g, false);
        // The pages are kept before the text is extracted, so they are there even when the test is
        // skipped.
        keepPages(document->Report(), QString::fromLatin1(name));
        const QString text = pdfText(document->Report());
        // Null means that no text could be extracted, while an empty text goes on and fails the
        // checks below. The skip leaves the whole test, not just this layout.
        if (text.isNull())
            GTEST_SKIP() << "pdftotext is not installed";
        for (const char* expected : {"HIRE CONTRACT", "Winelands Hire", "1 Dorp Street", "Kaya Builders", "4 Loop Road",
                                     "9 Quarry Lane", "TRL1", "Box Trailer", "Scaffold frames", "400.00",
                                     "Delivery to site", "Check the tyres", "The hirer keeps the goods safe."})
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << name << ": " << expected;
        EXPECT_TRUE(text.contains(QString::fromLatin1(own))) << name << ": " << own;
        EXPECT_TRUE(text.contains(u"Total Incl. Tax"_s)) << name;
    }
}

// Page breaks must neither lose nor repeat a line, and each page has to carry the heading and its
// own number.
TEST_F(HireContractDocumentsTest, ALongContractRunsOnOverPagesUnderItsPageHeader)
{
    contract();
    for (int i = 1; i <= 70; ++i)
        line(i, u"TRL1"_s, u"PricePerItem = %1"_s.arg(i));
    crHireContract document;
    auto g = load();
    document.GenerateReport(*g);
    const report::Document pages = document.layoutPages();
    ASSERT_GE(pages.pageCount(), 2);
    int rows = 0;
    // Taken by reference because the page number is worked out from the element's address within
    // the vector; a copy would have an unrelated address.
    for (const report::Page& page : pages.pages) {
        EXPECT_TRUE(page.texts().contains(u"HIRE CONTRACT"_s));
        EXPECT_TRUE(page.texts().contains(u"Page %1 of %2"_s.arg(&page - pages.pages.data() + 1).arg(pages.pageCount())));
        rows += static_cast<int>(page.findAll(u"fldItemCode"_s).size());
    }
    // Summed over all pages: fewer than 70 would mean lines lost at a break, more would mean lines
    // printed twice.
    EXPECT_EQ(rows, 70);
    keepPages(document, u"crHireContract-long"_s);
}

} // namespace
} // namespace qb
