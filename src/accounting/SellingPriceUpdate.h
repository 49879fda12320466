#pragma once
// The counter charges' selling prices set from the selling prices that the Pastel Partner company
// keeps per item and store (one of its ten price sets), the mark-up worked out again over the
// charge's cost; and the pre-update page of the charges a run would change.

#include "accounting/PriceUpdateRules.h"

#include <QStringList>

namespace qb {

// What the user chose, read once when a run starts.
struct SellingPriceInputs {
    StoreChoice Store;
    QString PriceSet = QStringLiteral("01");
};

// The new price and mark-up of a charge from a store record's prices of the set, or nothing when
// the charge is left as it is (an exclusive price of 0, or the price already equal to the cent).
struct SellingPriceChange {
    Currency NewInclusive, NewExclusive, NewMarkup;
};
std::optional<SellingPriceChange> SellingPriceChangeOf(const PricedCharge& charge, Currency newInclusive,
                                                       Currency newExclusive);

// Sets the prices of every charge a store record of the run reaches, each charge on its own; a
// charge changed elsewhere since it was read is skipped and listed. Marks the charges changed for
// the central synchronisation on the master.
PriceRunResult RunSellingPriceUpdate(const SellingPriceInputs& inputs, const ProgressStep& step = {});

// The page of the charges the run would change, one piece of HTML a line.
QStringList SellingPriceReportLines(const SellingPriceInputs& inputs, const ProgressStep& step = {});
void WriteSellingPriceReport(const SellingPriceInputs& inputs, const ProgressStep& step = {});

} // namespace qb
