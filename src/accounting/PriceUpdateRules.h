#pragma once
// The rules the price-update runs share: which store records and charges a run takes, the
// selling-price set's package columns, the two-decimal rounding, the mark-up, the tax-inclusive
// and exclusive prices, rounding up to the company's step, and the frame of the pre-update pages.
// Each run is handed its inputs as one value when it starts, so that a run and its report compute
// the same rows and an edit made while a run goes on changes nothing of that run.

#include "platform/types/Currency.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qb {

class PastelRecordset;

// 0 the package uses no stores ("001"); 1 the accounting settings fix one store; 2 one store the
// user picked; 3 every store.
enum class StoreMode : std::int16_t { NoStores = 0, SettingsStore = 1, PickedStore = 2, AllStores = 3 };

// The mode the accounting settings give on opening: 0, 1, or 3 (all stores, until one is picked).
StoreMode StoreModeOfSettings(bool multiStore, bool useDefaultMultiStore);

// The store choice of a run.
struct StoreChoice {
    StoreMode Mode = StoreMode::NoStores;
    QString SelectedStore;   // "001", the settings' store or the picked store; empty in mode 3
};

// The refusal of a run before it starts, or nothing when it may start. Mode 0 takes "001".
std::optional<QString> CheckStoreChoice(StoreChoice& choice);

inline const QString NoSettingsStore = QStringLiteral("Multi Store not entered at Setup Interface Pastel.");
inline const QString NoPickedStore = QStringLiteral("Multi Store not selected.");

// The ten selling-price sets "01" to "10" and the package's columns of a set.
QStringList SellingPriceSets();
QString SellInclColumn(const QString& set);
QString SellExclColumn(const QString& set);

// An amount to two decimals as "0.00" rounds it: halves away from zero.
Currency PriceCents(Currency amount);
Currency PriceCents(double amount);
// A package's or a record's amount to two decimals; Null reads as 0.
Currency CentsOf(const Variant& value);

// The mark-up of a price without tax over a cost, in percent to two decimals; 0 when the cost is 0.
Currency MarkupOver(Currency exclusive, Currency cost);
// The smallest multiple of the step not below the amount, to two decimals; a step of 0 keeps it.
Currency RoundUpToStep(Currency amount, Currency step);

// The tax percentage of a code, or nothing for a code outside the table.
std::optional<double> TaxPercentageOf(std::int16_t taxCode);
// An amount with or without the tax of a code (through the tax table), to two decimals. A code
// outside the table is an error.
Currency InclusiveOf(Currency exclusive, std::int16_t taxCode);
Currency ExclusiveOf(Currency inclusive, std::int16_t taxCode);

// The condition on Rates that makes a charge a counter (point-of-sale) charge.
QString CounterChargeCondition();

// A charge as a run reads it.
struct PricedCharge {
    QString Code;
    QString Description;
    QString PastelCode;
    QString MultiStoreCode;
    Currency CostPrice;   // each amount to two decimals
    Currency Markup;
    Currency Rate;
    std::int16_t TaxCode = 0;
    // The values as stored, for the check that nobody changed the charge since it was read.
    Variant StoredCost, StoredMarkup, StoredRate;
};

// The counter charges of a package item (matched on PastelCode), of one store when the store is
// given; all blocked charges too unless asked to leave them out. In the order the database gives.
std::vector<PricedCharge> CounterChargesOfItem(const QString& pastelCode, const std::optional<QString>& store,
                                            bool withBlocked = true);
// The charges of a package item that are no hire items and not blocked, of one store when given.
std::vector<PricedCharge> UnblockedChargesOfItem(const QString& pastelCode, const std::optional<QString>& store);
// The counter charges under a condition of its own (with parameters), in the database's order.
std::vector<PricedCharge> CounterCharges(const QString& extraCondition, const QList<Variant>& params);

// A charge a run left alone, with why, listed after the run.
struct SkippedCharge {
    QString Code;
    QString Reason;
};
inline const QString ChangedElsewhere = QStringLiteral("changed on another workstation since the run read it");
inline const QString TaxCodeOutsideTable = QStringLiteral("its tax code is not in the tax table");
inline const QString NoConversionFactor = QStringLiteral("the package gives its unit of measure no conversion factor");

// The new values of a charge; a value left empty is not written.
struct ChargeWrite {
    std::optional<Currency> Rate;
    std::optional<Currency> Markup;
    std::optional<Currency> CostPrice;
};

// Writes the charge's new values with the change stamp in one statement of its own, when its
// cost, mark-up and price are still those the run read; false (nothing written) when another
// workstation changed them meanwhile.
bool WriteChargeIfUnchanged(const PricedCharge& charge, const ChargeWrite& values);

// What a run did.
struct PriceRunResult {
    int Written = 0;
    std::vector<SkippedCharge> Skipped;
};

// The text listing the skipped charges after a run, or empty when none was skipped.
QString SkippedChargesText(const std::vector<SkippedCharge>& skipped);

// The progress step of a window: a count of 1 or more restarts the bar, -1 advances it.
using ProgressStep = std::function<void(std::int32_t)>;

// Walks the package's store records ("MultiStoreTrn") in the package's order and hands each one
// that belongs to the run to the visitor with the store that its charges must have (nothing in
// modes 0 and 1: every charge of the item). Mode 3 takes every record with a store code; the other
// modes the records of the selected store. With Evolution or Xero linked there are no store records.
using StoreRecordVisitor =
    std::function<void(PastelRecordset& record, const QString& recordStore, const QString& itemCode,
                       const std::optional<QString>& chargeStore)>;
void WalkStoreRecords(const StoreChoice& choice, const StoreRecordVisitor& visit, const ProgressStep& step);

// Whether the package's store records can be read: a Pastel Partner company (no Evolution, no Xero).
bool StoreRecordsAvailable();

// The pre-update pages: head, table, heading row and the cells, as one piece of HTML a line.
struct PageColumn {
    const char* Heading;
    const char* Width;
    bool Left;
};
void PreUpdatePageHead(QStringList& out, const QString& title, std::initializer_list<PageColumn> columns);
void PreUpdatePageEnd(QStringList& out);
QString PageTextCell(const QString& text);
// The cell opening the package's code and the store use.
QString PageCodeCell(const QString& text);
QString PageAmountCell(Currency amount);
// Writes the page to TempReport.html, replacing it, and shows it.
void ShowPreUpdatePage(const QStringList& lines);

// A percentage box's text as a number, with the user's number format; nothing when it is none.
std::optional<double> PercentageOfText(const QString& text);
// The check made while a percentage is typed: false when "Numerical value required!" is due. A
// lone "-" passes.
bool PercentageTextAcceptable(const QString& text);
inline const QString NumericalValueRequired = QStringLiteral("Numerical value required!");
inline const QString PercentageOutOfRange = QStringLiteral("Please enter a percentage between -100 and 100");

} // namespace qb
