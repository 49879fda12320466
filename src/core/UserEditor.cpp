#include "core/UserEditor.h"

#include "core/clsTagReader.h"

#include "core/AccountingWorkstation.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modStartUp.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

std::int32_t bits(std::initializer_list<int> indexes)
{
    std::int32_t set = 0;
    for (const int i : indexes) {
        set |= std::int32_t(1) << i;
    }
    return set;
}

// Entries 0 to 7 with 9 and 14: the administrator's core.
std::int32_t adminCore() { return bits({0, 1, 2, 3, 4, 5, 6, 7, 9, 14}); }

QString text(const db::RecordsetPtr& rs, const QString& field)
{
    return NzTyped(rs->value(field), u"STRING"_s).toString();
}

AccountUsersSource g_accountUsers;
const globals::ResetRegistrar reset([] { g_accountUsers = {}; });

} // namespace

bool PermissionOffered(int index, std::int32_t businessType)
{
    if (index < 0 || index >= PermissionCount) {
        return false;
    }
    return (std::int32_t(PermissionTable()[std::size_t(index)].BusinessTypes) & businessType) != 0;
}

std::vector<ProfileEntry> BuildProfiles(std::int32_t businessType)
{
    const auto admin = [](std::int32_t set) { return ProfileEntry{u"Administrator"_s, set}; };
    const ProfileEntry shop{u"Shop"_s, bits({13})};
    const ProfileEntry cashup{u"Supervisor Cashup"_s, bits({12})};
    switch (businessType) {
    case 2:
        return {admin(adminCore() | bits({15, 16})), shop, cashup};
    case 4:
        return {admin(adminCore() | bits({15})), shop, cashup};
    case 8:
        return {admin(adminCore() | bits({8}))};
    case 32:
        return {admin(adminCore() | bits({15, 16})), cashup};
    case 2048:
        return {admin(adminCore()), cashup};
    case 256: {
        std::vector<ProfileEntry> profiles;
        const auto& table = PermissionTable();
        for (int h = 0; h < PermissionCount; ++h) {
            if (table[std::size_t(h)].Group != -1 || !PermissionOffered(h, businessType)) {
                continue;
            }
            ProfileEntry profile{table[std::size_t(h)].Name, table[std::size_t(h)].Bit};
            for (int e = 0; e < PermissionCount; ++e) {
                if (table[std::size_t(e)].Group == h && PermissionOffered(e, businessType)) {
                    profile.Permission |= table[std::size_t(e)].Bit;
                }
            }
            profiles.push_back(profile);
        }
        return profiles;
    }
    default:
        return {admin(adminCore())};
    }
}

std::int16_t ProfileIndexOf(const std::vector<ProfileEntry>& profiles, std::int32_t value)
{
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        if (profiles[i].Permission == value) {
            return std::int16_t(i);
        }
    }
    return std::int16_t(profiles.size());
}

std::vector<PermissionGridRow> PermissionGridRows(std::int32_t businessType)
{
    std::vector<PermissionGridRow> rows;
    const auto& table = PermissionTable();
    for (int h = 0; h < PermissionCount; ++h) {
        if (table[std::size_t(h)].Group != -1 || !PermissionOffered(h, businessType)) {
            continue;
        }
        rows.push_back({PermissionGridRow::Kind::Heading, h, -1});
        for (int e = 0; e < PermissionCount; ++e) {
            if (table[std::size_t(e)].Group == h && PermissionOffered(e, businessType)) {
                rows.push_back({PermissionGridRow::Kind::Entry, e, h});
            }
        }
        rows.push_back({});
    }
    return rows;
}

QString ExtractTagNumber(const QString& input)
{
    return TagCodeFromRead(input.toLatin1()).value_or(QString());
}

QString StoredGratuityAccount(const QString& shown)
{
    return shown.left(4) + shown.mid(5, 3);
}

QString ShownGratuityAccount(const QString& stored)
{
    bool ok = false;
    const qlonglong number = stored.trimmed().toLongLong(&ok);
    if (!ok || number < 0) {
        return stored;
    }
    const QString digits = QString::number(number).rightJustified(7, u'0');
    return digits.left(digits.size() - 3) + u'/' + digits.right(3);
}

UserConflict FindConflictingUser(std::int16_t editedUserId, const QString& trimmedName,
                                 const QString& trimmedPassword)
{
    // Compared here, in code: neither text ever becomes part of a statement.
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT UserId, UserName, Password FROM Users WHERE UserId <> "_s +
                                 SqlNumber(std::int32_t(editedUserId)),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    UserConflict conflict;
    for (; !rs->eof(); rs->moveNext()) {
        const QString name = rs->value(u"UserName"_s).isNull() ? QString() : rs->value(u"UserName"_s).toString();
        const bool sameName = name.compare(trimmedName, Qt::CaseInsensitive) == 0;
        const bool samePassword =
            !sameName && !trimmedPassword.isEmpty() && !rs->value(u"Password"_s).isNull() &&
            clsUser::PasswordMatches(trimmedPassword, rs->value(u"Password"_s).toString());
        if (sameName || samePassword) {
            conflict.found = true;
            conflict.sameName = sameName;
            break;
        }
    }
    rs->close();
    return conflict;
}

bool UserNameTaken(std::int16_t editedUserId, const QString& trimmedName)
{
    return FindConflictingUser(editedUserId, trimmedName, QString()).found;
}

void WriteUserRow(std::int16_t userId, const UserRowValues& v)
{
    QList<QPair<QString, QString>> columns = {
        {u"UserName"_s, SqlString(v.UserName)},
    };
    if (userId == 0 || !v.Password.isEmpty()) {
        columns.append({u"[Password]"_s, SqlString(clsUser::Encode(v.Password))});
    }
    columns.append({
        {u"Profile"_s, SqlNumber(std::int32_t(v.Profile))},
        {u"Permission"_s, SqlString(clsUser::ToBin(v.Permission))},
        {u"MultiStoreCode"_s, SqlString(v.MultiStoreCode)},
        {u"PasCustUserId"_s, SqlNumber(v.PasCustUserId)},
        {u"PasSuppUserId"_s, SqlNumber(v.PasSuppUserId)},
        {u"TagCode"_s, SqlString(v.TagCode)},
        {u"FirstName"_s, SqlString(v.FirstName)},
        {u"LastName"_s, SqlString(v.LastName)},
        {u"GratuityRateCode"_s, SqlString(v.GratuityRateCode)},
        {u"MultiStoreCode2"_s, SqlString(v.MultiStoreCode2)},
        {u"GratuityAccount"_s, SqlString(v.GratuityAccount)},
        {u"UsePastel"_s, SqlBoolean(v.UsePastel)},
        {u"BranchID"_s, SqlNumber(v.BranchID)},
        {u"IsCashier"_s, SqlBoolean(v.IsCashier)},
        {u"IsInvoiceUser"_s, SqlBoolean(v.IsInvoiceUser)},
        {u"ManagerBranch"_s, SqlNumber(v.ManagerBranch)},
        {u"LoadGrid"_s, SqlBoolean(v.LoadGrid)},
        {u"LinkToSync"_s, SqlBoolean(v.LinkToSync)},
        {u"ToSyncMaster"_s, SqlBoolean(false)},
        {u"ChangeTimeStamp"_s, SqlDateTime(clock::now())},
        {u"DisplayAllMaintWO"_s, SqlBoolean(v.DisplayAllMaintWO)},
        {u"IsMasterUser"_s, SqlBoolean(v.IsMasterUser)},
        {u"MasterUserID"_s, SqlNumber(v.MasterUserID)},
    });
    QString sql;
    if (userId == 0) {
        QStringList names;
        QStringList values;
        for (const auto& [name, value] : columns) {
            names << name;
            values << value;
        }
        sql = u"INSERT INTO Users ("_s + names.join(u", "_s) + u") VALUES ("_s + values.join(u", "_s) + u')';
    } else {
        QStringList sets;
        for (const auto& [name, value] : columns) {
            sets << name + u" = "_s + value;
        }
        sql = u"UPDATE Users SET "_s + sets.join(u", "_s) + u" WHERE UserId = "_s + SqlNumber(std::int32_t(userId));
    }
    ExecuteCompanySql(sql);
}

bool ReadLinkedUser(std::int32_t userId, std::int16_t nbr, LinkedUserEntry& entry)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Users WHERE UserID = "_s + SqlNumber(userId),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return false;
    }
    entry = {};
    entry.Nbr = nbr;
    entry.UserID = rs->value(u"UserId"_s).toString();
    entry.UserName = text(rs, u"UserName"_s);
    entry.FullName = text(rs, u"LastName"_s) + u' ' + text(rs, u"FirstName"_s);
    const std::int16_t profile = NzTyped(rs->value(u"Profile"_s), u"INTEGER"_s).toInt16();
    if (profile == 1 || profile == 3) {
        entry.Branch = GetBranchName(NzTyped(rs->value(u"BranchID"_s), u"LONG"_s).toInt32());
    }
    rs->close();
    return true;
}

std::vector<LinkedUserEntry> LoadLinkedUsers(std::int16_t masterUserId)
{
    std::vector<std::int32_t> ids;
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT UserId FROM Users WHERE MasterUserID = "_s + SqlNumber(std::int32_t(masterUserId)),
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            ids.push_back(rs->value(u"UserId"_s).toInt32());
        }
        rs->close();
    }
    std::vector<LinkedUserEntry> entries;
    for (const std::int32_t id : ids) {
        LinkedUserEntry entry;
        if (ReadLinkedUser(id, std::int16_t(entries.size()), entry)) {
            entries.push_back(entry);
        }
    }
    return entries;
}

bool HasLinkedUsers(std::int16_t masterUserId)
{
    if (masterUserId == 0) {
        return false;
    }
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT UserId FROM Users WHERE MasterUserID = "_s + SqlNumber(std::int32_t(masterUserId)),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool any = !rs->eof();
    rs->close();
    return any;
}

void SaveLinkedUsers(std::int16_t masterUserId, const std::vector<LinkedUserEntry>& entries)
{
    if (masterUserId == 0) {
        return;
    }
    for (const LinkedUserEntry& entry : entries) {
        bool ok = false;
        const std::int32_t id = entry.UserID.toInt(&ok);
        if (!ok) {
            continue;
        }
        const std::int32_t master = entry.Removed ? 0 : masterUserId;
        ExecuteCompanySql(u"UPDATE Users SET MasterUserID = "_s + SqlNumber(master) + u" WHERE UserID = "_s +
                          SqlNumber(id));
    }
}

std::vector<AvailableDepartment> AvailableDepartments(std::int16_t editedUserId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT UserID, UserName, FirstName, LastName, Profile, BranchID FROM Users WHERE UserID <> "_s +
            SqlNumber(std::int32_t(editedUserId)) +
            u" AND Profile IN (1,3) AND IsMasterUser = False AND MasterUserID = 0 AND Inactive = False ORDER BY UserID"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::vector<AvailableDepartment> rows;
    for (; !rs->eof(); rs->moveNext()) {
        AvailableDepartment row;
        row.UserID = rs->value(u"UserID"_s).toString();
        row.UserName = text(rs, u"UserName"_s);
        row.Description = text(rs, u"LastName"_s) + u' ' + text(rs, u"FirstName"_s);
        if (NzTyped(rs->value(u"Profile"_s), u"INTEGER"_s).toInt16() == 3) {
            row.Department = GetBranchName(NzTyped(rs->value(u"BranchID"_s), u"LONG"_s).toInt32());
        }
        rows.push_back(row);
    }
    rs->close();
    return rows;
}

bool AccountingEngineAvailable()
{
    return EvolutionInterface() || XeroInterface() || UseTerminalServices();
}

bool AccountingPackageReachable()
{
    const auto& user = CurrentUser();
    return UsePastelInterface() && !XeroInterface() && user && user->UsePastel() && AccountingEngineAvailable();
}

QString ShortOverAccount()
{
    return {};
}

AccountUsersSource& AccountUsers()
{
    return g_accountUsers;
}

} // namespace qb
