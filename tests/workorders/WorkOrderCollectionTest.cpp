/*
 * Checks which work orders a collection loads for a status, view and user, and how adding,
 * removing and saving through it affect the database. The selection depends on the global
 * parameters and current user as well as on the arguments, so the tests set those before calling
 * GetWorkorder. Seeded headers and transfer records supply the data, and the results are compared
 * as lists of work order numbers.
 */
#include "workorders/collWorkOrder.h"

#include "WorkOrderFixture.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "platform/types/Error.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class WorkOrderCollectionTest : public test::WorkOrderDatabase {
protected:
    void SetUp() override
    {
        WorkOrderDatabase::SetUp();
        Parameters() = std::make_shared<clsParameters>();
        CurrentUser() = std::make_shared<clsUser>();
    }
    void TearDown() override
    {
        // The globals are released before the base class takes the database down, the reverse of
        // SetUp.
        CurrentUser().reset();
        Parameters().reset();
        WorkOrderDatabase::TearDown();
    }

    static void seed(std::int32_t number, const char* type, std::int32_t branch, const char* status, bool released)
    {
        seedHeader(number, u"WOType, BranchID, Status, Transferred"_s,
                   QStringLiteral("'%1', %2, '%3', %4")
                       .arg(QString::fromLatin1(type))
                       .arg(branch)
                       .arg(QString::fromLatin1(status))
                       .arg(released ? u"True"_s : u"False"_s));
    }

    static std::vector<std::int32_t> numbers(const collWorkOrder& list)
    {
        std::vector<std::int32_t> out;
        for (const collWorkOrder::WorkOrderPtr& w : list)
            out.push_back(w->WONumber());
        return out;
    }
};

TEST_F(WorkOrderCollectionTest, SelectsByStatusAndView)
{
    seed(1, "External", 1, "Workshop", true);
    seed(2, "Internal", 1, "Workshop", true);
    seed(3, "Supplier", 1, "Workshop", true);
    seed(4, "External", 2, "Workshop", true);
    seed(5, "Internal", 2, "New", true);
    seed(6, "Supplier", 2, "Workshop", true);
    seed(7, "External", 1, "Workshop", false);
    seed(8, "", 2, "New", true);
    seed(9, "External", 1, "New", true);
    seed(10, "Internal", 1, "New", false);
    // Work order 6 went to branch 3 first; only that first transfer counts.
    ExecuteCompanySql(u"INSERT INTO TransferHistory (WONumber, BranchTo) VALUES (5, 1)"_s);
    ExecuteCompanySql(u"INSERT INTO TransferHistory (WONumber, BranchTo) VALUES (6, 3)"_s);
    ExecuteCompanySql(u"INSERT INTO TransferHistory (WONumber, BranchTo) VALUES (6, 1)"_s);

    // The branch view shows released External work orders of the user's branch, and on-site
    // maintenance adds that branch's Internal ones. The maintenance view ignores the on-site
    // setting. There an External one needs the user's branch or the sees-all right, an Internal or
    // Supplier one shows in every branch until its first transfer ties it to one, and an untyped
    // one shows everywhere. So branch 3 gets 2, 3, 6 and 8. Numbers 7 and 10, not released, appear
    // nowhere.
    struct Case {
        const char* status;
        bool maintenance;
        bool onSite;
        bool seesAll;
        std::int32_t branch;
        std::vector<std::int32_t> expected;
    };
    // Only the exact spelling "All" lifts the status filter; "all" is looked up as a status and
    // finds nothing, while "workshop" does match Workshop. The name with an apostrophe must not
    // break the SQL.
    const Case cases[] = {
        {"All", false, false, false, 1, {1, 9}},
        {"All", false, true, false, 1, {1, 2, 9}},
        {"Workshop", false, false, false, 1, {1}},
        {"Workshop", false, true, false, 1, {1, 2}},
        {"Workshop", false, true, false, 2, {4}},
        {"All", true, false, false, 1, {1, 2, 3, 5, 8, 9}},
        {"All", true, true, false, 1, {1, 2, 3, 5, 8, 9}},
        {"All", true, false, true, 1, {1, 2, 3, 4, 5, 8, 9}},
        {"All", true, false, false, 3, {2, 3, 6, 8}},
        {"New", true, false, false, 1, {5, 8, 9}},
        {"New", true, false, true, 2, {8, 9}},
        {"all", false, false, false, 1, {}},
        {"all", true, false, true, 1, {}},
        {"workshop", false, false, false, 1, {1}},
        {"O'Hara", true, false, true, 1, {}},
    };
    for (const Case& c : cases) {
        Parameters()->setOnSiteMaintenance(c.onSite);
        CurrentUser()->setDisplayAllMaintWO(c.seesAll);
        CurrentUser()->setBranchID(c.branch);
        collWorkOrder list;
        list.GetWorkorder(QString::fromLatin1(c.status), c.maintenance);
        EXPECT_EQ(numbers(list), c.expected) << c.status << (c.maintenance ? " maintenance" : " branch")
                                             << (c.onSite ? " on-site" : "") << (c.seesAll ? " sees all" : "")
                                             << " branch " << c.branch;
    }

    collWorkOrder twice;
    CurrentUser()->setBranchID(1);
    // Loading appends and does not clear, so the same work order comes in twice. Item counts from
    // 1.
    twice.GetWorkorder(u"Workshop"_s, false);
    twice.GetWorkorder(u"Workshop"_s, false);
    EXPECT_EQ(numbers(twice), (std::vector<std::int32_t>{1, 1}));
    EXPECT_FALSE(twice.Item(1)->IsDirty());
    EXPECT_FALSE(twice.Item(2)->IsNew());
}

TEST_F(WorkOrderCollectionTest, AddNewAndRemove)
{
    // A row under number 0: removing an unsaved work order must not take it.
    seedHeader(0, u"Remarks"_s, u"'zero'"_s);
    seed(4, "External", 1, "New", true);
    CurrentUser()->setBranchID(1);

    collWorkOrder list;
    list.GetWorkorder(u"All"_s, false);
    const collWorkOrder::WorkOrderPtr added = list.AddNew();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(2), added);
    EXPECT_TRUE(added->IsNew());
    EXPECT_EQ(added->Status(), u"New"_s);
    EXPECT_EQ(count(u"WorkOrderHeader"_s), 2);

    // The added work order was never saved, so only the list entry goes and both stored rows stay.
    list.Remove(2);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(count(u"WorkOrderHeader"_s), 2);

    // One entry is left, so position 2 is past the end, and 0 lies before the first position.
    EXPECT_THROW(list.Remove(2), Error);
    EXPECT_THROW(list.Item(0), Error);
    // This entry was loaded from the database, so removing it deletes row 4 as well.
    list.Remove(1);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(clsWorkOrder().WONumberExists(4));
    EXPECT_TRUE(clsWorkOrder().WONumberExists(0));

    clsWorkOrder outside;
    outside.CreateWorkOrder();
    // Save accepts a work order that is not in the list and does not add it.
    list.Save(outside);
    EXPECT_FALSE(outside.IsNew());
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
} // namespace qb
