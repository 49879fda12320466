#pragma once
// The working side of the hire quotation window without its widgets: the rows of the two lists
// as the window shows them (texts, as the cells hold them), the pricing of a picked item into a
// line, the merge of a repeated code, the totals, tax and discount of the quotation, the re-pricing
// to a new duration, the unit price saved with a line, the reading of scanned codes and the
// best-prefix search. The window maps its list views to these rows.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qb {

// A row of the item list: a hire item of the user's branch or a point-of-sale charge.
struct QuotationAvailableRow {
    QString Code;
    QString Description;
    QString Rate;                         // incl tax per day, week or month, "0.00"
    QString Barcode;                      // empty for hire items
    std::array<QString, 5> UserDefined;
    QString AllowTax;                     // "True" / "False"
    QString PastelCode;
    QString TaxCode;                      // a whole number
    QString ServiceChargeItem = QStringLiteral("False");
    QString Type;                         // "POS" for charges

    // The list's columns from 1: the code, then sub-items 1 to 13.
    QString Column(int column) const;
};

// A line of the quotation, as its row in the lines list.
struct QuotationLineRow {
    QString Qty;                          // "X " and the quantity
    QString Code;
    QString Description;
    QString PriceIncl;                    // the line amount incl tax after the line discount
    QString AllowTax;
    QString TaxCode;
    QString ServiceCharge = QStringLiteral("0");
    QString ServiceChargeItem;
    QString Duration;                     // days, weeks or months
    QString StartDate;
    QString EndDate;
    QString IsItem;                       // "True" for a hire item
    QString Type;

    // The list's columns from 1: the quantity text, then sub-items 1 to 12.
    QString Column(int column) const;
};

class HireQuotationLines {
public:
    enum class AddResult { Added, Merged, Refused };

    // What a pick gives a line: its entries as read from the boxes.
    struct Entry {
        Currency Quantity;
        Currency DiscountPerc;
        Currency Duration;
        DateTime Start;
        DateTime End;
    };

    std::vector<QuotationLineRow>& Rows() { return m_rows; }
    const std::vector<QuotationLineRow>& Rows() const { return m_rows; }
    int Count() const { return static_cast<int>(m_rows.size()); }
    void Clear() { m_rows.clear(); }

    // The last line with that code, compared without regard to case; 0 when none (from 1).
    int FindSelectedLine(const QString& code) const;
    // The quantity of line `position` (from 1): its text after "X ".
    Currency GetLineQuantity(int position) const;

    // Prices the item row into a new line, or merges into the line of the same code (charges and
    // "Non-Serial" items), or refuses a second line of any other item. `unitPrice` is the price
    // of one unit per duration unit; `hireItems` says the item list shows hire items.
    AddResult AddItemLine(const QuotationAvailableRow& item, Currency unitPrice, const Entry& entry, bool hireItems);

    // Removes the line at position (from 1); nothing for a position out of range.
    void RemoveLine(int position);

    // The total after the overall discount, rounded to cents.
    Currency GetQuotationTotal(Currency overallDiscountPerc) const;
    // The tax in the discounted lines, by each line's tax code.
    Currency GetQuotationTax(Currency overallDiscountPerc) const;
    // The overall discount as the saved quotation carries it; 0 without a discount.
    Currency GetQuotationDiscount(Currency overallDiscountPerc) const;

    // Re-prices every hire-item line to `units` duration units, pro rata; true when one changed.
    bool ApplyDurationToLines(std::int16_t units);

    // The unit price saved with a line: per unit and per duration unit, rounded to cents; 0 for
    // a line of no quantity.
    static Currency UnitAmountInc(Currency amountInc, Currency days, Currency quantity);
    // Amount times percentage over 100, to four decimals.
    static Currency PercentOfAmount(Currency amount, Currency percentage);
    // "12" and "5" give 12.5; empty boxes read as 0. Nothing when the text is no number.
    static std::optional<Currency> Percentage(const QString& whole, const QString& part);
    // The service charge of a line whose amount incl tax is edited, "0.00".
    static QString LineServiceCharge(const QString& amountIncl, std::int16_t lineTaxCode,
                                     Currency serviceChargePerc, double serviceTaxRate);
    // The change text against a payment received; nothing when either text is empty or no number.
    static std::optional<QString> ChangeText(const QString& due, const QString& received);

private:
    std::vector<QuotationLineRow> m_rows;
};

// Scanned codes and the search of the item list.
namespace quotation_search {
// The first six characters of a code longer than six; empty otherwise.
QString BarcodeItemCode(const QString& scanned);
// Characters 7 to 11 over 100 when the code has at least 12 characters and they are a number.
Currency BarcodePrice(const QString& scanned);
// The last of the values equal to the text exactly (from 1); 0 when none.
int FindRowByColumn(const QStringList& values, const QString& text);
// The first row sharing the longest prefix with the text, without regard to case; 0 for an
// empty text or no rows. A non-empty text always finds the first row at least.
int FindBestPrefixMatch(const QStringList& keys, const QString& text);
// The quantity a scanned price gives at the item's rate; nothing when the rate is 0 (no line).
std::optional<Currency> BarcodeQuantity(const QString& scanned, Currency rate);
} // namespace quotation_search

// The quoted period and its duration, by quote mode (0 daily, 1 weekly, 2 monthly).
namespace quotation_period {

struct Period {
    DateTime Start;
    DateTime End;
    // The text written into the duration box, when the rules write one.
    std::optional<QString> Duration;
    // The text written into the line-entry days box (daily without the image layout).
    std::optional<QString> DaysHours;
};

// The days of a daily line: end less start, the same day counting 1.
std::int32_t LineDays(const DateTime& start, const DateTime& end);
// Calendar-month boundaries from the start to the day after the end.
std::int32_t MonthCount(const DateTime& start, const DateTime& end);

Period StartChanged(int mode, bool imageLayout, bool custom, DateTime start, DateTime end);
Period EndChanged(int mode, bool imageLayout, bool custom, DateTime start, DateTime end);
// The custom switch cleared: the duration worked out again from the dates.
Period CustomCleared(int mode, bool imageLayout, DateTime start, DateTime end);
// A new quotation's period and duration on that day.
Period NewQuotation(int mode, bool imageLayout, const QDate& today);

// What a changed duration text means: raise it to "1", apply a whole number, or refuse it.
struct DurationCheck {
    enum Kind { RaiseToOne, Apply, Invalid } kind;
    std::int16_t units = 0;
};
DurationCheck CheckDuration(const QString& text);
// "Please Enter a Valid Value for Weeks" and the others, by mode.
QString DurationMessage(int mode);

} // namespace quotation_period

} // namespace qb
