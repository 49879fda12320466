/*
 * Decides which items the transfer picker may offer and which of its lines a typed text selects.
 * ReadTransferableItems runs the SELECT that TransferItemSql builds for the filter, then drops
 * rows by tests made in code: link codes, booked codes, open work orders and on-hire maintenance.
 * Whether bookings or work orders count depends on the branch being a maintenance branch, so a row
 * faces one of these two tests, not both.
 */
#include "branches/TransferableItems.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/RecordFields.h"
#include "platform/db/Recordset.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

using namespace fields;

// TransferItemSql compares these texts exactly: an entry reworded here alone would match no case
// there and list the same items as "All".
QStringList TransferItemFilters()
{
    return {u"All"_s,    u"Maintenance Due"_s, u"Own Branch"_s, u"Subhire Branch"_s, u"External Branch"_s,
            u"Serial"_s, u"Non-Serial"_s,      u"Hygiene"_s,    u"Plant"_s,          u"Container"_s};
}

QString TransferItemSql(const QString& filter, const TransferItemScope& scope)
{
    const QString branch = SqlNumber(scope.userBranch);
    // These conditions hold for every filter, while the TransferBranch test in common is left out
    // for non-serial items.
    const QString base = u"Code NOT LIKE 'ZGR%' AND Disposed = FALSE AND Branch = "_s + branch;
    const QString common = base + u" AND TransferBranch = 0"_s;
    QString where = common;
    if (filter == u"Maintenance Due"_s)
        where += u" AND MaintenanceDue = True"_s;
    else if (filter == u"Own Branch"_s)
        where += u" AND HomeBranch = "_s + branch;
    else if (filter == u"Subhire Branch"_s)
        where += u" AND HomeBranch = "_s + SqlNumber(scope.subHireBranch);
    else if (filter == u"External Branch"_s)
        where += u" AND HomeBranch <> "_s + branch;
    else if (filter == u"Non-Serial"_s)
        // A bulk line already on its way elsewhere may still send more of its stock.
        where = base + u" AND Type = 'Non-Serial'"_s;
    else if (filter == u"Serial"_s || filter == u"Hygiene"_s || filter == u"Plant"_s || filter == u"Container"_s)
        where += u" AND Type = "_s + SqlString(filter);
    return u"SELECT * FROM Item WHERE "_s + where + u" ORDER BY Code"_s;
}

QStringList BookedItemCodes(std::int32_t branchId)
{
    QStringList codes;
    const auto rs = OpenCompanyRecordset(u"SELECT DISTINCT ItemCode FROM Bookings WHERE (Status = 'L' OR Status = 'D') "
                                         u"AND BranchID = "_s + SqlNumber(branchId) + u" ORDER BY ItemCode"_s,
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        codes << readPlain(rs->value(u"ItemCode"_s));
    rs->close();
    return codes;
}

bool ItemHasNoOpenWorkOrder(const QString& itemCode)
{
    return !hasRow(u"SELECT [Number] FROM WorkOrderHeader WHERE ItemCodeTo = "_s + SqlString(itemCode) +
                   u" AND Status <> 'Invoiced' AND Status <> 'Cancelled'"_s);
}

std::vector<TransferItemRow> ReadTransferableItems(const QString& filter, const TransferItemScope& scope)
{
    // The database sorts codes without regard to case, so a walk of both lists by character code
    // could pass a booked code by; look each code up instead.
    QSet<QString> booked;
    // At a maintenance branch the set stays empty, so the booked test below lets every code
    // through.
    if (!scope.maintenanceBranch) {
        for (const QString& code : BookedItemCodes(scope.userBranch))
            booked.insert(code.trimmed().toUpper());
    }
    std::vector<TransferItemRow> rows;
    const auto rs =
        OpenCompanyRecordset(TransferItemSql(filter, scope), db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        if (readBool(rs->value(u"IsLinkCode"_s)))
            continue;
        const QString code = readText(rs->value(u"Code"_s));
        if (booked.contains(code.toUpper()))
            continue;
        // This runs a query for each row that reaches it, so it comes after the tests that need
        // none.
        if (scope.maintenanceBranch && !ItemHasNoOpenWorkOrder(code))
            continue;
        if (scope.onSiteMaintenance && readBool(rs->value(u"OnHireMaintenance"_s)))
            continue;
        rows.push_back({code, readText(rs->value(u"PlantNumber"_s)), readText(rs->value(u"Description"_s)),
                        GetBranchName(readInt32(rs->value(u"HomeBranch"_s))), readText(rs->value(u"Type"_s)),
                        readBool(rs->value(u"MaintenanceDue"_s)) ? u"Yes"_s : u"No"_s});
    }
    rs->close();
    return rows;
}

// For the search "trl2" over TRL1, TRL20 and TRL21, the shared lengths are 3, 4 and 4, so the
// result is index 1. The whole text need not match: "trlx" still selects TRL1, with 3 characters
// in common.
int TransferItemSearchMatch(const QStringList& values, const QString& search)
{
    const QString wanted = search.trimmed().toUpper();
    if (wanted.isEmpty())
        return -1;
    int best = -1;
    qsizetype bestLength = 0;
    for (int i = 0; i < values.size(); ++i) {
        const QString value = values[i].toUpper();
        if (value.isEmpty() || value[0] != wanted[0])
            continue;
        qsizetype length = 0;
        while (length < value.size() && length < wanted.size() && value[length] == wanted[length])
            ++length;
        // Strictly greater, so that a later line of equal length does not replace the first.
        if (length > bestLength) {
            best = i;
            bestLength = length;
        }
    }
    return best;
}

} // namespace qb
