/*
 * Fills and keeps the list of released work orders. GetWorkorder builds one SQL query and, for the
 * maintenance view, decides on each row in code with the help of transferredTo; the rows that pass
 * are loaded through clsWorkOrder::GetWorkOrderHeader. Remove relies on the range check in Item,
 * and saving is left to the work order itself.
 */
#include "workorders/collWorkOrder.h"

#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "workorders/WorkOrderVocabulary.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Where the work order went by its transfer; -1 when it was never transferred. Only the first
// row counts, in the order the database gives them.
std::int32_t transferredTo(std::int32_t workOrderNumber)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT BranchTo FROM TransferHistory WHERE WONumber = "_s + SqlNumber(workOrderNumber),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::int32_t branch = -1;
    if (!rs->eof())
        branch = NzTyped(rs->value(u"BranchTo"_s), u"LONG"_s).toInt32();
    rs->close();
    return branch;
}

} // namespace

collWorkOrder::WorkOrderPtr collWorkOrder::AddNew()
{
    auto workOrder = std::make_shared<clsWorkOrder>();
    workOrder->CreateWorkOrder();
    // The list and the caller hold the same object, so what the caller sets afterwards shows in
    // the list.
    m_items.push_back(workOrder);
    return workOrder;
}

void collWorkOrder::GetWorkorder(const QString& pstrStatus, bool pblnMaintBranch)
{
    const std::shared_ptr<clsUser>& user = CurrentUser();
    // Without a signed-in user the branch is 0 and the right to see all is off.
    const std::int32_t userBranch = user ? user->BranchID() : 0;
    const bool seesAll = user && user->DisplayAllMaintWO();
    const std::shared_ptr<clsParameters>& parameters = Parameters();
    const bool onSite = parameters && parameters->OnSiteMaintenance();

    const QString typeCondition = onSite ? u"WOType IN ('External', 'Internal')"_s : u"WOType = 'External'"_s;
    const QString branchCondition = u"BranchID = "_s + SqlNumber(userBranch);
    QStringList conditions{u"Transferred = True"_s};
    if (pstrStatus != WorkOrderStatus::All)
        conditions << u"Status = "_s + SqlString(pstrStatus);
    // The maintenance view leaves type and branch to the loop below, where the choice also depends
    // on TransferHistory.
    if (!pblnMaintBranch)
        conditions << typeCondition << branchCondition;

    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM WorkOrderHeader WHERE "_s + conditions.join(u" AND "_s) + u" ORDER BY [Number]"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        if (pblnMaintBranch) {
            const QString type = NzTyped(rs->value(u"WOType"_s), u"STRING"_s).toString();
            const std::int32_t branch = NzTyped(rs->value(u"BranchID"_s), u"LONG"_s).toInt32();
            bool take;
            if (type == WorkOrderType::External) {
                take = seesAll || branch == userBranch;
            } else {
                // One more query for each work order that is not external, run while the outer
                // recordset is still open. For a user of branch 3, targets -1 and 3 are taken and
                // 5 is skipped.
                const std::int32_t to = transferredTo(NzTyped(rs->value(u"Number"_s), u"LONG"_s).toInt32());
                take = to == -1 || to == userBranch;
            }
            if (!take)
                continue;
        }
        auto workOrder = std::make_shared<clsWorkOrder>();
        workOrder->GetWorkOrderHeader(*rs);
        m_items.push_back(std::move(workOrder));
    }
    rs->close();
}

void collWorkOrder::Remove(std::int32_t index)
{
    // Item raises the range error before anything is deleted, so the erase below gets a valid
    // position: index 1 erases the element at offset 0.
    Item(index)->Delete();
    m_items.erase(m_items.begin() + (index - 1));
}

void collWorkOrder::Save(clsWorkOrder& pobjWorkOrder)
{
    pobjWorkOrder.Save();
}

std::int32_t collWorkOrder::Count() const
{
    return static_cast<std::int32_t>(m_items.size());
}

const collWorkOrder::WorkOrderPtr& collWorkOrder::Item(std::int32_t index) const
{
    if (index < 1 || index > Count())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return m_items[static_cast<std::size_t>(index - 1)];
}

} // namespace qb
