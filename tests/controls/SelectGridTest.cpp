/*
 * Checks a sorted picker grid at two levels. SelectGridRows is tested alone, as a table of strings
 * that sorts and searches by the data type of its key column. ctlSelectGrid is tested as a widget
 * that puts the sort column first and shows its rows from the first key at or beyond the search
 * text. Two ways of counting meet here: once shown, the control numbers data rows from 0 in sort
 * order and keeps columns as added, while the inner grid has its header in row 0 and its columns
 * in display order.
 */
#include "controls/SelectGridRows.h"
#include "controls/ctlFlexGrid.h"
#include "controls/ctlSelectGrid.h"
#include "platform/types/Error.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// Builds a one-column table with the keys in the order given. Nothing is sorted here, so a test
// that calls search must pass keys already in the order it names. The fourth value of the column
// is the data type: 0 compares as numbers, 1 as text, and 2 leaves the rows unsorted.
SelectGridRows rowsOf(std::int32_t dataType, const QStringList& keys)
{
    SelectGridRows rows;
    rows.addColumn({QStringLiteral("Key"), 1000, 1, dataType, QString()});
    for (const QString& key : keys) {
        rows.addRow();
        rows.setText(rows.rowCount() - 1, 0, key);
    }
    return rows;
}

QStringList keysOf(const SelectGridRows& rows)
{
    QStringList keys;
    for (int r = 0; r < rows.rowCount(); ++r)
        keys << rows.text(r, 0);
    return keys;
}

// A shown grid of codes (numbers) and names, filled in the order given.
struct Picker {
    ctlSelectGrid select;
    std::vector<std::int16_t> clicks;

    // Connects before adding rows, so a selection made while the grid fills or first shows is
    // recorded too. The lambda holds this, so a Picker has to stay where it was built.
    explicit Picker(const std::vector<std::pair<QString, QString>>& rows, const QString& orderBy = QString())
    {
        QObject::connect(&select, &ctlSelectGrid::ItemClicked, [this](std::int16_t r) { clicks.push_back(r); });
        select.AddColumnHeader(QStringLiteral("Code"), 1000, 1, 0);
        select.AddColumnHeader(QStringLiteral("Name"), 3000, 1, 1);
        for (const auto& [code, name] : rows) {
            select.AddItem();
            // AddItem appends, so Rows() - 1 is the row just added.
            select.setTextMatrix(select.Rows() - 1, 0, code);
            select.setTextMatrix(select.Rows() - 1, 1, name);
        }
        if (!orderBy.isEmpty())
            select.SetOrderByField(orderBy);
        select.show();
        // Lets the work set off by showing finish before a test reads the grid.
        QApplication::processEvents();
    }
    ctlFlexGrid& grid() { return *select.grid(); }
    // Reads the inner grid from row 1, below the header. It sees just the rows loaded so far, and
    // col counts display columns, so 0 is the sort column.
    QStringList column(int col)
    {
        QStringList texts;
        for (int r = 1; r < grid().Rows(); ++r)
            texts << grid().TextMatrix(r, col);
        return texts;
    }
};

// Codes and names rise together: Adams 3, Botha 5, Naidoo 7, Smith 12, Venter 40. Sorting by
// either column therefore gives the same row order, and Smith is data row 3 both ways.
std::vector<std::pair<QString, QString>> names()
{
    return {{QStringLiteral("7"), QStringLiteral("Naidoo")}, {QStringLiteral("12"), QStringLiteral("Smith")},
            {QStringLiteral("3"), QStringLiteral("Adams")},  {QStringLiteral("40"), QStringLiteral("Venter")},
            {QStringLiteral("5"), QStringLiteral("Botha")}};
}

} // namespace

TEST(SelectGridRows, SortsByTheDataTypeOfTheSortColumn)
{
    struct Case {
        std::int32_t dataType;
        std::int32_t order;
        QStringList keys;
        QStringList sorted;
    };
    // As numbers the first keys rise 5, 7, 20, 100; as text 100 would come first. Text compares by
    // character code, so Ab and B come before a and b.
    const std::vector<Case> cases = {
        {0, 1, {"100", "5", "20", "7"}, {"5", "7", "20", "100"}},
        {0, -1, {"100", "5", "20", "7"}, {"100", "20", "7", "5"}},
        {0, 1, {"2.5", "3", "1.5"}, {"1.5", "2.5", "3"}},   // whole numbers, halves to even: 2, 3, 2
        {1, 1, {"b", "B", "a", "Ab"}, {"Ab", "B", "a", "b"}},
        {2, 1, {"c", "a", "b"}, {"c", "a", "b"}},
        {1, 0, {"c", "a", "b"}, {"c", "a", "b"}},
        // Other sort orders leave the rows as added and must end, equal keys included.
        {1, 0, {"b", "a", "a"}, {"b", "a", "a"}},
        {2, 0, {"c", "a", "b"}, {"c", "a", "b"}},
        {0, 2, {"9", "1", "9"}, {"9", "1", "9"}},
    };
    for (const Case& c : cases) {
        SelectGridRows rows = rowsOf(c.dataType, c.keys);
        rows.sort(c.order);
        // 2.5 and 1.5 both become 2 and tie, so this case can't be compared in full; 3 must still
        // come last.
        if (c.keys.at(0) == QStringLiteral("2.5")) {
            // Equal keys may change places; only the order of the values is fixed.
            EXPECT_EQ(keysOf(rows).last(), QStringLiteral("3"));
            continue;
        }
        EXPECT_EQ(keysOf(rows), c.sorted) << c.dataType << " " << c.order;
    }
    // Many rows: every gap of the comb sort is taken.
    QStringList many;
    // 7919 shares no factor with 1000, so the 500 values are distinct and well mixed: 0, 919, 838,
    // 757 and so on.
    for (int i = 0; i < 500; ++i)
        many << QString::number((i * 7919) % 1000);
    SelectGridRows big = rowsOf(0, many);
    big.sort(1);
    for (int r = 1; r < big.rowCount(); ++r)
        ASSERT_LE(big.text(r - 1, 0).toInt(), big.text(r, 0).toInt());
}

TEST(SelectGridRows, ANumberColumnWithTextIsATypeMismatch)
{
    SelectGridRows rows = rowsOf(0, {"1", "abc", "3"});
    // The error is caught by hand because its number is checked as well as its type. FAIL ends the
    // test if sort returns normally.
    try {
        rows.sort(1);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::TypeMismatch);
    }
    SelectGridRows empty = rowsOf(0, {"1", "", "3"});
    EXPECT_THROW(empty.sort(1), Error);
}

TEST(SelectGridRows, SearchFindsTheFirstRowAtOrBeyondTheValue)
{
    // The keys are already rising. The result is the 0-based row of the first key not below the
    // value, ignoring case: smi and c both stop at Smith, row 2, while zz lies past Venter and
    // gives -1.
    SelectGridRows rows = rowsOf(1, {"Adams", "Botha", "Smith", "Venter"});
    EXPECT_EQ(rows.search(QStringLiteral("smi"), 1), 2);
    EXPECT_EQ(rows.search(QStringLiteral("BOTHA"), 1), 1);
    EXPECT_EQ(rows.search(QStringLiteral("c"), 1), 2);
    EXPECT_EQ(rows.search(QStringLiteral("zz"), 1), -1);
    // With order -1, Venter and Smith still lie on the near side of smi, so the answer is Botha,
    // row 2.
    SelectGridRows down = rowsOf(1, {"Venter", "Smith", "Botha", "Adams"});
    EXPECT_EQ(down.search(QStringLiteral("smi"), -1), 2);   // the first key at or before it
    // By value 6 falls between 5 and 12, hence row 2. Compared as text it would lie beyond all
    // four keys and find nothing.
    SelectGridRows numbers = rowsOf(0, {"3", "5", "12", "40"});
    EXPECT_EQ(numbers.search(QStringLiteral("6"), 1), 2);
    EXPECT_EQ(numbers.search(QStringLiteral("41"), 1), -1);
    // Data type 4 gives row 0 although y itself stands in row 1.
    SelectGridRows other = rowsOf(4, {"x", "y"});
    EXPECT_EQ(other.search(QStringLiteral("y"), 1), 0);
}

TEST(SelectGridRows, AFormatAppliesToStoredValuesAndTheSearchText)
{
    SelectGridRows rows;
    // The format > turns letters into capitals. searchValue puts the search text through the same
    // format, so both sides of a comparison have one form.
    rows.addColumn({QStringLiteral("Code"), 1000, 1, 1, QStringLiteral(">")});
    rows.addRow();
    rows.setText(0, 0, QStringLiteral("abc1"));
    EXPECT_EQ(rows.text(0, 0), QStringLiteral("ABC1"));
    EXPECT_EQ(rows.searchValue(QStringLiteral("ab")), QStringLiteral("AB"));
    // One row and one column exist, so row 1 and column 1 are each one past the end. Reading and
    // writing there both raise Error.
    EXPECT_THROW((void)rows.text(1, 0), Error);
    EXPECT_THROW(rows.setText(0, 1, QStringLiteral("x")), Error);
}

TEST(SelectGrid, ShowsTheRowsInSortOrderAndSelectsOnlyAnExactFirstKey)
{
    // The first key, 3, doesn't equal the blank search text, so the list is filled but no row is
    // selected and no click is reported.
    Picker p(names());
    EXPECT_EQ(p.column(0), (QStringList{"3", "5", "7", "12", "40"}));
    EXPECT_EQ(p.select.grid()->TextMatrix(0, 1), QStringLiteral("Name"));
    EXPECT_EQ(p.select.SelectedRow(), -1);
    EXPECT_TRUE(p.clicks.empty());
    EXPECT_EQ(p.select.sortList()->itemText(0), QStringLiteral("Code"));
}

TEST(SelectGrid, TypingPositionsTheListAndSelectsAMatchIgnoringCase)
{
    Picker p(names(), QStringLiteral("Name"));
    EXPECT_EQ(p.select.OrderByField(), QStringLiteral("Name"));
    EXPECT_EQ(p.grid().TextMatrix(0, 0), QStringLiteral("Name"));
    EXPECT_EQ(p.column(0), (QStringList{"Adams", "Botha", "Naidoo", "Smith", "Venter"}));

    p.select.searchBox()->setText(QStringLiteral("smi"));
    // Adams, Botha and Naidoo drop out of the grid but stay among the stored rows. Smith is first
    // in view yet not selected, because smi is just its beginning.
    EXPECT_EQ(p.column(0), (QStringList{"Smith", "Venter"}));
    EXPECT_EQ(p.select.SelectedRow(), -1);
    p.select.searchBox()->setText(QStringLiteral("smith"));
    // Smith is row 3 of the stored rows, while the click reports 1, its row in the shortened grid.
    // TextMatrix takes the column as added, so 0 is still Code.
    EXPECT_EQ(p.select.SelectedRow(), 3);
    EXPECT_EQ(p.select.TextMatrix(p.select.SelectedRow(), 0), QStringLiteral("12"));
    EXPECT_EQ(p.clicks, (std::vector<std::int16_t>{1}));

    p.select.searchBox()->setText(QStringLiteral("zulu"));
    EXPECT_EQ(p.grid().Rows(), 1);
    EXPECT_EQ(p.select.SelectedRow(), -1);

    p.select.setSortOrder(-1);
    p.select.searchBox()->setText(QStringLiteral("smi"));
    // Falling order is Venter, Smith, Naidoo, Botha, Adams, and Naidoo is the first key that
    // doesn't come after smi.
    EXPECT_EQ(p.column(0), (QStringList{"Naidoo", "Botha", "Adams"}));
}

TEST(SelectGrid, ANumberSortColumnTakesDigitsOnly)
{
    Picker p(names());
    p.select.searchBox()->setFocus();
    // Typed keys pass through the digit filter, which leaves 12 of 1a-2. The setText call below
    // skips the key handling, which is how abc gets into the box.
    QTest::keyClicks(p.select.searchBox(), QStringLiteral("1a-2"));
    EXPECT_EQ(p.select.searchBox()->text(), QStringLiteral("12"));
    EXPECT_EQ(p.column(0), (QStringList{"12", "40"}));
    EXPECT_EQ(p.select.SelectedRow(), 3);

    // Pasted text that is no number leaves the header only, and no error escapes.
    p.select.searchBox()->setText(QStringLiteral("abc"));
    EXPECT_EQ(p.grid().Rows(), 1);
    // Called directly, the refresh reports the bad text to its caller, unlike the refresh that
    // follows a change in the search box.
    EXPECT_THROW(p.select.RefreshGrid(), Error);
}

TEST(SelectGrid, ChoosingASortEntryMovesItsColumnToTheFront)
{
    Picker p(names());
    p.select.sortList()->setCurrentIndex(0);
    // Entry 0 is the column already in front, so this first choice must leave the order as it is.
    p.select.cboSort_Click();
    EXPECT_EQ(p.grid().TextMatrix(0, 0), QStringLiteral("Code"));
    p.select.sortList()->setCurrentIndex(1);
    p.select.cboSort_Click();
    EXPECT_EQ(p.select.OrderByField(), QStringLiteral("Name"));
    EXPECT_EQ(p.grid().TextMatrix(0, 0), QStringLiteral("Name"));
    EXPECT_EQ(p.grid().TextMatrix(0, 1), QStringLiteral("Code"));
    // The width moves with its column: 3000 belongs to Name. The sort list is reordered in the
    // same way, which is why Name becomes entry 0 and stays current.
    EXPECT_EQ(p.grid().ColWidth(0), 3000);
    EXPECT_EQ(p.column(1), (QStringList{"3", "5", "7", "12", "40"}));
    EXPECT_EQ(p.select.sortList()->itemText(0), QStringLiteral("Name"));
    EXPECT_EQ(p.select.sortList()->currentIndex(), 0);
    // The stored cells keep their natural columns.
    EXPECT_EQ(p.select.TextMatrix(0, 1), QStringLiteral("Adams"));
    p.select.SetOrderByField(QStringLiteral("Code"));
    EXPECT_EQ(p.grid().TextMatrix(0, 0), QStringLiteral("Code"));
    EXPECT_EQ(p.grid().TextMatrix(0, 1), QStringLiteral("Name"));
}

TEST(SelectGrid, LoadsTwentyRowsAtATime)
{
    std::vector<std::pair<QString, QString>> rows;
    for (int i = 0; i < 75; ++i)
        rows.emplace_back(QString::number(i), QStringLiteral("Name %1").arg(i));
    Picker p(rows);
    // The header plus the first 20 rows. Moving the top row to 10 then brings the count to 30,
    // that is 10 + 20.
    EXPECT_EQ(p.grid().Rows(), 21);
    p.grid().setTopRow(10);
    QApplication::processEvents();
    EXPECT_EQ(p.grid().Rows(), 30);
    // Selecting a row not loaded yet must load it first. The count ends at 76, the header plus all
    // 75 rows, and the click reports 61, one more than the data row because of the header.
    p.select.SetSelectedRow(60);
    EXPECT_EQ(p.grid().Rows(), 76);
    EXPECT_EQ(p.select.SelectedRow(), 60);
    EXPECT_EQ(p.clicks.back(), 61);

    // Writing a cell changes the grid only at the next refresh.
    p.select.setTextMatrix(0, 1, QStringLiteral("Changed"));
    EXPECT_EQ(p.grid().TextMatrix(1, 1), QStringLiteral("Name 0"));
    p.select.RefreshGrid();
    EXPECT_EQ(p.grid().TextMatrix(1, 1), QStringLiteral("Changed"));
    p.select.Clear();
    EXPECT_EQ(p.select.Rows(), 0);
    EXPECT_EQ(p.grid().Rows(), 1);
}

TEST(SelectGrid, AnOrderByCaptionTakesEffectWhenItsColumnIsAdded)
{
    ctlSelectGrid select;
    // No column exists yet, so the caption has to be held until Name is added. The header then
    // shows Name first while there are still no rows.
    select.SetOrderByField(QStringLiteral("Name"));
    select.AddColumnHeader(QStringLiteral("Code"), 1000, 1, 0);
    select.AddColumnHeader(QStringLiteral("Name"), 3000, 1, 1, QStringLiteral(">"));
    EXPECT_EQ(select.grid()->TextMatrix(0, 0), QStringLiteral("Name"));
    select.AddItem();
    select.setTextMatrix(0, 1, QStringLiteral("smith"));
    select.AddItem();
    select.setTextMatrix(1, 1, QStringLiteral("adams"));
    EXPECT_EQ(select.TextMatrix(0, 1), QStringLiteral("SMITH"));
    // Set before show, the search takes effect once the control is shown. The box keeps smith as
    // given although the key is stored as SMITH. After sorting, ADAMS is data row 0 and SMITH row
    // 1; the grid starts at SMITH, so its grid row is 1 as well.
    select.setSearch(QStringLiteral("smith"));
    select.show();
    QApplication::processEvents();
    EXPECT_EQ(select.searchBox()->text(), QStringLiteral("smith"));
    EXPECT_EQ(select.SelectedRow(), 1);
    EXPECT_EQ(select.grid()->TextMatrix(1, 0), QStringLiteral("SMITH"));
    EXPECT_THROW(select.ListImage(QStringLiteral("/no/such/picture.bmp")), Error);
}

TEST(SelectGrid, AnEmptyFirstKeyIsSelectedWithoutASearch)
{
    // The blank name sorts ahead of Dube and equals the blank search text, so row 0, code 9, is
    // selected and a click reported with no typing.
    Picker p({{QStringLiteral("4"), QStringLiteral("Dube")}, {QStringLiteral("9"), QString()}}, QStringLiteral("Name"));
    EXPECT_EQ(p.select.SelectedRow(), 0);
    EXPECT_EQ(p.select.TextMatrix(0, 0), QStringLiteral("9"));
    EXPECT_FALSE(p.clicks.empty());
}
