/*
 * Checks the shift history screen: the search that fills the grid of shifts, and the list of
 * documents shown for one of them. The helpers insert shifts, documents and deleted payments
 * straight into the company tables, and the tests then compare the rows that FillShiftGrid and
 * FillTransactionGrid return. Deleted payments matter to both: they lower a shift's total and can
 * add a void row below a document. The type text of a document row in turn decides which reprint
 * is offered.
 */
#include "pos/ShiftDocumentRows.h"
#include "pos/ShiftHistorySearch.h"

#include "PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb::test {

namespace {

// Times are all in March 2026, so that a case needs no more than a day and an hour.
DateTime at(int day, int hour, int minute = 0) { return DateTime::fromDate(QDate(2026, 3, day), QTime(hour, minute)); }

// The defaults give a cashed-up shift of user 7, whom the tests expect to be shown as Ann; the
// supervisor shift is SUP00001 for them all.
void addShift(const QString& number, DateTime start, DateTime end, const char* total, bool cashedUp = true,
              std::int32_t userId = 7)
{
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, ShiftStart, ShiftEnd, ShiftTotal, "_s
                      u"CashUpStatus, SupervisorShiftNumber) VALUES (?, ?, ?, ?, ?, ?, 'SUP00001')"_s,
                      {Variant(number), Variant(userId), Variant(start), Variant(end), Variant(money(total)),
                       Variant(cashedUp)});
}

void addDocument(std::int32_t id, const QString& shift, std::int32_t type, std::int32_t paymentType, const char* price)
{
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, ShiftNumber, TransactionType, PaymentType, Price1, "_s
                      u"CreationTimeStamp) VALUES (?, ?, ?, ?, ?, ?)"_s,
                      {Variant(id), Variant(shift), Variant(type), Variant(paymentType), Variant(money(price)),
                       Variant(at(2, 10))});
}

// Stores a payment removed from a document. The shift is kept on this row as well, since shift
// totals and document lists both draw on these rows.
void addDeletedPayment(std::int32_t documentId, const QString& shift, const char* amount)
{
    ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount, CreationDate) "_s
                      u"VALUES (?, ?, ?, ?)"_s,
                      {Variant(documentId), Variant(shift), Variant(money(amount)), Variant(at(2, 11))});
}

QStringList numbers(const std::vector<ShiftGridRow>& rows)
{
    QStringList out;
    for (const ShiftGridRow& r : rows)
        out << r.ShiftNumber;
    return out;
}

} // namespace

class ShiftHistory : public PosFixture {};

TEST_F(ShiftHistory, SearchCriteriaFindTheirShifts)
{
    // The shifts are laid out around the edges of the search: SFT00015 runs past midnight into 3
    // March, SFT00020 ends at 23:59, and SFT00016 lies inside the ranges but is not cashed up and
    // must not turn up in any result.
    addShift(u"SFT00009"_s, at(1, 8), at(1, 17), "10");
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (8, 'Zed')"_s);
    addShift(u"SFT00010"_s, at(2, 8), at(2, 17), "20", true, /*userId=*/8);
    addShift(u"SFT00015"_s, at(2, 18), at(3, 2), "30");
    addShift(u"SFT00020"_s, at(3, 8), at(3, 23, 59), "40");
    addShift(u"SFT00021"_s, at(4, 8), at(4, 17), "50");
    addShift(u"SFT00016"_s, at(2, 9), at(2, 12), "60", /*cashedUp=*/false);

    struct Case {
        const char* name;
        ShiftSearchCriteria criteria;
        QStringList expected;
    };
    auto byDate = [](int from, int to) {
        ShiftSearchCriteria c;
        c.byDate = true;
        c.startDate = QDate(2026, 3, from);
        c.endDate = QDate(2026, 3, to);
        return c;
    };
    auto byShifts = [](const QString& from, const QString& to) {
        ShiftSearchCriteria c;
        c.byShifts = true;
        c.startShift = from;
        c.endShift = to;
        return c;
    };
    ShiftSearchCriteria byUser = byShifts(u"SFT00010"_s, u"SFT00015"_s);
    byUser.sort = ShiftSort::Waitron;
    // A shift has to start and end within the dates. For 2 March alone SFT00015 is left out
    // because it ends at 02:00 on the 3rd, and for 3 March alone because it started the day
    // before; a search from the 2nd to the 3rd finds it. A shift range given backwards finds
    // nothing, as its ends are not swapped. Sorted by user name descending, Zed's SFT00010 comes
    // before Ann's SFT00015, the reverse of the order by number.
    const Case cases[] = {
        {"everything cashed up, newest number first", ShiftSearchCriteria{},
         {u"SFT00021"_s, u"SFT00020"_s, u"SFT00015"_s, u"SFT00010"_s, u"SFT00009"_s}},
        {"same day", byDate(2, 2), {u"SFT00010"_s}},
        {"a shift ending during the end day", byDate(3, 3), {u"SFT00020"_s}},
        {"ending after the end day is left out", byDate(2, 3), {u"SFT00020"_s, u"SFT00015"_s, u"SFT00010"_s}},
        {"range as text", byShifts(u"SFT00010"_s, u"SFT00020"_s), {u"SFT00020"_s, u"SFT00015"_s, u"SFT00010"_s}},
        {"range in the wrong order", byShifts(u"SFT00020"_s, u"SFT00010"_s), {}},
        {"no result", byDate(20, 21), {}},
        {"by user name, descending", byUser, {u"SFT00010"_s, u"SFT00015"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbers(ShiftHistorySearch::FillShiftGrid(c.criteria)), c.expected) << c.name;
}

TEST_F(ShiftHistory, ShiftRangeNeedsBothNumbersInDateOrder)
{
    // The dates come from picking a shift in the list, and without them the typed numbers alone
    // are enough. Once both are known, the start may not be later than the end, while equal dates
    // pass.
    ShiftSearchCriteria c;
    c.startShift = u"SFT00001"_s;
    c.endShift = u"SFT00002"_s;
    EXPECT_TRUE(ShiftHistorySearch::ShiftRangeIsValid(c)) << "typed, never picked";
    c.startShiftDate = at(5, 8);
    c.endShiftDate = at(4, 8);
    EXPECT_FALSE(ShiftHistorySearch::ShiftRangeIsValid(c)) << "start picked after the end";
    c.endShiftDate = at(5, 8);
    EXPECT_TRUE(ShiftHistorySearch::ShiftRangeIsValid(c));
    c.endShift.clear();
    EXPECT_FALSE(ShiftHistorySearch::ShiftRangeIsValid(c)) << "empty box";
    EXPECT_EQ(ShiftHistorySearch::InvalidShiftSelectionText(), u"Invalid shift selection."_s);
}

TEST_F(ShiftHistory, ShiftRowShowsTotalLessDeletedPaymentsAndKeepsNumbersLiteral)
{
    // Used as a pattern, SFT_0001 would also match SFTX0001, and the 15.50 removed from the first
    // shift would be taken off the second one too.
    addShift(u"SFT_0001"_s, at(2, 8), at(2, 17), "100.00");
    addShift(u"SFTX0001"_s, at(2, 8), at(2, 17), "100.00");
    addShift(u"SFT00002"_s, at(2, 8), at(2, 17), "7.5", true, /*userId=*/99);
    addDeletedPayment(1, u"SFT_0001"_s, "10.00");
    addDeletedPayment(2, u"SFT_0001"_s, "5.50");

    const auto rows = ShiftHistorySearch::FillShiftGrid({});
    ASSERT_EQ(rows.size(), 3u);
    // The order is not by byte value: '_' (95) is above 'X' (88), and a descending byte comparison
    // would list SFT_0001 first.
    EXPECT_EQ(rows[0].ShiftNumber, u"SFTX0001"_s);
    EXPECT_EQ(rows[0].ShiftTotal, u"100.00"_s) << "the other shift's removals do not match by pattern";
    EXPECT_EQ(rows[0].UserName, u"Ann"_s);
    EXPECT_EQ(rows[0].Supervisor, u"SUP00001"_s);
    // 100.00 less the removed 10.00 and 5.50.
    EXPECT_EQ(rows[1].ShiftTotal, u"84.50"_s);
    EXPECT_EQ(rows[2].ShiftTotal, u"7.50"_s);
    // User 99 has no row in Users, so the shift must survive the join with its name left blank.
    EXPECT_EQ(rows[2].UserName, QString()) << "shift without a user row still listed";
    EXPECT_EQ(rows[2].Location, QString());
    EXPECT_EQ(rows[2].InvoiceNum, QString());
}

TEST_F(ShiftHistory, DocumentsListTheirVoidRowsByType)
{
    const QString shift = u"SFT00001"_s;
    addDocument(1, shift, 0, 0, "25.00");   // sale with a removed payment: no void row
    addDocument(2, shift, 1, 0, "100.00");  // contract payment with one
    addDocument(3, shift, 3, 0, "50");      // deposit paid, none removed
    // Belongs to another shift and must stay out of the list.
    addDocument(4, u"SFT_0001"_s, 1, 0, "9");
    addDeletedPayment(1, shift, "25.00");
    addDeletedPayment(2, shift, "15.50");
    addDeletedPayment(2, shift, "1.00");

    const auto rows = ShiftDocumentRows::FillTransactionGrid(shift);
    // Highest document number first: 3, then 2 with its void row directly below, then 1, and a
    // blank row at the end. Document 2 has two removed payments but gets one void row, with the
    // first amount negated. Document 1 also has a removed payment, but as a sale it gets no void
    // row.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].text(ShiftDocumentRow::Id), u"3"_s);
    EXPECT_EQ(rows[0].text(ShiftDocumentRow::TransactionType), u"DEPOSITS PAID"_s);
    EXPECT_EQ(rows[0].text(ShiftDocumentRow::TotalPrice), u"50.00"_s);
    EXPECT_EQ(rows[1].text(ShiftDocumentRow::TransactionType), u"RES PAYMENTS"_s);
    EXPECT_TRUE(rows[2].isVoid);
    EXPECT_EQ(rows[2].text(ShiftDocumentRow::Id), u"2"_s);
    EXPECT_EQ(rows[2].text(ShiftDocumentRow::PaymentType), u"VOID"_s);
    EXPECT_EQ(rows[2].text(ShiftDocumentRow::TotalPrice), u"-15.50"_s) << "the first removal";
    EXPECT_EQ(rows[2].text(ShiftDocumentRow::TransactionType), u"TRANSACTION VOID"_s);
    EXPECT_EQ(rows[3].text(ShiftDocumentRow::TransactionType), u"SALES"_s);
    EXPECT_FALSE(rows[3].isVoid);
    EXPECT_TRUE(rows[4].isEmpty());

    const auto empty = ShiftDocumentRows::FillTransactionGrid(u"SFT00099"_s);
    // The closing blank row is there even for a shift without documents, so the list is not empty.
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_TRUE(empty[0].isEmpty());
}

TEST_F(ShiftHistory, ReprintChoiceFollowsTheTypeText)
{
    // The choice is made from the displayed text and not from the type number, so changing a type
    // text would change what can be reprinted. Void rows, unallocated funds and blank text offer
    // no reprint.
    EXPECT_EQ(ShiftDocumentRows::ReprintChoiceFor(u"SALES"_s), ReprintChoice::SaleDocument);
    EXPECT_EQ(ShiftDocumentRows::ReprintChoiceFor(u"RES PAYMENTS"_s), ReprintChoice::SaleDocument);
    EXPECT_EQ(ShiftDocumentRows::ReprintChoiceFor(u"DEPOSITS PAID"_s), ReprintChoice::PaymentReceipt);
    for (const QString& other : {u"TRANSACTION VOID"_s, u"UNALLOCATED FUNDS"_s, QString()})
        EXPECT_FALSE(ShiftDocumentRows::OffersReprint(other)) << other.toStdString();
    EXPECT_EQ(ShiftDocumentRows::TransactionTypeText(23), u"Settlement Discount"_s);
    // A type number without a text gives blank, which in turn offers no reprint.
    EXPECT_EQ(ShiftDocumentRows::TransactionTypeText(5), QString());
}

} // namespace qb::test
