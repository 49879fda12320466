/*
 * Reads and edits either of two code-and-description tables through one set of functions. tableOf
 * turns the list value into the table and column names, which are spliced into the SQL as fixed
 * text, while descriptions and codes travel as parameters. Adding and renaming pass through the
 * same trimming and turn a blank description away before the database is touched. Deleting looks
 * for the code in Damages first.
 */
#include "workorders/MaintenanceEntries.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Validation.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct ListTable {
    QString table;
    QString code;
    QString damageColumn;   // the column of Damages that names an entry
};

ListTable tableOf(MaintenanceList list)
{
    // A value other than DamageTypes falls through to Parts, so a third list would need a branch
    // of its own here.
    if (list == MaintenanceList::DamageTypes)
        return {u"TypeDamage"_s, u"TypeCode"_s, u"TypeOfDamage"_s};
    return {u"Parts"_s, u"PartCode"_s, u"PartDamaged"_s};
}

} // namespace

std::vector<MaintenanceEntry> LoadMaintenanceEntries(MaintenanceList list)
{
    const ListTable t = tableOf(list);
    std::vector<MaintenanceEntry> entries;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT "_s + t.code + u" AS Code, Description FROM "_s + t.table + u" ORDER BY Description"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        entries.push_back({NzTyped(rs->value(u"Code"_s), u"LONG"_s).toInt32(),
                           NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString()});
    rs->close();
    return entries;
}

QString MaintenanceDescriptionText(const QString& typed) { return TrimBlanks(typed); }

MaintenanceWrite AddMaintenanceEntry(MaintenanceList list, const QString& typed)
{
    const QString description = MaintenanceDescriptionText(typed);
    if (description.isEmpty())
        return MaintenanceWrite::Refused;
    ExecuteCompanySql(u"INSERT INTO "_s + tableOf(list).table + u" (Description) VALUES (?)"_s, {Variant(description)});
    return MaintenanceWrite::Done;
}

MaintenanceWrite RenameMaintenanceEntry(MaintenanceList list, std::int32_t code, const QString& typed)
{
    const QString description = MaintenanceDescriptionText(typed);
    if (description.isEmpty())
        return MaintenanceWrite::Refused;
    const ListTable t = tableOf(list);
    const std::int32_t changed = ExecuteCompanySql(u"UPDATE "_s + t.table + u" SET Description = ? WHERE "_s + t.code + u" = ?"_s,
                                                   {Variant(description), Variant(code)});
    // The row count tells whether the code still exists: 0 rows changed means that no row carried
    // it any more.
    return changed > 0 ? MaintenanceWrite::Done : MaintenanceWrite::Vanished;
}

bool MaintenanceEntryInUse(MaintenanceList list, std::int32_t code)
{
    // The answer needs one row at most, hence TOP 1. The column differs by list: PartDamaged for
    // parts, TypeOfDamage for kinds of damage.
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT TOP 1 [Number] FROM Damages WHERE "_s + tableOf(list).damageColumn + u" = ?"_s,
                             {Variant(code)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool used = !rs->eof();
    rs->close();
    return used;
}

MaintenanceWrite DeleteMaintenanceEntry(MaintenanceList list, std::int32_t code)
{
    const ListTable t = tableOf(list);
    db::TransactionGuard guard(CompanyConnection());
    // Returning here skips the commit, which loses nothing, because only a read has run in the
    // transaction so far.
    if (MaintenanceEntryInUse(list, code))
        return MaintenanceWrite::Refused;
    const std::int32_t removed =
        ExecuteCompanySql(u"DELETE FROM "_s + t.table + u" WHERE "_s + t.code + u" = ?"_s, {Variant(code)});
    guard.commit();
    return removed > 0 ? MaintenanceWrite::Done : MaintenanceWrite::Vanished;
}

} // namespace qb
