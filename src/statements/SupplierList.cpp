/*
 * Reads suppliers a page at a time and loads or replaces the category and service rows kept for
 * one supplier. Paging holds no cursor between calls: the last row of one page goes back in as the
 * start of the next. Loading joins each stored code with its description into one text, and saving
 * cuts the code out of that text again through EntryCode. Both directions therefore depend on
 * CodeSeparator staying the same.
 */
#include "statements/SupplierList.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "statements/SupplierServiceLinks.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The table name is spliced into the statement because a name cannot be a bound parameter, so
// callers pass fixed names. No value means there is no such row, which differs from a row whose
// description is empty.
std::optional<QString> descriptionOf(const QString& table, const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Description FROM "_s + table + u" WHERE Code = ?"_s,
                                                     {Variant(code)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    std::optional<QString> found;
    if (!rs->eof())
        found = fields::readPlain(rs->value(u"Description"_s));
    rs->close();
    return found;
}

} // namespace

std::vector<SupplierRow> ReadSupplierPage(bool byName, const QString& startKey, int count,
                                         const std::optional<SupplierRow>& after)
{
    QString sql = u"SELECT Number, Description, Telephone, Fax FROM SupplierMaster"_s;
    QList<Variant> params;
    // The continuation row takes precedence, and startKey is then ignored. By name, Number breaks
    // ties: after Smith/S002 come Smith/S003 and then Smithson. A test on Description alone would
    // drop the remaining Smiths.
    if (after && byName) {
        sql += u" WHERE (Description > ? OR (Description = ? AND Number > ?))"_s;
        params << Variant(after->description) << Variant(after->description) << Variant(after->number);
    } else if (after) {
        sql += u" WHERE Number > ?"_s;
        params << Variant(after->number);
    } else if (!startKey.isEmpty()) {
        sql += byName ? u" WHERE Description >= ?"_s : u" WHERE Number >= ?"_s;
        params << Variant(startKey);
    }
    // The order must match the columns compared above, or pages would skip or repeat suppliers.
    sql += byName ? u" ORDER BY Description, Number"_s : u" ORDER BY Number"_s;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::vector<SupplierRow> rows;
    for (; static_cast<int>(rows.size()) < count && !rs->eof(); rs->moveNext())
        rows.push_back({fields::readPlain(rs->value(u"Number"_s)), fields::readPlain(rs->value(u"Description"_s)),
                        fields::readText(rs->value(u"Telephone"_s)), fields::readText(rs->value(u"Fax"_s))});
    rs->close();
    return rows;
}

SupplierCategoriesServices LoadSupplierCategoriesServices(const QString& supplierCode)
{
    SupplierCategoriesServices out;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT CategoryCode, ServiceCode FROM SupplierCategoriesServices WHERE SuppCode = ?"_s,
                             {Variant(supplierCode)}, db::CursorType::Static, db::LockType::ReadOnly);
    // The category is repeated on the supplier's rows, so a later row whose category has a
    // description overwrites the earlier one, while services accumulate.
    for (; !rs->eof(); rs->moveNext()) {
        const QString category = fields::readPlain(rs->value(u"CategoryCode"_s));
        if (!category.isEmpty()) {
            if (const auto description = descriptionOf(u"SupplierCategories"_s, category))
                out.category = category + CodeSeparator + *description;
        }
        const QString service = fields::readPlain(rs->value(u"ServiceCode"_s));
        // Blanks are trimmed for the test and the lookup only. The entry keeps the code as stored,
        // so EntryCode gives back the same text on the next save.
        if (!service.trimmed().isEmpty()) {
            if (const auto description = descriptionOf(u"SupplierServices"_s, service.trimmed()))
                out.services << service + CodeSeparator + *description;
        }
    }
    rs->close();
    return out;
}

void SaveSupplierCategoriesServices(const QString& supplierCode, const QString& category, const QStringList& services)
{
    const QString categoryCode = category.isEmpty() ? QString() : EntryCode(category);
    // The delete and the inserts belong together, since a failure between them would otherwise
    // lose the supplier's links. SaveSupplier calls this with its own guard open on the same
    // connection, so the guards nest.
    db::TransactionGuard guard(CompanyConnection());
    ExecuteCompanySql(u"DELETE FROM SupplierCategoriesServices WHERE SuppCode = ?"_s, {Variant(supplierCode)});
    const QString insert = u"INSERT INTO SupplierCategoriesServices (SuppCode, CategoryCode, ServiceCode) VALUES (?, ?, ?)"_s;
    if (!services.isEmpty()) {
        for (const QString& entry : services)
            ExecuteCompanySql(insert, {Variant(supplierCode), Variant(categoryCode), Variant(EntryCode(entry))});
    } else if (!category.isEmpty()) {
        ExecuteCompanySql(insert, {Variant(supplierCode), Variant(categoryCode), Variant(QString())});
    }
    guard.commit();
}

} // namespace qb
