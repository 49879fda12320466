#pragma once
// How the database objects raise ADO's errors: qb::Error with ADO's numbers and the descriptions
// the system's handlers compare and show.

#include "platform/types/Error.h"

#include <QString>
#include <cstdint>

namespace qb::db {

namespace adoerr {
using namespace qb::err;
constexpr std::int32_t NotSupported = 3251;                                             // lock type forbids it
constexpr std::int32_t FetchBackwards = static_cast<std::int32_t>(0x80040E24u);           // forward-only cursor
constexpr std::int32_t MultipleStep = static_cast<std::int32_t>(0x80040E21u);             // field cannot take the value
constexpr std::int32_t NotImplemented = static_cast<std::int32_t>(0x80004001u);
} // namespace adoerr

// A statement or open failed in the database; number is one of err::AdoFail, AdoSyntax, ...
// The errors about a field carry its name as their source.
Error dbError(std::int32_t number, const QString& description);

Error rowCannotBeLocated();        // 0x80004005, a conflicting optimistic update or delete
Error duplicateKey();              // 0x80004005, a unique index or primary key refused a row
// Whether an error is that refusal (other failures share its number).
bool isDuplicateKey(const Error& error);
Error notValidPassword();          // 0x80040E4D
Error fileNotFound(const QString& path);              // 0x80004005
Error fileInUse(const QString& path);                 // 0x80004005, held exclusively elsewhere
Error noCurrentRecord();           // 3021
Error objectClosed();              // 3704
Error itemNotFound(const QString& name);              // 3265
Error updateNotSupported();        // 3251, a read-only recordset
Error cannotFetchBackwards();      // forward-only cursor moved back
Error fieldNotUpdatable(const QString& name);         // a computed column

// The position of the first UTF-16 unit of the text that is half of a character without its
// other half; -1 when there is none. The database's UTF-8 would keep it as "?", so that two
// different values became one.
qsizetype loneSurrogateAt(QStringView text);
// The refusal of a value holding one at that position: quoted in a statement's text (a syntax
// error, as a NUL there is) or bound as a parameter.
Error loneSurrogate(QChar unit, bool quoted);
// The refusal of a bound value holding a NUL (code 0): SQLite would store it, but every statement
// that later quotes the text refuses it, so it is refused here too, before anything is written.
Error nulCharacter();

} // namespace qb::db
