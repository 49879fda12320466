#pragma once
// One line of a work order: a row of WorkOrderLines. The table has no key the record knows, so
// the line can only load itself and insert itself; every Save adds a row.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb {

namespace db {
class Recordset;
}

// Form, property, column, in the table's order. Forms: Long, Int, Text, Cur.
#define QB_WORKORDER_LINE_FIELDS(X)                                                                \
    X(Long, DamageID, "DamageID")                                                                  \
    X(Long, WorkOrderCode, "WorkOrderCode")                                                        \
    X(Cur, Cost, "Cost")                                                                           \
    X(Text, RateCode, "RateCode")                                                                  \
    X(Cur, Qty, "QTY")                                                                             \
    X(Cur, PriceIncl, "PriceIncl")                                                                 \
    X(Cur, Discount, "Discount")                                                                   \
    X(Int, TaxCode, "TaxCode")                                                                     \
    X(Cur, ServiceCharge, "ServiceCharge")                                                         \
    X(Text, CostCode, "CostCode")                                                                  \
    X(Text, InvNum, "InvNum")                                                                      \
    X(Long, JobNumber, "JobNumber")                                                                \
    X(Text, Remark, "Remark")                                                                      \
    X(Cur, DiscountPerc, "DiscountPerc")                                                           \
    X(Cur, CustomAmount, "CustomAmount")

#define QB_WORKORDER_LINE_TYPE_Long std::int32_t
#define QB_WORKORDER_LINE_TYPE_Int std::int16_t
#define QB_WORKORDER_LINE_TYPE_Text QString
#define QB_WORKORDER_LINE_TYPE_Cur Currency

class clsWorkOrderLines {
public:
    // The first line of that work order, in no set order; with none the values stay.
    void LoadFromWorkOrderCode(std::int32_t plngWorkOrderCode);
    // From the current row; at the end of the recordset nothing happens.
    void LoadFromRS(db::Recordset& prsWorkOrderLines);
    // Inserts the line as a new row; nothing is read back.
    void Save();
    // From the current row, which the caller guarantees.
    void GetWorkOrderLines(db::Recordset& prsWorkOrderLines);

#define QB_WORKORDER_LINE_ACCESSORS(form, name, column)                                            \
    const QB_WORKORDER_LINE_TYPE_##form& name() const { return m_##name; }                        \
    void set##name(const QB_WORKORDER_LINE_TYPE_##form& value) { m_##name = value; }
    QB_WORKORDER_LINE_FIELDS(QB_WORKORDER_LINE_ACCESSORS)
#undef QB_WORKORDER_LINE_ACCESSORS

private:
#define QB_WORKORDER_LINE_MEMBER(form, name, column) QB_WORKORDER_LINE_TYPE_##form m_##name{};
    QB_WORKORDER_LINE_FIELDS(QB_WORKORDER_LINE_MEMBER)
#undef QB_WORKORDER_LINE_MEMBER
};

} // namespace qb
