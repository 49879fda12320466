#pragma once
// A season, one row of Seasons, and the pricing of a stay over the seasons it crosses: each
// season's days are charged at the item's tariff for that season (SeasonalPrices), with the tax
// split and the supplier's cost of the same days. A pricing object is used for one pricing.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

class clsSeason {
public:
    // The season's number as text; "-1" for one not stored yet.
    const QString& Code() const { return m_code; }
    void setCode(const QString& v) { m_code = v; }
    const QString& Description() const { return m_description; }
    void setDescription(const QString& v) { m_description = v; }
    const DateTime& dateStart() const { return m_dateStart; }
    void setdateStart(const DateTime& v) { m_dateStart = v; }
    const DateTime& dateEnd() const { return m_dateEnd; }
    void setdateEnd(const DateTime& v) { m_dateEnd = v; }

    // Updates the row of Code, or adds one when there is none ("-1" always adds); an added
    // season's number is read back into Code. The dates are stored without their time of day.
    void SaveSeason();
    // Deletes the season with its seasonal prices of every item, both or neither.
    void DeleteSeason();

    // Prices the stay of the item from the arrival over duration days (at least 1): per item
    // (BuyingPrice1) when perItem is non-zero, else per person (BuyingPrice2 times the
    // quantity). Each season is charged for the stay's days in it after the arrival day, up to
    // and including the departure day; a season where the item has no tariff is priced at 0. A
    // day in no season prices the whole stay at 0 with no entries. Returns OverAllIncl.
    Currency SeasonIncl(const QString& itemCode, const DateTime& arrival, std::int16_t perItem, std::int16_t taxIndex,
                        const Variant& quantity, Currency duration);

    std::int16_t SeasonCount() const { return static_cast<std::int16_t>(m_details.size()); }
    // Indexes 0 to SeasonCount - 1; another is the subscript-out-of-range error.
    QString DetailsCode(std::int16_t i) const { return detail(i).code; }
    QString DetailsDescription(std::int16_t i) const { return detail(i).description; }
    QString DetailsCategory(std::int16_t i) const { return detail(i).category; }
    std::int16_t DetailsDaysInBooking(std::int16_t i) const { return detail(i).days; }
    DateTime DetailsStartDate(std::int16_t i) const { return detail(i).start; }
    DateTime DetailsEndDate(std::int16_t i) const { return detail(i).end; }
    Currency DetailsInclAmount(std::int16_t i) const { return detail(i).incl; }
    Currency DetailsExclAmount(std::int16_t i) const { return detail(i).excl; }
    Currency DetailsTaxAmount(std::int16_t i) const { return detail(i).tax; }
    Currency DetailsSubhireInclAmount(std::int16_t i) const { return detail(i).subhireIncl; }
    Currency DetailsSubhireExclAmount(std::int16_t i) const { return detail(i).subhireExcl; }
    Currency DetailsSubhireTaxAmount(std::int16_t i) const { return detail(i).subhireTax; }
    Currency OverAllIncl() const { return m_total.incl; }
    Currency OverAllExcl() const { return m_total.excl; }
    Currency OverAllTax() const { return m_total.tax; }
    Currency OverAllSubhireIncl() const { return m_total.subhireIncl; }
    Currency OverAllSubhireExcl() const { return m_total.subhireExcl; }
    Currency OverAllSubhireTax() const { return m_total.subhireTax; }

private:
    struct Amounts {
        Currency incl, excl, tax, subhireIncl, subhireExcl, subhireTax;
    };
    struct Detail : Amounts {
        QString code, description, category;
        std::int16_t days = 0;
        DateTime start, end;
    };
    const Detail& detail(std::int16_t i) const;

    QString m_code;
    QString m_description;
    DateTime m_dateStart;
    DateTime m_dateEnd;
    std::vector<Detail> m_details;
    Amounts m_total;
};

} // namespace qb
