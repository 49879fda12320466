#pragma once
// One issue or return movement of a bulk-quantity item on a contract, one row of
// LCHVTransactions. A new movement is dated now and is new and changed; Save does nothing
// unless it changed, then inserts it (its Id read back) or updates the loaded row by Id.

#include "core/EditableValues.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

struct LCHVTransactionValues {
    std::int32_t MainID = 0;
    QString ItemCode;
    QString ClientCode;
    std::int32_t ContractID = 0;
    DateTime TransDate;
    QString DocumentNumber;
    Currency TransQty;
    std::int32_t BookingNum = 0;
    bool Processed = false;
    Currency HireDays;
    Currency ItemPrice;
    Currency TotalAmount;
    DateTime TransTime;
    Currency Holiday;
    std::int16_t Sunday = 0;
    Currency Saturday;
    Currency RainDay;
    Currency AdjustQTY;
    Currency AdjustTimeQTY;
    Currency SupplierPrice;
    bool SupplierTax = false;
};

class clsLCHVTransactions {
public:
    clsLCHVTransactions();

    // Loads the row of the id; without one the movement stays as it was.
    void LoadFromId(std::int32_t id);
    // Loads the current row of an open recordset; nothing at its end. The set is not moved.
    void LoadFromRS(db::Recordset& rs);
    // An update that finds no row is an error.
    void Save();

    std::int32_t Id() const { return m_id; }
    bool IsNew() const { return m_state.isNew(); }
    bool IsDirty() const { return m_state.isDirty(); }

#define QB_MOVEMENT_FIELD(Type, Name)                                                                                  \
    const Type& Name() const { return m_state.values().Name; }                                                         \
    void set##Name(const Type& value) { m_state.change(&LCHVTransactionValues::Name, value); }
    QB_MOVEMENT_FIELD(std::int32_t, MainID)
    QB_MOVEMENT_FIELD(QString, ItemCode)
    QB_MOVEMENT_FIELD(QString, ClientCode)
    QB_MOVEMENT_FIELD(std::int32_t, ContractID)
    QB_MOVEMENT_FIELD(DateTime, TransDate)
    QB_MOVEMENT_FIELD(QString, DocumentNumber)
    QB_MOVEMENT_FIELD(Currency, TransQty)
    QB_MOVEMENT_FIELD(std::int32_t, BookingNum)
    QB_MOVEMENT_FIELD(bool, Processed)
    QB_MOVEMENT_FIELD(Currency, HireDays)
    QB_MOVEMENT_FIELD(Currency, ItemPrice)
    QB_MOVEMENT_FIELD(Currency, TotalAmount)
    QB_MOVEMENT_FIELD(DateTime, TransTime)
    QB_MOVEMENT_FIELD(Currency, Holiday)
    QB_MOVEMENT_FIELD(std::int16_t, Sunday)
    QB_MOVEMENT_FIELD(Currency, Saturday)
    QB_MOVEMENT_FIELD(Currency, RainDay)
    QB_MOVEMENT_FIELD(Currency, AdjustQTY)
    QB_MOVEMENT_FIELD(Currency, AdjustTimeQTY)
    QB_MOVEMENT_FIELD(Currency, SupplierPrice)
    QB_MOVEMENT_FIELD(bool, SupplierTax)
#undef QB_MOVEMENT_FIELD

private:
    std::int32_t m_id = 0;
    EditableValues<LCHVTransactionValues> m_state;
};

} // namespace qb
