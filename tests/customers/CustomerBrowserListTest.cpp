/*
 * Drives CustomerBrowserList against a new company database whose CustomerMaster table is emptied
 * before each test. Rows go in as plain SQL, the list is filled through a sink that records what a
 * grid would receive, and the recorded cells, selection and colours are compared. The list keeps
 * the key of the last row read in Keys between calls: scrolling passes that key back as the next
 * start value, and a new search on a used list calls ClearLastKeys first. The statement test
 * compares SQL text only and needs no rows.
 */
#include "customers/CustomerBrowserList.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The grid as the list leaves it: rows of cells, the selected row, coloured cells.
struct RecordingSink : CustomerListSink {
    // One tab-separated string per row, so rows[0] is grid row 1.
    QStringList rows;
    // Stays -1 until a row is selected; a later selection overwrites an earlier one, so this holds
    // the last.
    int selected = -1;
    // Keyed by grid row, counted from 1, and column, counted from 0.
    std::map<std::pair<int, int>, std::int32_t> colours;

    int AppendRow(const QString& cells) override
    {
        rows << cells;
        return static_cast<int>(rows.size());   // the header row is row 0
    }
    void SelectRow(int row) override { selected = row; }
    void ColourCell(int row, int column, std::int32_t colour) override { colours[{row, column}] = colour; }

    // The first cell of every row.
    QStringList firstCells() const
    {
        QStringList out;
        for (const QString& r : rows)
            out << r.section(u'\t', 0, 0);
        return out;
    }
    // Takes one cell, counted from 0, of every row; a cell past the end of a row gives an empty
    // string. The customer number is cell 0 in Number mode and cell 1 when another column is moved
    // to the front.
    QStringList numbers(int cell) const
    {
        QStringList out;
        for (const QString& r : rows)
            out << r.section(u'\t', cell, cell);
        return out;
    }
};

class CustomerBrowserListTest : public ::testing::Test {
protected:
    // A new file for each test lets one of them drop the table without harm to the next. The
    // delete leaves only the rows a test adds itself.
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
    }

    // Values are put into the SQL as written, so they must not hold a single quote. A null QString
    // is stored as Null, while inactive is SQL text and can be True, False or Null. The one arg
    // call fills all markers in a single pass, so a percent sign in a value is not taken for a
    // marker.
    static void add(const QString& number, const QString& description, bool corporate = false,
                    const QString& inactive = u"False"_s, const QString& postal = QString())
    {
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Address1, IsInactive, IsCorporateCustomer) "
                          u"VALUES ('%1', %2, %3, %4, %5)"_s.arg(number,
                                                                 description.isNull() ? u"Null"_s : u"'"_s + description + u"'"_s,
                                                                 postal.isNull() ? u"Null"_s : u"'"_s + postal + u"'"_s, inactive,
                                                                 corporate ? u"True"_s : u"False"_s));
    }

    // A search as the browser's search command starts it, then scrolls of `page` rows.
    static QStringList pageThrough(CustomerBrowserList& list, const QString& start, int page, int cell = 1)
    {
        RecordingSink sink;
        // The same list is paged several times in a test; keys left from the last run would
        // otherwise carry over into this one.
        list.ClearLastKeys();
        list.FillCustomerList(static_cast<std::int16_t>(page), start, sink);
        // The bound ends the loop even if the list kept adding rows for ever.
        for (int turn = 0; turn < 20; ++turn) {
            const qsizetype before = sink.rows.size();
            // The next start value is the last key of the column searched by the current mode, so
            // the mode must be one that has a column; None would not do here.
            const int column = CustomerSearchModeOf(list.Mode)->column;
            list.FillCustomerList(static_cast<std::int16_t>(page), list.Keys.field(column), sink);
            if (sink.rows.size() == before)
                break;
        }
        return sink.numbers(cell);
    }
};

TEST_F(CustomerBrowserListTest, StatementsByModeFlagsAndStartValue)
{
    const QString select = u"SELECT Number, Description, SearchNumber, Telephone, CellPhone, ExternalReference, "
                           u"DAddress1, Address1, email, Category, IsInactive, IsCorporateCustomer FROM CustomerMaster "_s;
    struct Case {
        CustomerSearchMode mode;
        bool newContract, cash, payment, corporateOnly;
        QString start;
        QString clause;
    };
    // In these rows NewContract with a cash contract asks for non-corporate customers even though
    // CorporateOnly is set, and without one for corporate customers; Payment together with
    // NewContract lifts that filter. The quote in O'Neil is doubled, and a start of two spaces
    // still counts as a start value. Number follows the searched column in the order, which keeps
    // equal values in a fixed sequence. Mode None gives the bare select.
    const Case cases[] = {
        {CustomerSearchMode::Description, false, false, false, false, QString(), u"ORDER BY Description, Number"_s},
        {CustomerSearchMode::Description, false, false, false, false, u"O'Neil"_s,
         u"WHERE Description >= 'O''Neil' ORDER BY Description, Number"_s},
        {CustomerSearchMode::Number, true, true, false, true, QString(), u"WHERE IsCorporateCustomer = False ORDER BY Number"_s},
        {CustomerSearchMode::Number, false, true, true, true, u"C1"_s,
         u"WHERE IsCorporateCustomer = True AND Number >= 'C1' ORDER BY Number"_s},
        {CustomerSearchMode::Number, true, false, true, false, QString(), u"ORDER BY Number"_s},
        {CustomerSearchMode::Email, true, false, false, false, u"  "_s,
         u"WHERE IsCorporateCustomer = True AND email >= '  ' ORDER BY email, Number"_s},
        {CustomerSearchMode::None, false, false, false, true, u"x"_s, QString()},
    };
    for (const Case& c : cases) {
        // A new list for each case keeps the flags of one case out of the next.
        CustomerBrowserList list;
        list.Mode = c.mode;
        list.NewContract = c.newContract;
        list.IsCashContract = c.cash;
        list.Payment = c.payment;
        list.CorporateOnly = c.corporateOnly;
        EXPECT_EQ(list.CustomerListStatement(c.start), select + c.clause) << c.start.toStdString();
    }
}

TEST_F(CustomerBrowserListTest, CorporateFilterListsOnlyTheAskedKind)
{
    add(u"C1"_s, u"Acme"_s, true);
    add(u"P1"_s, u"Ann"_s, false);
    CustomerBrowserList list;
    list.Mode = CustomerSearchMode::Number;
    // The contract flags win over CorporateOnly: only the non-corporate P1 is listed. Once
    // NewContract is off, CorporateOnly decides and only C1 remains.
    list.NewContract = true;
    list.IsCashContract = true;
    list.CorporateOnly = true;
    EXPECT_EQ(pageThrough(list, QString(), 30, 0), QStringList{u"P1"_s});
    list.NewContract = false;
    EXPECT_EQ(pageThrough(list, QString(), 30, 0), QStringList{u"C1"_s});
}

TEST_F(CustomerBrowserListTest, PagesListEveryCustomerOnceInEveryMode)
{
    // Descriptions shared across the page boundaries, one in another case, one null.
    add(u"A1"_s, u"Brown"_s);
    // Expected between A1 and A3, so case does not count in the order and the number decides among
    // equal descriptions.
    add(u"A2"_s, u"brown"_s);
    add(u"A3"_s, u"Brown"_s);
    add(u"A4"_s, u"Adams"_s);
    add(u"A5"_s, QString());
    add(u"A6"_s, u"Clark"_s);
    add(u"A7"_s, u"Brown"_s);
    CustomerBrowserList list;
    list.Mode = CustomerSearchMode::Description;
    // The null description sorts first. Pages of two rows cut through the four Browns, so going on
    // by description alone could repeat or lose some of them.
    EXPECT_EQ(pageThrough(list, QString(), 2),
              (QStringList{u"A5"_s, u"A4"_s, u"A1"_s, u"A2"_s, u"A3"_s, u"A7"_s, u"A6"_s}));
    // A start value leaves out the null description.
    EXPECT_EQ(pageThrough(list, u"b"_s, 2), (QStringList{u"A1"_s, u"A2"_s, u"A3"_s, u"A7"_s, u"A6"_s}));
    list.Mode = CustomerSearchMode::Number;
    EXPECT_EQ(pageThrough(list, QString(), 3, 0),
              (QStringList{u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s, u"A5"_s, u"A6"_s, u"A7"_s}));
}

TEST_F(CustomerBrowserListTest, CountAndTheEndOfTheTable)
{
    add(u"A1"_s, u"One"_s);
    add(u"A2"_s, u"Two"_s);
    CustomerBrowserList list;
    list.Mode = CustomerSearchMode::Number;
    RecordingSink sink;
    // A page of no rows lists nothing although the table has two.
    list.FillCustomerList(0, QString(), sink);
    EXPECT_TRUE(sink.rows.isEmpty());
    list.FillCustomerList(30, QString(), sink);
    EXPECT_EQ(sink.firstCells(), (QStringList{u"A1"_s, u"A2"_s}));
    // The next page reads A2 again, drops it and counts it: one row read, none listed.
    list.FillCustomerList(1, list.Keys.LastNumber, sink);
    EXPECT_EQ(sink.rows.size(), 2);
    // No mode: nothing listed.
    list.Mode = CustomerSearchMode::None;
    // With the keys cleared, it is the missing mode that keeps the list empty and not a leftover
    // last key.
    list.ClearLastKeys();
    list.FillCustomerList(30, QString(), sink);
    EXPECT_EQ(sink.rows.size(), 2);
}

TEST_F(CustomerBrowserListTest, AStatementThatCannotBeOpenedListsNothing)
{
    add(u"A1"_s, u"One"_s);
    // Without the table every select on it fails; the list has to absorb the error and leave the
    // sink untouched.
    ExecuteCompanySql(u"DROP TABLE CustomerMaster"_s);
    CustomerBrowserList list;
    list.Mode = CustomerSearchMode::Description;
    RecordingSink sink;
    EXPECT_NO_THROW(list.FillCustomerList(30, QString(), sink));
    EXPECT_TRUE(sink.rows.isEmpty());
}

TEST_F(CustomerBrowserListTest, InactiveCustomersLeftOutOrShownInBlue)
{
    add(u"A1"_s, u"Active"_s);
    add(u"A2"_s, u"Gone"_s, false, u"True"_s);
    add(u"A3"_s, u"Unknown"_s, false, u"Null"_s);
    CustomerBrowserList list;
    list.Mode = CustomerSearchMode::Number;
    list.EnableIsInactive = true;
    RecordingSink left;
    // The page size counts rows read, not rows listed: two are read, A1 is listed and the inactive
    // A2 is left out.
    list.FillCustomerList(2, QString(), left);
    EXPECT_EQ(left.firstCells(), QStringList{u"A1"_s});
    EXPECT_EQ(list.Keys.LastNumber, u"A2"_s) << "the last-key record follows the row left out";
    // Goes on from A2, the row left out. If the key had stayed at A1, a page full of inactive
    // customers could not be scrolled past.
    list.FillCustomerList(5, list.Keys.LastNumber, left);
    EXPECT_EQ(left.firstCells(), QStringList{u"A1"_s}) << "a null IsInactive is not listed either";

    list.EnableIsInactive = false;
    list.ClearLastKeys();
    RecordingSink shown;
    list.FillCustomerList(30, QString(), shown);
    ASSERT_EQ(shown.rows.size(), 3);
    // Eleven cells, numbered 0 to 10, with the inactive flag last; the null flag of A3 reads as
    // False there.
    EXPECT_EQ(shown.rows[1], u"A2\tGone\t\t\t\t\t\t\t\t\tTrue"_s);
    EXPECT_EQ(shown.rows[2].section(u'\t', 10, 10), u"False"_s);
    // Only the nine cells 0 to 8 of row 2 are coloured, and A3 with its null flag is not. The size
    // is checked before the loop because looking up a missing key in the map would add it.
    EXPECT_EQ(shown.colours.size(), 9u);
    for (int column = 0; column < 9; ++column)
        EXPECT_EQ((shown.colours[{2, column}]), InactiveCustomerColour);
}

TEST_F(CustomerBrowserListTest, ExactMatchSelectsTheLastMatchingRow)
{
    add(u"a1"_s, u"Smith"_s);
    add(u"A2"_s, u"SMITH"_s);
    add(u"A3"_s, u"Smithers"_s);
    CustomerBrowserList list;
    list.Mode = CustomerSearchMode::Description;
    RecordingSink sink;
    list.FillCustomerList(30, u"smith"_s, sink);
    EXPECT_EQ(sink.numbers(1), (QStringList{u"a1"_s, u"A2"_s, u"A3"_s}));
    // Descriptions are matched without regard to case, so rows 1 and 2 both match and the later
    // one stays selected; Smithers only begins with the text.
    EXPECT_EQ(sink.selected, 2);
    // A number matches only as written.
    list.Mode = CustomerSearchMode::Number;
    list.ClearLastKeys();
    RecordingSink byNumber;
    list.FillCustomerList(30, u"A1"_s, byNumber);
    EXPECT_EQ(byNumber.selected, -1);
}

TEST_F(CustomerBrowserListTest, PostalModeCellsAndItsNextPage)
{
    add(u"A1"_s, u"One"_s, false, u"False"_s, u"1 Long St"_s);
    add(u"A2"_s, u"Two"_s, false, u"False"_s, u"2 Long St"_s);
    add(u"A3"_s, u"Three"_s, false, u"False"_s, u"3 Long St"_s);
    CustomerBrowserList list;
    list.Mode = CustomerSearchMode::Postal;
    RecordingSink sink;
    list.FillCustomerList(2, QString(), sink);
    // The searched address moves to the front, and number and description follow it.
    EXPECT_EQ(sink.rows[0], u"1 Long St\tA1\tOne\t\t\t\t\t\t\t\tFalse"_s);
    EXPECT_EQ(list.Keys.LastAddress1, u"2 Long St"_s);
    // Of the two rows read, the first is A2 again and is dropped, so just A3 is added.
    list.FillCustomerList(2, list.Keys.LastAddress1, sink);
    EXPECT_EQ(sink.firstCells(), (QStringList{u"1 Long St"_s, u"2 Long St"_s, u"3 Long St"_s}));
}

} // namespace
} // namespace qb
