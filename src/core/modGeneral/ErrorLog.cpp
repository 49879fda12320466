/*
 * Turns an error entry into one INSERT on the company database's ErrorLog table. The reference
 * chooses its literal form by its own kind, and the texts are quoted before they are joined into
 * the statement.
 */
#include "core/modGeneral/ErrorLog.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString quoted(const QString& text) { return u"'"_s + SqlQuote(text) + u"'"_s; }

QString referenceLiteral(const Variant& reference)
{
    // No value gives the bare word Null, a number goes in unquoted and anything else as quoted
    // text, so the number 77 and the text '77' are written differently.
    if (reference.isEmpty() || reference.isNull())
        return u"Null"_s;
    if (reference.isNumberType())
        return SqlNumber(reference);
    return quoted(reference.toString());
}

} // namespace

void WriteErrorLog(const ErrorLogEntry& entry)
{
    ExecuteCompanySql(u"INSERT INTO ErrorLog (ErrorDate, ErrorNumber, ReferenceNumber, ReferenceType, Description, "_s
                      u"InternalError, ErrorDescription, FTP) VALUES ("_s +
                      SqlDate(DateTime::fromDate(clock::today())) + u", "_s + SqlNumber(entry.ErrorNumber) + u", "_s +
                      referenceLiteral(entry.ReferenceNumber) + u", "_s + quoted(entry.ReferenceType) + u", "_s +
                      quoted(entry.Description) + u", "_s + quoted(entry.InternalError) + u", "_s +
                      quoted(entry.ErrorDescription) + u", 'N')"_s);
}

} // namespace qb
