/*
 * Loads one stock group by id and copies its description, account codes and tax types into
 * members, which the getters then return. Tax types are held as the package's own ids and
 * translated through the tax table at each read.
 */
#include "ledgerlink/evolution/InventoryGroupEvo.h"

#include "ledgerlink/clsTaxParameters.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"
#include "platform/types/Error.h"

namespace qb::ledgerlink::lib {

namespace {

// A missing account leaves the text untouched.
void codeOf(const evo::GLAccountPtr& account, QString& code)
{
    if (account)
        code = account->code();
}

} // namespace

void InventoryGroupEvo::LoadFromID(const QString& pstrNumber)
{
    evo::InventoryGroupPtr group;
    try {
        // The conversion to a number sits inside the try too, so a bad text ends like an unknown
        // id.
        group = evo::ComHelperExtended().GetInventoryGroupById(Variant(pstrNumber).toInt32());
    } catch (const Error&) {
    }
    if (!group)
        return;
    m_number = QString::number(group->ID());
    m_desc = group->Description();
    if (const evo::GLAccountPtr sales = group->SalesAccount()) {
        m_salesAcc = sales->code();
        // The account's default tax type counts only if the account is allowed on sales documents;
        // otherwise 0 is stored.
        m_evoSalesTaxType = sales->AllowOnSalesDocuments() ? sales->DefaultInvoicingTaxTypeID() : 0;
    }
    if (const evo::GLAccountPtr purchases = group->PurchasesAccount()) {
        m_purchAcc = purchases->code();
        m_evoPurchTaxType = purchases->AllowOnPurchasesDocuments() ? purchases->DefaultGoodsReceivedTaxTypeID() : 0;
    }
    codeOf(group->CostOfSalesAccount(), m_cos);
    codeOf(group->AdjustmentAccount(), m_adjustment);
    codeOf(group->StockAccount(), m_stockCtl);
    codeOf(group->CostVarianceAccount(), m_variance);
    codeOf(group->PurchasesCostVarianceAccount(), m_purchVariance);
}

std::int32_t InventoryGroupEvo::SalesTaxType() const
{
    return LoadTaxParameters(QString())->GetKestraTaxIDFromEVOTaxID(m_evoSalesTaxType);
}

std::int32_t InventoryGroupEvo::PurchTaxType() const
{
    return LoadTaxParameters(QString())->GetKestraTaxIDFromEVOTaxID(m_evoPurchTaxType);
}

} // namespace qb::ledgerlink::lib
