#include "platform/db/DbError.h"

namespace qb::db {

Error dbError(std::int32_t number, const QString& description)
{
    return Error(number, description, QStringLiteral("Quellbay database"));
}

Error rowCannotBeLocated()
{
    return dbError(err::AdoFail, QStringLiteral("Row cannot be located for updating. Some values may have been "
                                                "changed since it was last read."));
}

Error duplicateKey()
{
    return dbError(err::AdoFail,
                   QStringLiteral("The changes you requested to the table were not successful because they would "
                                  "create duplicate values in the index, primary key, or relationship. Change the "
                                  "data in the field or fields that contain duplicate data, remove the index, or "
                                  "redefine the index to permit duplicate entries and try again."));
}

bool isDuplicateKey(const Error& error)
{
    return error.number() == err::AdoFail && error.description() == duplicateKey().description();
}

Error notValidPassword() { return dbError(err::AdoAuthentication, QStringLiteral("Not a valid password.")); }

Error fileNotFound(const QString& path)
{
    return dbError(err::AdoFail, QStringLiteral("Could not find file '%1'.").arg(path));
}

Error fileInUse(const QString& path)
{
    return dbError(err::AdoFail,
                   QStringLiteral("The file '%1' is already in use exclusively by another user, or you need "
                                  "permission to view its data.")
                       .arg(path));
}

Error noCurrentRecord()
{
    return dbError(err::AdoNoCurrentRecord,
                   QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. Requested "
                                  "operation requires a current record."));
}

Error objectClosed()
{
    return dbError(err::AdoObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
}

Error itemNotFound(const QString& name)
{
    return Error(err::AdoItemNotFound,
                 QStringLiteral("Item cannot be found in the collection corresponding to the requested name or "
                                "ordinal."),
                 name);
}

Error updateNotSupported()
{
    return dbError(adoerr::NotSupported,
                   QStringLiteral("Current Recordset does not support updating. This may be a limitation of the "
                                  "provider, or of the selected locktype."));
}

Error cannotFetchBackwards()
{
    return dbError(adoerr::FetchBackwards, QStringLiteral("Rowset does not support fetching backward."));
}

Error fieldNotUpdatable(const QString& name)
{
    return Error(adoerr::MultipleStep,
                 QStringLiteral("Multiple-step operation generated errors. Check each status value."), name);
}

qsizetype loneSurrogateAt(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return i;
    }
    return -1;
}

Error loneSurrogate(QChar unit, bool quoted)
{
    return dbError(quoted ? err::AdoSyntax : err::AdoFail,
                   QStringLiteral("%1 holds a lone surrogate (code %2), half of a character without its other half, "
                                  "which the database cannot store.")
                       .arg(quoted ? QStringLiteral("A quoted value") : QStringLiteral("A value"),
                            QString::number(unit.unicode(), 16).toUpper()));
}

Error nulCharacter()
{
    return dbError(err::AdoFail,
                   QStringLiteral("A value holds a NUL character (code 0), which the database cannot store."));
}

} // namespace qb::db
