/*
 * Exercises two printed documents, a contract's invoice and the reprint of a stored invoice or
 * credit note, on rows written into a company database. A test inserts the contract with its
 * lines, movements, costs or money document, then loads the contract and hands it to
 * GenerateReport. After that it reads the report's header, line and cost recordsets and the state
 * of its sections; two tests also print to PDF and search the text. The invoice builds its rows
 * from booking lines and movements, while the reprint takes its amounts from the stored document.
 */
#include "contracts/documents/crConsInvoicePreprint.h"
#include "contracts/documents/crGroupInvoiceReprint.h"

#include "contracts/HireDocumentsFixture.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/report/Layout.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Adds the rows these documents need to the common hire fixture. The helpers write plain SQL and
// fill some columns with constants, such as a movement price of 12 and a time of 14:30, which then
// turn up in the expected rows.
class ContractInvoiceDocumentsTest : public test::HireDocumentsFixture {
protected:
    void SetUp() override
    {
        HireDocumentsFixture::SetUp();
        // Code 2 is the tax code of the charges and document lines here, and 14 percent makes the
        // inclusive amounts split evenly: 114 is 100 plus 14, and 57 is 50 plus 7.
        TaxTypes()[2].TaxPercentage = u"14"_s;
        item(u"A"_s, u"Serial"_s, u"Trailer A"_s);
        item(u"B"_s, u"Plant"_s, u"Digger B"_s);
        item(u"Q"_s, u"Non-Serial"_s, u"Props Q"_s);
        // Hire items are charges too.
        for (const char* code : {"A", "B", "Q", "QL", "ZGR1"})
            charge(QString::fromLatin1(code), u"Hire"_s);
    }

    static void movement(std::int32_t booking, double hireDays, double qty, double amount, const QString& date)
    {
        ExecuteCompanySql(u"INSERT INTO LCHVTransactions (BookingNum, HireDays, TransQTY, TotalAmount, ItemPrice, "_s
                          u"TransDate, TransTime) VALUES (%1, %2, %3, %4, 12, #%5#, #14:30:00#)"_s.arg(booking)
                              .arg(hireDays)
                              .arg(qty)
                              .arg(amount)
                              .arg(date));
    }
    // Status 1 marks a rain day that the invoice lists; a day with status 2 is stored as well but
    // stays off it.
    static void rainDay(std::int32_t booking, const QString& date, double qty, int status = 1, std::int32_t group = 500)
    {
        ExecuteCompanySql(u"INSERT INTO RainDayHistory (RDDate, BookingNumber, GroupNumber, QTY, Notes, OHDStatus) "_s
                          u"VALUES (#%1#, %2, %3, %4, 'Wet', %5)"_s.arg(date)
                              .arg(booking)
                              .arg(group)
                              .arg(qty)
                              .arg(status));
    }
    // A money document of contract 500 and its lines (charge code, quantity, inclusive amount, tax code).
    static std::int32_t document(int type, const QString& number,
                                 std::initializer_list<std::tuple<const char*, double, double, int>> lines)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, InvoiceNum, GroupNum) VALUES (%1, '%2', 500)"_s
                              .arg(type)
                              .arg(number));
        // Reads back the number of the header just inserted as the highest Id, which holds as long
        // as ids rise and nothing else inserts in between. The lines need it as their TransId, and
        // the tests pass it to GenerateReport to choose the document.
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT MAX(Id) FROM TransactionHeader"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const std::int32_t id = rs->field(0).value().toInt32();
        rs->close();
        // The Rate column takes the charge code here, not a price, and that code is what ties a
        // document line to a booking line.
        for (const auto& [code, qty, incl, tax] : lines)
            ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount, TaxCode) VALUES (%1, '%2', "_s
                              u"%3, %4, %5)"_s.arg(id)
                                  .arg(QLatin1String(code))
                                  .arg(qty)
                                  .arg(incl)
                                  .arg(tax));
        return id;
    }
    static void charge(const QString& code, const QString& description)
    {
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES ("_s + SqlString(code) +
                          u", "_s + SqlString(description) + u", True, 2, 1)"_s);
    }
};

// missingNames gives the names that the code uses and the layout lacks, so an empty list shows
// that no section or object was renamed on one side alone.
TEST_F(ContractInvoiceDocumentsTest, BothLayoutsHoldTheNamesTheirCodeTouches)
{
    crConsInvoicePreprint invoice;
    crGroupInvoiceReprint reprint;
    EXPECT_EQ(invoice.layout().missingNames(invoice.SectionNames(), invoice.ObjectNames()), QStringList());
    EXPECT_EQ(reprint.layout().missingNames(reprint.SectionNames(), reprint.ObjectNames()), QStringList());
    // The rain days are the lines sub-layout's third section; the credit-note texts the page header's.
    EXPECT_EQ(invoice.OpenSubreport(u"crGroupReservations"_s).Sections(3).name, u"DetailSection3"_s);
    EXPECT_EQ(reprint.Sections(2).name, u"PageHeaderSection1"_s);
    EXPECT_EQ(invoice.layout().findObject(u"Picture1"_s), nullptr);
}

TEST_F(ContractInvoiceDocumentsTest, RowsAreKeyedByLineAndMovementNumbers)
{
    contract();
    line(7, u"A"_s, u"TariffToReservation = True"_s);
    line(8, u"ZGR1"_s);
    line(9, u"A"_s, u"Status = 'C'"_s);
    // The item price and the hour total are added, 1000 + 250 giving the 1250 of the first row,
    // while the rate column shows PricePerItem.
    line(10, u"A"_s, u"ItemPrice = 1000, HourTotalAmount = 250, PricePerItem = 40, DurationCharged = 4"_s);
    line(11, u"A"_s, u"PricePerItem = 30"_s);
    line(12, u"B"_s, u"PricePerHour = 15, PricePerItem = 99, PlantHour = 6"_s);
    line(20, u"Q"_s, u"QtyTotal = 9"_s);
    line(21, u"Q"_s);
    line(22, u"NS2"_s, u"PricePerItem = 8"_s);
    movement(20, 3, -4, 120, u"5 March 2024"_s);
    // With no hire days and no amount this movement gives no row and takes no number, so the one
    // after it is Q-2.
    movement(20, 0, -1, 0, u"6 March 2024"_s);
    movement(20, 2, 5, 60, u"7 March 2024"_s);
    movement(21, 1, 2, 24, u"8 March 2024"_s);
    crConsInvoicePreprint invoice;
    auto g = load();
    invoice.GenerateReport(*g);
    const db::RecordsetPtr& rows = invoice.BookingLineRecordset();
    EXPECT_EQ(column(rows, u"ItemCode"_s),
              (QStringList{u"A-1"_s, u"A-2"_s, u"B-3"_s, u"Q-1"_s, u"Q-2"_s, u"Q-1"_s, u"NS2-4"_s}));
    EXPECT_EQ(column(rows, u"InclAmount"_s), (QStringList{u"1250"_s, u"0"_s, u"0"_s, u"120"_s, u"60"_s, u"24"_s, u"0"_s}));
    EXPECT_EQ(column(rows, u"Rate"_s), (QStringList{u"40"_s, u"30"_s, u"15"_s, u"12"_s, u"12"_s, u"12"_s, u"<null>"_s}));
    // Q rows show the movement's quantity without its sign, -4 as 4, and not the line's QtyTotal
    // of 9.
    EXPECT_EQ(column(rows, u"QTY"_s), (QStringList{u"1"_s, u"1"_s, u"1"_s, u"4"_s, u"5"_s, u"2"_s, u"1"_s}));
    EXPECT_EQ(column(rows, u"Duration"_s).mid(0, 4), (QStringList{u"4"_s, u"0"_s, u"0"_s, u"3"_s}));
    EXPECT_EQ(column(rows, u"PlantHour"_s).mid(2, 2), (QStringList{u"6"_s, u"0"_s}));
    EXPECT_EQ(column(rows, u"DateIn"_s).at(3), u"5 March 2024"_s);
    EXPECT_EQ(column(rows, u"TimeIn"_s).at(3), u"14:30:00"_s);
    EXPECT_EQ(column(rows, u"DateOut"_s).at(0), u"1 March 2024"_s);
    EXPECT_EQ(column(rows, u"TimeOut"_s).at(0), u"08:00:00"_s);
    // Rain days are off: their section takes no room.
    const report::Section& rain = invoice.OpenSubreport(u"crGroupReservations"_s).Sections(3);
    EXPECT_FALSE(rain.visible);
    EXPECT_EQ(rain.height, 0);
}

// The same stored line is rated by PricePerItem, 300, with the option off and by ItemPrice, 900,
// with it on. The option is set before load(), and each pass uses a new report and a newly loaded
// contract, so nothing from the first pass remains.
TEST_F(ContractInvoiceDocumentsTest, AContainerIsRatedByTheMonthlyOption)
{
    contract();
    line(10, u"CNT"_s, u"ItemPrice = 900, PricePerItem = 300"_s);
    for (bool monthly : {false, true}) {
        Parameters()->setMonthlyFixedRate(monthly);
        crConsInvoicePreprint invoice;
        auto g = load();
        invoice.GenerateReport(*g);
        EXPECT_EQ(column(invoice.BookingLineRecordset(), u"Rate"_s), QStringList{monthly ? u"900"_s : u"300"_s});
    }
}

TEST_F(ContractInvoiceDocumentsTest, RainDaysFollowTheirLineWithTheirTotal)
{
    Parameters()->setShowRainDays(true);
    contract();
    line(10, u"A"_s);
    line(11, u"B"_s);
    line(20, u"Q"_s);
    movement(20, 3, 4, 120, u"5 March 2024"_s);
    movement(20, 2, 5, 60, u"7 March 2024"_s);
    rainDay(10, u"2 March 2024"_s, 0.5);
    rainDay(10, u"1 March 2024"_s, 1);
    rainDay(10, u"1 March 2024"_s, 0.5);
    rainDay(10, u"3 March 2024"_s, 1, 2);   // another off-hire status
    rainDay(20, u"4 March 2024"_s, 1);
    crConsInvoicePreprint invoice;
    auto g = load();
    invoice.GenerateReport(*g);
    const db::RecordsetPtr& rows = invoice.BookingLineRecordset();
    EXPECT_EQ(column(rows, u"ItemCode"_s), (QStringList{u"A-1"_s, u"A-1"_s, u"A-1"_s, u"A-1"_s, u"A-1"_s, u"B-2"_s,
                                                         u"Q-1"_s, u"Q-1"_s, u"Q-1"_s, u"Q-2"_s}));
    EXPECT_EQ(column(rows, u"RDDate"_s).mid(0, 5), (QStringList{u"<null>"_s, u"1 March 2024"_s, u"1 March 2024"_s,
                                                                 u"2 March 2024"_s, u"Off-Hire Total"_s}));
    EXPECT_EQ(column(rows, u"RDDays"_s).mid(1, 4), (QStringList{u"1"_s, u"0.5"_s, u"0.5"_s, u"2"_s}));
    EXPECT_EQ(column(rows, u"RDNotes"_s).at(1), u"Wet"_s);
    EXPECT_EQ(column(rows, u"RDDate"_s).mid(7, 2), (QStringList{u"4 March 2024"_s, u"Off-Hire Total"_s}));
    EXPECT_TRUE(invoice.RainDaysShown());
    EXPECT_TRUE(invoice.OpenSubreport(u"crGroupReservations"_s).Sections(3).visible);

    // Shown in the company but none on the contract with the rain-day status: the section goes.
    ExecuteCompanySql(u"UPDATE RainDayHistory SET OHDStatus = 2"_s);
    crConsInvoicePreprint none;
    auto g2 = load();
    none.GenerateReport(*g2);
    EXPECT_FALSE(none.RainDaysShown());
    EXPECT_EQ(none.OpenSubreport(u"crGroupReservations"_s).Sections(3).height, 0);
    // What remains is one row for A, one for B and two for the movements of Q, none with a rain
    // date.
    EXPECT_EQ(column(none.BookingLineRecordset(), u"RDDate"_s).count(u"<null>"_s), 4);
}

// The printed number depends on the contract: a stored invoice number appears as it is, a fixed
// term without one gives PF and the contract number, as in PF1234, and with neither it stays
// empty.
TEST_F(ContractInvoiceDocumentsTest, TheHeaderCarriesTheContractsTotalsNumberAndNote)
{
    const struct {
        const char* extra;
        std::int32_t number;
        const char* invoiceNumber;
    } cases[] = {{"InvoiceNum = 'INV001234'", 1234, "INV001234"}, {"FixedTerm = True", 1234, "PF1234"}, {"", 500, ""}};
    for (const auto& c : cases) {
        // Contract 1234 comes up in two cases, so the rows of the case before are cleared; costs
        // left behind would also add to the totals.
        ExecuteCompanySql(u"DELETE FROM Groups"_s);
        ExecuteCompanySql(u"DELETE FROM Bookings"_s);
        ExecuteCompanySql(u"DELETE FROM GroupAdditionalCosts"_s);
        contract(QString::fromLatin1(c.extra), c.number);
        line(10, u"A"_s, QString(), u"1 March 2024"_s, c.number);
        // The contract's own totals: 1140.00 with 1000.00 before tax.
        ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, TaxCode) "_s
                          u"VALUES (%1, 0, 'A', 1, 1140, 1000, 2)"_s.arg(c.number));
        crConsInvoicePreprint invoice;
        auto g = load(c.number);
        invoice.GenerateReport(*g);
        const db::RecordsetPtr& h = invoice.HeaderRecordset();
        EXPECT_EQ(first(h, u"InvoiceNumber"_s).toString(), QString::fromLatin1(c.invoiceNumber)) << c.extra;
        EXPECT_EQ(first(h, u"InclTotal"_s).toCurrency(), g->GetInvoiceInclTotal());
        EXPECT_EQ(first(h, u"TaxTotal"_s).toCurrency(), g->GetInvoiceInclTotal() - g->GetInvoiceExclTotal());
        // The two checks above tie the header to the contract's own methods; the fixed amounts
        // catch the case where both sides are wrong in the same way.
        EXPECT_EQ(first(h, u"InclTotal"_s).toCurrency(), Currency::fromInt(1140));
        EXPECT_EQ(first(h, u"TaxTotal"_s).toCurrency(), Currency::fromInt(140));
        EXPECT_EQ(first(h, u"BankDetails"_s).toString(), u"Pay into account 123"_s);
        EXPECT_EQ(first(h, u"StartDate"_s).toString(), u"1 March 2024"_s);
        EXPECT_EQ(first(h, u"TodayDate"_s).toString(), u"15 March 2024"_s);
        EXPECT_TRUE(first(h, u"Number"_s).isNull());
        EXPECT_TRUE(first(h, u"TimeOut"_s).isNull());
        EXPECT_EQ(invoice.Sections(u"PageHeaderSection1"_s).object(u"Text4"_s).text, u"TAX INVOICE"_s);
    }
}

TEST_F(ContractInvoiceDocumentsTest, AnInvoiceNoteLongerThanThePrintedWidthIsKept)
{
    Parameters()->setCustomInvoiceNote(QString(240, u'n'));
    contract();
    crConsInvoicePreprint invoice;
    auto g = load();
    invoice.GenerateReport(*g, true);
    EXPECT_EQ(first(invoice.HeaderRecordset(), u"BankDetails"_s).toString().size(), 240);
    EXPECT_EQ(invoice.Sections(u"PageHeaderSection1"_s).object(u"Text4"_s).text, u"PRO-FORMA INVOICE"_s);
}

TEST_F(ContractInvoiceDocumentsTest, TheInvoicePrintsToPdfAsTaxAndProFormaInvoice)
{
    Parameters()->setShowRainDays(true);
    contract(u"InvoiceNum = 'INV000500'"_s);
    line(10, u"A"_s, u"ItemPrice = 1000, HourTotalAmount = 250, PricePerItem = 40"_s);
    rainDay(10, u"1 March 2024"_s, 1);
    groupCost(u"DEL"_s, 1, 115, u"Delivery to site"_s);
    for (bool proForma : {false, true}) {
        crConsInvoicePreprint invoice;
        auto g = load();
        invoice.GenerateReport(*g, proForma);
        keepPages(invoice, proForma ? u"crConsInvoicePreprint-proforma"_s : u"crConsInvoicePreprint"_s);
        const QString text = pdfText(invoice);
        // A null text means that the tool which reads the PDF is absent. Skipping ends the whole
        // test, so the second wording is not printed then, but the pages of the first have been
        // kept already.
        if (text.isNull())
            GTEST_SKIP() << "pdftotext is not installed";
        for (const char* expected : {"Winelands Hire", "Kaya Builders", "4 Loop Road", "A-1", "Trailer A", "1,250.00",
                                     "Off-Hire Total", "Delivery to site", "INV000500", "Pay into account 123"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected)) || text.contains(QString::fromLatin1(expected).remove(u',')))
                << expected;
        EXPECT_TRUE(text.contains(proForma ? u"PRO-FORMA INVOICE"_s : u"TAX INVOICE"_s));
    }
}

TEST_F(ContractInvoiceDocumentsTest, ACreditNoteGivesEachItemOneRowWithItsQuantityTurned)
{
    contract();
    line(1, u"A"_s, u"DurationCharged = 3, PlantHour = 2"_s);
    line(2, u"B"_s);
    line(3, u"A"_s);
    line(4, u"ZGR1"_s);
    const std::int32_t id = document(15, u"CN0009"_s, {{"A", -2, -114, 2}, {"B", -1, -57, 2}});
    crGroupInvoiceReprint reprint;
    auto g = load();
    reprint.GenerateReport(*g, id, DateTime::fromDate(QDate(2024, 3, 20)), QString(), false);
    const db::RecordsetPtr& rows = reprint.BookingLineRecordset();
    EXPECT_EQ(column(rows, u"BookingNumber"_s), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(column(rows, u"QTY"_s), (QStringList{u"2"_s, u"1"_s}));
    EXPECT_EQ(column(rows, u"InclAmount"_s), (QStringList{u"114"_s, u"57"_s}));
    // With 14 percent included, 114 holds 14 of tax and 57 holds 7; the header adds these to 21,
    // which leaves 150 of the 171.
    EXPECT_EQ(column(rows, u"TaxAmount"_s), (QStringList{u"14"_s, u"7"_s}));
    EXPECT_EQ(column(rows, u"Duration"_s).at(0), u"3"_s);
    EXPECT_EQ(column(rows, u"PlantHour"_s).at(0), u"2"_s);
    for (const char* unset : {"DateOut", "TimeOut", "DateIn", "TimeIn", "Rate"})
        EXPECT_EQ(column(rows, QString::fromLatin1(unset)), (QStringList{u"<null>"_s, u"<null>"_s})) << unset;
    EXPECT_TRUE(reprint.IsCreditNote());
    EXPECT_EQ(reprint.Sections(2).object(u"Text4"_s).text, u"CREDIT NOTE"_s);
    EXPECT_EQ(reprint.Sections(2).object(u"Text6"_s).text, u"Credit Note :"_s);
    const db::RecordsetPtr& h = reprint.HeaderRecordset();
    EXPECT_EQ(first(h, u"InvoiceNumber"_s).toString(), u"CN0009"_s);
    EXPECT_EQ(first(h, u"TaxTotal"_s).toCurrency(), Currency::fromInt(21));
    EXPECT_EQ(first(h, u"ExclTotal"_s).toCurrency(), Currency::fromInt(150));
    EXPECT_EQ(first(h, u"InclTotal"_s).toCurrency(), Currency::fromInt(171));
    EXPECT_EQ(first(h, u"EndDate"_s).toString(), u"31 March 2024"_s);
    EXPECT_EQ(first(h, u"StartDate"_s).toString(), u"20 March 2024"_s);
}

// A document line is used up by one booking line: the two A lines serve bookings 1 and 3, with
// quantities equal to their QtyTotal, and booking 5 gets no row although it is also A. The header
// adds 114, 57 and 228 to 399, which is 350 plus 49 of tax.
TEST_F(ContractInvoiceDocumentsTest, AnInvoiceLineGoesToOneBookingLineAndTheTotalsAreTheDocuments)
{
    contract();
    line(1, u"A"_s, u"QtyTotal = 3"_s);
    line(2, u"B"_s);
    line(3, u"A"_s, u"QtyTotal = 4"_s);
    line(5, u"A"_s);
    const std::int32_t id = document(1, u"INV000500"_s, {{"A", 3, 114, 2}, {"B", 1, 57, 2}, {"A", 4, 228, 2}});
    crGroupInvoiceReprint reprint;
    auto g = load();
    reprint.GenerateReport(*g, id, DateTime::fromDate(QDate(2024, 3, 31)), QString(), false);
    const db::RecordsetPtr& rows = reprint.BookingLineRecordset();
    // Line 5 finds no document line left for it.
    EXPECT_EQ(column(rows, u"BookingNumber"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(column(rows, u"InclAmount"_s), (QStringList{u"114"_s, u"57"_s, u"228"_s}));
    EXPECT_EQ(column(rows, u"QTY"_s), (QStringList{u"3"_s, u"1"_s, u"4"_s}));
    EXPECT_FALSE(reprint.IsCreditNote());
    EXPECT_EQ(reprint.Sections(2).object(u"Text4"_s).text, u"TAX INVOICE"_s);
    const db::RecordsetPtr& h = reprint.HeaderRecordset();
    EXPECT_EQ(first(h, u"InclTotal"_s).toCurrency(), Currency::fromInt(399));
    EXPECT_EQ(first(h, u"ExclTotal"_s).toCurrency(), Currency::fromInt(350));
    EXPECT_EQ(first(h, u"TaxTotal"_s).toCurrency(), Currency::fromInt(49));
    // Nothing else on the document: no additional costs.
    EXPECT_FALSE(reprint.object(u"crGroupAdditionalCosts"_s).visible);
    EXPECT_EQ(reprint.AdditionalCostRecordset(), nullptr);
}

// Document lines that fit no booking line become additional costs. Delivery is stored as -2 and
// -114 on an ordinary invoice and still prints as 2 and 114, and the header counts it that way:
// 114 + 114 + 57 + 11.4 is 296.4, where the stored sign would give 68.4.
TEST_F(ContractInvoiceDocumentsTest, TheDocumentsOtherLinesAreItsAdditionalCosts)
{
    contract();
    line(1, u"A"_s);
    item(u"QL"_s, u"Non-Serial"_s, u"Linked props"_s);
    // The bulk item QL is charged under Q, whose own link leads back to QL's booking line.
    ExecuteCompanySql(u"UPDATE Item SET LinkCode = 'Q' WHERE Code = 'QL'"_s);
    ExecuteCompanySql(u"UPDATE Item SET LinkCode = 'QL' WHERE Code = 'Q'"_s);
    // This booking line carries QL while the document line carries Q, so the match has to go
    // through the link code. The two links form a circle, so following them without a stop would
    // not end.
    line(2, u"QL"_s);
    // Its 45 characters exceed what the cost row keeps, so the expected description is the first
    // 40.
    charge(u"DEL"_s, QString(45, u'D'));
    charge(u"FUEL"_s, u"Fuel"_s);
    // The contract has no costs of its own; the document's delivery and fuel still print.
    const std::int32_t id = document(1, u"INV000500"_s,
                                     {{"A", 1, 114, 2}, {"DEL", -2, -114, 2}, {"Q", 1, 57, 2}, {"FUEL", 1, 11.4, 2}});
    crGroupInvoiceReprint reprint;
    auto g = load();
    reprint.GenerateReport(*g, id, DateTime::fromDate(QDate(2024, 3, 31)), QString(), false);
    const db::RecordsetPtr& costs = reprint.AdditionalCostRecordset();
    ASSERT_NE(costs, nullptr);
    EXPECT_TRUE(reprint.object(u"crGroupAdditionalCosts"_s).visible);
    EXPECT_EQ(column(costs, u"Code"_s), (QStringList{u"DEL"_s, u"FUEL"_s}));
    EXPECT_EQ(column(costs, u"Description"_s).at(0), QString(40, u'D'));
    EXPECT_EQ(column(costs, u"Qty"_s), (QStringList{u"2"_s, u"1"_s}));
    EXPECT_EQ(column(costs, u"TaxAmount"_s), (QStringList{u"14"_s, u"1.4"_s}));
    EXPECT_EQ(column(costs, u"InclAmount"_s), (QStringList{u"114"_s, u"11.4"_s}));
    EXPECT_EQ(column(costs, u"Type"_s), (QStringList{u"0"_s, u"0"_s}));
    EXPECT_EQ(column(costs, u"PlantHour"_s), (QStringList{u"<null>"_s, u"<null>"_s}));
    // The line coded with the bulk item's link code lands on that item's booking line.
    EXPECT_EQ(column(reprint.BookingLineRecordset(), u"BookingNumber"_s), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(first(reprint.HeaderRecordset(), u"InclTotal"_s).toCurrency(), Currency::fromDouble(296.4));
}

// The number R-77 is passed in each case, and the last argument decides whether it is used: when
// true it replaces the document's number, and the end date becomes the date passed in. BranchID is
// matched with the Colour column of Branch, so 4 takes the branch address, while 0 and 9 fall back
// to the company's.
TEST_F(ContractInvoiceDocumentsTest, TheGivenNumberAndTheBranchDecideTheHeader)
{
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, Address1, Tel, Fax, Email) VALUES (4, 'Branch Road', '022 1', "_s
                      u"Null, 'paarl@example.com')"_s);
    const struct {
        int branch;
        bool given;
        const char* address;
        const char* number;
        const char* end;
    } cases[] = {
        {0, false, "1 Dorp Street", "INV000500", "31 March 2024"},
        {4, true, "Branch Road", "R-77", "20 March 2024"},
        {9, false, "1 Dorp Street", "INV000500", "31 March 2024"},   // the branch row is gone
    };
    for (const auto& c : cases) {
        // contract() adds the same contract again for each case, so the old one and its lines must
        // go first. Documents are not cleared, but each has its own id, and that id selects the
        // one to print.
        ExecuteCompanySql(u"DELETE FROM Groups"_s);
        ExecuteCompanySql(u"DELETE FROM Bookings"_s);
        contract(u"BranchID = %1"_s.arg(c.branch));
        line(1, u"A"_s);
        const std::int32_t id = document(1, u"INV000500"_s, {{"A", 1, 114, 2}});
        crGroupInvoiceReprint reprint;
        auto g = load();
        reprint.GenerateReport(*g, id, DateTime::fromDate(QDate(2024, 3, 20)), u"R-77"_s, c.given);
        const db::RecordsetPtr& h = reprint.HeaderRecordset();
        EXPECT_EQ(first(h, u"CompanyAddress1"_s).toString(), QString::fromLatin1(c.address)) << c.branch;
        EXPECT_EQ(first(h, u"InvoiceNumber"_s).toString(), QString::fromLatin1(c.number)) << c.branch;
        EXPECT_EQ(first(h, u"EndDate"_s).toString(), QString::fromLatin1(c.end)) << c.branch;
        EXPECT_EQ(first(h, u"StartDate"_s).toString(), u"20 March 2024"_s);
        EXPECT_EQ(first(h, u"CompanyTaxNumber"_s).toString(), u"4010203040"_s);
        if (c.branch == 4) {
            EXPECT_EQ(first(h, u"CompanyFax"_s).toString(), QString());
        }
        EXPECT_EQ(first(h, u"Billing"_s).toString(), u"25th Day"_s);
        EXPECT_TRUE(first(h, u"BankDetails"_s).isNull());
    }
}

// Covers two ways to have nothing to print: a document whose one line is a deposit, and an id for
// which no header was inserted. GenerateReport must still finish and leave a header that can be
// read, with an empty number in both passes, even though the first document carries CN0001.
TEST_F(ContractInvoiceDocumentsTest, ADocumentThatIsGoneOrOnlyADepositLinePrintsNoRows)
{
    contract();
    line(1, u"ZGR1"_s);
    const std::int32_t id = document(15, u"CN0001"_s, {{"ZGR1", -1, -114, 2}});
    for (std::int32_t transaction : {id, id + 100}) {
        crGroupInvoiceReprint reprint;
        auto g = load();
        reprint.GenerateReport(*g, transaction, DateTime::fromDate(QDate(2024, 3, 20)), QString(), false);
        EXPECT_EQ(reprint.BookingLineRecordset()->recordCount(), 0);
        EXPECT_EQ(first(reprint.HeaderRecordset(), u"InvoiceNumber"_s).toString(), QString());
    }
}

// The printed 171.00 is 114 plus 57 with their signs turned, so it shows that the delivery line
// counts towards the total along with the line for the booked item.
TEST_F(ContractInvoiceDocumentsTest, TheReprintPrintsToPdfInTheCreditNoteWording)
{
    contract();
    line(1, u"A"_s);
    charge(u"DEL"_s, u"Delivery to site"_s);
    const std::int32_t id = document(15, u"CN0009"_s, {{"A", -1, -114, 2}, {"DEL", -1, -57, 2}});
    crGroupInvoiceReprint reprint;
    auto g = load();
    reprint.GenerateReport(*g, id, DateTime::fromDate(QDate(2024, 3, 20)), QString(), false);
    keepPages(reprint, u"crGroupInvoiceReprint"_s);
    const QString text = pdfText(reprint);
    if (text.isNull())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* expected : {"CREDIT NOTE", "Credit Note :", "CN0009", "Winelands Hire", "Kaya Builders", "Trailer A",
                                 "Delivery to site", "171.00", "114.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}

} // namespace
} // namespace qb
