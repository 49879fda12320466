/*
 * Builds the grid text for a contract's bulk issues and finds the issue a scanned barcode belongs
 * to. The row cells follow the order of the captions, so a column added to one list must be added
 * at the same place in the other.
 */
#include "contracts/ContractBulkIssues.h"

#include "contracts/clsLCHV.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString quantity(Currency value) { return Variant(value).toString(); }

} // namespace

QStringList BulkIssueGridCaptions()
{
    return {u"ID"_s, u"Item"_s, u"Issued"_s, u"Returned"_s, u"Future Return"_s, u"Balance"_s};
}

QStringList BulkIssueRowCells(const clsLCHV& issue)
{
    return {QString::number(issue.MainID()), GetItemDescriptionByCode(issue.ItemCode()), quantity(issue.Issued()),
            quantity(issue.Returned()), quantity(issue.InProcess()), quantity(issue.Balance())};
}

int MatchingBulkIssue(const collLCHV& issues, const QString& scanned)
{
    // Without this test an empty scan would match an item whose barcode is empty.
    if (scanned.isEmpty())
        return 0;
    int position = 0;
    for (const collLCHV::Member& issue : issues) {
        ++position;
        clsItem item;
        // Loads an item per issue until one matches.
        item.LoadFromId(issue->ItemCode());
        if (item.barcode().toUpper() == scanned.toUpper())
            return position;
    }
    return 0;
}

} // namespace qb
