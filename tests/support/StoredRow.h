#pragma once
// A stored row as SQLite holds it, column by column: "Name type:value", the value quoted as SQL
// text, a real with all the digits that tell two doubles apart. Read past the Jet translation, so
// that what a save stored is compared bit for bit.

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace qb::test {

inline QStringList storedRow(db::Connection& db, const QString& table, const QString& where)
{
    QStringList names;
    for (auto rs = db.openNativeRecordset(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)); !rs->eof();
         rs->moveNext())
        names << rs->value(QStringLiteral("name")).toString();
    QStringList exprs;
    for (const QString& n : names)
        exprs << QStringLiteral("typeof(\"%1\") || ':' || CASE WHEN typeof(\"%1\") = 'real' THEN printf('%!.17g', "
                                "\"%1\") ELSE quote(\"%1\") END")
                     .arg(n);
    QStringList out;
    auto rs = db.openNativeRecordset(
        QStringLiteral("SELECT %1 FROM \"%2\" WHERE %3").arg(exprs.join(QStringLiteral(", ")), table, where));
    if (rs->eof())
        return out;
    for (int i = 0; i < rs->fieldCount(); ++i)
        out << names.at(i) + QLatin1Char(' ') + rs->field(i).value().toString();
    return out;
}

} // namespace qb::test
