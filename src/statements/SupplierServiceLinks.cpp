/*
 * Maintains the category and service code tables and converts between codes and the combined texts
 * shown for them. A text is cut at its first separator in two ways: EntryCode gives the bare code,
 * StoredEntryCode the code with one trailing blank. The add and remove lists build on these, so a
 * code has to be compared in the form its function returns. The table functions share one row
 * reader and choose their table through tableOf.
 */
#include "statements/SupplierServiceLinks.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "statements/SupplierList.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString tableOf(SupplierCodeList list)
{
    return list == SupplierCodeList::Categories ? u"SupplierCategories"_s : u"SupplierServices"_s;
}

// Returns the texts untrimmed. AddableServices passes them on that way, while ReadSupplierCodeList
// trims them itself.
std::vector<CodeListRow> readRows(SupplierCodeList list)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM "_s + tableOf(list), db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    std::vector<CodeListRow> rows;
    for (; !rs->eof(); rs->moveNext())
        rows.push_back({fields::readPlain(rs->value(u"Code"_s)), fields::readPlain(rs->value(u"Description"_s))});
    rs->close();
    return rows;
}

} // namespace

QString CodeEntry(const QString& code, const QString& description) { return code + CodeSeparator + description; }

// "AB - Cleaning" gives "AB". A code that itself contains the separator is cut short: "A - B -
// Cleaning" gives "A".
QString EntryCode(const QString& entry)
{
    const qsizetype at = entry.indexOf(CodeSeparator);
    return at < 0 ? entry : entry.left(at);
}

QString StoredEntryCode(const QString& entry)
{
    const qsizetype at = entry.indexOf(CodeSeparator);
    // The extra character is the separator's leading blank: "AB - Cleaning" has at = 2 and gives
    // "AB " with three characters.
    return at < 0 ? QString() : entry.left(at + 1);
}

std::vector<CodeListRow> AddableServices(const QStringList& entries)
{
    QStringList listed;
    // An entry without a separator adds an empty code, which then also keeps out a service whose
    // own code is blank.
    for (const QString& entry : entries)
        listed << (entry.contains(CodeSeparator) ? EntryCode(entry).trimmed() : QString());
    std::vector<CodeListRow> out;
    for (CodeListRow& row : readRows(SupplierCodeList::Services)) {
        if (!listed.contains(row.code.trimmed()))
            out.push_back(std::move(row));
    }
    return out;
}

// "AB - Cleaning" becomes code "AB " and description "Cleaning". The code fits
// RemovableEntryIndex, which looks for this same form.
std::vector<CodeListRow> RemovableServices(const QStringList& entries)
{
    std::vector<CodeListRow> out;
    for (const QString& entry : entries) {
        const qsizetype at = entry.indexOf(CodeSeparator);
        if (at >= 0)
            out.push_back({entry.left(at + 1), entry.mid(at + CodeSeparator.size())});
    }
    return out;
}

int RemovableEntryIndex(const QStringList& entries, const QString& code)
{
    for (int i = 0; i < entries.size(); ++i) {
        // The separator test is needed because StoredEntryCode is empty without one, and an empty
        // code would then match such an entry. The comparison is exact, so "AB" does not find "AB
        // - Cleaning" but "AB " does.
        if (entries[i].contains(CodeSeparator) && StoredEntryCode(entries[i]) == code)
            return i;
    }
    return -1;
}

std::vector<CodeListRow> ReadSupplierCodeList(SupplierCodeList list)
{
    std::vector<CodeListRow> rows = readRows(list);
    for (CodeListRow& row : rows) {
        row.code = row.code.trimmed();
        row.description = row.description.trimmed();
    }
    return rows;
}

bool AddSupplierCodeListRow(SupplierCodeList list, const QString& code, const QString& description)
{
    const QString table = tableOf(list);
    // Leaving early when the code is taken drops the guard uncommitted, with nothing written by
    // then.
    db::TransactionGuard guard(CompanyConnection());
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code FROM "_s + table + u" WHERE Code = ?"_s,
                                                     {Variant(code.trimmed())}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    const bool taken = !rs->eof();
    rs->close();
    if (taken)
        return false;
    ExecuteCompanySql(u"INSERT INTO "_s + table + u" (Code, Description) VALUES (?, ?)"_s,
                      {Variant(code.trimmed()), Variant(description.trimmed())});
    guard.commit();
    return true;
}

// A code without a row changes nothing and is not reported.
void ChangeSupplierCodeListDescription(SupplierCodeList list, const QString& code, const QString& description)
{
    ExecuteCompanySql(u"UPDATE "_s + tableOf(list) + u" SET Description = ? WHERE Code = ?"_s,
                      {Variant(description.trimmed()), Variant(code)});
}

// Suppliers still linked to the code lose it from view: LoadSupplierCategoriesServices finds no
// description and skips it, and saving what was loaded then removes the link.
void DeleteSupplierCodeListRow(SupplierCodeList list, const QString& code)
{
    ExecuteCompanySql(u"DELETE FROM "_s + tableOf(list) + u" WHERE Code = ?"_s, {Variant(code)});
}

} // namespace qb
