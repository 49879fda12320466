/*
 * Checks the rows behind a shift window: shifts grouped under till locations, the placing of
 * end-date pickers, the documents of one shift with their voids, and the count of deleted items.
 * Most tests first write users, shifts and documents to the company database, then call the row
 * builders and compare the returned cells as joined text. Order matters there, because expected
 * rows follow the order of the inserts and some document numbers are worked out from the first
 * one. The picker test builds its rows in memory instead.
 */
#include "shifts/ShiftListRows.h"
#include "shifts/ShiftTransactionRows.h"

#include "ShiftWindowFixture.h"

#include "core/RecordFields.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::right::ItemGrid;
using test::right::ProfileB;
using test::right::ProfileR;
using test::right::Shop;
using Kind = ShiftListRow::Kind;

// Adds to the window fixture a way of flattening a filled list into strings, so that one
// comparison covers row order, headings and cell text together.
class ShiftListRowsTest : public test::ShiftWindowFixture {
protected:
    // Each shift row as "number|user|total|date|open|location", a heading as "# " and its text;
    // a heading left without text shows as the blank row it looks like.
    static QStringList shape(const ShiftList& list)
    {
        // Row 0 is passed over, so entry n of the result describes Rows[n + 1] of the list.
        QStringList out;
        for (std::size_t r = 1; r < list.Rows.size(); ++r) {
            const ShiftListRow& row = list.Rows[r];
            if (row.kind == Kind::Blank || (row.kind == Kind::Heading && row.text(0).isEmpty()))
                out << u"-"_s;
            else if (row.kind == Kind::Heading)
                out << u"# "_s + row.text(0);
            else
                out << QStringList(row.cells.begin() + 1, row.cells.end()).join(u'|');
        }
        // Blank rows at the end are dropped, so expectations don't depend on how far the list is
        // padded; blank rows between groups stay, as they are part of the layout.
        while (!out.isEmpty() && out.last() == u"-"_s)
            out.removeLast();
        return out;
    }
};

TEST_F(ShiftListRowsTest, AllGroupsTheShiftsUnderTheirTillLocations)
{
    // A user's rights decide the heading of their shifts. rita with ProfileR and nobody without
    // rights both come under Restaurant, and fred with ItemGrid under Front Desk. bob holds both
    // ProfileB and Shop, yet his shift is listed under Bar alone.
    user(20, "rita", {ProfileR});
    user(21, "nobody", {});
    user(22, "fred", {ItemGrid});
    user(23, "bob", {ProfileB, Shop});
    userShift("SFT00001", 20, "SUP00001", true);
    sale("SFT00001", "30");
    sale("SFT00001", "100", 4);   // a deposit raised does not count
    userShift("SFT00002", 22, "SUP00001", false, "75.5");
    userShift("SFT00003", 21, "SUP00001", false, "10");
    userShift("SFT00004", 22, "SUP00001", false, "99", true);   // cashed up
    userShift("SFT00005", 20, "SUP00002", true);                // another supervisor shift

    // The expected end date goes through the same Short Date format as the list, so the comparison
    // holds under whatever regional settings are active.
    const QString ended = vbFormat(Variant(DateTime::fromDate(QDate(2026, 3, 20), QTime(18, 0))), u"Short Date"_s);
    const ShiftList all = ShiftListRows::FillShiftList(u"All"_s, u"SUP00001"_s);
    ASSERT_TRUE(all.Changed);
    // The last cell is the location number: 0 for Restaurant, 2 for Front Desk and, further down,
    // 1 for Bar. An open shift has no end date. The cashed-up SFT00004 and the other supervisor's
    // SFT00005 are left out.
    EXPECT_EQ(shape(all), (QStringList{u"-"_s, u"# Restaurant"_s, u"SFT00001|rita|30.00||1|0"_s,
                                       u"SFT00003|nobody|10.00|"_s + ended + u"|0|0"_s, u"-"_s, u"# Front Desk"_s,
                                       u"SFT00002|fred|75.50|"_s + ended + u"|0|2"_s}));
    // 30 from the open shift's sale, plus 75.5 and 10 from the two closed shifts. The deposit of
    // 100 and the cashed-up 99 would show here at once if they were counted.
    EXPECT_EQ(all.Total, test::money("115.5"));
    // Rows[3] and Rows[4] are the two Restaurant shifts, after row 0, a blank row and the heading.
    EXPECT_TRUE(all.Rows[3].isOpenShift());
    EXPECT_FALSE(all.Rows[4].isOpenShift());

    userShift("SFT00006", 23, "SUP00001", false, "5");
    // A single location gives just its own group and total. Added after the first fill, SFT00006
    // gives Bar a total of 5, while a location without shifts yields no heading and a total of
    // zero.
    const struct {
        const char* location;
        QStringList shape;
        const char* total;
    } cases[] = {
        {"Bar", {u"-"_s, u"# Bar"_s, u"SFT00006|bob|5.00|"_s + ended + u"|0|1"_s}, "5"},
        {"Shop", {}, "0"},
        {"Supervisor", {}, "0"},
    };
    for (const auto& c : cases) {
        const ShiftList one = ShiftListRows::FillShiftList(QString::fromUtf8(c.location), u"SUP00001"_s);
        EXPECT_EQ(shape(one), c.shape) << c.location;
        EXPECT_EQ(one.Total, test::money(c.total)) << c.location;
    }
    // A location name the list doesn't know is reported through Changed being false, which differs
    // from a known location with nothing in it.
    EXPECT_FALSE(ShiftListRows::FillShiftList(u"Kitchen"_s, u"SUP00001"_s).Changed);
}

TEST_F(ShiftListRowsTest, WithoutShiftsTheListIsBlank)
{
    const ShiftList list = ShiftListRows::FillShiftList(u"All"_s, u"SUP00009"_s);
    EXPECT_TRUE(list.Changed);
    // Even an empty result counts as a change and keeps three rows, so a caller can't use the row
    // count to tell whether there are shifts.
    EXPECT_EQ(list.Rows.size(), 3U);
    EXPECT_TRUE(shape(list).isEmpty());
    EXPECT_EQ(list.Total, Currency());
}

TEST_F(ShiftListRowsTest, PickersStandOverTheVisibleClosedShifts)
{
    // Default rows have an empty OpenFlag, which is neither open nor closed, so they get no
    // picker.
    std::vector<ShiftListRow> rows(20);
    rows[2].cells[ShiftListRow::OpenFlag] = u"0"_s;
    rows[2].cells[ShiftListRow::InvoiceDate] = u"5 March 2026 10:00:00"_s;
    rows[3].cells[ShiftListRow::OpenFlag] = u"1"_s;
    rows[4].cells[ShiftListRow::OpenFlag] = u"0"_s;
    rows[19].cells[ShiftListRow::OpenFlag] = u"0"_s;   // beyond the sixteen visible rows
    // With row 1 as the first visible row, picker k belongs to row 1 + k. Sixteen visible rows
    // reach from 1 to 16, which leaves the closed shift in row 19 without a picker.
    const auto pickers = ShiftListRows::PlaceShiftEndPickers(rows, 1);
    EXPECT_EQ(pickers[0].Row, -1);
    EXPECT_EQ(pickers[1].Row, 2);
    // The time of 10:00:00 is dropped and just the day is kept.
    EXPECT_EQ(pickers[1].Date, DateTime::fromDate(QDate(2026, 3, 5)));
    EXPECT_EQ(pickers[2].Row, -1);
    EXPECT_EQ(pickers[3].Row, 4);
    // Row 4 is closed but has no date, so its picker falls back to today.
    EXPECT_EQ(pickers[3].Date, fields::today());
    for (std::size_t k = 4; k < pickers.size(); ++k)
        EXPECT_EQ(pickers[k].Row, -1) << k;
}

TEST_F(ShiftListRowsTest, TheShiftsDocumentsWithTheirVoids)
{
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ClientCode) VALUES (41, 'BOOKCLIENT')"_s);
    // Inserts a document into shift S1 and returns its ID; the extra columns and their values must
    // match in number and order, since both are spliced into the INSERT.
    const auto doc = [](int type, const char* price, const QString& more, const QString& values) {
        return document(u"S1"_s, type, 0, price, "0", more, values);
    };
    // OrderType picks the wording of the third cell and which number it shows: 0 gives "Table 12",
    // -1 "TA 3", 1 "Delivery 8" and 2 "Bar Sale 5".
    const std::int32_t table = doc(0, "45", u", CustCode, OrderType, TableNum"_s, u", 'C1', 0, 12"_s);
    doc(0, "10", u", OrderType, TakeAwayNum, SupervisorCashupStatus"_s, u", -1, 3, True"_s);
    doc(0, "11", u", OrderType, DeliveryNumber"_s, u", 1, 8"_s);
    // No CustCode is given here, so the customer cell comes from booking 41 and shows BOOKCLIENT.
    doc(0, "12", u", OrderType, BarSaleNum, BookingNum"_s, u", 2, 5, 41"_s);
    doc(7, "20", u", SuppCode, OrderType"_s, u", 'SUP1', 9"_s);
    const std::int32_t payment = doc(2, "150", u", CustCode, OrderType, DeliveryNumber"_s, u", 'C2', 9, 4"_s);
    doc(24, "1", u", OrderType"_s, u", 9"_s);
    const auto voidOf = [](std::int32_t id, const char* amount) {
        ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount) VALUES ("_s +
                          QString::number(id) + u", 'S1', "_s + QString::fromUtf8(amount) + u")"_s);
    };
    // Stored as type 2 and turned into type 1 before the list is filled; the row must still read
    // Payment.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET TransactionType = 1 WHERE ID = "_s + QString::number(payment));
    voidOf(payment, "150");
    voidOf(payment, "99");    // only the first void is shown
    voidOf(table, "45");      // a sale never gets a void row

    const std::vector<ShiftTransactionRow> rows = ShiftTransactionRows::FillShiftTransactions(u"S1"_s);
    QStringList shown;
    for (const ShiftTransactionRow& r : rows)
        shown << QStringList(r.cells.begin(), r.cells.begin() + 5).join(u'|') + (r.CashedUp ? u" green"_s : QString());
    const QString p = QString::number(payment);
    // IDs are expected to run on by one from the first insert, hence table + 1 to table + 4. The
    // void row follows its payment directly, with the same ID, the amount negated and no customer.
    // It names Delivery 4, which the payment's own row leaves blank. Type 24 has no label, so that
    // cell stays empty.
    EXPECT_EQ(shown, (QStringList{
                         QString::number(table) + u"|C1|Table 12|Sales|45.00"_s,
                         QString::number(table + 1) + u"||TA 3|Sales|10.00 green"_s,
                         QString::number(table + 2) + u"||Delivery 8|Sales|11.00"_s,
                         QString::number(table + 3) + u"|BOOKCLIENT|Bar Sale 5|Sales|12.00"_s,
                         QString::number(table + 4) + u"|SUP1 (Supplier)||Payout|20.00"_s,
                         p + u"|C2||Payment|150.00"_s,
                         p + u"||Delivery 4|TRANSACTION VOID|-150.00"_s,
                         QString::number(payment + 1) + u"||||1.00"_s,
                     }));
    EXPECT_TRUE(rows[6].IsVoid);
    EXPECT_TRUE(ShiftTransactionRows::FillShiftTransactions(u"S2"_s).empty());
}

TEST_F(ShiftListRowsTest, DeletedItemsCountByDocumentAndItem)
{
    // Case is ignored, so COKE, coke and COKE make 3. The stored CO% tests the wildcard: read as a
    // pattern it would match four of these rows, but taken literally it matches itself alone. The
    // COKE of document 6 must not leak into the count for document 5.
    for (const char* item : {"COKE", "coke", "COKE", "WATER", "CO%"})
        ExecuteCompanySql(u"INSERT INTO TransactionDeleteLog (TransID, ItemDeleted) VALUES (5, "_s +
                          SqlString(QString::fromUtf8(item)) + u")"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionDeleteLog (TransID, ItemDeleted) VALUES (6, 'COKE')"_s);
    EXPECT_EQ(ShiftTransactionRows::CountDeletedItems(5, u"COKE"_s), 3);
    EXPECT_EQ(ShiftTransactionRows::CountDeletedItems(5, u"CO%"_s), 1);
    EXPECT_EQ(ShiftTransactionRows::CountDeletedItems(7, u"COKE"_s), 0);
}

} // namespace
} // namespace qb
