/*
 * Generates the custom customer statement from bookings and costs placed in the company database
 * and compares what would be previewed. run() builds a statement for February and March 2024;
 * during generation a preview callback turns its three recordsets into text rows, linked by
 * statement and group numbers, and lays out the pages. The tests then compare plain strings and
 * the order of print. Business type, tax parameters and captions are global state, so a test sets
 * them before it calls run(). Some tests call the statement's static functions directly instead.
 */
#include "documents/DRCustomerCustomStatement.h"

#include "bookings/BookingFixture.h"
#include "documents/PagePictures.h"
#include "bookings/clsReservation.h"
#include "core/KesResInterfaces.h"
#include "core/modStartUp.h"
#include "customers/collCustomers.h"
#include "items/clsItem.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Flattens a recordset to one string per row, the named fields joined by '|'. Null and empty
// values both leave nothing between the bars, so C1 without a tax reference reads C1||021 800. The
// walk moves the recordset's own cursor and leaves it past the last row.
QStringList rows(const db::RecordsetPtr& rs, const QStringList& fields)
{
    QStringList out;
    if (!rs || rs->recordCount() <= 0)
        return out;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        QStringList values;
        for (const QString& f : fields) {
            const Variant v = rs->value(f);
            values << (v.isNull() || v.isEmpty() ? QString() : v.toString());
        }
        out << values.join(u'|');
    }
    return out;
}

// Customers C1, C2 and C3; items TRL1 (branch 1, "Trailers", delivering to 9 Quarry Lane) and
// BLK (branch 2, "Scaff'olding"); contract bookings returned in February and March 2024.
class CustomCustomerStatementTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Today is fixed just after the period that run() reports, so results don't depend on the
        // day the tests are run.
        clock::pin(DateTime::fromDate(QDate(2024, 4, 2)));
        Parameters()->setCompanyName(u"Winelands Hire"_s);
        Parameters()->setAddress(0, u"1 Dorp Street"_s);
        Parameters()->setTel(u"021 555 0100"_s);
        Parameters()->setTaxNumber(u"4010203040"_s);
        Parameters()->setCustomInvoiceNote(u"Pay into account 123"_s);
        Parameters()->setTaxAllow(true);
        Parameters()->Save();
        GlobalTaxPercentage() = Currency::fromDouble(15);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Address1, Address2, Telephone, Fax) "
                          u"VALUES ('C1', 'Kaya Builders', '4 Loop Road', 'Paarl', '021 800', '021 801'), "
                          u"('C2', 'Mona Paving', '7 Main Road', '', '', ''), ('C3', 'Zola Works', '', '', '', '')"_s);
        // The UserDefined columns come back as the statement's delivery address lines. The doubled
        // quote stores the category as Scaff'olding, which a filter by category has to cope with.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode, Branch, Category, UserDefined1, "
                          u"UserDefined2) VALUES ('TRL1', 'Box Trailer', 1, 1, 'Trailers', '9 Quarry Lane', "
                          u"'Franschhoek'), ('BLK', 'Scaffold frames', 1, 2, 'Scaff''olding', 'Yard 4', '')"_s);
        // Cost rows carry just the code DEL; the word Delivery on the statement's lines comes from
        // here.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES "
                          u"('DEL', 'Delivery', True, 1, 1)"_s);
        // Takes the place of the preview window and runs inside GenerateReport, reading the rows
        // through m_statement. A run that finds nothing to state doesn't get here, so captions
        // stays empty.
        report::setPreviewer([this](const report::PreviewRequest& request) {
            captions << request.caption;
            shown = rows(m_statement->Statements(), {u"ParentId"_s, u"CustName"_s, u"SubTotal"_s, u"Vat"_s, u"Total"_s});
            detail = rows(m_statement->Statements(),
                          {u"CustomerCode"_s, u"TaxRefNum"_s, u"TelephoneNo"_s, u"FaxNo"_s, u"CustDelAddress1"_s,
                           u"CustDelAddress2"_s, u"CompName"_s, u"CompTelNo"_s});
            groups = rows(m_statement->Groups(), {u"ParentGroupId"_s, u"ChildGroupId"_s, u"MonthYear"_s, u"Invoice"_s});
            lines = rows(m_statement->Lines(), {u"ChildId"_s, u"Code"_s, u"Description"_s, u"Qty"_s, u"Amount"_s});
            pages = request.report->layoutPages();
        });
    }
    void TearDown() override
    {
        // The callback holds a pointer to this fixture, so it has to go before the fixture is
        // destroyed.
        report::setPreviewer({});
        clock::unpin();
    }

    // A booking of a long-term contract, 115.00 at 15 %, returned ('A').
    static void booking(std::int32_t number, const QString& client, const QString& item, const QString& arrival,
                        const QString& departure, const QString& extra = QString())
    {
        insertBooking(number, item, u"A"_s, arrival, departure);
        // The text in extra comes after the defaults in the same SET list and overrides them: with
        // InvoiceNum = '' booking 3 has no invoice number, although INV3 is assigned just before.
        // It goes in as it stands, so it must be a valid SQL assignment.
        ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = "_s + SqlString(client) +
                          u", ContractID = 3, ItemPrice = 115, TaxPerc = 15, TaxCode = 1, InvoiceNum = 'INV%1'"_s.arg(number) +
                          (extra.isEmpty() ? QString() : u", "_s + extra) + u" WHERE BookingNumber = "_s +
                          SqlNumber(number));
    }
    // A delivery charge at 15 % tax.
    static void cost(std::int32_t booking, double qty, double incl)
    {
        // The charge includes tax and covers the whole quantity: 2 at 230 is stated as 2 and 200,
        // since 230 / 1.15 = 200.
        ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, InclCharge, "
                          u"TaxCode) VALUES ("_s +
                          SqlNumber(booking) + u", 0, 'DEL', "_s + SqlNumber(qty) + u", "_s + SqlNumber(incl) + u", 1)"_s);
    }
    static collCustomers customers(std::initializer_list<const char*> codes)
    {
        collCustomers all;
        all.LoadAllCustomers();
        collCustomers list;
        for (const char* code : codes)
            list.Add(all.GetCustomer(QString::fromLatin1(code)));
        return list;
    }
    // Replaces m_statement before generating, because the callback reads that member. An empty
    // category or branch sets no limit. The statement outlives the call, so a test can still ask
    // whether it was unloaded.
    void run(std::initializer_list<const char*> codes, const QString& category = QString(),
             const QString& branch = QString())
    {
        collCustomers list = customers(codes);
        m_statement = std::make_unique<DRCustomerCustomStatement>();
        m_statement->dateFrom = DateTime::fromDate(QDate(2024, 2, 1));
        m_statement->dateTo = DateTime::fromDate(QDate(2024, 3, 31));
        m_statement->Category = category;
        m_statement->Branch = branch;
        // The callback may not run, so rows of an earlier run are dropped first. captions is left
        // to grow and so counts the previews over a whole test.
        shown.clear();
        groups.clear();
        lines.clear();
        m_statement->GenerateReport(list);
    }
    // Lists the printed texts page by page in item order, without blanks and other kinds of item,
    // so that a position in the list stands for the order of print.
    QStringList pageTexts() const
    {
        QStringList out;
        for (const report::Page& page : pages.pages)
            for (const report::PageItem& item : page.items)
                if (item.kind == report::ItemKind::Text && !item.text.isEmpty())
                    out << item.text;
        return out;
    }

    std::unique_ptr<DRCustomerCustomStatement> m_statement;
    QStringList captions, shown, detail, groups, lines;
    report::Document pages;
};

// Booking numbers don't follow the departures: booking 2 leaves in February and becomes group 1,
// while 1 and 3 both leave on 20 March and are ordered by item, BLK before TRL1.
TEST_F(CustomCustomerStatementTest, OneStatementPerListedCustomerWithEachBookingLineBeforeItsCosts)
{
    booking(1, u"C1"_s, u"BLK"_s, u"1 March 2024"_s, u"20 March 2024"_s);
    booking(2, u"C1"_s, u"TRL1"_s, u"5 February 2024"_s, u"10 February 2024"_s);
    booking(3, u"C1"_s, u"TRL1"_s, u"1 March 2024"_s, u"20 March 2024"_s, u"InvoiceNum = ''"_s);
    cost(2, 2, 230);
    booking(4, u"C2"_s, u"TRL1"_s, u"5 February 2024"_s, u"10 February 2024"_s);   // not in the list
    booking(5, u"C3"_s, u"TRL1"_s, u"5 February 2024"_s, u"10 February 2024"_s);
    // Left out: not returned, no long-term contract, started before the period, ended after it.
    booking(6, u"C1"_s, u"TRL1"_s, u"5 February 2024"_s, u"10 February 2024"_s, u"Status = 'L'"_s);
    booking(7, u"C1"_s, u"TRL1"_s, u"5 February 2024"_s, u"10 February 2024"_s, u"ContractID = 0"_s);
    // Both dates have to lie in the period: this booking ends in February but starts on 25
    // January, and the next starts in March but ends on 2 April.
    booking(8, u"C1"_s, u"TRL1"_s, u"25 January 2024"_s, u"10 February 2024"_s);
    booking(9, u"C1"_s, u"TRL1"_s, u"25 March 2024"_s, u"2 April 2024"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerTaxRef (Number, RefNum) VALUES ('C1', 'TR-77')"_s);

    run({"C1", "C3"});
    EXPECT_EQ(captions, QStringList{u"Provisional Customer Custom Invoice"_s});
    // 100.00 + 200.00 + 100.00 + 100.00 at 15 %.
    EXPECT_EQ(shown, (QStringList{u"1|C1 - Kaya Builders|500|75|575"_s, u"2|C3 - Zola Works|100|15|115"_s}));
    // By departure, then item; the delivery address is that of the last booking's item; no
    // telephone outside contract management.
    EXPECT_EQ(detail.front(), u"C1|TR-77|||9 Quarry Lane|Franschhoek|Winelands Hire|021 555 0100"_s);
    // The first number is the statement's. The second runs on across statements, so C3's only
    // booking is group 4, not 1.
    EXPECT_EQ(groups, (QStringList{u"1|1|February 2024|INV2"_s, u"1|2|March 2024|INV1"_s, u"1|3|March 2024|"_s,
                                   u"2|4|February 2024|INV5"_s}));
    // The first number is the group's, so the delivery cost of booking 2 stands in group 1. The
    // first four amounts add up to C1's subtotal of 500.
    EXPECT_EQ(lines, (QStringList{u"1|TRL1|Box Trailer|1|100"_s, u"1|DEL|Delivery|2|200"_s,
                                  u"2|BLK|Scaffold frames|1|100"_s, u"3|TRL1|Box Trailer|1|100"_s,
                                  u"4|TRL1|Box Trailer|1|100"_s}));

    // The three levels as printed: each statement's head, its bookings' headings and lines, its foot.
    const QStringList printed = pageTexts();
    // Matches a whole printed text, not a part of one, and returns the first place where it
    // occurs.
    const auto at = [&](const QString& t, int from = 0) { return printed.indexOf(t, from); };
    const int c1 = at(u"C1 - Kaya Builders"_s), feb = at(u"February 2024"_s), del = at(u"Delivery"_s),
              subtotal = at(u"500.00"_s), c3 = at(u"C3 - Zola Works"_s);
    EXPECT_GE(at(u"TAX INVOICE"_s), 0);
    EXPECT_LT(c1, feb);
    EXPECT_LT(feb, del);
    EXPECT_LT(del, at(u"March 2024"_s));
    EXPECT_LT(at(u"March 2024"_s), subtotal);
    EXPECT_LT(subtotal, c3);
    EXPECT_EQ(printed.count(u"Please quote your account code"_s), 2);
    EXPECT_EQ(printed.count(u"Pay into account 123"_s), 2);
    EXPECT_GE(at(u"575.00"_s), 0);
    test::keepPages(pages, u"custom-customer-statement"_s);
}

TEST_F(CustomCustomerStatementTest, WithoutUseTaxNothingIsTakenOffAndNoTaxAdded)
{
    booking(1, u"C1"_s, u"TRL1"_s, u"5 February 2024"_s, u"10 February 2024"_s);
    // Set in memory without Save: the statement has to go by this value and not by the one SetUp
    // saved.
    Parameters()->setTaxAllow(false);
    run({"C1"});
    EXPECT_EQ(shown, QStringList{u"1|C1 - Kaya Builders|115|0|115"_s});
}

TEST_F(CustomCustomerStatementTest, TheBookingAmountLosesItsTaxOnlyWhenItemCompanyAndBookingAllCarryIt)
{
    struct Case {
        bool companyTax;
        bool itemTax;
        double perc;
        double expected;
    };
    // Property management reads the item's own tax flag.
    BusinessType() = business::PropertyManagement;
    // Only the first case meets all three conditions and gives 115 / 1.15 = 100. Each of the
    // others drops one condition, and the full 115 remains.
    for (const Case& c : {Case{true, true, 15, 100}, Case{false, true, 15, 115}, Case{true, false, 15, 115},
                          Case{true, true, 0, 115}}) {
        Parameters()->setTaxAllow(c.companyTax);
        ExecuteCompanySql(u"UPDATE Item SET AllowTax = "_s + SqlBoolean(c.itemTax) + u" WHERE Code = 'TRL1'"_s);
        booking(1, u"C1"_s, u"TRL1"_s, u"5 February 2024"_s, u"10 February 2024"_s,
                u"TaxPerc = "_s + SqlNumber(c.perc));
        clsReservation b;
        b.LoadFromId(1);
        clsItem item;
        item.LoadFromId(u"TRL1"_s);
        EXPECT_EQ(DRCustomerCustomStatement::BookingAmountExclusive(b, item), Currency::fromDouble(c.expected))
            << c.companyTax << c.itemTax << c.perc;
        // Removes booking 1, so that the next case can insert that number afresh.
        ExecuteCompanySql(u"DELETE FROM Bookings"_s);
    }
}

TEST_F(CustomCustomerStatementTest, CategoryAndBranchNarrowTheBookings)
{
    booking(1, u"C1"_s, u"BLK"_s, u"1 March 2024"_s, u"20 March 2024"_s);
    booking(2, u"C1"_s, u"TRL1"_s, u"5 February 2024"_s, u"10 February 2024"_s);
    run({"C1"}, u"Scaff'olding"_s);
    EXPECT_EQ(lines, QStringList{u"1|BLK|Scaffold frames|1|100"_s});
    run({"C1"}, QString(), u"1"_s);
    EXPECT_EQ(lines, QStringList{u"1|TRL1|Box Trailer|1|100"_s});
}

// A statement here belongs to one customer and one item, so C1 gets two. Booking prices are left
// out: TRL1 comes to 100 from the delivery of booking 2, although it has two bookings at 115. C3
// has no bookings and gets no statement.
TEST_F(CustomCustomerStatementTest, ContractManagementStatesEachItemOfACustomerWithItsBookingsCostsOnly)
{
    BusinessType() = business::ContractManagement;
    // Built after the business type is set, because the wording depends on it.
    Captions() = std::make_unique<clsCaptions>();
    booking(1, u"C1"_s, u"TRL1"_s, u"1 March 2024"_s, u"20 March 2024"_s);
    booking(2, u"C1"_s, u"TRL1"_s, u"5 February 2024"_s, u"10 February 2024"_s);
    booking(3, u"C1"_s, u"BLK"_s, u"5 February 2024"_s, u"10 February 2024"_s);
    booking(4, u"C2"_s, u"BLK"_s, u"5 February 2024"_s, u"10 February 2024"_s);
    // The quantity is shown as a whole number, 1.6 as 2, but the amount still follows the charge:
    // 115 / 1.15 = 100.
    cost(2, 1.6, 115);
    cost(3, 1, 57.5);
    run({"C1", "C3"});
    // BLK before TRL1; a statement's groups by departure; booking 1 without costs has no line.
    EXPECT_EQ(shown, (QStringList{u"1|C1 - Kaya Builders|50|7.5|57.5"_s, u"2|C1 - Kaya Builders|100|15|115"_s}));
    EXPECT_EQ(detail.front(), u"C1||021 800|021 801|Yard 4||Winelands Hire|021 555 0100"_s);
    EXPECT_EQ(groups, (QStringList{u"1|1|February 2024|INV3"_s, u"2|2|February 2024|INV2"_s,
                                   u"2|3|March 2024|INV1"_s}));
    EXPECT_EQ(lines, (QStringList{u"1|DEL|Delivery|1|50"_s, u"2|DEL|Delivery|2|100"_s}));
    // The group without lines still shows its heading; each statement has a page of its own.
    EXPECT_GE(pageTexts().indexOf(u"INV1"_s), 0);
    EXPECT_EQ(pages.pageCount(), 2);
    test::keepPages(pages, u"custom-customer-statement-contracts"_s);
}

// The only booking is C2's, while the statement is asked for C1. Each message box is scripted
// before the run that raises it. The two business types word it differently: the second text ends
// with a full stop.
TEST_F(CustomCustomerStatementTest, NothingToStateSaysSoAndShowsNothing)
{
    booking(1, u"C2"_s, u"TRL1"_s, u"5 February 2024"_s, u"10 February 2024"_s);
    test::prompts().expectMsgBox("No results found").withTitle("No Results").answer(ui::vbOK);
    run({"C1"});
    EXPECT_TRUE(captions.isEmpty());
    EXPECT_TRUE(m_statement->isUnloaded());

    BusinessType() = business::ContractManagement;
    test::prompts().expectMsgBox("No results found.").withTitle("No Results").answer(ui::vbOK);
    run({"C1"});
    EXPECT_TRUE(captions.isEmpty());
}

// In SQL's LIKE an underscore stands for any one character, so looking up C_1 as a pattern would
// find the row of CX1; the number has to be compared as a plain value. C3 does have a row, but its
// Null reference reads as an empty string.
TEST_F(CustomCustomerStatementTest, TheTaxReferenceIsTheCustomersOwnRowMatchedAsAKey)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C_1', 'Underscore')"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerTaxRef (Number, RefNum) VALUES ('CX1', 'NOT MINE'), ('C3', Null)"_s);
    const collCustomers all = customers({"C_1", "C3"});
    EXPECT_EQ(DRCustomerCustomStatement::GetCustomerTaxReference(*all.Item(Variant(1))), QString());
    EXPECT_EQ(DRCustomerCustomStatement::GetCustomerTaxReference(*all.Item(Variant(2))), QString());
    // Added after the customers were loaded, so the reference must be read from the table at the
    // call and not from the loaded customer.
    ExecuteCompanySql(u"INSERT INTO CustomerTaxRef (Number, RefNum) VALUES ('C_1', 'TR-9')"_s);
    EXPECT_EQ(DRCustomerCustomStatement::GetCustomerTaxReference(*all.Item(Variant(1))), u"TR-9"_s);
}

TEST_F(CustomCustomerStatementTest, TheWindowIsNamedWithTheBusinessTypesWordForACustomer)
{
    BusinessType() = business::PropertyManagement;
    Captions() = std::make_unique<clsCaptions>();
    // The caption is complete once the object is constructed, so the captions have to be rebuilt
    // before that.
    EXPECT_EQ(DRCustomerCustomStatement().Caption, u"Provisional Tenant Custom Invoice"_s);
    const report::Layout layout = DRCustomerCustomStatement().layout();
    EXPECT_EQ(layout.missingNames({}, DRCustomerCustomStatement::Names()), QStringList());
}

} // namespace
} // namespace qb
