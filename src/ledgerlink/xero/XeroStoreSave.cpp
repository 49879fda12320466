/*
 * Turns a missing context or a zero row id into a thrown Error, and builds and stores tasks.
 * NewXeroTask fills only what the context and the task type give, so the caller sets the id of the
 * row concerned before passing the task to QueueXeroTask.
 */
#include "ledgerlink/xero/XeroStoreSave.h"

#include "ledgerlink/xero/store/KesXeroData.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

const XeroInfo& requireXeroInfo(const std::shared_ptr<XeroInfo>& info)
{
    if (!info)
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s, u"Ledgerlink"_s);
    return *info;
}

std::int32_t requireSaved(std::int32_t id, const QString& notSaved)
{
    // Throwing, not returning 0, makes the caller leave its open transaction before the commit.
    if (id == 0)
        throw Error(XeroNotSavedError, notSaved, u"Ledgerlink"_s);
    return id;
}

XeroTaskModel NewXeroTask(const XeroInfo& info, std::int32_t taskType)
{
    XeroTaskModel task;
    task.KestraProductID = info.KestraProduct;
    task.KestraDataSetName = info.KestraDataSetName;
    task.xeroTenantID = info.XeroTenantID;
    task.TaskType = taskType;
    return task;
}

void QueueXeroTask(const XeroInfo& info, const XeroTaskModel& task)
{
    xero::XeroTasksTable tasks;
    tasks.Initialize(info.XeroDBCredentialsInstance);
    tasks.SaveNewXeroTask(task);
}

} // namespace qb::ledgerlink::lib
