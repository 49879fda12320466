#include "core/SignInChoices.h"

#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::size_t ManagerEntry = 18;

QString text(const Variant& v) { return NzTyped(v, u"STRING"_s).toString(); }
std::int16_t integer(const Variant& v) { return NzTyped(v, u"INTEGER"_s).toInt16(); }

} // namespace

std::vector<DepartmentEntry> DepartmentEntries(std::int16_t masterUserId)
{
    const QString id = SqlNumber(std::int32_t{masterUserId});
    const db::RecordsetPtr rows =
        OpenCompanyRecordset(u"SELECT * FROM Users WHERE (MasterUserID = "_s + id + u" OR UserID = "_s + id +
                                 u") AND Inactive = False"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::vector<DepartmentEntry> entries;
    for (; !rows->eof(); rows->moveNext()) {
        const std::int16_t profile = integer(rows->value(u"Profile"_s));
        if (profile != 1 && profile != 3)
            continue;
        const std::int16_t userId = integer(rows->value(u"UserID"_s));
        const QString name = text(rows->value(u"FirstName"_s)) + u" "_s + text(rows->value(u"LastName"_s));
        entries.push_back({userId, QString::number(userId) + (profile == 1 ? u" - Shop : "_s : u" - Custom : "_s) +
                                       name});
    }
    rows->close();
    return entries;
}

std::int16_t DepartmentEntryUserId(const QString& entry)
{
    return static_cast<std::int16_t>(entry.section(u'-', 0, 0).trimmed().toInt());
}

void SwitchToLinkedUser(clsUser& user, std::int16_t chosenUserId)
{
    if (chosenUserId == user.Id())
        return;
    user.setActive(false);
    user.Save();
    user.setId(chosenUserId);
    user.setActive(true);
    user.Save();
}

QString BranchEntryText(const BranchEntry& entry)
{
    return entry.Country.isEmpty() ? entry.City : entry.City + u",  "_s + entry.Country;
}

QString BranchMultiStoreCode(const QString& code)
{
    if (code.isEmpty())
        return u"001"_s;
    return vbFormat(Variant(code), u"000"_s);
}

bool IsBranchManager(const clsUser& user)
{
    return user.CheckPermission(PermissionTable()[ManagerEntry].Bit) && user.UserName() != u"Default User"_s;
}

std::optional<BranchRefusal> ManagerBranchRefusal(const clsUser& user, std::optional<std::int32_t> chosenBranchId)
{
    if (!chosenBranchId)
        return BranchRefusal{u"Please select a Branch"_s, ui::vbExclamation};
    // A sub-hire branch of 0 means none; it must not admit a branch whose colour is 0 (black).
    const std::int32_t subHire = GetUserBranchSubHireBranch();
    const bool isSubHire = subHire != 0 && *chosenBranchId == subHire;
    if (!isSubHire && *chosenBranchId != user.BranchID())
        return BranchRefusal{u"Please select Own Branch or Sub-Hire Branch. If necessary close this form and ask the "
                             u"Administrator to link your Branch."_s,
                             ui::vbInformation};
    return std::nullopt;
}

} // namespace qb
