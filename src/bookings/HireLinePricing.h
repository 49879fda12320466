#pragma once
// The hire line window's pricing without its widgets: the line's price including tax from the
// item, a tariff or the seasons it crosses, the two price boxes following each other through the
// tax table, the discount, the zero-rate tax change and the line's totals. The window holds the
// box texts and hands them in; every rule gives back what it writes, or nothing when a box it
// reads holds no number.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

enum class PriceBasis { PerDay, PerHour };
enum class PriceSource { Item, Tariff, Seasons };

// A tariff in the box always wins; with none, season pricing or else the item.
PriceSource LinePriceSource(const QString& tariffBoxText, bool seasonPricing);

// The tariff's name: the box text before its first blank.
QString TariffName(const QString& tariffBoxText);
// The box's line for a chosen tariff: name, three blanks, description, three blanks, price1 "0.00".
QString TariffBoxText(const QString& name, const QString& description, Currency buyingPrice1);

// unit × duration, or (per hour) unit × duration × quantity, duration and quantity read as whole
// numbers (halves to even); nothing when either text is no number.
std::optional<Currency> UnitLinePrice(Currency unitPrice, PriceBasis basis, const QString& durationText,
                                      const QString& qtyText);
// From the cached item prices (Price1 per day, PricePerQty per hour).
std::optional<Currency> CachedItemPrice(Currency itemPrice, Currency itemPricePerQty, PriceBasis basis,
                                        const QString& durationText, const QString& qtyText);
// From the item's row; nothing when no item has the code.
std::optional<Currency> ItemRowPrice(const QString& itemCode, PriceBasis basis, const QString& durationText,
                                     const QString& qtyText);

struct TariffRow {
    QString name;
    QString description;
    Currency buyingPrice1;
    Currency buyingPrice2;
};
// The Categories row of the name; nothing when there is none.
std::optional<TariffRow> FindTariff(const QString& name);

// While a change to a zero-rate tax code is worked out the price excluding tax is kept.
struct ZeroRateChange {
    Currency taxChangePriceExcl;
    Currency taxPercentage;
    bool inForce() const { return taxChangePriceExcl != Currency() && taxPercentage == Currency(); }
};

// The price box text from the tariff in the box; nothing when the tariff is not found or a
// number box is not a number.
std::optional<QString> TariffLinePrice(const QString& tariffBoxText, PriceBasis basis, const QString& durationText,
                                       const QString& qtyText, const ZeroRateChange& zeroRate,
                                       const QString& priceExclText);

struct SeasonColumn {
    QString code;
    QString description;
    QString category;
    std::int16_t days = 0;
    DateTime start;
    DateTime end;
    Currency excl, tax, incl;
};
struct SeasonSplit {
    std::vector<SeasonColumn> seasons; // empty: a day of the period lies in no season
    Currency totalExcl, totalTax, totalIncl;
    QString totalDays;
    bool noSeason() const { return seasons.empty(); }
    // The grid's column for a season: rows 0 to 8 and 15 as the window shows them.
    static QStringList ColumnRows(const SeasonColumn& c, PriceBasis basis);
};
// The split over the seasons; nothing when there is no arrival or the duration reads as 0.
std::optional<SeasonSplit> SeasonSplitDetails(const QString& itemCode, const DateTime& arrival, PriceBasis basis,
                                              std::int16_t taxCode, const QString& qtyText,
                                              const QString& durationText);

struct HireLineInputs {
    QString itemCode;
    DateTime arrival;
    PriceBasis basis = PriceBasis::PerDay;
    QString durationText = QStringLiteral("1");
    QString qtyText = QStringLiteral("1");
    QString tariffBoxText;
    bool seasonPricing = false;
    std::int16_t taxCode = 0;
    ZeroRateChange zeroRate;
    QString priceExclText;
};
struct DurationOutcome {
    std::optional<QString> priceIncl;  // the price box's new text
    std::optional<SeasonSplit> split;  // when the seasons priced the line
    bool showTotals = false;
};
// The duration rule: the one source that prices the line, then "0.00" for a duration under 1.
// A duration that is no number changes nothing.
DurationOutcome PriceLine(const HireLineInputs& in);

// The season tariff of an item changed for every booking of it: the row updated, or inserted when
// there is none, in one transaction.
void OverrideSeasonTariff(const QString& itemCode, const QString& seasonCode, const QString& tariffCode);

// --- The price boxes, tax and discount ---

struct PriceBoxes {
    QString priceExcl;
    QString priceIncl;
    QString tax; // the tax label: incl − excl as shown
};
// Typed in the excluding box: the including price with the tax at the percentage.
std::optional<PriceBoxes> PricesFromExcl(const QString& priceExclText, Currency taxPercentage);
// The including price changed: the excluding price from the tax table ("0.00").
std::optional<PriceBoxes> PricesFromIncl(const QString& priceInclText, std::int16_t taxCode);
// The discount amount box for a whole percentage of the price before discount (halves to even).
std::optional<QString> DiscountAmountFromPercent(const QString& percentText, Currency lastPriceExcl);
// Both price boxes after a discount amount; both "0.00" when it is more than the price before it.
std::optional<PriceBoxes> PricesAfterDiscount(const QString& amountText, Currency lastPriceExcl,
                                              Currency taxPercentage);
// A change to a zero-rate code: the price without the item's own tax, to two decimals.
Currency ZeroRatePrice(Currency priceIncl, std::int16_t itemTaxCode);

struct TaxList {
    QStringList lines;
    int selected = -1; // the line of the line's tax code, or -1
};
// The tax table's entries with a description, each "code - description (percentage%)".
TaxList TaxCodeLines(std::int16_t taxCode);
// The code of a tax list line: its first two characters as a whole number.
std::int16_t TaxCodeOfLine(const QString& line);

struct TaxCodeChoice {
    std::int16_t taxCode = 0;
    Currency taxPercentage;
};
// The line's code: the picked line's under "Non-Standard Tax", else the item's own; with the
// percentage of its entry.
TaxCodeChoice ChooseTaxCode(bool nonStandardTax, const QString& selectedLine, std::int16_t itemTaxCode);

// The days of the period not charged: calendar days between the dates − duration + 1.
std::optional<Currency> UnchargedDays(const DateTime& dateOut, const DateTime& dateIn, const QString& durationText);

struct TotalsInputs {
    QString priceInclText;
    Currency addCosts, receipts, forfeit, refund;
    bool onContract = false;
    bool tariffToReservation = false;
    bool costToReservation = false;
};
struct LineTotals {
    Currency invoiceTotal;
    Currency currentDue;
    std::optional<Currency> amountRefunded; // "Amount Refunded :", when shown
    std::optional<Currency> amountForfeit;  // "Amount Forfeit :", when shown
    std::optional<Currency> receiptTotal;   // "Receipt Total :", when written
};
std::optional<LineTotals> HireLineTotals(const TotalsInputs& in);

} // namespace qb
