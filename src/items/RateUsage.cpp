/*
 * Counts the rows naming a charge code, table by table, and deletes a charge from Rates.
 * DeleteRate does not ask RateInUse itself, so the caller has to do so first.
 */
#include "items/RateUsage.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"

using namespace Qt::StringLiterals;

namespace qb {

bool RateInUse(const QString& code)
{
    // The column differs from table to table, so each is paired with its own. A code found only in
    // TransactionDeleteLog still counts as used.
    static const std::pair<const char16_t*, const char16_t*> uses[] = {
        {u"AdditionalCostsPaymentReceived", u"Rate"}, {u"ContractAdditionalCosts", u"Rate"},
        {u"ContractSubhireFixedAddCosts", u"Rate"},  {u"GroupAdditionalCosts", u"Rate"},
        {u"ReservationAdditionalCosts", u"RateCode"}, {u"SubhireAdditionalCosts", u"RateCode"},
        {u"SubhireDeductions", u"RateCode"},          {u"TransactionDeleteLog", u"ItemDeleted"},
        {u"TransactionLines", u"Rate"},               {u"Users", u"GratuityRateCode"},
    };
    for (const auto& [table, column] : uses) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT COUNT(*) FROM "_s + QString::fromUtf16(table) + u" WHERE "_s + QString::fromUtf16(column) +
                u" LIKE '"_s + SqlLikeKey(code) + u"'"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // The count is read before the recordset is closed; a result without a row counts as 0.
        const std::int32_t n = rs->eof() ? 0 : NzTyped(rs->field(0).value(), u"INTEGER"_s).toInt32();
        rs->close();
        if (n > 0)
            return true;
    }
    return false;
}

void DeleteRate(const QString& code)
{
    // The code goes through SqlLikeKey as in RateInUse, so both match codes by the same rule.
    ExecuteCompanySql(u"DELETE FROM Rates WHERE Code LIKE '"_s + SqlLikeKey(code) + u"'"_s);
}

} // namespace qb
