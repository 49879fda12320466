#pragma once
// The contract's departure statement for companies that show the price-matrix discount: each
// booking line also carries the matrix price, the discount percentage and the price charged.

#include "statements/crDepartGroupStatement.h"

namespace qb {

class crDepartGrStatementDisc : public crDepartGroupStatement {
public:
    crDepartGrStatementDisc();
};

} // namespace qb
