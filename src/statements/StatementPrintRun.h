#pragma once
// The printed statement run: one statement per selected customer, printed or shown, with the
// choice to stop after each statement shown on screen.

#include "statements/StatementSelection.h"

namespace qb {

class CustomerStatementReport;

// Fills a statement for one customer of the run: flags and period from the options.
void SetStatementOptions(CustomerStatementReport& statement, const StatementOptions& options);

// The run over the options' customers (codes already checked). Without an installed statement
// maker it says so once and prints nothing.
void PrintStatements(const StatementOptions& options);

} // namespace qb
