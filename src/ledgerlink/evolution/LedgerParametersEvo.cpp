/*
 * Reads ledger periods and agents' posting permissions with direct queries on the package's
 * tables. Each method uses its own query object, closes the recordset it opened and reports a
 * failed query differently from one that found no rows.
 */
#include "ledgerlink/evolution/LedgerParametersEvo.h"

#include "ledgerlink/modLedgerlink/SharedRoutines.h"
#include "ledgerlink/evolution/clsPastelEvoDML.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

// A failed query gives nullopt, while an empty period table gives an empty list, so the caller can
// tell them apart.
std::optional<std::vector<ledgerlink::LedgerParametersEvo::PeriodRow>> LedgerParametersEvo::readPeriodRows()
{
    clsPastelEvoDML dml;
    // Sorted by year and then by date, so the periods of one year stay together in calendar order.
    const db::RecordsetPtr rs = dml.ExecuteQueryRS(
        u"SELECT idPeriod, dPeriodDate, bBlocked, iYearID "_s + u"FROM _etblPeriod ORDER BY iYearID, dPeriodDate"_s, 1);
    if (!rs)
        return std::nullopt;
    std::vector<PeriodRow> rows;
    while (!rs->eof()) {
        PeriodRow row;
        // Each column passes through DefaultForNull with its type, so a null is replaced before
        // the conversion.
        row.idPeriod = DefaultForNull(rs->value(u"idPeriod"_s), u"LONG"_s).toInt32();
        row.dPeriodDate = DefaultForNull(rs->value(u"dPeriodDate"_s), u"DATE"_s).toDate();
        row.bBlocked = DefaultForNull(rs->value(u"bBlocked"_s), u"BOOLEAN"_s).toBool();
        row.iYearID = DefaultForNull(rs->value(u"iYearID"_s), u"LONG"_s).toInt32();
        rows.push_back(row);
        rs->moveNext();
    }
    rs->close();
    return rows;
}

ledgerlink::LedgerParametersEvo::AgentPermission LedgerParametersEvo::readAgentPermission(std::int32_t periodId,
                                                                                          std::int32_t agentId)
{
    clsPastelEvoDML dml;
    const db::RecordsetPtr rs = dml.ExecuteQueryRS(u"SELECT Allow FROM PeriodPermissions WHERE Period = "_s +
                                                       QString::number(periodId) + u" AND AgentId = "_s +
                                                       QString::number(agentId),
                                                   1);
    if (!rs)
        return AgentPermission::QueryFailed;
    // NoRow stands until a row is found, which keeps a missing permission distinct from a denied
    // one. Only the first row is read.
    AgentPermission permission = AgentPermission::NoRow;
    if (!rs->eof())
        permission = DefaultForNull(rs->value(u"Allow"_s), u"BOOLEAN"_s).toBool() ? AgentPermission::Allowed
                                                                                  : AgentPermission::Denied;
    rs->close();
    return permission;
}

} // namespace qb::ledgerlink::lib
