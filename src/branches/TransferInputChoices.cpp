#include "branches/TransferInputChoices.h"

#include "branches/ConfirmTransfers.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/RecordFields.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

TransferTypeChoice TransferTypesOffered(const TransferTypeScope& s)
{
    const QString subHireType = s.toSubHireBranch ? PermanentTransfer : TemporaryTransfer;
    if (s.toMaintenanceBranch)
        return {{MaintenanceTransfer}, true};
    if (s.administrator && s.subHired)
        return {{subHireType}, true};
    if (s.administrator)
        return {{PermanentTransfer, TemporaryTransfer}, false};
    if (s.userAtMaintenanceBranch)
        return {{TemporaryTransfer}, true};
    if (s.subHired)
        return {{subHireType}, true};
    if (s.onlyPermanent)
        return {{PermanentTransfer}, true};
    return {{TemporaryTransfer}, true};
}

std::vector<BranchToCodeEntry> BranchToCodes(std::int32_t branchTo, std::int32_t categoryCode, std::int32_t subCategoryCode)
{
    std::vector<BranchToCodeEntry> codes;
    const auto rs = OpenCompanyRecordset(
        u"SELECT Item.Code, Item.Description, Item.IsLinkCode FROM Item LEFT JOIN Branch ON Item.Branch = Branch.Colour "
        u"WHERE Item.Branch = "_s + SqlNumber(branchTo) + u" AND Item.Code NOT LIKE 'ZGR%' AND Item.ItemCategoryCode = "_s +
            SqlNumber(categoryCode) + u" AND Item.ItemSubCategoryCode = "_s + SqlNumber(subCategoryCode) +
            u" ORDER BY Item.Code"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        if (fields::readBool(rs->value(u"IsLinkCode"_s)))
            continue;
        codes.push_back({fields::readText(rs->value(u"Code"_s)), fields::readText(rs->value(u"Description"_s))});
    }
    rs->close();
    return codes;
}

QString TransferQtyText(const QString& typed) { return Variant(typed).isNumeric() ? typed : u"0"_s; }

bool BulkTransferQtyAllowed(const QString& qty)
{
    const Variant v(qty);
    return v.isNumeric() && v.toDouble() > 0;
}

} // namespace qb
