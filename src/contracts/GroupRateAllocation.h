#pragma once
// The additional-cost allocation of a hire contract: its cost lines moved between the contract's
// own account and its bookings, the service-charge lines of both rebuilt to follow, and the
// figures shown beside them. Everything stays in memory until Accept, which writes the contract
// and the cost lines of every booking that was looked at in one transaction.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace qb {

class clsAddCost;
class clsGroupReservation;
class clsReservation;
class collReservationAddCosts;

class GroupRateAllocation {
public:
    // Loads the contract; when it applies the service charge, its service-charge line is rebuilt.
    explicit GroupRateAllocation(std::int32_t groupNumber);
    ~GroupRateAllocation();

    clsGroupReservation& Contract() const { return *m_contract; }
    bool ContractInvoiced() const;
    int BookingCount() const;
    // Bookings by position from 1.
    clsReservation& Booking(int position) const;

    void Select(int position);
    int Selected() const { return m_selected; }
    // The move buttons: neither the contract nor the selected booking invoiced.
    bool MovesAllowed() const;

    // The selected rows (from 1) of the contract's or the booking's list; true when a line moved.
    bool MoveToChild(const std::set<int>& contractRows);
    bool MoveToGroup(const std::set<int>& bookingRows);

    void RemoveGroupServiceCharge();
    void AddGroupServiceCharge();
    void RemoveBookingServiceCharge();
    void AddBookingServiceCharge();

    struct GroupTotals {
        Currency rental, addCosts, receipts, refunds, forfeits, due;
    };
    GroupTotals ShowGroupTotals() const;
    struct ChildTotals {
        Currency rental, addCosts, receipts, refunds, forfeits, due;
    };
    ChildTotals ShowChildTotals(int position) const;
    // Over the bookings whose tariff is charged to the contract.
    Currency GroupRentalTotal() const;
    Currency GroupRentalExclTotal() const;

    void Accept();

private:
    collReservationAddCosts& childCosts() const;
    bool serviceChargeCode(const QString& code) const;

    std::shared_ptr<clsGroupReservation> m_contract;
    int m_selected = 0;
    Currency m_removedBookingServiceCharge;
    Currency m_movedServiceCharge;
    // Bookings whose cost lines were loaded, by number.
    std::set<std::int32_t> m_loadedCosts;
};

// The allocation window's own colour of a contract status (blue x 65536 + green x 256 + red);
// black for a status it does not colour.
std::int32_t AllocStatusColour(const QString& status);

// A cost line's figures added onto another's: quantity, amount, exclusive amount, included
// service charge and tax, in the order that leaves the line's own rules the last word.
void MergeCostLine(clsAddCost& into, clsAddCost& from);

} // namespace qb
