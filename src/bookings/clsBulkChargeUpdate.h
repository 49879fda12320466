#pragma once
// One charge added as a cost line to every booking of a calendar month that a filter chooses (a
// range of customer categories, item areas, item tariffs or item codes). The bookings and their
// lines are built in memory first, so that quantities and amounts can still be changed, and then
// written by Save: in one transaction, only the lines that are new or changed since they were last
// written. The bookings' own rows are not written back.

#include "bookings/clsBulkChargeRes.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class clsRate;

class clsBulkChargeUpdate {
public:
    using Entry = std::shared_ptr<clsBulkChargeRes>;

    void CreateBulkChargeReservationsBtwnCustomerCategories(std::int16_t from, std::int16_t to, std::int16_t month,
                                                            std::int16_t year, const QString& rateCode,
                                                            Currency amount);
    void CreateBulkChargeReservationsBtwnItemAreas(const QString& from, const QString& to, std::int16_t month,
                                                   std::int16_t year, const QString& rateCode, Currency amount);
    void CreateBulkChargeReservationsBtwnItemCategories(const QString& from, const QString& to, std::int16_t month,
                                                        std::int16_t year, const QString& rateCode, Currency amount);
    void CreateBulkChargeReservationsBtwnItemCode(const QString& from, const QString& to, std::int16_t month,
                                                  std::int16_t year, const QString& rateCode, Currency amount);

    void Save();

    const DateTime& StartDate() const { return m_start; }
    const DateTime& EndDate() const { return m_end; }
    const std::shared_ptr<clsRate>& Rate() const { return m_rate; }
    // Position 1 to Count; another is the subscript error.
    const Entry& Item(std::int16_t position) const;
    std::int16_t Count() const { return static_cast<std::int16_t>(m_entries.size()); }
    std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

private:
    enum class Filter { CustomerCategories, ItemAreas, ItemCategories, ItemCodes };
    void create(Filter filter, const QString& from, const QString& to, std::int16_t month, std::int16_t year,
                const QString& rateCode, Currency amount);

    // What a line held when it was last written (or loaded), so Save writes only what changed.
    struct Written {
        bool known = false;
        Currency qty;
        Currency amount;
    };

    DateTime m_start;
    DateTime m_end;
    std::shared_ptr<clsRate> m_rate;
    std::vector<Entry> m_entries;
    std::vector<Written> m_written;
};

} // namespace qb
