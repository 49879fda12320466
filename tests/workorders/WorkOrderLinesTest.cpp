/*
 * Saves and loads work order lines against a test database, both one at a time through
 * clsWorkOrderLines and as a set through collWorkOrderLines. Rows are either seeded with plain
 * SQL, which tests reading on its own, or written through Save and read back through a fresh
 * collection. The cases fix the filter by job, what happens when no row is found, and how nulls
 * and quotes survive the trip.
 */
#include "workorders/collWorkOrderLines.h"

#include "WorkOrderFixture.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class WorkOrderLinesTest : public test::WorkOrderDatabase {
protected:
    static void seedLine(std::int32_t workOrder, std::int32_t job, const QString& remark)
    {
        // The remark goes into the SQL literal as it is, so the seeds here use texts without an
        // apostrophe. QTY is set to 1, which is the value the Qty check on the reloaded line
        // relies on.
        ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, JobNumber, Remark, QTY) VALUES ("_s +
                          QString::number(workOrder) + u", "_s + QString::number(job) + u", '"_s + remark + u"', 1)"_s);
    }

    static QStringList remarks(const collWorkOrderLines& lines)
    {
        QStringList out;
        for (const collWorkOrderLines::LinePtr& line : lines)
            out << line->Remark();
        // Sorted, so the expectations do not depend on the order in which the rows were loaded.
        out.sort();
        return out;
    }
};

TEST_F(WorkOrderLinesTest, JobNumberZeroLoadsEveryJobCardAndAnotherOnlyItsOwn)
{
    seedLine(5, 0, u"none"_s);
    seedLine(5, 1, u"first"_s);
    seedLine(5, 2, u"second"_s);
    seedLine(6, 1, u"other order"_s);

    collWorkOrderLines all;
    all.GetWorkOrderLines(5, 0);
    EXPECT_EQ(remarks(all), (QStringList{u"first"_s, u"none"_s, u"second"_s}));
    // A second load appends instead of replacing: 3 lines and the same 3 again give 6.
    all.GetWorkOrderLines(5, 0);
    EXPECT_EQ(all.Count(), 6);

    collWorkOrderLines job;
    job.GetWorkOrderLines(5, 2);
    ASSERT_EQ(job.Count(), 1);
    EXPECT_EQ(job.Item(1)->Remark(), u"second"_s);
    EXPECT_EQ(job.Item(1)->WorkOrderCode(), 5);
    // Positions run from 1 to Count, so with one line both 2 and 0 throw.
    EXPECT_THROW(job.Item(2), Error);
    EXPECT_THROW(job.Item(0), Error);

    collWorkOrderLines empty;
    empty.GetWorkOrderLines(7, 0);
    EXPECT_EQ(empty.Count(), 0);
    // AddNew hands back a null pointer and leaves the collection as it was, so callers cannot use
    // it to append.
    EXPECT_EQ(empty.AddNew(), nullptr);
    EXPECT_EQ(empty.Count(), 0);
}

TEST_F(WorkOrderLinesTest, LoadFromWorkOrderCodeKeepsTheValuesWithoutARow)
{
    clsWorkOrderLines line;
    line.LoadFromWorkOrderCode(7);
    EXPECT_EQ(line.WorkOrderCode(), 0);
    EXPECT_EQ(line.Remark(), QString());

    seedLine(7, 3, u"only"_s);
    line.LoadFromWorkOrderCode(7);
    EXPECT_EQ(line.JobNumber(), 3);
    // Order 8 has no row, so the line still holds what order 7 gave it.
    line.LoadFromWorkOrderCode(8);
    EXPECT_EQ(line.Remark(), u"only"_s);
    EXPECT_EQ(line.Qty(), Currency::fromInt(1));
}

TEST_F(WorkOrderLinesTest, OneLineSavedTwiceInsertsTwoEqualRowsThatReadBackUnchanged)
{
    clsWorkOrderLines line;
    line.setWorkOrderCode(12);
    line.setDamageID(4);
    line.setRateCode(u"LAB'01"_s);
    line.setQty(Currency::fromScaled(15000));
    line.setPriceIncl(Currency::fromScaled(-23456));
    line.setTaxCode(2);
    line.setCostCode(u"C'C"_s);
    line.setRemark(u"O'Brien's pump"_s);
    line.setJobNumber(1);
    line.setCustomAmount(Currency::fromInt(99));
    collWorkOrderLines lines;
    // Both ways of saving insert. The first Save does not turn the second into an update, hence
    // two equal rows below.
    lines.Save(line);
    line.Save();

    collWorkOrderLines back;
    back.GetWorkOrderLines(12, 1);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(remarks(back), (QStringList{u"O'Brien's pump"_s, u"O'Brien's pump"_s}));
    for (const collWorkOrderLines::LinePtr& read : back) {
        EXPECT_EQ(read->DamageID(), 4);
        EXPECT_EQ(read->RateCode(), u"LAB'01"_s);
        EXPECT_EQ(read->Qty(), Currency::fromScaled(15000));
        EXPECT_EQ(read->PriceIncl(), Currency::fromScaled(-23456));
        EXPECT_EQ(read->TaxCode(), 2);
        EXPECT_EQ(read->CostCode(), u"C'C"_s);
        EXPECT_EQ(read->CustomAmount(), Currency::fromInt(99));
    }
}

TEST_F(WorkOrderLinesTest, NullsReadAsEmptyValuesAndTextsTrimmed)
{
    // JobNumber is left out as well; loading with job 0 applies no job filter, so the row is still
    // found.
    ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, Remark, InvNum, CostCode, Cost, TaxCode) "
                      u"VALUES (3, '  spaced  ', NULL, NULL, NULL, NULL)"_s);
    collWorkOrderLines lines;
    lines.GetWorkOrderLines(3, 0);
    ASSERT_EQ(lines.Count(), 1);
    const clsWorkOrderLines& line = *lines.Item(1);
    EXPECT_EQ(line.Remark(), u"spaced"_s);
    EXPECT_EQ(line.InvNum(), QString());
    EXPECT_EQ(line.CostCode(), QString());
    EXPECT_EQ(line.Cost(), Currency());
    EXPECT_EQ(line.TaxCode(), 0);
}

} // namespace
} // namespace qb
