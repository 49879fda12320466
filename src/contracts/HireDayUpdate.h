#pragma once
// The contract-level hire-day update: the company's default charge flags for Sundays, Saturdays
// and public holidays written into every open contract, and the charged days and price of each
// of its lines worked out again under them.

#include <QString>

#include <cstdint>

namespace qb {

class clsGroupReservation;
class clsParameters;
class clsReservation;

// Open contracts are provisional, confirmed or on rent.
bool IsOpenContractStatus(const QString& status);
// Returned and fully paid lines keep their days and price.
bool IsLineLeftAsItIs(const QString& status);

// Works out one line's charged days and price under the company settings and the contract's
// flags as they stand. Returns false for a line of a type the update does not price: its days
// and price stay, except that a gas-cylinder company still prices it by quantity.
bool RepriceLineForHireDays(clsReservation& line, const clsGroupReservation& contract, const clsParameters& settings);

// Sets the four default flags of the settings on every open contract, re-prices its lines and
// saves it, contract after contract; the number of contracts written. Each contract is saved
// whole or not at all; a failure stops the run with the contracts before it already saved.
int UpdateOpenContractsHireDays(const clsParameters& settings);

} // namespace qb
