/*
 * Exercises CustomerBrowserState, which turns a search option into a column layout and keeps the
 * customer list filled while the grid scrolls. The database tests insert customers, choose an
 * option, refill the list from a start value and extend it with the top row and row count of a
 * small in-memory grid. An option has to be chosen before the list can be extended, but the layout
 * of the last listing outlives ClearOption, so the selected row can still be read. The layout and
 * refusal checks call static functions and need no rows.
 */
#include "customers/CustomerBrowserState.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The grid: data rows from 1, the header row 0.
struct Grid : CustomerListSink {
    QStringList rows;
    int AppendRow(const QString& cells) override
    {
        rows << cells;
        return static_cast<int>(rows.size());
    }
    // Selection and colours play no part in these tests and are dropped.
    void SelectRow(int) override {}
    void ColourCell(int, int, std::int32_t) override {}
    // Counts the header row too, so an empty grid has one row and the last data row is Rows() - 1.
    int Rows() const { return static_cast<int>(rows.size()) + 1; }
    // Valid for rows 1 to Rows() - 1; the header row 0 has no cells here.
    QStringList cells(int row) const { return rows[row - 1].split(u'\t'); }
};

class CustomerBrowserStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
    }
    // Numbers are padded to three digits, C001 to C075 for instance, so that their text order is
    // also their numeric order. The telephone is SQL text and brings its own quotes.
    static void addMany(int n, const QString& telephone)
    {
        for (int i = 1; i <= n; ++i)
            ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Telephone) VALUES ('C%1', 'Name %1', %2)"_s
                                  .arg(i, 3, 10, QChar(u'0'))
                                  .arg(telephone));
    }
    // Scrolls a page at a time, as the grid's top row moves down.
    static void scrollToTheEnd(CustomerBrowserState& state, Grid& grid)
    {
        // Top rows 1, 11, 21 and so on up to 191, enough for the longest list here. The row count
        // is asked for anew at each step because the step before may have added rows.
        for (int top = 1; top < 200; top += 10)
            state.ExtendCustomerList(top, grid.Rows(), grid);
    }
};

TEST_F(CustomerBrowserStateTest, LayoutsOfTheNineOptions)
{
    // Without an option the headings use shorter wording of their own, such as SearchNumber in
    // place of ID Number.
    EXPECT_EQ(CustomerBrowserState::Headings(CustomerBrowserState::NoOption).join(u'|'),
              u"Number|Description|SearchNumber|Telephone|Mobile Phone|External Ref|Physical Add|Postal Add|Email||I"_s);
    struct Case {
        int option;
        QString headings;
        std::array<int, 11> widths;
        int maxLength;
    };
    // Each option moves its searched column to the front and leaves the others in their order; the
    // widths move with the columns. A column may get another width in front: Mobile Phone has 1500
    // under option 4 and 1200 under option 0. The last value is the longest text the filter box
    // takes.
    const Case cases[] = {
        {0, u"Number|Description|ID Number|Telephone|Mobile Phone|External Ref|Physical Address|Postal Addess|Email||I"_s,
         {900, 2000, 1300, 1200, 1200, 1300, 1600, 1600, 1600, 2, 200}, 6},
        {1, u"Description|Number|ID Number|Telephone|Mobile Phone|External Ref|Physical Address|Postal Addess|Email||I"_s,
         {2000, 900, 1300, 1200, 1200, 1300, 1600, 1600, 1600, 2, 200}, 40},
        {4, u"Mobile Phone|Number|Description|ID Number|Telephone|External Ref|Physical Address|Postal Addess|Email||I"_s,
         {1500, 900, 2000, 1300, 1200, 1300, 1500, 1500, 1500, 2, 200}, 20},
        {7, u"Postal Addess|Number|Description|ID Number|Telephone|Mobile Phone|External Ref|Physical Address|Email||I"_s,
         {1600, 900, 2000, 1300, 1200, 1200, 1300, 1600, 1600, 2, 200}, 20},
        {8, u"Email|Number|Description|ID Number|Telephone|Mobile Phone|External Ref|Physical Address|Postal Addess||I"_s,
         {1600, 900, 2000, 1300, 1200, 1200, 1300, 1600, 1600, 2, 200}, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CustomerBrowserState::Headings(c.option).join(u'|'), c.headings) << c.option;
        EXPECT_EQ(CustomerBrowserState::Widths(c.option), c.widths) << c.option;
        EXPECT_EQ(CustomerBrowserState::FilterMaxLength(c.option), c.maxLength) << c.option;
    }
    EXPECT_TRUE(CustomerBrowserState::FilterCapitals(0));
    EXPECT_FALSE(CustomerBrowserState::FilterCapitals(1));
}

TEST_F(CustomerBrowserStateTest, ScrollingListsEveryCustomerOnce)
{
    // Two and a half pages of 30, so the last page is a short one.
    addMany(75, u"'555'"_s);
    CustomerBrowserState state;
    Grid grid;
    state.ExtendCustomerList(1, grid.Rows(), grid);   // no option: nothing
    EXPECT_TRUE(grid.rows.isEmpty());
    state.ChooseOption(1);
    state.RefillCustomerList(QString(), grid);
    EXPECT_EQ(grid.rows.size(), 30);
    // With row 5 on top the list should reach row 35, so only five rows are added to the 30
    // already there.
    state.ExtendCustomerList(5, grid.Rows(), grid);
    EXPECT_EQ(grid.Rows() - 1, 5 + 30) << "the list reaches 30 rows below the top row";
    scrollToTheEnd(state, grid);
    // The set drops repeats: 75 rows and 75 different numbers together show that none was listed
    // twice and none was missed. The number is cell 1 because the description is in front.
    std::set<QString> numbers;
    for (int row = 1; row < grid.Rows(); ++row)
        numbers.insert(grid.cells(row)[1]);
    EXPECT_EQ(grid.rows.size(), 75);
    EXPECT_EQ(numbers.size(), 75u);
}

TEST_F(CustomerBrowserStateTest, ARunOfOneValueLongerThanAPageIsScrolledPast)
{
    // These 45 customers share one telephone value, more than the 30 rows of a page. Going on by
    // that value alone would read the same first rows again and never reach Z1.
    addMany(45, u"''"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Telephone) VALUES ('Z1', 'Last', '777')"_s);
    CustomerBrowserState state;
    Grid grid;
    state.ChooseOption(3);   // Telephone #
    state.RefillCustomerList(QString(), grid);
    scrollToTheEnd(state, grid);
    // Stops the test here if rows are missing, since cells(46) would then read past the end.
    ASSERT_EQ(grid.rows.size(), 46);
    EXPECT_EQ(grid.cells(46)[0], u"777"_s);
}

TEST_F(CustomerBrowserStateTest, TheChosenRowIsReadByTheLayoutItWasListedWith)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, SearchNumber, Telephone, email, Category, "
                      u"IsInactive) VALUES ('BR01', 'Brown', '800101', '021', 'b@x', 3, False)"_s);
    CustomerBrowserState state;
    Grid grid;
    state.ChooseOption(1);
    state.RefillCustomerList(u"Br"_s, grid);
    ASSERT_EQ(grid.rows.size(), 1);
    // The filter box got the focus: the option is cleared, the row stays selected.
    state.ClearOption();
    // A number set beforehand shows that reading the row replaces it.
    state.Number = u"SET01"_s;
    // The row was listed with the description in cell 0 and the number in cell 1. Read by the
    // layout without an option, the two would change places.
    state.ReadSelectedCustomer(grid.cells(1));
    EXPECT_EQ(state.Number, u"BR01"_s);
    EXPECT_EQ(state.Description, u"Brown"_s);
    EXPECT_EQ(state.SearchNumber, u"800101"_s);
    EXPECT_EQ(state.Telephone, u"021"_s);
    EXPECT_EQ(state.email, u"b@x"_s);
    EXPECT_EQ(state.Category, u"3"_s);
    EXPECT_FALSE(state.IsInactive);
    // Leaving without a choice empties the fields but sets IsInactive to true, although the row
    // just read had it false.
    state.CloseWithoutChoice();
    EXPECT_TRUE(state.Number.isEmpty());
    EXPECT_TRUE(state.Description.isEmpty());
    EXPECT_TRUE(state.IsInactive);
}

TEST_F(CustomerBrowserStateTest, CentralSyncRefusalsAndTheFilterAfterAddNewAndEdit)
{
    using A = CustomerBrowserState::Action;
    // Either of the first two flags is enough for a refusal while the third is false, and the
    // action only changes the word in the message.
    EXPECT_EQ(CustomerBrowserState::CentralSyncRefusal(A::AddNew, true, false, false),
              u"Central Database Sync: Add Not Allowed. Force Customer Code Adjective Not Selected at Setup Company."_s);
    EXPECT_EQ(CustomerBrowserState::CentralSyncRefusal(A::Edit, false, true, false),
              u"Central Database Sync: Edit Not Allowed. Force Customer Code Adjective Not Selected at Setup Company."_s);
    EXPECT_EQ(CustomerBrowserState::CentralSyncRefusal(A::Select, true, true, false),
              u"Central Database Sync: Select Not Allowed. Force Customer Code Adjective Not Selected at Setup Company."_s);
    // An empty text means the action may go on: the third flag lifts the refusal, and with the
    // first two off there is nothing to refuse.
    EXPECT_TRUE(CustomerBrowserState::CentralSyncRefusal(A::Select, true, false, true).isEmpty());
    EXPECT_TRUE(CustomerBrowserState::CentralSyncRefusal(A::Select, false, false, false).isEmpty());

    CustomerFieldValues c;
    c.code = u"BR01"_s;
    c.description = u"Brown"_s;
    c.postal = u"PO Box 1"_s;
    CustomerBrowserState state;
    // With no option, adding a customer keeps the typed filter, and an edit returns no value at
    // all.
    EXPECT_EQ(state.FilterAfterAddNew(c, u"typed"_s), u"typed"_s);
    EXPECT_FALSE(state.FilterAfterEdit(c).has_value());
    state.ChooseOption(7);
    // Option 7 searches the postal address, so the filter takes the address of the saved customer.
    EXPECT_EQ(state.FilterAfterAddNew(c, u"typed"_s), u"PO Box 1"_s);
    EXPECT_EQ(state.FilterAfterEdit(c)->text, u"PO Box 1"_s);
    EXPECT_FALSE(state.FilterAfterEdit(c)->switchToNumber);
    state.ChooseOption(3);   // no telephone: the code, under the Number option
    EXPECT_EQ(state.FilterAfterEdit(c)->text, u"BR01"_s);
    EXPECT_TRUE(state.FilterAfterEdit(c)->switchToNumber);
    state.ChooseOption(1);
    c.description.clear();
    // The Description option has no such fallback: an empty description gives an empty filter and
    // the option stays.
    EXPECT_EQ(state.FilterAfterEdit(c)->text, QString());
    EXPECT_FALSE(state.FilterAfterEdit(c)->switchToNumber);
}

} // namespace
} // namespace qb
