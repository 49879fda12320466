#pragma once
// Jet SQL to SQLite, token by token, so that the Jet statements the system writes keep their
// meaning on the file database: #dates# become OLE date numbers, True and False -1 and 0,
// TOP n a LIMIT on its own SELECT, IIF a CASE, / real division, [names] quoted names, and every
// string literal compares without regard to case (collation JETCI, registered by the connection).
// DDL is not translated here. A short statement's translation is kept per thread, so that a
// statement sent again is not translated again.

#include <QString>

#include <optional>

namespace qb::db::jet {

// Throws qb::Error (err::AdoSyntax) for text that Jet would refuse: a #literal# that is no
// date, a quote or parenthesis left open, IIF without three arguments, TOP without a count,
// TOP ... PERCENT.
QString toSqlite(const QString& jetSql);

namespace detail {
// The two roads of the translation apart, for the tests that they agree: by the token lists
// (throws as toSqlite does), and in one pass (nothing where it leaves the text to the other).
QString toSqliteByTokens(const QString& jetSql);
std::optional<QString> toSqliteInOnePass(const QString& jetSql);
// The translation without the per-thread kept translations (a text translated once, to prove a
// statement's shape, is not kept).
QString toSqliteUncached(const QString& jetSql);
// A #date# literal's content as the OLE date number the translation writes; empty when it is no
// date.
QString dateLiteralNumber(QStringView inner);
} // namespace detail

} // namespace qb::db::jet
