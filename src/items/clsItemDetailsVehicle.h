#pragma once
// The maintenance and vehicle details of one hire item: one row of ItemDetailsVehicle, keyed by
// the item's code. A new-record flag decides whether Save inserts or updates.

#include "core/RecordFields.h"

#include <QString>

namespace qb {

// (kind, property, value of new details), in the order of the columns. Kinds: Money, Bool, Text
// and Day (a calendar date).
#define QB_VEHICLE_DETAILS(X)                                                                                        \
    X(Money, FirstMaintenance, Currency())                                                                           \
    X(Money, RecurringMaintenanceValue, Currency())                                                                  \
    X(Money, CurrentKM, Currency())                                                                                  \
    X(Money, NextServiceKM, Currency())                                                                              \
    X(Bool, IsRecurringMaintenance, false)                                                                           \
    X(Text, Tyre, QString())                                                                                         \
    X(Text, Spare, QString())                                                                                        \
    X(Text, Battery, QString())                                                                                      \
    X(Day, License, fields::today())                                                                                 \
    X(Day, DateSold, fields::today())                                                                                \
    X(Day, FirstMaintenanceDate, fields::today())                                                                    \
    X(Text, Schedule, QString())                                                                                     \
    X(Text, Unit, QString())                                                                                         \
    X(Money, Weight, Currency())

namespace vehicle_detail = fields::kinds;

class clsItemDetailsVehicle {
public:
    const QString& Code() const { return m_code; }
    // A non-empty code loads the details of that code (new details when it has no row); the empty
    // code starts new details. A database failure reaches the caller.
    void setCode(const QString& value);

    // Every detail to its empty value (dates today) and the details marked new; Code stays.
    void NewDetails();
    // New details are inserted under the code; stored ones update the row of the code (the given
    // one when it is not empty, else their own). An update that finds no row is an error. A
    // failure leaves the new-record flag as it was.
    void Save(const QString& code);
    // Only the service schedule and first maintenance date of stored details; new ones are saved
    // whole under the code.
    void SaveSchedule(const QString& code);

    bool isNew() const { return m_isNew; }

#define QB_VEHICLE_ACCESSORS(kind, name, fresh)                                                                      \
    const vehicle_detail::kind& name() const { return m_##name; }                                                    \
    void set##name(const vehicle_detail::kind& value) { m_##name = value; }
    QB_VEHICLE_DETAILS(QB_VEHICLE_ACCESSORS)
#undef QB_VEHICLE_ACCESSORS

private:
    void load();

    QString m_code;
    bool m_isNew = false;
#define QB_VEHICLE_MEMBER(kind, name, fresh) vehicle_detail::kind m_##name{};
    QB_VEHICLE_DETAILS(QB_VEHICLE_MEMBER)
#undef QB_VEHICLE_MEMBER
};

} // namespace qb
