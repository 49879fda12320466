#pragma once
// The plan the file database makes for a Jet statement on the company connection: the detail of
// each step, one a line. A test reads which index serves the statement from it.

#include "core/CompanyConnection.h"
#include "platform/db/Connection.h"

#include <QString>

namespace qb::test {

inline QString queryPlan(const QString& jet)
{
    QString out;
    for (auto rs = CompanyConnection()->openNativeRecordset(QStringLiteral("EXPLAIN QUERY PLAN ") +
                                                             db::Connection::translate(jet));
         !rs->eof(); rs->moveNext())
        out += rs->field(3).value().toString() + u'\n';
    return out;
}

} // namespace qb::test
