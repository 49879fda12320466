/*
 * Adds one charge as a cost line to a month's bookings, first in memory and then in the database.
 * The four public creators pass their range to create, which queries the bookings, looks up each
 * one's customer, and finds or adds the cost line for the rate code. Save later walks the same
 * list and compares each line with the snapshot kept of it. Entries and snapshots are two vectors
 * matched by index, so they must be kept in step. A creator has to run before Save, and running
 * another replaces the list.
 */
#include "bookings/clsBulkChargeUpdate.h"

#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "core/CompanyConnection.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/SqlText.h"
#include "core/modPOS.h"
#include "customers/collCustomers.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

// The category bounds travel as text to share one signature with the text ranges; create turns
// them back into numbers.
void clsBulkChargeUpdate::CreateBulkChargeReservationsBtwnCustomerCategories(std::int16_t from, std::int16_t to,
                                                                             std::int16_t month, std::int16_t year,
                                                                             const QString& rateCode, Currency amount)
{
    create(Filter::CustomerCategories, QString::number(from), QString::number(to), month, year, rateCode, amount);
}

void clsBulkChargeUpdate::CreateBulkChargeReservationsBtwnItemAreas(const QString& from, const QString& to,
                                                                    std::int16_t month, std::int16_t year,
                                                                    const QString& rateCode, Currency amount)
{
    create(Filter::ItemAreas, from, to, month, year, rateCode, amount);
}

void clsBulkChargeUpdate::CreateBulkChargeReservationsBtwnItemCategories(const QString& from, const QString& to,
                                                                         std::int16_t month, std::int16_t year,
                                                                         const QString& rateCode, Currency amount)
{
    create(Filter::ItemCategories, from, to, month, year, rateCode, amount);
}

void clsBulkChargeUpdate::CreateBulkChargeReservationsBtwnItemCode(const QString& from, const QString& to,
                                                                   std::int16_t month, std::int16_t year,
                                                                   const QString& rateCode, Currency amount)
{
    create(Filter::ItemCodes, from, to, month, year, rateCode, amount);
}

void clsBulkChargeUpdate::create(Filter filter, const QString& from, const QString& to, std::int16_t month,
                                 std::int16_t year, const QString& rateCode, Currency amount)
{
    // A booking is taken when it arrives on or after the first of the month and departs no later
    // than the month's end. One from 28 March to 2 April is therefore picked for neither month.
    m_start = DateTime::fromDate(QDate(year, month, 1));
    m_end = MonthEndDate(month, year);

    // Status A is the returned (termed, invoiced, departed) booking in every vocabulary.
    const QString period = u"Bookings.ArrivalDate >= "_s + SqlDate(m_start) + u" AND Bookings.DepartureDate <= "_s +
                           SqlDate(m_end) + u" AND Bookings.Status <> 'A'"_s;
    QString sql;
    switch (filter) {
    case Filter::CustomerCategories:
        // The range is missing from this query because the category belongs to the customer; it is
        // tested below, once the customers are loaded.
        sql = u"SELECT * FROM Bookings WHERE "_s + period + u" ORDER BY BookingNumber"_s;
        break;
    case Filter::ItemAreas:
        // The inner joins leave out bookings whose item has no row in Item or in
        // ItemDetailsProperty.
        sql = u"SELECT Bookings.* FROM (Bookings INNER JOIN Item ON Bookings.ItemCode = Item.Code) INNER JOIN "_s
              u"ItemDetailsProperty ON Item.Code = ItemDetailsProperty.Code WHERE "_s +
              period + u" AND ItemDetailsProperty.AreaCode >= "_s + SqlString(from) +
              u" AND ItemDetailsProperty.AreaCode <= "_s + SqlString(to) + u" ORDER BY Bookings.BookingNumber"_s;
        break;
    case Filter::ItemCategories:
        sql = u"SELECT Bookings.* FROM Bookings INNER JOIN Item ON Bookings.ItemCode = Item.Code WHERE "_s + period +
              u" AND Item.Category >= "_s + SqlString(from) + u" AND Item.Category <= "_s + SqlString(to) +
              u" ORDER BY Bookings.BookingNumber"_s;
        break;
    case Filter::ItemCodes:
        sql = u"SELECT * FROM Bookings WHERE "_s + period + u" AND ItemCode >= "_s + SqlString(from) +
              u" AND ItemCode <= "_s + SqlString(to) + u" ORDER BY BookingNumber"_s;
        break;
    }
    collReservations bookings;
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        bookings.FillFromRS(*rs);
        rs->close();
    }

    m_entries.clear();
    m_written.clear();
    for (const auto& booking : bookings) {
        auto entry = std::make_shared<clsBulkChargeRes>();
        entry->SetReservationDetails(booking);
        m_entries.push_back(std::move(entry));
    }

    collCustomers customers;
    customers.LoadAllCustomers();
    for (const Entry& entry : m_entries)
        if (auto customer = customers.GetCustomer(entry->Reservation()->ClientCode()))
            entry->SetCustomerDetails(std::move(customer));

    if (filter == Filter::CustomerCategories) {
        const std::int32_t low = from.toInt();
        const std::int32_t high = to.toInt();
        // Runs before the snapshots are made, so the two vectors stay aligned. A booking without a
        // customer has no category to test and is dropped here, while the other filters keep it.
        std::erase_if(m_entries, [&](const Entry& e) {
            return !e->Customer() || e->Customer()->Category() < low || e->Customer()->Category() > high;
        });
    }

    m_rate = GetRateByCode(rateCode);
    if (!m_rate)
        throw Error(err::ObjectRequired, u"No charge has the code "_s + rateCode + u"."_s, u"clsBulkChargeUpdate"_s);
    for (const Entry& entry : m_entries) {
        collReservationAddCosts& costs = entry->Reservation()->AddCosts();
        std::shared_ptr<clsAddCost> line = costs.FindAddCostWithCode(rateCode);
        Written written;
        if (line) {
            // A line already on the booking keeps its own quantity and amount; the amount passed
            // in goes to new lines only. Marking it known lets Save skip it until it is changed.
            written = {true, line->Qty(), line->Amount()};
        } else {
            line = std::make_shared<clsAddCost>();
            line->setRate(m_rate);
            line->setQty(Currency::fromInt(1));
            line->setAmount(amount);
            costs.Add(line);
        }
        entry->SetAddCostDetails(line);
        m_written.push_back(written);
    }
}

const clsBulkChargeUpdate::Entry& clsBulkChargeUpdate::Item(std::int16_t position) const
{
    // Positions count from 1, so position 1 is vector element 0; on an empty list every position
    // is refused.
    if (position < 1 || position > Count())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return m_entries[static_cast<std::size_t>(position - 1)];
}

void clsBulkChargeUpdate::Save()
{
    // Works on a copy, so a failed run leaves m_written as it was before the transaction.
    std::vector<Written> written = m_written;
    std::vector<clsAddCost*> inserted;
    try {
        db::TransactionGuard guard(CompanyConnection());
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            clsAddCost& line = *m_entries[i]->AddCost();
            Written& w = written[i];
            // Skipped only when the line has an id and equals its snapshot: one loaded with
            // quantity 1 at 20.00 is passed over, but is written once its amount becomes 25.00.
            if (line.Id() != 0 && w.known && w.qty == line.Qty() && w.amount == line.Amount())
                continue;
            // Read before SaveLine, because the line's id may no longer be 0 afterwards.
            const bool isNew = line.Id() == 0;
            m_entries[i]->Reservation()->AddCosts().SaveLine(line);
            if (isNew)
                inserted.push_back(&line);
            w = {true, line.Qty(), line.Amount()};
        }
        guard.commit();
    } catch (...) {
        // Rolled back: the lines inserted in it are new again.
        for (clsAddCost* line : inserted)
            line->setId(0);
        throw;
    }
    // Adopted after the commit, so a second Save without further changes finds nothing to write.
    m_written = std::move(written);
}

} // namespace qb
