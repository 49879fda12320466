#include "core/BranchRecord.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/SyncFlags.h"
#include "platform/db/Connection.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

QString text(const Variant& v) { return v.isNull() || v.isEmpty() ? QString() : v.toString(); }
bool flag(const Variant& v) { return !v.isNull() && !v.isEmpty() && v.toBool(); }
std::int32_t number(const Variant& v) { return v.isNull() || v.isEmpty() ? 0 : v.toInt32(); }
std::int16_t small(const Variant& v) { return v.isNull() || v.isEmpty() ? std::int16_t(0) : v.toInt16(); }

std::int32_t count(const QString& where)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) AS N FROM Branch WHERE "_s + where,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t n = rs->eof() ? 0 : number(rs->value(u"N"_s));
    rs->close();
    return n;
}

BranchMessage info(const QString& text) { return {text, ui::vbInformation, u"Quellbay"_s}; }
BranchMessage exclamation(const QString& text) { return {text, ui::vbExclamation, u"Quellbay"_s}; }

std::optional<BranchMessage> requiredFields(const BranchRecord& b, const BranchSaveRules& rules)
{
    if (b.City.isEmpty())
        return info(u"Required Field: City"_s);
    if (b.Country.isEmpty())
        return info(u"Required Field: Branch"_s);
    if (b.CustCode.isEmpty())
        return info(u"Required Field: Maintenance Supplier"_s);
    if (!SupplierExists(b.CustCode))
        return exclamation(u"Maintenance Supplier Code (Used For All Internal Maintenance) must be reselected to "
                           u"change from Customer to Supplier"_s);
    if (rules.MultiStoreRequired && !rules.XeroActive) {
        if (b.MultiStoreCode.isEmpty())
            return info(rules.EvolutionActive ? u"Required Field: Warehouse"_s : u"Required Field: Multi-Store"_s);
        if (b.MultiStoreCode2.isEmpty())
            return info(rules.EvolutionActive ? u"Required Field: Maintenance Warehouse"_s
                                              : u"Required Field: Maintenance Multi-Store"_s);
    }
    return std::nullopt;
}

std::optional<BranchMessage> saveChecks(const BranchRecord& b, const BranchSaveRules& rules)
{
    if (auto refusal = requiredFields(b, rules))
        return refusal;
    if (rules.SyncSlave)
        return exclamation(u"Central Database Sync: Edit Branches Not Allowed."_s);
    const bool adding = rules.EditedColour == 0;
    const QString adjective = b.BranchAdjective.trimmed();
    if (!b.BranchAdjective.isEmpty()) {
        QString where = u"BranchAdjective = "_s + SqlString(adjective);
        if (!adding)
            where += u" AND Colour <> "_s + SqlNumber(rules.EditedColour);
        if (count(where) > 0)
            return exclamation(u"The Customer Code Adjective Must be Unique."_s);
    }
    if (adding && count(u"City = "_s + SqlString(b.City.trimmed()) + u" AND Country = "_s +
                        SqlString(b.Country.trimmed())) > 0)
        return BranchMessage{u"A branch has already been added for this Section and Section."_s, ui::vbExclamation, {}};
    if (b.SuppMaintOnly && b.MaintSupplierCode.isEmpty())
        return exclamation(u"Maintenance Supplier required."_s);
    if (rules.ForceCustCodeAdjective && b.BranchAdjective.isEmpty())
        return exclamation(u"Customer Code Adjective Required."_s);
    // The chosen colour was free when it was picked; another workstation may have taken it since.
    if (adding || b.Colour != rules.EditedColour) {
        if (auto refusal = CheckBranchColour(b.Colour))
            return refusal;
    }
    return std::nullopt;
}

// The columns both statements write, in their order, from Address1 on.
QStringList sharedValues(const BranchRecord& b, const DateTime& now)
{
    QStringList v;
    for (const QString& line : b.Address)
        v << SqlString(line);
    v << SqlString(b.Tel) << SqlString(b.Fax) << SqlString(b.Email) << SqlString(b.Website) << SqlBoolean(b.OurBranch)
      << SqlString(b.MultiStoreCode) << SqlBoolean(b.IsCashierBranch) << SqlBoolean(b.IsInvoiceUserBranch)
      << SqlString(b.MultiStoreCode2) << SqlBoolean(b.IsMaintenanceBranch) << SqlNumber(b.SubHireBranch)
      << SqlString(b.CustCode) << SqlString(b.MaintSupplierCode) << SqlBoolean(b.SuppMaintOnly)
      << SqlNumber(std::int32_t(b.CBETCash)) << SqlNumber(std::int32_t(b.CBETCreditCard))
      << SqlNumber(std::int32_t(b.CBETCheque)) << SqlNumber(std::int32_t(b.CBETBankTransfer))
      << SqlString(QString::number(b.PriceSet)) << SqlString(b.BranchAdjective) << SqlNumber(b.InventoryCategoryCode)
      << SqlDateTime(now) << SqlBoolean(b.LinkToSync);
    return v;
}

const QStringList kSharedColumns = {
    u"Address1"_s, u"Address2"_s, u"Address3"_s, u"Address4"_s, u"Address5"_s, u"Tel"_s, u"Fax"_s, u"Email"_s,
    u"Website"_s, u"OurBranch"_s, u"MultiStoreCode"_s, u"IsCashierBranch"_s, u"IsInvoiceUserBranch"_s,
    u"MultiStoreCode2"_s, u"IsMaintenanceBranch"_s, u"SubHireBranch"_s, u"CustCode"_s, u"MaintSupplierCode"_s,
    u"SuppMaintOnly"_s, u"CBETCash"_s, u"CBETCreditCard"_s, u"CBETCheque"_s, u"CBETBankTransfer"_s, u"PriceSet"_s,
    u"BranchAdjective"_s, u"InventoryCategoryCode"_s, u"ChangeTimeStamp"_s, u"LinkToSync"_s,
};

void write(const BranchRecord& b, const BranchSaveRules& rules, const DateTime& now)
{
    const bool adding = rules.EditedColour == 0;
    if (b.OurBranch) {
        QString sql = u"UPDATE Branch SET OurBranch = False"_s;
        if (!adding)
            sql += u" WHERE Colour <> "_s + SqlNumber(rules.EditedColour);
        ExecuteCompanySql(sql);
    }
    const QStringList values = sharedValues(b, now);
    if (adding) {
        ExecuteCompanySql(u"INSERT INTO Branch (City, Country, Colour, "_s + kSharedColumns.join(u", "_s) +
                          u") VALUES ("_s + SqlString(b.City) + u", "_s + SqlString(b.Country) + u", "_s +
                          SqlNumber(b.Colour) + u", "_s + values.join(u", "_s) + u")"_s);
        return;
    }
    QStringList sets = {u"Colour = "_s + SqlNumber(b.Colour), u"City = "_s + SqlString(b.City),
                        u"Country = "_s + SqlString(b.Country)};
    for (qsizetype i = 0; i < kSharedColumns.size(); ++i)
        sets << kSharedColumns[i] + u" = "_s + values[i];
    ExecuteCompanySql(u"UPDATE Branch SET "_s + sets.join(u", "_s) + u" WHERE Colour = "_s +
                      SqlNumber(rules.EditedColour));
    if (rules.SyncMaster)
        FlagSyncChange(0);
    if (b.Colour != rules.EditedColour)
        ExecuteCompanySql(u"UPDATE Item SET Branch = "_s + SqlNumber(b.Colour) + u" WHERE Branch = "_s +
                          SqlNumber(rules.EditedColour));
}

} // namespace

bool IsReservedBranchColour(std::int32_t colour)
{
    return colour == 0 || colour == 8421504 || colour == 12632256 || colour == AllBranchesId;
}

std::optional<BranchRecord> LoadBranch(std::int32_t colour)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Branch WHERE Colour = "_s + SqlNumber(colour),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    const auto f = [&rs](const char16_t* name) { return rs->value(QString::fromUtf16(name)); };
    BranchRecord b;
    b.Colour = number(f(u"Colour"));
    b.City = text(f(u"City"));
    b.Country = text(f(u"Country"));
    for (std::size_t i = 0; i < b.Address.size(); ++i)
        b.Address[i] = text(rs->value(u"Address"_s + QString::number(i + 1)));
    b.Tel = text(f(u"Tel"));
    b.Fax = text(f(u"Fax"));
    b.Email = text(f(u"Email"));
    b.Website = text(f(u"Website"));
    b.OurBranch = flag(f(u"OurBranch"));
    b.MultiStoreCode = text(f(u"MultiStoreCode"));
    b.IsCashierBranch = flag(f(u"IsCashierBranch"));
    b.IsInvoiceUserBranch = flag(f(u"IsInvoiceUserBranch"));
    b.MultiStoreCode2 = text(f(u"MultiStoreCode2"));
    b.IsMaintenanceBranch = flag(f(u"IsMaintenanceBranch"));
    b.SubHireBranch = number(f(u"SubHireBranch"));
    b.CustCode = text(f(u"CustCode"));
    b.MaintSupplierCode = text(f(u"MaintSupplierCode"));
    b.SuppMaintOnly = flag(f(u"SuppMaintOnly"));
    b.CBETCash = small(f(u"CBETCash"));
    b.CBETCreditCard = small(f(u"CBETCreditCard"));
    b.CBETCheque = small(f(u"CBETCheque"));
    b.CBETBankTransfer = small(f(u"CBETBankTransfer"));
    b.PriceSet = PriceSetPosition(text(f(u"PriceSet")));
    b.BranchAdjective = text(f(u"BranchAdjective"));
    b.InventoryCategoryCode = number(f(u"InventoryCategoryCode"));
    b.LinkToSync = flag(f(u"LinkToSync"));
    rs->close();
    return b;
}

std::int16_t PriceSetPosition(const QString& stored)
{
    bool ok = false;
    const int n = stored.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 10 ? std::int16_t(n) : std::int16_t(-1);
}

std::optional<BranchMessage> CheckBranchColour(std::int32_t colour)
{
    if (IsReservedBranchColour(colour))
        return BranchMessage{u"This colour is reserved for items that are in transit."_s, ui::vbInformation,
                             u"Reserved Colour"_s};
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT City, Country FROM Branch WHERE Colour = "_s + SqlNumber(colour),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::optional<BranchMessage> refusal;
    if (!rs->eof())
        refusal = BranchMessage{u"This colour is already used for the branch in "_s + text(rs->value(u"City"_s)) +
                                    u", "_s + text(rs->value(u"Country"_s)) + u".  Please a select different one."_s,
                                ui::vbInformation, u"Please Select Different Colour"_s};
    rs->close();
    return refusal;
}

std::optional<BranchMessage> SaveBranch(const BranchRecord& branch, const BranchSaveRules& rules, const DateTime& now)
{
    {
        db::TransactionGuard guard(CompanyConnection());
        if (auto refusal = saveChecks(branch, rules))
            return refusal;   // the guard rolls back; nothing was written
        write(branch, rules, now);
        guard.commit();
    }
    RefreshBranchList();
    return std::nullopt;
}

std::int16_t BranchAdjectiveKey(std::int16_t keyAscii)
{
    if (keyAscii == 32)
        return 0;
    if (keyAscii >= 'a' && keyAscii <= 'z')
        return std::int16_t(keyAscii - 'a' + 'A');
    return keyAscii;
}

bool BranchAdjectiveIsNumber(const QString& text)
{
    return !text.isEmpty() && Variant(text).isNumeric();
}

std::vector<BranchListEntry> LoadBranchListEntries()
{
    std::vector<BranchListEntry> entries;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT City, Country, Colour FROM Branch ORDER BY City, Country"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        entries.push_back({text(rs->value(u"City"_s)).trimmed(), text(rs->value(u"Country"_s)).trimmed(),
                           number(rs->value(u"Colour"_s))});
    rs->close();
    return entries;
}

std::int32_t SaveBranchLinkToSync(std::int32_t colour, bool linked)
{
    return ExecuteCompanySql(u"UPDATE Branch SET LinkToSync = "_s + SqlBoolean(linked) + u" WHERE Colour = "_s +
                             SqlNumber(colour));
}

} // namespace qb
