#pragma once
// Raising or lowering the cost prices of the counter charges by a percentage, with a new mark-up
// and selling prices derived again from them (optionally rounded up to the company's step), and
// the pre-update page of the old and new figures. The company database alone; no package.

#include "accounting/PriceUpdateRules.h"

#include <QStringList>

#include <cstdint>
#include <optional>

namespace qb {

// What the user chose, read once when a run starts.
struct ChargeCostInputs {
    double CostPercent = 0;          // -100 to 100
    double MarkupEntry = 0;          // 0 or less keeps each charge's mark-up
    bool UseDefaultMarkup = false;
    bool RoundCostPrice = false;
    bool RoundSellingPrice = false;
    bool ShowFullReport = false;
    std::optional<std::int16_t> Category;   // the inventory category; all counter charges without
    Currency RoundingStep;           // the company's RoundSellingTo
    Currency DefaultMarkup;          // the company's MarkupPerc
};

// The inputs with the company's rounding step and default mark-up as they stand now.
ChargeCostInputs WithCompanySettings(ChargeCostInputs inputs);

// The old and new figures of one charge.
struct ChargeCostFigures {
    Currency Cost, NewCost;
    Currency Markup, NewMarkup;
    Currency NewExclusive, NewInclusive;
    Currency Rate, Exclusive;   // the selling price on file with and without tax
};
// A tax code outside the table is an error.
ChargeCostFigures ChargeCostFiguresOf(const PricedCharge& charge, const ChargeCostInputs& inputs);

// The charges a run takes, in the database's order.
std::vector<PricedCharge> ChargeCostSelection(const ChargeCostInputs& inputs);

// Writes every selected charge's new cost, mark-up and price, each on its own; a charge changed
// elsewhere since it was read, or with a tax code outside the table, is skipped and listed.
PriceRunResult UpdateCharges(const ChargeCostInputs& inputs);

// The page of the figures, one piece of HTML a line; the short or the full columns.
QStringList ChargeCostReportLines(const ChargeCostInputs& inputs, const ProgressStep& step = {});
void WritePreUpdateReport(const ChargeCostInputs& inputs, const ProgressStep& step = {});

} // namespace qb
