/*
 * Tests how quotation headers and lines are stored in and loaded from a company database. Each
 * test gets a fresh database file, opened as the shared company connection that the records save
 * and load through. The clock is pinned to 12 March 2024, 9:15, because dates that are new or null
 * fall back to today. A header's number decides what Save does: 0 inserts a row and takes its
 * number, anything else updates that row.
 */
#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

DateTime day(int d, int hour = 0, int minute = 0) { return DateTime::fromDate(QDate(2024, 3, d), QTime(hour, minute)); }
Currency money(double v) { return Currency::fromDouble(v); }

// Returns the first field of the first row, so the statement has to give at least one row, as
// COUNT(*) does even for an empty table.
std::int32_t count(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t n = rs->field(0).value().toInt32();
    rs->close();
    return n;
}

class QuotationRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = test::freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
        clock::pin(day(12, 9, 15));
    }
    void TearDown() override { clock::unpin(); }

    // Kept after SetUp so that a test can open the same file a second time, as another workstation
    // would.
    QString path;
};

// The three dates are today at midnight, although the clock stands at 9:15. An unset customer code
// is the text "0", not an empty one.
TEST_F(QuotationRecordsTest, NewHeaderStartsEmptyForToday)
{
    const clsQuotationHeader h;
    EXPECT_EQ(h.Id(), 0);
    EXPECT_EQ(h.WONumber(), 0);
    EXPECT_EQ(h.CustCode(), u"0"_s);
    for (const DateTime& d : {h.QuotationDate(), h.ContractStart(), h.ContractEnd()})
        EXPECT_EQ(d.toOle(), day(12).toOle());
    EXPECT_EQ(h.TotalAmount(), Currency());
    EXPECT_EQ(h.Duration(), Currency());
    EXPECT_FALSE(h.QuotationAccepted());
}

TEST_F(QuotationRecordsTest, SaveInsertsOnceThenUpdatesTheSameRow)
{
    clsQuotationHeader h;
    h.setCustCode(u"C001"_s);
    // The apostrophe would end the text early if the statement didn't escape it.
    h.setCustDescription(u"O'Neill Hire"_s);
    h.setQuotationDate(day(12, 14, 5));
    h.setContractStart(day(14, 10, 30));
    h.setContractEnd(day(21));
    h.setTotalAmount(money(135));
    h.setDiscountPerc(money(12.05));
    h.setHireQuotationUnit(1);
    h.setIsCustomDuration(true);
    h.setDuration(money(2));
    h.Save();
    ASSERT_NE(h.Id(), 0);
    const std::int32_t id = h.Id();
    h.setTotalAmount(money(150));
    h.Save();
    // The second save must keep the number and leave one row; a changed number or a count of 2
    // would mean it had inserted again.
    EXPECT_EQ(h.Id(), id);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM QuotationHeader"_s), 1);

    clsQuotationHeader back;
    back.LoadFromId(id);
    EXPECT_EQ(back.Id(), id);
    EXPECT_EQ(back.CustDescription(), u"O'Neill Hire"_s);
    EXPECT_EQ(back.TotalAmount(), money(150));
    EXPECT_EQ(back.DiscountPerc(), money(12.05));
    EXPECT_EQ(back.HireQuotationUnit(), 1);
    EXPECT_TRUE(back.IsCustomDuration());
    EXPECT_EQ(back.Duration(), money(2));
    // The quotation's date loses its time; the period keeps it.
    EXPECT_EQ(back.QuotationDate().toOle(), day(12).toOle());
    EXPECT_EQ(back.ContractStart().time(), QTime(10, 30));
    EXPECT_EQ(back.ContractStart().date(), QDate(2024, 3, 14));
}

// A header that already has a number is updated, and here there is no row left to update. Save
// raises an error instead of quietly inserting a new quotation, and the header keeps its old
// number.
TEST_F(QuotationRecordsTest, SavingAVanishedQuotationRaisesAndWritesNothing)
{
    clsQuotationHeader h;
    h.Save();
    ExecuteCompanySql(u"DELETE FROM QuotationHeader"_s);
    const std::int32_t id = h.Id();
    EXPECT_THROW(h.Save(), Error);
    EXPECT_EQ(h.Id(), id);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM QuotationHeader"_s), 0);
}

// A NUL in a text would be stored and then refuse every statement that quotes it: the save
// refuses it, as it does a lone surrogate, on the insert and on the update.
TEST_F(QuotationRecordsTest, ANulInATextIsRefusedAtTheSaveWithNothingStored)
{
    const QString nul = u"A"_s + QChar(0) + u"B"_s;
    // Expects Save to throw the error number used for a lone surrogate, with the text for a NUL.
    // Reaching the line after Save counts as a failure.
    const auto expectRefused = [](clsQuotationHeader& h) {
        try {
            h.Save();
            ADD_FAILURE() << "saved";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), db::loneSurrogate(QChar(0xD800), false).number());
            EXPECT_EQ(e.description(), u"A value holds a NUL character (code 0), which the database cannot store."_s);
        }
    };
    // The insert case: the header must not be left with a number, or a later save would try to
    // update a row that doesn't exist.
    clsQuotationHeader fresh;
    fresh.setCustDescription(nul);
    expectRefused(fresh);
    EXPECT_EQ(fresh.Id(), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM QuotationHeader"_s), 0);

    clsQuotationHeader h;
    h.setRemarks(u"kept"_s);
    h.Save();
    // The update case: the row exists, so besides the error the earlier remark must still be there
    // when it is read back.
    h.setRemarks(nul);
    expectRefused(h);
    clsQuotationHeader back;
    back.LoadFromId(h.Id());
    EXPECT_EQ(back.Remarks(), u"kept"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM QuotationHeader"_s), 1);
}

TEST_F(QuotationRecordsTest, MissingRowsLoadNothingAndNullsLoadAsEmptyValues)
{
    clsQuotationHeader h;
    h.setCustDescription(u"kept"_s);
    // Neither number exists. Loading a missing row is no error and leaves the object as it was, so
    // a caller has to look at Id to know whether anything was found.
    h.LoadFromId(4711);
    h.LoadFromWONumber(99);
    EXPECT_EQ(h.Id(), 0);
    EXPECT_EQ(h.CustDescription(), u"kept"_s);

    // Written directly in SQL, because a saved header would not leave these columns null. The
    // spaces after the description are dropped on loading.
    ExecuteCompanySql(u"INSERT INTO QuotationHeader (WONumber, CustDescription, ContractStart, Remarks, "
                      u"QuotationAccepted) VALUES (7, 'Trailing   ', NULL, NULL, NULL)"_s);
    clsQuotationHeader wo;
    wo.LoadFromWONumber(7);
    EXPECT_NE(wo.Id(), 0);
    EXPECT_EQ(wo.CustDescription(), u"Trailing"_s);
    // A null date is loaded as today at midnight, the same value a new header starts with.
    EXPECT_EQ(wo.ContractStart().toOle(), day(12).toOle());
    EXPECT_EQ(wo.Remarks(), QString());
    EXPECT_FALSE(wo.QuotationAccepted());
}

TEST_F(QuotationRecordsTest, TwoWorkstationsSavingTogetherGetTheirOwnNumbers)
{
    const db::ConnectionPtr first = CompanyConnection();
    const db::ConnectionPtr second = db::openFileDatabase(path, test::companyDatabasePassword());
    clsQuotationHeader a, b;
    a.setCustDescription(u"A"_s);
    b.setCustDescription(u"B"_s);
    a.Save();
    // Save takes the shared connection at the time of the call, so swapping it makes b save as a
    // second workstation.
    CompanyConnection() = second;
    b.Save();
    // Both are read back through the first connection, which also shows that it sees the row
    // written by the other.
    CompanyConnection() = first;
    ASSERT_NE(a.Id(), b.Id());
    clsQuotationHeader backA, backB;
    backA.LoadFromId(a.Id());
    backB.LoadFromId(b.Id());
    EXPECT_EQ(backA.CustDescription(), u"A"_s);
    EXPECT_EQ(backB.CustDescription(), u"B"_s);
}

TEST_F(QuotationRecordsTest, LinesLoadByQuotationOrByWorkOrderInTheOrderSaved)
{
    clsQuotationLines line;
    line.setQuotationID(5);
    line.setRemark(u"don't drop"_s);
    line.setdateStart(day(3, 16, 45));
    line.setIsItem(true);
    line.setLineQty(money(2.5));
    // Saved in an order no key would give: Z, A, M; one of them also carries a work order.
    for (const char* code : {"ZED", "ALF", "MID"}) {
        // The same object is saved again and again, and each Save adds a new row; unlike a header,
        // a line is not updated in place.
        line.setRateCode(QString::fromLatin1(code));
        line.setWONumber(code[0] == 'A' ? 88 : 0);
        line.Save();
    }
    line.setQuotationID(6);
    line.setWONumber(88);
    line.setRateCode(u"OTHER"_s);
    line.Save();

    collQuotationLines lines;
    lines.GetQuotationLines(5, true);
    ASSERT_EQ(lines.Count(), 3);
    QStringList codes;
    for (const auto& l : lines)
        codes << l->RateCode();
    EXPECT_EQ(codes, (QStringList{u"ZED"_s, u"ALF"_s, u"MID"_s}));
    EXPECT_EQ(lines.Item(1).Remark(), u"don't drop"_s);
    // A line's start loses its 16:45 when stored, whereas a header's contract period keeps its
    // time.
    EXPECT_EQ(lines.Item(1).dateStart().toOle(), day(3).toOle());
    EXPECT_TRUE(lines.Item(1).IsItem());
    EXPECT_EQ(lines.Item(1).LineQty(), money(2.5));

    collQuotationLines byWorkOrder;
    byWorkOrder.GetQuotationLines(88, false);
    // With false the number is taken as a work order, across quotations: ALF from quotation 5 and
    // OTHER from quotation 6. Item counts from 1, so Item(2) is the later one.
    ASSERT_EQ(byWorkOrder.Count(), 2);
    EXPECT_EQ(byWorkOrder.Item(2).RateCode(), u"OTHER"_s);

    // A second load appends; a quotation without lines gives none.
    lines.GetQuotationLines(5, true);
    EXPECT_EQ(lines.Count(), 6);
    collQuotationLines none;
    none.GetQuotationLines(404, true);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none.begin(), none.end());
}

// Nulls become an empty text, today's date and false. The code is trimmed on both sides, so '
// TRL1 ' loads as TRL1.
TEST_F(QuotationRecordsTest, NullLineColumnsLoadAsEmptyValues)
{
    ExecuteCompanySql(u"INSERT INTO QuotationLines (QuotationID, RateCode, Remark, DateEnd, IsItem) VALUES "
                      u"(9, '  TRL1 ', NULL, NULL, NULL)"_s);
    collQuotationLines lines;
    lines.GetQuotationLines(9, true);
    ASSERT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines.Item(1).RateCode(), u"TRL1"_s);
    EXPECT_EQ(lines.Item(1).Remark(), QString());
    EXPECT_EQ(lines.Item(1).dateEnd().toOle(), day(12).toOle());
    EXPECT_FALSE(lines.Item(1).IsItem());
}

} // namespace
} // namespace qb
