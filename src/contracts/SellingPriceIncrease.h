#pragma once
// The selling-price increase of the company's price lists, without its window: the increase rule
// that computes a row's new price, each price list's update (one transaction per list) and its
// pre-update report page.

#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace qb {

// The percentage text read as a number with four decimals.
Currency IncreasePercentOf(const QString& percentText);

// A run step's increase: the percentage and rounding are taken once when the step starts, so
// that a change made in the window while it runs cannot mix two rules in one list.
struct PriceIncrease {
    Currency percent;
    bool useRounding = false;
    Currency roundTo;

    struct Result {
        Currency oldPrice;      // two decimals
        Currency newPrice;      // four decimals (two once rounded)
        Currency newPriceText;  // the new price at two decimals, as written
        Currency oldExcl;
        Currency newExcl;
        // The update writes the row: its price at two decimals changes and keeps an amount.
        bool writes() const { return newPriceText != oldPrice && newExcl != Currency(); }
        // The report lists the row: its price changes at four decimals.
        bool lists() const { return newPrice != oldPrice && newExcl != Currency(); }
    };
    Result apply(const Variant& storedPrice, const Variant& taxCode) const;
};

// Called with a row count before a list's rows, with -1 after each row.
using StepProgress = std::function<void(std::int32_t)>;

// One row of a pre-update report page.
struct PriceReportRow {
    QString code;
    QString description;
    PriceIncrease::Result result;
};

// A price list of the percentage steps: which table and column, how its rows are keyed and shown.
struct PriceList {
    QString titleWords;   // the report page's title words
    QString boxTitle;     // the title of its "Report Completed" box
    QString updateSql;    // the rows the update reads
    QString reportSql;    // the rows the report reads
    QString priceColumn;
    QString taxCodeColumn;
    // A charge's mark-up and time stamp follow its new rate.
    bool chargeRow = false;
    // A matrix row keeps its tax-exclusive price beside the inclusive one.
    bool exclColumn = false;
    std::function<QString(const db::Recordset&)> code;
    QString descriptionColumn;
    // The synchronisation kind raised after the update on a master database; -1 for none.
    std::int16_t syncKind = -1;
};

namespace pricelists {
PriceList Charges();
PriceList CustomerCategoryRatePrices();
PriceList CustomerRatePrices();
// The hire items' Price1, Price2, Price3 and PricePerQty.
std::vector<PriceList> Items();
// The item sub-categories' Price, PricePerWeek, PricePerMonth and PricePerHour.
std::vector<PriceList> SubCategories();
} // namespace pricelists

// Raises the list's prices in one transaction; the number of rows written.
int UpdatePriceList(const PriceList& list, const PriceIncrease& increase, const StepProgress& progress);
// The rows the list's report shows.
std::vector<PriceReportRow> ReportPriceList(const PriceList& list, const PriceIncrease& increase,
                                            const StepProgress& progress);

// A heading cell of a report page: label, alignment, width.
struct ReportColumn {
    QString label;
    QString align;
    QString width;
};
// The eight heading cells of the percentage steps' pages.
std::vector<ReportColumn> PriceTableColumns();

// Writes "TempReport.html": the head with the title words and the percentage text, the heading
// cells, then the rows given as lists of cells (each cell already wrapped by ReportTextCell or
// ReportAmountCell). Returns the file's path.
QString WriteReportPage(const QString& titleWords, const QString& percentText, const std::vector<ReportColumn>& columns,
                        const std::vector<QStringList>& rows);
// Cells of a page; the values are escaped.
QString ReportTextCell(const QString& text);
QString ReportAmountCell(Currency amount);
// The eight cells of a price-table row.
QStringList PriceTableCells(const PriceReportRow& row);

// One work-order line priced again from its charge's present prices.
struct WorkOrderLinePrice {
    Currency oldAmount;
    Currency oldExcl;
    Currency newAmount;
    Currency newExcl;
    Currency discount;
    // A custom-priced line, a line of a work order of no known type, or one whose charge is gone:
    // it keeps its stored amounts.
    bool keepsStoredAmounts = false;
    bool custom = false;
};

// The amount times the percentage over 100, in double precision, to four decimals.
Currency PercentOfAmount(Currency amount, Currency percentage);

// The lines of the work orders in the workshop re-priced, and each work order's totals rewritten,
// in one transaction. The number of lines written.
int UpdateWorkOrderPrices(const StepProgress& progress);
// The ten cells of each line of the work orders in the workshop, in the order of the update.
std::vector<QStringList> ReportWorkOrderPrices(const StepProgress& progress);
// The heading cells of the work-order page.
std::vector<ReportColumn> WorkOrderReportColumns();

} // namespace qb
