/*
 * Holds the program's one statement report maker, returned by reference so that callers can
 * install or use it.
 */
#include "statements/CustomerStatementReports.h"

using namespace Qt::StringLiterals;

namespace qb {

CustomerStatementMaker& CustomerStatementReports()
{
    static CustomerStatementMaker maker;
    return maker;
}

QString StatementReportMissingText() { return u"The statement report is not installed."_s; }

} // namespace qb
