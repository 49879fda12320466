/*
 * Picks the discount layout and switches on the base statement's discount columns.
 */
#include "statements/crDepartGrStatementDisc.h"

using namespace Qt::StringLiterals;

namespace qb {

crDepartGrStatementDisc::crDepartGrStatementDisc()
    : crDepartGroupStatement(u":/layouts/crDepartGrStatementDisc.json"_s, true)
{
}

} // namespace qb
