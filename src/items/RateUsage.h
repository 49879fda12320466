#pragma once
// Whether a charge is used anywhere a booking, contract, sub-hire, transaction or user names it,
// and the deletion of an unused one from the charges list.

#include <QString>

namespace qb {

// The tables counted, in order, stopping at the first that names the code.
bool RateInUse(const QString& code);
// Deletes the charge's Rates row; other codes are untouched whatever characters the code holds.
void DeleteRate(const QString& code);

} // namespace qb
