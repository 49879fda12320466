/*
 * Checks how transfers between branches are read into lists, how branch names turn into ids and
 * back, and how transfer numbers and month periods are formed. The fixture fills the company
 * database with ten transfers that differ in branch, status, date or mark, so a wrong condition in
 * a reader adds or drops an id. The list tests hand a filter to ReadTransferRows and compare ids
 * or cells. Tests that need other data change the tables first and then call the function
 * concerned.
 */
#include "branches/TransferLists.h"

#include "BranchesFixture.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class TransferListsTest : public test::BranchesDatabase {
protected:
    void SetUp() override
    {
        BranchesDatabase::SetUp();
        item(u"TRL1"_s, u"Trailer one"_s);
        const QDate march(2024, 3, 10);
        transfer(1, CapeTown, Durban, u"On Transfer"_s, march);
        transfer(2, CapeTown, Workshop, u"On Transfer"_s, march, u"Recieved"_s, u"True"_s);
        transfer(3, Workshop, CapeTown, u"On Transfer"_s, march);
        transfer(4, CapeTown, Durban, u"On Transfer"_s, QDate(2024, 2, 10));
        transfer(5, Workshop, Durban, u"Cancelled"_s, march, u"DocumentNumber"_s, u"'STR00042'"_s);
        transfer(6, CapeTown, Durban, u"Completed"_s, march);
        transfer(7, Workshop, Durban, u"Completed"_s, march, u"DocumentNumber"_s, u"'STR00042'"_s);
        // Temporary transfers due back yesterday and today, still in process.
        transfer(8, CapeTown, Durban, u"Completed"_s, QDate(2024, 1, 5), u"InProcess"_s, u"True"_s);
        transfer(9, CapeTown, Durban, u"Completed"_s, QDate(2024, 1, 5), u"InProcess"_s, u"True"_s);
        // The return date is worked out from the id: row 8 gets 1 April + 0 days, row 9 gets 1
        // April + 1 = 2 April. With today at 2 April in the filters, the pair stands on either
        // side of the limit for being overdue.
        ExecuteCompanySql(u"UPDATE TransferHistory SET TransferType = 'Temporary Transfer', ReturnDate = "
                          u"#1 April 2024# + (ID - 8) WHERE ID IN (8, 9)"_s);
        transfer(10, CapeTown, Durban, u"On Transfer"_s, QDate(2024, 3, 12));
        // Row 1 keeps the empty date while row 10 gets Null, as the reader has to show a blank
        // cell for both.
        ExecuteCompanySql(u"UPDATE TransferHistory SET ReturnDate = Null WHERE ID = 10"_s);
    }

    // Returns the ids in text order, so the cases compare which rows were found and not their
    // sequence. Text order puts "10" before "2", and the expected lists have to be written that
    // way.
    static QStringList ids(TransferList list, const TransferListFilter& filter)
    {
        QStringList out;
        for (const TransferRow& row : ReadTransferRows(list, filter))
            out << row.id;
        out.sort();
        return out;
    }
};

TEST_F(TransferListsTest, EachFillerListsTheRowsOfItsConditions)
{
    TransferListFilter march;
    march.windowBranch = CapeTown;
    march.userBranch = CapeTown;
    march.periodStart = DateTime::fromDate(QDate(2024, 3, 1));
    march.periodEnd = DateTime::fromDate(QDate(2024, 3, 31));
    march.today = DateTime::fromDate(QDate(2024, 4, 2));
    // Each further filter is a copy with few changes. Outbound, march finds rows 1, 2 and 10;
    // adding Durban drops row 2, which goes to the Workshop; clearing both ends of the period
    // brings in row 4 of February.
    TransferListFilter toDurban = march;
    toDurban.transferBranch = Durban;
    TransferListFilter allTime = march;
    allTime.periodStart.reset();
    allTime.periodEnd.reset();
    TransferListFilter inboundDurban = allTime;
    inboundDurban.userBranch = Durban;
    inboundDurban.transferBranch = Workshop;   // does not narrow the inbound list
    TransferListFilter byNumber;
    // No branch, period or today is set here, so the number alone has to find rows 5 and 7, one
    // cancelled and one completed.
    byNumber.documentNumber = u"STR00042"_s;

    struct Case {
        const char* name;
        TransferList list;
        TransferListFilter filter;
        QStringList expected;
    };
    // Several cases pin down which parts of the filter a list ignores. Cancelled returns row 5
    // although it left the Workshop and the window stands at Cape Town, while Completed and
    // History leave out row 7 with that same sender. Overdue returns row 8 although its transfer
    // date, 5 January, lies outside March.
    const Case cases[] = {
        {"outbound of the month", TransferList::Outbound, march, {u"1"_s, u"10"_s, u"2"_s}},
        {"outbound to one branch", TransferList::Outbound, toDurban, {u"1"_s, u"10"_s}},
        {"outbound of all time", TransferList::Outbound, allTime, {u"1"_s, u"10"_s, u"2"_s, u"4"_s}},
        {"inbound", TransferList::Inbound, march, {u"3"_s}},
        {"inbound, received left out", TransferList::Inbound, inboundDurban, {u"1"_s, u"10"_s, u"4"_s}},
        {"cancelled of every branch", TransferList::Cancelled, toDurban, {u"5"_s}},
        {"completed of the window branch", TransferList::Completed, toDurban, {u"6"_s}},
        {"history", TransferList::History, toDurban, {u"1"_s, u"10"_s, u"6"_s}},
        {"overdue: yesterday, not today", TransferList::Overdue, march, {u"8"_s}},
        {"by number, any branch and status", TransferList::ByNumber, byNumber, {u"5"_s, u"7"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(c.list, c.filter), c.expected) << c.name;
}

TEST_F(TransferListsTest, RowsCarryTheCellsTheListShows)
{
    TransferListFilter f;
    f.windowBranch = CapeTown;
    f.userBranch = CapeTown;
    f.today = DateTime::fromDate(QDate(2024, 4, 2));
    const auto out = ReadTransferRows(TransferList::Outbound, f);
    ASSERT_EQ(out.size(), 4u);
    // Positions count here because the rows are not sorted again as in ids(): out[1] must be row
    // 2, the one outbound transfer marked as received.
    const TransferRow& first = out[0];
    EXPECT_EQ(first.id, u"1"_s);
    EXPECT_EQ(first.branch, u"Durban, RSA"_s);
    EXPECT_EQ(first.description, u"Trailer one"_s);
    EXPECT_EQ(first.qty, u"1"_s);
    EXPECT_EQ(first.transferDate, u"10/03/2024"_s);
    EXPECT_TRUE(first.returnDate.isEmpty());   // the empty date
    EXPECT_FALSE(first.received);
    EXPECT_TRUE(out[1].received);
    EXPECT_TRUE(out[3].returnDate.isEmpty());  // Null

    const auto inbound = ReadTransferRows(TransferList::Inbound, f);
    ASSERT_EQ(inbound.size(), 1u);
    EXPECT_EQ(inbound[0].branch, u"Workshop, Maintenance"_s);   // the sender

    const auto overdue = ReadTransferRows(TransferList::Overdue, f);
    ASSERT_EQ(overdue.size(), 1u);
    EXPECT_EQ(overdue[0].returnDate, u"01/04/2024"_s);
}

TEST_F(TransferListsTest, BranchLookupsMatchTheBoxTextsOnly)
{
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (55, 'Paarl', '')"_s);
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (66, 'O''Kiep', 'RSA')"_s);
    // Loaded after both inserts, so that the entries read below include the new branches.
    LoadBranchTable();
    QStringList boxes;
    for (const BranchEntry& e : BranchTable())
        boxes << BranchBoxText(e);
    // Box texts have two blanks after the comma, whereas BranchTextFromId gives one. A branch
    // without a country, such as Paarl, shows its city alone with no comma.
    EXPECT_EQ(boxes, (QStringList{u"All Branches,  All Branches"_s, u"Cape Town,  RSA"_s, u"Durban,  RSA"_s,
                                  u"O'Kiep,  RSA"_s, u"Paarl"_s, u"Workshop,  Maintenance"_s}));

    // The lookup ignores case and accepts a single blank, as "durban, rsa" shows. The signs % and
    // _ must be taken literally: as a pattern, "Cape%" would find Cape Town. Zero is returned for
    // an unknown text as well as for All Branches, so the id alone does not tell the two apart.
    const std::pair<QString, std::int32_t> cases[] = {
        {u"Cape Town,  RSA"_s, CapeTown}, {u"durban, rsa"_s, Durban},  {u"O'Kiep,  RSA"_s, 66},
        {u"Paarl"_s, 55},                 {u"All Branches,  All Branches"_s, 0},
        {u"Cape%,  RSA"_s, 0},            {u"_urban,  RSA"_s, 0},     {u""_s, 0},
    };
    for (const auto& [text, id] : cases)
        EXPECT_EQ(BranchIdFromText(text), id) << text.toStdString();
    EXPECT_EQ(BranchTextFromId(Durban), u"Durban, RSA"_s);
    EXPECT_EQ(BranchTextFromId(999), QString());
}

TEST_F(TransferListsTest, LastTransferNumberIsTheHighestInTextOrder)
{
    // The fixture's rows go first, since STR00042 among them would outrank the numbers used here.
    // The emptied table then shows that having no transfers gives an empty text.
    ExecuteCompanySql(u"DELETE FROM TransferHistory"_s);
    EXPECT_EQ(LastTransferNumber(), QString());
    transfer(1, CapeTown, Durban, u"On Transfer"_s, QDate(2024, 3, 1), u"DocumentNumber"_s, u"'STR00009'"_s);
    // The stored number ends in a blank that the result must not carry. Zero padding is what makes
    // text order agree with the numbers: STR00010 stands above STR00009, whereas a bare 10 would
    // sort below 9.
    transfer(2, CapeTown, Durban, u"On Transfer"_s, QDate(2024, 3, 1), u"DocumentNumber"_s, u"'STR00010 '"_s);
    transfer(3, CapeTown, Durban, u"On Transfer"_s, QDate(2024, 3, 1));
    EXPECT_EQ(LastTransferNumber(), u"STR00010"_s);
}

TEST(TransferSearch, NumbersAreNumericTextWithFiveDigitsAtLeast)
{
    // No value means the typed text cannot be searched for, be it empty or not numeric. Shorter
    // numbers are padded to five digits, while six digits are kept whole and not cut.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {u""_s, std::nullopt},
        {u"abc"_s, std::nullopt},
        {u"7"_s, u"STR00007"_s},
        {u"123456"_s, u"STR123456"_s},
    };
    for (const auto& [typed, number] : cases)
        EXPECT_EQ(SearchedTransferNumber(typed), number) << typed.toStdString();
}

TEST_F(TransferListsTest, PeriodRunsToTheLastDayOfTheMonth)
{
    const TransferPeriod feb = TransferPeriodOf(2, 2024);
    EXPECT_EQ(feb.start.date(), QDate(2024, 2, 1));
    // 2024 is a leap year, so a fixed length of 28 days for February would fail here.
    EXPECT_EQ(feb.end.date(), QDate(2024, 2, 29));
}

} // namespace
} // namespace qb
