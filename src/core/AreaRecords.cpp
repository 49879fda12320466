/*
 * Reads and writes the company's areas through SQL on the company connection. SaveArea cleans the
 * typed text, checks it, and inserts or updates inside one transaction; the other functions run
 * single statements.
 */
#include "core/AreaRecords.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/Validation.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

std::vector<AreaRecord> LoadAreas()
{
    std::vector<AreaRecord> areas;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM Areas ORDER BY Code"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        areas.push_back({NzTyped(rs->value(u"Code"_s), u"STRING"_s).toString(),
                         NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString()});
        rs->moveNext();
    }
    rs->close();
    return areas;
}

bool AreaCodeExists(const QString& code)
{
    // "=" on a text column ignores case, as Jet does, and no character of the code is a wildcard.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code FROM Areas WHERE Code = "_s + SqlString(code),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

QString AreaCodeText(const QString& typed) { return RemoveSpaces(typed); }
QString AreaDescriptionText(const QString& typed) { return TrimBlanks(typed); }

std::optional<AreaRefusal> SaveArea(const QString& typedCode, const QString& typedDescription, bool isNew)
{
    // Cleaning comes before the checks, so a code of spaces alone is refused as empty, and " N 1 "
    // is tested and stored as "N1".
    const QString code = AreaCodeText(typedCode);
    const QString description = AreaDescriptionText(typedDescription);
    if (code.isEmpty())
        return AreaRefusal{AreaField::Code, u"Code is a required field."_s};
    if (description.isEmpty())
        return AreaRefusal{AreaField::Description, u"Description is a required field."_s};

    // Opened before the duplicate check, so that check and insert belong together. Leaving without
    // commit, by refusal or by exception, keeps nothing.
    db::TransactionGuard guard(CompanyConnection());
    if (isNew) {
        if (AreaCodeExists(code))
            return AreaRefusal{AreaField::Code, u"Area code already exists."_s};
        ExecuteCompanySql(u"INSERT INTO Areas (Code, Description) VALUES ("_s + SqlString(code) + u", "_s +
                          SqlString(description) + u")"_s);
    } else {
        // The code is only the key here and is never changed. If no area has it any more, no row
        // is updated and the save still counts as done.
        ExecuteCompanySql(u"UPDATE Areas SET Description = "_s + SqlString(description) + u" WHERE Code = "_s +
                          SqlString(code));
    }
    guard.commit();
    return std::nullopt;
}

// Uses the code as given, without the cleaning SaveArea does, so pass the stored code and not
// typed text.
void DeleteArea(const QString& code)
{
    ExecuteCompanySql(u"DELETE FROM Areas WHERE Code = "_s + SqlString(code));
}

} // namespace qb
