#pragma once
// The counter charges' cost prices brought up to the last purchase costs of the package: on a
// Pastel Partner company from its store records, with Evolution from each charge's inventory item
// in the window's store; optionally their selling prices and mark-ups too. And the pre-update
// page, which walks and computes exactly as the update.

#include "accounting/PriceUpdateRules.h"

#include <QStringList>

namespace qb {

// What the user chose, read once when a run starts.
struct CostPriceInputs {
    StoreChoice Store;
    bool Evolution = false;           // the Evolution path
    bool UpdateSellingPrice = false;
    bool UpdateMarkup = false;
    bool IncludeBlocked = false;      // Evolution path only
    Currency RoundingStep;            // the company's RoundSellingTo
};

// The inputs with the company's rounding step as it stands now.
CostPriceInputs WithCompanyRounding(CostPriceInputs inputs);

// The new figures of a charge for a new cost c.
struct CostPriceFigures {
    bool Taken = false;               // e is not 0 and, on the Pastel path, c differs from the cost
    Currency NewCost, NewExclusive, NewInclusive, NewMarkup;
};
// A tax code outside the table is an error.
CostPriceFigures CostPriceFiguresOf(const PricedCharge& charge, Currency newCost, Currency step, bool comparesCost);

// The cost of one unit from the Evolution item's last purchase amount and its conversion factor;
// nothing for a factor of 0 or one the package could not work out (below 0).
std::optional<Currency> EvolutionUnitCost(double lastPurchaseAmount, double factor);

PriceRunResult UpdateCostPrices(const CostPriceInputs& inputs, const ProgressStep& step = {});
// The parts of it: the Pastel path by store mode, and the Evolution path.
PriceRunResult UpdateFromOneStore(const CostPriceInputs& inputs, const ProgressStep& step = {});
PriceRunResult UpdateFromSelectedStore(const CostPriceInputs& inputs, const ProgressStep& step = {});
PriceRunResult UpdateFromAllStores(const CostPriceInputs& inputs, const ProgressStep& step = {});
PriceRunResult UpdateFromEvolution(const CostPriceInputs& inputs, const ProgressStep& step = {});

// The page, one piece of HTML a line, and its writing and showing.
QStringList CostPriceReportLines(const CostPriceInputs& inputs, const ProgressStep& step = {});
void ShowPreUpdateReport(const CostPriceInputs& inputs, const ProgressStep& step = {});

} // namespace qb
