#pragma once
// One issue or return movement of a bulk-quantity item on a contract, one row of
// LCHVTransactions. A new movement is dated now; Save inserts it, or updates a loaded one by Id.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsLCHVTransactions {
public:
    clsLCHVTransactions();

    // Loads the row of the id; without one the movement stays as it was.
    void LoadFromId(std::int32_t id);
    // Inserts a new movement (its Id read back) or updates the loaded row; an update that finds
    // no row is an error.
    void Save();

    std::int32_t Id() const { return m_id; }
    bool IsNew() const { return m_id == 0; }

    std::int32_t MainID = 0;
    QString ItemCode;
    QString ClientCode;
    std::int32_t ContractID = 0;
    DateTime TransDate;
    DateTime TransTime;
    QString DocumentNumber;
    Currency TransQty;
    std::int32_t BookingNum = 0;
    bool Processed = false;
    Currency HireDays;
    Currency ItemPrice;
    Currency TotalAmount;
    Currency Holiday;
    std::int16_t Sunday = 0;
    Currency Saturday;
    Currency RainDay;
    Currency AdjustQTY;
    Currency AdjustTimeQTY;
    Currency SupplierPrice;
    bool SupplierTax = false;

private:
    std::int32_t m_id = 0;
};

} // namespace qb
