#pragma once
// The long-term contract's fixed costs put on the bookings and sub-hires of its periods: each
// charge stands once on every open booking with the contract's quantity, amount and remarks.

#include "bookings/AddCostCollections.h"

namespace qb {

class clsContract;
class clsReservation;
class clsSubhire;

// Charge lines (types 0 and 3) take the fixed cost's values; a remark line (type 1) with the same
// text, or any line of another type, stops the fixed cost from being added. Run twice it does
// what it did once.
void MergeFixedCosts(const AddCostCollection& fixed, AddCostCollection& lines);
// As MergeFixedCosts, with remark lines compared by their remarks and the quantity of a new
// line made whole (halves to the even number).
void MergeSubhireFixedCosts(const AddCostCollection& fixed, WholeQuantityAddCosts& lines);

void MergeFixedCostsIntoBooking(clsContract& contract, clsReservation& booking);
void MergeSubhireFixedCosts(clsContract& contract, clsSubhire& subhire);

// A quantity as a whole number, halves to the even one.
std::int16_t WholeQuantity(Currency qty);

} // namespace qb
