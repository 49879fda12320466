#pragma once
// The procedures through which the program reads and writes the company database. Statements are
// written in the Jet dialect; in SQL Server mode each is first rewritten by TranslateJetSql.

#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

#include <QList>

#include <QString>
#include <cstdint>

namespace qb {

// ADO's "the source is SQL text".
constexpr int adCmdText = 1;

// A recordset on CompanyConnection, or on ShapeConnection when useShapeConnection is set.
db::RecordsetPtr OpenCompanyRecordset(const QString& sql, db::CursorType cursorType, db::LockType lockType,
                                      int options = adCmdText, bool useShapeConnection = false);
// Runs a statement on CompanyConnection and gives the number of records affected.
std::int32_t ExecuteCompanySql(const QString& sql);
// True when the statement gives at least one row; read forward-only and closed at once.
bool CompanyRowExists(const QString& sql);
// The same with values bound to the statement's `?` placeholders, in order.
db::RecordsetPtr OpenCompanyRecordset(const QString& sql, const QList<Variant>& params, db::CursorType cursorType,
                                      db::LockType lockType);
std::int32_t ExecuteCompanySql(const QString& sql, const QList<Variant>& params);
// Executes the text as a command on ShapeConnection and gives the recordset it returns.
db::RecordsetPtr OpenCommandRecordset(const QString& sql);
// A recordset on SyncConnection; whether to rewrite follows the company database's kind.
db::RecordsetPtr OpenSyncRecordset(const QString& sql, db::CursorType cursorType, db::LockType lockType,
                                   int options = adCmdText);

// Jet SQL to Transact-SQL by nine textual rewrites, in this order. Quoted text values are left
// as they are. Throws the overflow error (6) when a position a rewrite must find lies beyond
// character 32,767.
QString TranslateJetSql(const QString& sql);

// The rewrites one by one, each on the text as the previous one left it. They see the text as
// written, quotes included; TranslateJetSql keeps quoted values away from them.
QString ReplaceBooleanWords(const QString& sql);
QString ReplaceDateLiterals(const QString& sql);
QString ReplaceDateDiffDay(const QString& sql);
QString ReplaceDeleteStar(const QString& sql);
QString ReplaceNow(const QString& sql);
QString ReplaceIif(const QString& sql);
QString ReplaceTrim(const QString& sql);
QString ReplaceLCase(const QString& sql);
QString ReplaceUCase(const QString& sql);

} // namespace qb
