/*
 * Fills a category from one contact group row, found by the store's id or by Xero's; the two loads
 * differ only in the query and share one helper for the result.
 */
#include "ledgerlink/xero/clsCustCategoryXero.h"

#include "ledgerlink/xero/store/KesXeroData.h"

namespace qb::ledgerlink::lib {

namespace {

void take(clsCustCategoryXero& category, const std::shared_ptr<xero::XeroContactGroupModel>& group)
{
    // After a miss a reused object still shows its earlier group, so compare Code with the id
    // asked for.
    if (!group)
        return;
    category.Code = group->contactGroupID;
    category.XeroContactGroupID = group->xeroContactGroupID;
    category.setDescription(group->GroupName);
}

} // namespace

void clsCustCategoryXero::LoadFromID(std::int32_t code)
{
    xero::ContactGroupsTable table;
    // A missing context is handed on as null credentials, not checked here.
    table.Initialize(m_info ? m_info->XeroDBCredentialsInstance : nullptr);
    take(*this, table.GetContactGroupByID(code));
}

void clsCustCategoryXero::LoadFromXeroID(const QString& xeroContactGroupId)
{
    xero::ContactGroupsTable table;
    table.Initialize(m_info ? m_info->XeroDBCredentialsInstance : nullptr);
    take(*this, table.GetContactGroupByXeroID(xeroContactGroupId));
}

} // namespace qb::ledgerlink::lib
