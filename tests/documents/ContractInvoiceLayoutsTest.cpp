/*
 * Checks three contract invoice layouts by writing hire data into a company database, generating a
 * report from the loaded contract, and reading back its recordsets, section objects or printed
 * text. Most tests follow one path: fill the tables, set company parameters, generate, then
 * compare header fields or line columns. Parameters and rows have to be in place before the
 * contract is loaded, because the layout turns them into recordsets while it generates. The last
 * two tests go through the document factory and the chart window command, so registration has to
 * come before the first request for a layout.
 */
#include "documents/ContractInvoiceLayouts.h"
#include "documents/crConsolidatedInvDisc.h"
#include "documents/crConsolidatedInvoice.h"
#include "documents/crConsolidatedInvoiceCustom.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/ContractDocumentFactory.h"
#include "contracts/HireDocumentsFixture.h"
#include "contracts/windows/ContractDocumentWindows.h"
#include "platform/report/Layout.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The helpers all work on contract 500: rain days are stored under that group number, and the
// tests load it back and expect PF500 or 500 in the header.
class ContractInvoiceLayoutsTest : public test::HireDocumentsFixture {
protected:
    // The base set-up runs first, as the statements after it write to the company database. A is a
    // serial item and Q is not, which decides whether a contract line prints as one row or as a
    // row per movement. The registration CA 555 is what the custom layout later shows as the
    // serial number of A.
    void SetUp() override
    {
        HireDocumentsFixture::SetUp();
        item(u"A"_s, u"Serial"_s, u"Trailer A"_s);
        item(u"Q"_s, u"Non-Serial"_s, u"Props Q"_s);
        ExecuteCompanySql(u"UPDATE Item SET Registration = 'CA 555' WHERE Code = 'A'"_s);
    }

    // Stores one movement of a bulk line. The quantity is signed, and the invoice shows it without
    // its sign, so -2 prints as 2. The price of 12 and the time of 14:30:00 are fixed here and
    // come back as Rate and TimeIn of the movement rows.
    static void movement(std::int32_t booking, double hireDays, double qty, double amount, const QString& date)
    {
        ExecuteCompanySql(u"INSERT INTO LCHVTransactions (BookingNum, HireDays, TransQTY, TotalAmount, ItemPrice, "_s
                          u"TransDate, TransTime) VALUES (%1, %2, %3, %4, 12, #%5#, #14:30:00#)"_s.arg(booking)
                              .arg(hireDays)
                              .arg(qty)
                              .arg(amount)
                              .arg(date));
    }
    // Stores a rain day for one booking line. Status 1 is the one the invoice lists and totals; a
    // row with status 2 is left out of both.
    static void rainDay(std::int32_t booking, const QString& date, double qty, int status = 1)
    {
        ExecuteCompanySql(u"INSERT INTO RainDayHistory (RDDate, BookingNumber, GroupNumber, QTY, Notes, OHDStatus) "_s
                          u"VALUES (#%1#, %2, 500, %3, 'Wet', %4)"_s.arg(date).arg(booking).arg(qty).arg(status));
    }
    // The small contract: two serial lines of one item around a bulk line with three movements.
    static void smallContract(const QString& extra = QString())
    {
        // The extra text sets further fields on the contract itself, such as its invoice number.
        contract(extra);
        // Bookings 7, 8 and 9 must not reach the invoice, each for its own reason: the
        // TariffToReservation flag, the item ZGR1 and the status C. They also use up no number, so
        // booking 10 still becomes A-1.
        line(7, u"A"_s, u"TariffToReservation = True"_s);
        line(8, u"ZGR1"_s);
        line(9, u"A"_s, u"Status = 'C'"_s);
        // The amounts differ so that a printed value can be traced to its field: 1000 + 250 gives
        // the InclAmount of 1250, while 40 is the Rate and 50 the matrix price.
        line(10, u"A"_s, u"ItemPrice = 1000, HourTotalAmount = 250, PricePerItem = 40, PricePerItemMX = 50, "
                         u"DiscountPercMX = 20"_s);
        line(20, u"Q"_s, u"PricePerItemMX = 15, DiscountPercMX = 10"_s);
        // No ItemPrice is given, so this line is listed with an InclAmount of 0 instead of being
        // dropped.
        line(30, u"A"_s, u"PricePerItem = 30"_s);
        movement(20, 5, 4, 120, u"5 March 2024"_s);
        // With no hire days and no amount, this movement gives no row. The 7 March movement
        // therefore becomes Q-2, not Q-3.
        movement(20, 0, -1, 0, u"6 March 2024"_s);
        movement(20, 3, -2, 72, u"7 March 2024"_s);
    }
    // Loads the contract afresh on each call, so earlier table changes are picked up. The contract
    // is released on return while the layout keeps its recordsets, which is why the callers can
    // read them afterwards.
    template <typename Layout>
    static void generate(Layout& layout, bool proForma = false)
    {
        auto g = load();
        layout.GenerateReport(*g, proForma);
    }
    // Clears the contract, its lines, its costs and its transaction headers so that a test can
    // build contract 500 again. Movements and rain days stay in their tables: a second
    // smallContract adds its three movements to those already stored for booking 20.
    static void resetContract()
    {
        for (const char* table : {"Groups", "Bookings", "GroupAdditionalCosts", "TransactionHeader"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
    }
};

TEST_F(ContractInvoiceLayoutsTest, EachLayoutHoldsTheNamesItsCodeTouches)
{
    crConsolidatedInvoice standard;
    crConsolidatedInvoiceCustom custom;
    crConsolidatedInvDisc discount;
    // The list type is spelled out because the three pointers have different types, and a bare
    // braced list would not deduce a common base.
    for (ConsolidatedInvoiceFrame* layout : std::initializer_list<ConsolidatedInvoiceFrame*>{&standard, &custom, &discount}) {
        // The layouts reach sections and objects by text name, which the compiler cannot check. An
        // empty list means that every name the code uses exists in the layout.
        EXPECT_EQ(layout->layout().missingNames(layout->SectionNames(), layout->ObjectNames()), QStringList());
        // The rain day section is fetched by number elsewhere, so this ties number 3 to its name
        // and shows up any reordering of the subreport's sections.
        EXPECT_EQ(layout->OpenSubreport(u"crGroupReservations"_s).Sections(3).name, u"DetailSection3"_s);
    }
    EXPECT_EQ(custom.Sections(crConsolidatedInvoiceCustom::ExchangeNoteSection).object(u"Text27"_s).name, u"Text27"_s);
}

TEST_F(ContractInvoiceLayoutsTest, LinesAreKeyedByLineAndMovementAndSkipWhatTheContractDoesNotCharge)
{
    // With the monthly fixed rate on, the CNT line added below shows its ItemPrice of 900 as the
    // Rate, not its PricePerItem of 300.
    Parameters()->setMonthlyFixedRate(true);
    item(u"PLT1"_s, u"Plant"_s, u"Digger"_s);
    smallContract();
    // A plant line takes its Rate from PricePerHour, here 15, and its amount from 500 + 90 = 590.
    line(40, u"PLT1"_s, u"PricePerHour = 15, ItemPrice = 500, HourTotalAmount = 90, PlantHour = 6"_s);
    line(41, u"CNT"_s, u"ItemPrice = 900, PricePerItem = 300"_s);
    crConsolidatedInvoice invoice;
    generate(invoice);
    const db::RecordsetPtr& rows = invoice.BookingLineRecordset();
    // Two counters make up the suffixes. Single lines share one running number across items,
    // giving A-1, A-2, PLT1-3 and CNT-4, while the movements of Q count from 1 and do not advance
    // it.
    EXPECT_EQ(column(rows, u"ItemCode"_s), (QStringList{u"A-1"_s, u"Q-1"_s, u"Q-2"_s, u"A-2"_s, u"PLT1-3"_s, u"CNT-4"_s}));
    EXPECT_EQ(column(rows, u"QTY"_s), (QStringList{u"1"_s, u"4"_s, u"2"_s, u"1"_s, u"1"_s, u"1"_s}));
    EXPECT_EQ(column(rows, u"Duration"_s).mid(1, 2), (QStringList{u"5"_s, u"3"_s}));
    EXPECT_EQ(column(rows, u"InclAmount"_s), (QStringList{u"1250"_s, u"120"_s, u"72"_s, u"0"_s, u"590"_s, u"900"_s}));
    EXPECT_EQ(column(rows, u"Rate"_s), (QStringList{u"40"_s, u"12"_s, u"12"_s, u"30"_s, u"15"_s, u"900"_s}));
    EXPECT_EQ(column(rows, u"PlantHour"_s).mid(1, 4), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"6"_s}));
    // For a movement row the date and time in are those of the movement itself.
    EXPECT_EQ(column(rows, u"DateIn"_s).at(2), u"7 March 2024"_s);
    EXPECT_EQ(column(rows, u"TimeIn"_s).at(2), u"14:30:00"_s);
    EXPECT_EQ(column(rows, u"DateOut"_s).at(0), u"1 March 2024"_s);
    const report::Section& rain = invoice.OpenSubreport(u"crGroupReservations"_s).Sections(3);
    // Rain days are not switched on in this test, so their section is hidden and its height is
    // also set to 0, leaving no gap under the lines.
    EXPECT_FALSE(rain.visible);
    EXPECT_EQ(rain.height, 0);

    // Nothing the contract charges is listed: the lines come empty and still print.
    resetContract();
    smallContract();
    // Closing the three chargeable lines leaves nothing to list, because bookings 7, 8 and 9 are
    // already excluded. The movements of booking 20 disappear with their line.
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'C' WHERE BookingNumber IN (10, 20, 30)"_s);
    crConsolidatedInvoice empty;
    generate(empty);
    EXPECT_EQ(empty.BookingLineRecordset()->recordCount(), 0);
    EXPECT_TRUE(empty.object(u"crGroupReservations"_s).visible);
}

TEST_F(ContractInvoiceLayoutsTest, RainDaysFollowTheirLineLargerFirstWithTheirTotal)
{
    Parameters()->setShowRainDays(true);
    smallContract();
    // The days are entered out of order on purpose. The rows must come back by date, and within 1
    // March the full day before the half.
    rainDay(10, u"2 March 2024"_s, 0.5);
    rainDay(10, u"1 March 2024"_s, 0.5);
    rainDay(10, u"1 March 2024"_s, 1);
    rainDay(10, u"3 March 2024"_s, 1, 2);   // another off-hire status
    rainDay(20, u"4 March 2024"_s, 2);
    crConsolidatedInvDisc invoice;
    generate(invoice);
    const db::RecordsetPtr& rows = invoice.BookingLineRecordset();
    // Booking 10 takes five rows: the line, three rain days and the total. The rain rows of
    // booking 20 follow its first movement and are not repeated after Q-2. Rain rows repeat the
    // key of the row they belong to, which keeps them together.
    EXPECT_EQ(column(rows, u"ItemCode"_s), (QStringList{u"A-1"_s, u"A-1"_s, u"A-1"_s, u"A-1"_s, u"A-1"_s, u"Q-1"_s,
                                                         u"Q-1"_s, u"Q-1"_s, u"Q-2"_s, u"A-2"_s}));
    EXPECT_EQ(column(rows, u"RDDate"_s).mid(1, 4),
              (QStringList{u"1 March 2024"_s, u"1 March 2024"_s, u"2 March 2024"_s, u"Off-Hire Total"_s}));
    // The total row adds the listed days, 1 + 0.5 + 0.5 = 2. The 3 March day would make it 3 if
    // its status were ignored.
    EXPECT_EQ(column(rows, u"RDDays"_s).mid(1, 4), (QStringList{u"1"_s, u"0.5"_s, u"0.5"_s, u"2"_s}));
    // A single rain day still gets a total row, so the 2 appears twice.
    EXPECT_EQ(column(rows, u"RDDays"_s).mid(6, 2), (QStringList{u"2"_s, u"2"_s}));
    EXPECT_EQ(column(rows, u"RDNotes"_s).at(1), u"Wet"_s);
    // The matrix columns: the line's own on its row and on each of its movements, none on rain rows.
    EXPECT_EQ(column(rows, u"PricePerItemMX"_s), (QStringList{u"50"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s,
                                                               u"15"_s, u"<null>"_s, u"<null>"_s, u"15"_s, u"0"_s}));
    EXPECT_EQ(column(rows, u"DiscountPercMX"_s).mid(8, 2), (QStringList{u"10"_s, u"0"_s}));
    EXPECT_TRUE(invoice.RainDaysShown());
    EXPECT_TRUE(invoice.OpenSubreport(u"crGroupReservations"_s).Sections(3).visible);
}

// The contract total already has the discount taken off, so the amount is total / (1 - percent /
// 100) - total. At 10 percent, 900 / 0.9 = 1000, which gives 100. At 15 percent, 100 / 0.85 =
// 117.647, which gives 17.65 after rounding to cents. A percentage of zero or less, or of 100 or
// more, gives 0; at 100 the division would be by zero.
TEST_F(ContractInvoiceLayoutsTest, TheDiscountIsWorkedBackFromTheDiscountedTotal)
{
    const struct {
        double percent;
        double incl;
        double discount;
    } cases[] = {{10, 900, 100}, {0, 900, 0}, {-5, 900, 0}, {10, 0, 0}, {100, 900, 0}, {150, 900, 0}, {15, 100, 17.65}};
    for (const auto& c : cases)
        EXPECT_EQ(ConsolidatedInvoiceFrame::DiscountAmount(Currency::fromDouble(c.percent), Currency::fromDouble(c.incl)),
                  Currency::fromDouble(c.discount))
            << c.percent << " on " << c.incl;

    // Through the header, with the contract's own total.
    contract(u"Discount = 10"_s);
    // The contract has no lines, so its total of 900 comes from this cost row alone. The total
    // uses Amount, which includes tax, and not ExclCharge.
    ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, TaxCode) "_s
                      u"VALUES (500, 0, 'X', 1, 900, 782.61, 1)"_s);
    crConsolidatedInvoice invoice;
    generate(invoice);
    EXPECT_EQ(first(invoice.HeaderRecordset(), u"InclTotal"_s).toCurrency(), Currency::fromInt(900));
    EXPECT_EQ(first(invoice.HeaderRecordset(), u"Discount"_s).toCurrency(), Currency::fromInt(100));
}

TEST_F(ContractInvoiceLayoutsTest, TheInvoiceNumberAndItsDateFollowTheContractAndTheCompanysMethod)
{
    // A stored invoice number wins; without one, a fixed-term contract gets PF and its contract
    // number, and other contracts get nothing. A matching transaction supplies the date whatever
    // the method is. Otherwise method 1 gives the start date, 0 and 2 give the end date, and the
    // unknown method 7 leaves it empty.
    const struct {
        const char* extra;
        bool transaction;
        int method;
        const char* number;
        const char* date;
    } cases[] = {
        {"InvoiceNum = 'IN''7'", true, 1, "IN'7", "20/03/2024"},   // the contract invoice's own date
        {"InvoiceNum = 'IN''7'", false, 1, "IN'7", "01/03/2024"},
        {"FixedTerm = True", false, 0, "PF500", "31/03/2024"},
        {"FixedTerm = True", true, 2, "PF500", "20/03/2024"},
        {"", false, 2, "", "31/03/2024"},
        {"", false, 7, "", ""},
    };
    for (const auto& c : cases) {
        // Also removes the previous case's transaction, whose date would otherwise override the
        // method in the next one.
        resetContract();
        contract(QString::fromLatin1(c.extra));
        Parameters()->setCustInvDate(c.method);
        // The doubled quote in the case data is SQL escaping, so the stored number is IN'7.
        // SqlString quotes it again for this insert, and the layout's own search by number has to
        // cope with the quote as well.
        if (c.transaction)
            ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, InvoiceNum, GroupNum, PaymentDate) VALUES "_s
                              u"(14, "_s + SqlString(QString::fromLatin1(c.number)) + u", 500, #20 March 2024#)"_s);
        crConsolidatedInvoice standard;
        generate(standard);
        crConsolidatedInvDisc discount;
        generate(discount);
        for (const db::RecordsetPtr& h : {standard.HeaderRecordset(), discount.HeaderRecordset()}) {
            EXPECT_EQ(first(h, u"InvoiceNumber"_s).toString(), QString::fromLatin1(c.number)) << c.extra;
            EXPECT_EQ(first(h, u"InvoiceDate"_s).toString(), QString::fromLatin1(c.date)) << c.extra << " " << c.method;
        }
    }
}

TEST_F(ContractInvoiceLayoutsTest, TheHeaderCarriesCompanyCustomerAndTheirLimits)
{
    // The long values show where text is cut: the 120-character company name and the 16-character
    // client code come through whole, while a cost description of 41 characters is cut to 40.
    Parameters()->setCompanyName(QString(120, u'W'));
    ExecuteCompanySql(u"UPDATE CustomerMaster SET Number = 'CUSTOMER-CODE-12' WHERE Number = 'C1'"_s);
    contract(u"ClientCode = 'CUSTOMER-CODE-12'"_s);
    groupCost(u"DEL"_s, 1, 115, QString(41, u'd'));
    crConsolidatedInvoice invoice;
    // The contract is held here instead of going through generate, because its own fields are
    // compared after the report has run.
    auto g = load();
    invoice.GenerateReport(*g);
    const db::RecordsetPtr& h = invoice.HeaderRecordset();
    EXPECT_EQ(first(h, u"CompanyName"_s).toString().size(), 120);
    EXPECT_EQ(first(h, u"ClientCode"_s).toString(), u"CUSTOMER-CODE-12"_s);
    EXPECT_EQ(first(h, u"CustIDNumber"_s).toString(), u"None recorded"_s);
    EXPECT_EQ(first(h, u"StartDate"_s).toString(), u"01/03/2024"_s);
    EXPECT_EQ(first(h, u"EndDate"_s).toString(), QString());
    // The end date's caption goes with it.
    EXPECT_FALSE(invoice.Sections(u"DetailSection2"_s).ReportObjects(u"lblEndDate"_s).visible);
    EXPECT_EQ(first(h, u"ContractMess"_s).toString(), QString());
    EXPECT_EQ(first(invoice.AdditionalCostRecordset(), u"Description"_s).toString(), QString(40, u'd'));
    EXPECT_EQ(g->ClientCode(), u"CUSTOMER-CODE-12"_s);
    EXPECT_EQ(g->Number(), 500);

    // The end date is printed on request only. The same contract now shows 31/03/2024, and the
    // caption becomes visible with it.
    POSParameter()->setEndDateOnDocuments(true);
    {
        crConsolidatedInvoice dated;
        generate(dated);
        EXPECT_EQ(first(dated.HeaderRecordset(), u"EndDate"_s).toString(), u"31/03/2024"_s);
        EXPECT_TRUE(dated.Sections(u"DetailSection2"_s).ReportObjects(u"lblEndDate"_s).visible);
    }
    POSParameter()->setEndDateOnDocuments(false);

    // Billing by the customer's interval; the terms only when the company prints them.
    const struct {
        int interval;
        const char* billing;
    } billings[] = {{25, "25th Day"}, {15, ""}, {-1, "Contract End"}};
    Parameters()->setDisplayTCOnInvoice(true);
    for (const auto& b : billings) {
        // There is no WHERE clause, so the interval applies to whichever customer the contract
        // belongs to.
        ExecuteCompanySql(u"UPDATE CustomerMaster SET BillingInterval = %1"_s.arg(b.interval));
        crConsolidatedInvoiceCustom custom;
        generate(custom);
        // An interval without a text leaves the field unset.
        const Variant billing = first(custom.HeaderRecordset(), u"Billing"_s);
        EXPECT_EQ(billing.isNull() ? QString() : billing.toString(), QString::fromLatin1(b.billing)) << b.interval;
        EXPECT_EQ(first(custom.HeaderRecordset(), u"ContractMess"_s).toString(), u"The hirer keeps the goods safe."_s);
    }
}

TEST_F(ContractInvoiceLayoutsTest, TheTermsPrintOnlyWhenTheCompanyAsksAndAreCutAt2500WithAWarning)
{
    contract();
    // The limit is inclusive: 2500 characters pass without a warning and 2501 are cut. The
    // 3000-character text shows that terms which are not printed are not measured either, so no
    // message appears.
    const struct {
        bool shown;
        int length;
        bool warned;
    } cases[] = {{false, 3000, false}, {true, 2500, false}, {true, 2501, true}};
    for (const auto& c : cases) {
        Parameters()->setDisplayTCOnInvoice(c.shown);
        // The closing Z is the last character, so at 2501 it is exactly the one that gets cut.
        Parameters()->setContractMess(QString(c.length - 1, u'm') + u"Z"_s);
        // The expected message has to be set up before generating, since the report raises it
        // while it builds the header.
        if (c.warned)
            test::prompts()
                .expectMsgBox(u"Parameters for contract message will be trimmed to 2500 characters"_s)
                .withTitle(u"String error"_s);
        crConsolidatedInvoice invoice;
        generate(invoice);
        const QString kept = first(invoice.HeaderRecordset(), u"ContractMess"_s).toString();
        EXPECT_EQ(kept.size(), !c.shown ? 0 : std::min(c.length, 2500)) << c.length;
        test::prompts().verifyDone();
    }
    // Across all three cases exactly one message was shown, which also covers the two cases that
    // expect none.
    EXPECT_EQ(test::prompts().recorded().size(), 1u);
}

TEST_F(ContractInvoiceLayoutsTest, TheIssuingAddressIsTheBranchsAndTheCompanysWhenTheBranchIsGone)
{
    ExecuteCompanySql(u"UPDATE Parameter SET Address1 = '1 Dorp Street', Email = 'info@winelands.example'"_s);
    // The update above went straight to the table, so the parameter object has to read it again
    // before the layouts can see the new address.
    Parameters()->Refresh();
    // The contract's BranchID is matched with Colour, so the case for branch 4 finds this row and
    // the case for branch 9 finds none.
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, Address1, Tel, Fax, Email) VALUES (4, 'Branch Road', '022 1', "_s
                      u"Null, 'paarl@example.com')"_s);
    const struct {
        int branch;
        bool useBranch;
        const char* address;
        const char* email;
    } cases[] = {{4, true, "Branch Road", "paarl@example.com"},
                 {9, true, "1 Dorp Street", "info@winelands.example"},   // its row is gone
                 {4, false, "1 Dorp Street", "info@winelands.example"}};
    for (const auto& c : cases) {
        resetContract();
        contract(u"BranchID = %1"_s.arg(c.branch));
        Parameters()->setUseBranchAddress(c.useBranch);
        crConsolidatedInvoiceCustom invoice;
        generate(invoice);
        const db::RecordsetPtr& h = invoice.HeaderRecordset();
        EXPECT_EQ(first(h, u"CompanyAddress1"_s).toString(), QString::fromLatin1(c.address)) << c.branch;
        EXPECT_EQ(first(h, u"CompanyEmail"_s).toString(), QString::fromLatin1(c.email)) << c.branch;
        // The tax number stays the company's own, even when the address and e-mail come from the
        // branch.
        EXPECT_EQ(first(h, u"CompanyTaxNumber"_s).toString(), u"4010203040"_s);
    }
    Parameters()->setUseBranchAddress(false);
}

TEST_F(ContractInvoiceLayoutsTest, TheCustomLayoutAddsSerialNumbersRecoveryTermsAndTheExchangeNote)
{
    ExecuteCompanySql(u"INSERT INTO PaymentTerms (PTCode, Description) VALUES ('30D', '30 days from statement')"_s);
    ExecuteCompanySql(u"UPDATE CustomerMaster SET PTCode = '30D'"_s);
    ExecuteCompanySql(u"INSERT INTO RecoveryContracts (ContractNumber, MonthsCompleted, TotalMonths) VALUES (41, 3, 12)"_s);
    smallContract();
    // All three charged lines must belong to recovery contract 41 for the note to show. Issued is
    // set to Deliver on booking 10 alone, and that is enough to put the contract number in
    // DeliveryNumber.
    ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 41, Issued = 'Deliver' WHERE BookingNumber = 10"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 41 WHERE BookingNumber IN (20, 30)"_s);
    Parameters()->setOwnCurrency(u"ZAR"_s);
    Parameters()->setForeignCurrency(u"USD"_s);
    Parameters()->setExchangeRate(Currency::fromDouble(0.055));
    Parameters()->setExchangeRateDate(DateTime::fromDate(QDate(2024, 3, 10)));
    groupCost(u"DEL"_s, 1, 1000);
    crConsolidatedInvoiceCustom invoice;
    // The contract is kept because the expected exchange note is worked out from its total. The
    // amount is that total times 0.055 with two decimals; a total of 1000, for example, would read
    // 55.00.
    auto g = load();
    invoice.GenerateReport(*g);
    // The movements of Q have no entry here, as it is not a serial item. The keys match those of
    // the line rows, which lets a serial number be placed with its line.
    EXPECT_EQ(column(invoice.SerialNumberRecordset(), u"ItemCode"_s), (QStringList{u"A-1"_s, u"A-2"_s}));
    EXPECT_EQ(column(invoice.SerialNumberRecordset(), u"SerialNumber"_s), (QStringList{u"CA 555"_s, u"CA 555"_s}));
    report::Section& header = invoice.Sections(u"PageHeaderSection1"_s);
    EXPECT_EQ(header.object(u"Text25"_s).text, u"3 of 12 Months Recovered"_s);
    EXPECT_TRUE(header.object(u"Text25"_s).visible);
    const report::ReportObject& note = invoice.Sections(crConsolidatedInvoiceCustom::ExchangeNoteSection).object(u"Text27"_s);
    EXPECT_TRUE(note.visible);
    EXPECT_EQ(note.text, u"Invoice totals based on rate of exchange at time of Invoice Issued and subject to change based on "_s
                         u"rate of exchange at time of final invoice. Rate of Exchange as at 10 March 2024 is 0.055 - ZAR "_s
                         u"to USD = %1(USD) Total Invoice Amount."_s.arg(vbFormat(Variant(Currency::fromDouble(
                                                                             g->GetInvoiceInclTotal().toDouble() * 0.055)),
                                                                         u"0.00"_s)));
    const db::RecordsetPtr& h = invoice.HeaderRecordset();
    EXPECT_EQ(first(h, u"DeliveryNumber"_s).toString(), u"500"_s);
    EXPECT_EQ(first(h, u"PaymentTerms"_s).toString(), u"Payment Terms: 30 days from statement"_s);
    // The custom layout writes its dates with the month in words, where the standard header gives
    // 01/03/2024.
    EXPECT_EQ(first(h, u"StartDate"_s).toString(), u"1 March 2024"_s);
    EXPECT_EQ(first(h, u"TodayDate"_s).toString(), u"15 March 2024"_s);

    keepPages(invoice, u"crConsolidatedInvoiceCustom-recovery"_s);
    const QString printed = pdfText(invoice);
    // The text is null when the PDF text tool is not installed. These checks are then passed over
    // without ending the test, so the second half still runs.
    if (!printed.isNull()) {
        EXPECT_TRUE(printed.contains(u"3 of 12 Months Recovered"_s));
        EXPECT_TRUE(printed.contains(u"(USD) Total Invoice Amount."_s));
        EXPECT_TRUE(printed.contains(u"30 days from statement"_s));
    }

    // One currency only, and a line of an ordinary contract: both notes go for the whole document.
    Parameters()->setForeignCurrency(QString());
    // One line outside the recovery contract is enough to hide the recovery box, although bookings
    // 10 and 20 still belong to it.
    ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 0, Issued = '' WHERE BookingNumber = 30"_s);
    crConsolidatedInvoiceCustom plain;
    generate(plain);
    EXPECT_FALSE(plain.Sections(crConsolidatedInvoiceCustom::ExchangeNoteSection).object(u"Text27"_s).visible);
    EXPECT_FALSE(plain.Sections(crConsolidatedInvoiceCustom::ExchangeNoteSection).object(u"Box9"_s).visible);
    EXPECT_FALSE(plain.Sections(u"PageHeaderSection1"_s).object(u"Box8"_s).visible);
    // Booking 10 is still marked Deliver, so clearing Issued on booking 30 does not remove the
    // delivery number.
    EXPECT_EQ(first(plain.HeaderRecordset(), u"DeliveryNumber"_s).toString(), u"500"_s);
    Parameters()->setOwnCurrency(QString());
}

TEST_F(ContractInvoiceLayoutsTest, EachLayoutPrintsToPdfAsTaxAndProFormaInvoice)
{
    Parameters()->setShowRainDays(true);
    smallContract(u"InvoiceNum = 'INV000500'"_s);
    rainDay(10, u"1 March 2024"_s, 1);
    groupCost(u"DEL"_s, 1, 115, u"Delivery to site"_s);
    // The factory finds layouts by name, so they must be registered before Make is called in the
    // loop.
    RegisterContractInvoiceLayouts();
    const struct {
        const char* name;
        const char* own;   // what only this layout shows
    } layouts[] = {{"crConsolidatedInvoice", "1 March 2024"}, {"crConsolidatedInvoiceCustom", "CA 555"},
                   {"crConsolidatedInvDisc", "50.00"}};
    for (const auto& [name, own] : layouts)
        for (bool proForma : {false, true}) {
            std::unique_ptr<IContractDocument> document = ContractDocumentFactory::Make(QString::fromLatin1(name));
            // A fatal check, because the document is dereferenced straight afterwards and a null
            // one would end the whole test run.
            ASSERT_NE(document, nullptr) << name;
            auto g = load();
            document->GenerateContractDocument(*g, proForma);
            // Both passes of a layout share one name, so pages are kept for the tax invoice alone.
            if (!proForma)
                keepPages(document->Report(), QString::fromLatin1(name));
            const QString text = pdfText(document->Report());
            // Skipping leaves the whole test, so without the tool the remaining layouts are not
            // generated either.
            if (text.isNull())
                GTEST_SKIP() << "pdftotext is not installed";
            for (const char* expected : {"Winelands Hire", "Kaya Builders", "4 Loop Road", "INV000500", "A-1", "Q-2",
                                         "Trailer A", "Off-Hire Total", "Delivery to site", "Total Incl. Tax", own})
                EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << name << ": " << expected;
            EXPECT_TRUE(text.contains(proForma ? u"PRO-FORMA INVOICE"_s : u"TAX INVOICE"_s)) << name;
        }
}

TEST_F(ContractInvoiceLayoutsTest, TheChartsInvoiceCommandPrintsThroughTheFactory)
{
    smallContract(u"InvoiceNum = 'INV000500'"_s);
    // The opener connects the chart command to the factory, and the registration gives the factory
    // its layouts. Both are needed before the command is called.
    InstallContractDocumentOpener();
    RegisterContractInvoiceLayouts();
    QStringList texts;
    QString caption;
    // The previewer stands in for the preview window and copies the caption and page texts during
    // the call. It captures local variables by reference, so it must not stay installed after the
    // test ends.
    report::setPreviewer([&](const report::PreviewRequest& request) {
        caption = request.caption;
        texts = request.report->layoutPages().texts();
    });
    // The fourth name is not one of the three layout classes used above, yet the command must
    // print a tax invoice for it too.
    for (const char* name :
         {"crConsolidatedInvoice", "crConsolidatedInvoiceCustom", "crConsolidatedInvDisc", "crConsInvoiceCustomGhana"}) {
        // Without this, a command that opened nothing would pass on the texts left by the previous
        // layout.
        texts.clear();
        chartWindows().contractInvoice(QString::fromLatin1(name), 500, false, u"Consolidated Invoice"_s);
        EXPECT_EQ(caption, u"Consolidated Invoice"_s) << name;
        EXPECT_TRUE(texts.contains(u"TAX INVOICE"_s)) << name;
        EXPECT_TRUE(texts.contains(u"INV000500"_s)) << name;
    }
    // Drops the lambda before its captured variables go out of scope, and the next statement
    // empties the chart command so that later tests do not inherit it.
    report::setPreviewer({});
    chartWindows().contractInvoice = {};
}

} // namespace
} // namespace qb
