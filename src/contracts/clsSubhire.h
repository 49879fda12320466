#pragma once
// A sub-hire: an item, vehicle, room or property hired in from a supplier for one of the
// company's bookings. One row of Subhires with the supplier's cost lines.

#include "bookings/AddCostCollections.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace qb {

class clsSubhire {
public:
    clsSubhire();

    // The repair amounts booked against the damages recorded for the sub-hire.
    Currency GetMaintenanceTotal() const;
    Currency GetInvoiceInclTotal() const;
    Currency GetInvoiceExclTotal() const;
    // 0 clears the record; a number without a row leaves it new with number 0.
    void LoadFromId(std::int32_t number);
    // Reads the current row without moving; nothing or the end of the set clears the record.
    void LoadFromRS(const db::RecordsetPtr& rs);
    // The sub-hires a statement selects (every column of Subhires), each by its number with its
    // cost lines, read a few hundred sub-hires a statement instead of one read each; `charges` as
    // collSubhireAddCosts::LoadForSubhires takes it.
    static std::unordered_map<std::int32_t, std::shared_ptr<const clsSubhire>> LoadSelected(const QString& sql,
                                                                                            ChargesRead* charges = nullptr);
    // Writes the row and its cost lines in one transaction. A new record takes the given number,
    // else the next free one; an existing record given another number writes that row.
    void Save(std::int32_t newNumber = 0);
    // A save that an outer transaction rolled back: the record is new again (number 0), its
    // values kept, so that the next save inserts it.
    void DropDrawnNumber()
    {
        m_number = 0;
        m_new = true;
    }
    bool IsNew() const { return m_new; }

    std::int32_t Number() const { return m_number; }
    // Loads that sub-hire, or clears the record when there is none.
    void setNumber(std::int32_t value);
    // The one collection the record saves, shared with whoever edits it.
    collSubhireAddCosts& AddCosts() const { return *m_addCosts; }
    std::shared_ptr<collSubhireAddCosts> AddCostsPtr() const { return m_addCosts; }
    Currency PriceExcl() const { return m_price; }

#define QB_SUBHIRE_FIELD(type, name, member)                                                                  \
    type name() const { return member; }                                                                     \
    void set##name(type value) { member = std::move(value); }
    QB_SUBHIRE_FIELD(QString, SupplierCode, m_supplierCode)
    QB_SUBHIRE_FIELD(QString, Contact, m_contact)
    DateTime dateStart() const { return m_dateStart; }
    void setDateStart(const DateTime& value) { m_dateStart = value; }
    DateTime dateEnd() const { return m_dateEnd; }
    void setDateEnd(const DateTime& value) { m_dateEnd = value; }
    QB_SUBHIRE_FIELD(Currency, DurationCharged, m_durationCharged)
    // A whole number held as text; written as a number.
    QB_SUBHIRE_FIELD(QString, GroupNum, m_groupNum)
    QB_SUBHIRE_FIELD(QString, InvNum, m_invNum)
    QB_SUBHIRE_FIELD(bool, Invoiced, m_invoiced)
    QB_SUBHIRE_FIELD(QString, InvoiceNum, m_invoiceNum)
    QB_SUBHIRE_FIELD(QString, OrderNum, m_orderNum)
    QB_SUBHIRE_FIELD(QString, OwnItem, m_ownItem)
    QB_SUBHIRE_FIELD(Currency, Price, m_price)
    QB_SUBHIRE_FIELD(QString, PriceListCode, m_priceListCode)
    QB_SUBHIRE_FIELD(QString, Remarks, m_remarks)
    QB_SUBHIRE_FIELD(QString, ReservationNum, m_reservationNum)
    QB_SUBHIRE_FIELD(Currency, SellingPrice, m_sellingPrice)
    QB_SUBHIRE_FIELD(QString, SerialNum, m_serialNum)
    QB_SUBHIRE_FIELD(QString, CommissionInvNum, m_commissionInvNum)
    QB_SUBHIRE_FIELD(bool, PaidInFull, m_paidInFull)
    QB_SUBHIRE_FIELD(bool, ChargeSaturday, m_chargeSaturday)
    QB_SUBHIRE_FIELD(bool, ChargeSaturdayHalf, m_chargeSaturdayHalf)
    QB_SUBHIRE_FIELD(bool, ChargeSunday, m_chargeSunday)
    QB_SUBHIRE_FIELD(bool, ChargeRainDay, m_chargeRainDay)
    QB_SUBHIRE_FIELD(bool, ChargeHoliday, m_chargeHoliday)
    QB_SUBHIRE_FIELD(bool, BuyPerHour, m_buyPerHour)
    QB_SUBHIRE_FIELD(Currency, BuyPerHourExcl, m_buyPerHourExcl)
    QB_SUBHIRE_FIELD(Currency, BuyPerDayExcl, m_buyPerDayExcl)
    QB_SUBHIRE_FIELD(std::int32_t, BuyTaxCode, m_buyTaxCode)
    QB_SUBHIRE_FIELD(Currency, AmountDue, m_amountDue)
    QB_SUBHIRE_FIELD(bool, Override, m_override)
#undef QB_SUBHIRE_FIELD

private:
    // A record that takes those lines and is filled by readRow.
    explicit clsSubhire(std::shared_ptr<collSubhireAddCosts> lines);
    void clear();
    // The row's columns, the cost lines left as they are.
    void readRow(const db::RecordsetPtr& rs);
    QString insertStatement() const;
    QString updateStatement() const;

    std::shared_ptr<collSubhireAddCosts> m_addCosts;
    bool m_new = true;
    std::int32_t m_number = 0;
    QString m_supplierCode, m_contact;
    DateTime m_dateStart, m_dateEnd;
    Currency m_durationCharged;
    QString m_groupNum;
    QString m_invNum;
    bool m_invoiced = false;
    QString m_invoiceNum, m_orderNum, m_ownItem;
    Currency m_price;
    QString m_priceListCode, m_remarks, m_reservationNum;
    Currency m_sellingPrice;
    QString m_serialNum, m_commissionInvNum;
    bool m_paidInFull = false, m_chargeSaturday = false, m_chargeSaturdayHalf = false, m_chargeSunday = false,
         m_chargeRainDay = false, m_chargeHoliday = false, m_buyPerHour = false;
    Currency m_buyPerHourExcl, m_buyPerDayExcl;
    std::int32_t m_buyTaxCode = 0;
    Currency m_amountDue;
    bool m_override = false;
};

// The booking a sub-hire supplies (Bookings.SubhireNum); 0 when none.
std::int32_t BookingOfSubhire(std::int32_t subhireNumber);

// The supplier's invoice of that sub-hire has been captured: its row is Invoiced with an invoice
// number.
bool IsSubhireInvoiced(std::int32_t number);

} // namespace qb
