/*
 * Stores and deletes seasons, and prices a stay by walking through its days. SeasonIncl looks up
 * the season of a day and, when that differs from the day before, charges the season's whole share
 * of the stay at once from the tariff found by tariffPrices. The results stay in m_details and
 * m_total, where the Details and OverAll getters read them, so those getters have meaning only
 * after SeasonIncl has run. The pricing leaves the object's own code, description and dates alone.
 */
#include "items/clsSeason.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// SeasonIncl looks seasons up by whole day, so a start stored as 1 June 10:00 would not yet cover
// 1 June at midnight.
DateTime dayOnly(const DateTime& d) { return DateTime::fromDate(d.date()); }

Currency withoutTax(Currency incl, std::int16_t taxIndex) { return Variant(RemoveTax(incl, taxIndex)).toCurrency(); }

// The item's tariff in the season with its three day prices; none (and prices of 0) when the
// item has no seasonal price there.
struct TariffPrices {
    QString category;
    Currency perItem, perPerson, supplier;
};

// The inner join gives no row when the item has no seasonal price or when the tariff it names is
// gone; both return an empty category and zero prices. Only the first row found is used.
TariffPrices tariffPrices(const QString& itemCode, const QString& seasonCode)
{
    TariffPrices p;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT SeasonalPrices.Category, Categories.BuyingPrice1, Categories.BuyingPrice2, "
        u"Categories.SupplierRentalPrice FROM SeasonalPrices INNER JOIN Categories ON "
        u"SeasonalPrices.Category = Categories.CategoryName WHERE SeasonalPrices.Item LIKE '"_s +
            SqlLikeKey(itemCode) + u"' AND SeasonalPrices.Season = "_s + SqlNumber(Variant(seasonCode)),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof()) {
        p.category = NzTyped(rs->value(u"Category"_s), u"STRING"_s).toString();
        p.perItem = NzTyped(rs->value(u"BuyingPrice1"_s), u"CURRENCY"_s).toCurrency();
        p.perPerson = NzTyped(rs->value(u"BuyingPrice2"_s), u"CURRENCY"_s).toCurrency();
        p.supplier = NzTyped(rs->value(u"SupplierRentalPrice"_s), u"CURRENCY"_s).toCurrency();
    }
    rs->close();
    return p;
}

} // namespace

// The Details getters all read through here. After a stay that priced to no entries, even index 0
// is an error.
const clsSeason::Detail& clsSeason::detail(std::int16_t i) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= m_details.size())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return m_details[static_cast<std::size_t>(i)];
}

void clsSeason::SaveSeason()
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM Seasons WHERE Code = "_s + SqlNumber(Variant(m_code)),
                             db::CursorType::ForwardOnly, db::LockType::Optimistic);
    // No row with this code means a new season. Code itself is not written below, as the database
    // assigns it.
    const bool added = rs->eof();
    if (added)
        rs->addNew();
    rs->setValue(u"Description"_s, Variant(m_description));
    rs->setValue(u"DateStart"_s, Variant(dayOnly(m_dateStart)));
    rs->setValue(u"DateEnd"_s, Variant(dayOnly(m_dateEnd)));
    rs->update();
    // The database numbers a new season; later saves of this object must find that row.
    if (added)
        m_code = rs->value(u"Code"_s).toString();
    rs->close();
}

void clsSeason::DeleteSeason()
{
    // m_code keeps its value after the delete, so a later SaveSeason on this object finds no row
    // and adds the season again under a new number.
    const QString code = SqlNumber(Variant(m_code));
    db::TransactionGuard guard(CompanyConnection());
    ExecuteCompanySql(u"DELETE FROM Seasons WHERE Code = "_s + code);
    ExecuteCompanySql(u"DELETE FROM SeasonalPrices WHERE Season = "_s + code);
    guard.commit();
}

Currency clsSeason::SeasonIncl(const QString& itemCode, const DateTime& arrival, std::int16_t perItem,
                               std::int16_t taxIndex, const Variant& quantity, Currency duration)
{
    // Emptied first, because the loop below adds to both and an earlier pricing would otherwise be
    // counted in.
    m_details.clear();
    m_total = {};
    const QDate first = arrival.date();
    // The time of day is dropped only after the duration has been added to the full arrival
    // moment.
    const QDate last = arrival.addDays(duration.toDouble()).date();
    QString previous;
    int entered = 0;
    // Both ends are included: a stay of 3 days from the 10th visits the 10th to the 13th, four
    // dates, of which the first is not charged.
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        const DateTime d = DateTime::fromDate(day);
        const db::RecordsetPtr season =
            OpenCompanyRecordset(u"SELECT Code, Description, DateStart, DateEnd FROM Seasons WHERE DateStart <= "_s +
                                     SqlDate(d) + u" AND DateEnd >= "_s + SqlDate(d),
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // One uncovered day undoes the seasons already priced, so a caller never sees part of a
        // stay.
        if (season->eof()) {
            season->close();
            m_details.clear();
            m_total = {};
            return Currency();
        }
        const QString code = season->value(u"Code"_s).toString();
        // Later days of the same season are skipped, since its share was charged in full on its
        // first day.
        if (entered == 0 || code != previous) {
            ++entered;
            const DateTime start = season->value(u"DateStart"_s).toDate();
            const DateTime end = season->value(u"DateEnd"_s).toDate();
            // The overlap of season and stay, both ends counted. For 28 May to 3 June with seasons
            // meeting at the month's end, the first gives 4 days less the arrival day, 3, and the
            // second gives 3, together the 6 days of the stay.
            auto days = std::max(start.date(), first).daysTo(std::min(end.date(), last)) + 1;
            // The arrival day itself is not charged.
            if (entered == 1)
                --days;
            // Zero comes up when the arrival falls on a season's last day: 1 less 1. No entry is
            // made, but entered is already 1, so the next season keeps all its days.
            if (days != 0) {
                Detail e;
                e.code = code;
                e.description = NzTyped(season->value(u"Description"_s), u"STRING"_s).toString();
                e.days = static_cast<std::int16_t>(days);
                e.start = start;
                e.end = end;
                const TariffPrices p = tariffPrices(itemCode, code);
                e.category = p.category;
                // At a price of 100 for 3 days, per item gives 300 and per person with a quantity
                // of 2 gives 600. The quantity is multiplied as a double, so it may be a fraction.
                e.incl = perItem != 0 ? p.perItem * std::int64_t{days}
                                      : Currency::fromDouble(quantity.toDouble() *
                                                             (p.perPerson * std::int64_t{days}).toDouble());
                e.excl = withoutTax(e.incl, taxIndex);
                // Taken by subtraction rather than worked out from the rate, so that excl and tax
                // add up to incl.
                e.tax = e.incl - e.excl;
                e.subhireIncl = p.supplier * std::int64_t{days};
                e.subhireExcl = withoutTax(e.subhireIncl, taxIndex);
                e.subhireTax = e.subhireIncl - e.subhireExcl;
                // The totals add up the amounts of the entries instead of taxing the overall sum
                // again, so they agree with the entries shown.
                m_total.incl += e.incl;
                m_total.excl += e.excl;
                m_total.tax += e.tax;
                m_total.subhireIncl += e.subhireIncl;
                m_total.subhireExcl += e.subhireExcl;
                m_total.subhireTax += e.subhireTax;
                m_details.push_back(std::move(e));
            }
        }
        season->close();
        previous = code;
    }
    return m_total.incl;
}

} // namespace qb
