#pragma once
// The price matrix of one customer category (its rows of CustomerCategoryRatePrices) written from
// the selling prices the Pastel Partner company keeps per item and store, one of its ten sets;
// the clearing of the category's matrix; and the pre-update page of the charges whose own selling
// price differs from the package's.

#include "accounting/PriceUpdateRules.h"

#include <QStringList>

#include <optional>

namespace qb {

// What the user chose, read once when a run starts.
struct PriceMatricesInputs {
    QString CategoryKey;   // the category number as text ("5" for the code 05)
    StoreChoice Store;
    QString PriceSet = QStringLiteral("01");
};

// The category code as the window shows it: a number in two digits ("5" shows "05"); nothing for
// a code that is not a number.
std::optional<QString> ShownCategoryCode(const QString& pickedCode);
// The matrix key of a shown code: its number as decimal text; with Evolution the code as shown.
QString CategoryKeyOf(const QString& shownCode, bool evolution);
inline const QString NoCategoryPrices = QStringLiteral("Prices Can Not Be Updated to - No Category.");

// Writes one matrix row per charge a store record of the run reaches (an existing row of the
// category and charge is replaced, the first one read); a charge whose new inclusive or exclusive
// price is 0 keeps its row.
PriceRunResult UpdatePriceMatrices(const PriceMatricesInputs& inputs, const ProgressStep& step = {});
// Deletes every row of the category's matrix, in one statement.
void ClearPriceMatrices(const QString& categoryKey);

QStringList PriceMatricesReportLines(const PriceMatricesInputs& inputs, const ProgressStep& step = {});
void ShowPriceMatricesReport(const PriceMatricesInputs& inputs, const ProgressStep& step = {});

} // namespace qb
