/*
 * Finds an unused code for a master item's link item, writes both sides of the link and reports
 * when no code can be made. CreateLCHVItem calls WriteLCHVItem, which asks freeLinkCode for a code
 * and does its updates inside one transaction. LinkItemCodeInUse is the test handed to the search,
 * so a candidate is checked against both Item and Rates. RepairMasterLinkCode stands apart and
 * restores a master's lost LinkCode from an existing link item.
 */
#include "contracts/LinkItemCodes.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/ItemCodes.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "items/ItemCodeGenerator.h"
#include "items/ItemWindowRules.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "items/ItemReadScope.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool returnsRow(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

// The highest code of the category and sub-category, "" when none: the shared lookup.
QString GetLastItemCodeInCategory(const QString& category, const QString& subCategory)
{
    return GetLastItemCodeInSubCategory(category, subCategory);
}

// The code, or nothing when the sub-category's highest code cannot be read or no code is free.
std::optional<QString> freeLinkCode(const QString& masterCode)
{
    // The first five characters are the category and sub-category: "ABCDE0012" looks up "AB" and
    // "CDE", and "ABCDE" is then put before the new serial.
    const std::optional<QString> serial =
        NextItemSequence(GetLastItemCodeInCategory(masterCode.left(2), masterCode.mid(2, 3)));
    if (!serial)
        return std::nullopt;
    const FreeItemCode free = FindFreeItemCode(masterCode.left(5) + *serial, LinkItemCodeInUse);
    if (!free.found)
        return std::nullopt;
    return free.code;
}

} // namespace

bool ItemCodeInUse(const QString& code) { return returnsRow(u"SELECT Code FROM Item WHERE Code = "_s + SqlString(code)); }

bool RateCodeInUse(const QString& code) { return returnsRow(u"SELECT Code FROM Rates WHERE Code = "_s + SqlString(code)); }

bool LinkItemCodeInUse(const QString& code)
{
    try {
        // Rates is queried only when Item does not have the code.
        return ItemCodeInUse(code) || RateCodeInUse(code);
    } catch (const Error&) {
        // Covers a failure of either query; exceptions of other types still pass on.
        return true;
    }
}

void RepairMasterLinkCode(const QString& masterCode)
{
    const db::RecordsetPtr link =
        OpenCompanyRecordset(u"SELECT Code, LinkCode FROM Item WHERE LinkCode = "_s + SqlString(masterCode) +
                                 u" AND Type = 'Non-Serial' AND IsLinkCode = True"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (link->eof())
        return;
    // Both values are copied out while the recordset is open, and it is closed before the same
    // table is updated.
    const QString linkCode = link->value(u"Code"_s).toString();
    const QString owner = link->value(u"LinkCode"_s).toString();
    link->close();
    ForgetHeldItem(owner);
    // The last condition leaves a master that already has a link code untouched. NULL needs its
    // own test, since in SQL comparing NULL with '' is not true.
    ExecuteCompanySql(u"UPDATE Item SET LinkCode = "_s + SqlString(linkCode) +
                      u" WHERE Type = 'Non-Serial' AND IsLinkCode = False AND Code = "_s + SqlString(owner) +
                      u" AND (LinkCode IS NULL OR LinkCode = '')"_s);
}

std::optional<QString> WriteLCHVItem(const QString& masterCode)
{
    const QString master = masterCode.trimmed();
    if (master.isEmpty())
        return std::nullopt;
    // Opened before the search so that finding the code and using it share one transaction. If an
    // update or the insert throws, the commit below is not reached.
    db::TransactionGuard guard(CompanyConnection());
    const std::optional<QString> code = freeLinkCode(master);
    if (code) {
        ForgetHeldItem(master);
        ExecuteCompanySql(u"UPDATE Item SET LinkCode = "_s + SqlString(*code) + u" WHERE Code = "_s + SqlString(master));
        WriteLinkItemRow(master, *code, LinkItemFalseColumn);
    }
    // Nothing was written without a code: committing leaves an outer transaction free to go on.
    guard.commit();
    return code;
}

void ReportLCHVItemFailure(const QString& masterCode)
{
    // Trimmed as in WriteLCHVItem, so the report names the code that was tried.
    ReportItemCodeFailure({QString(), masterCode.trimmed(), u"Unable to create Unique LCHV Item Code"_s,
                           u"CreateLCHVItem"_s, u"frmAddLCHV"_s});
}

QString CreateLCHVItem(const QString& masterCode)
{
    const std::optional<QString> code = WriteLCHVItem(masterCode);
    if (code)
        return *code;
    // A blank master code returns empty without a report. An error thrown while writing passes
    // through to the caller and is not reported here either.
    if (!masterCode.trimmed().isEmpty())
        ReportLCHVItemFailure(masterCode);
    return {};
}

} // namespace qb
